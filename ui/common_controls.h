// The common controls' window classes, registered through comctl32 loaded when first
// needed: from the system folder (the manifest's version 6), after the program has set
// where libraries are looked for, so that what comctl32 loads while it starts is looked for
// there too. An import would load and start it before the program's first line.
#pragma once

#include <windows.h>

namespace durud::ui {

// Registers the classes of `classes` (ICC_* flags). False when comctl32 or its function
// could not be loaded; the dialogs then work without those classes.
bool RegisterCommonControlClasses(DWORD classes);

} // namespace durud::ui
