// The help behind the "&Hilfe" buttons: the help page beside the program.
#pragma once

#include "ui/dialog.h"

namespace durud::ui {

// Opens durud32.html from the program's folder in the default browser; a failure is
// reported in a message box of `owner`.
void OpenHelpPage(Dialog& owner);

} // namespace durud::ui
