// The message boxes the shell's actions show, independent of the window system.
#pragma once

#include <string>

namespace durud {

enum class PromptKind {
    Warning,         // exclamation icon, OK
    Error,           // stop icon, OK
    ConfirmOkCancel, // question icon, OK and Cancel
    AskYesNo,        // question icon, Yes (default) and No
};

enum class PromptAnswer { Ok, Cancel, Yes, No };

} // namespace durud
