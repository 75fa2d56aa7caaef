/*
 * Turns a program-start result into a message text and maps Win32 error codes into the same small
 * result range. ExecErrorText prints the number and adds an explanation line for 0, 2, 3 and 11;
 * StartResultFromWin32Error folds known Win32 codes onto those four.
 */
#include "convert/exec_error.h"

namespace durud {

bool IsStartError(unsigned startResult) {
    return startResult <= 31;
}

std::optional<std::string> ExecErrorText(unsigned startResult) {
    if (!IsStartError(startResult))
        return std::nullopt;
    // Result 2 gives "WinExec() returned error #2!" plus a file-not-found line; 5 gives the first
    // line alone.
    std::string text = "WinExec() returned error #" + std::to_string(startResult) + "!";
    const char* explanation = nullptr;
    switch (startResult) {
    case 0:
        explanation = "The system is out of memory or resources.";
        break;
    case 2:
        explanation = "The specified .EXE file was not found.";
        break;
    case 3:
        explanation = "The specified .EXE path was not found.";
        break;
    case 11:
        explanation = "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
        break;
    default:
        break;
    }
    if (explanation != nullptr)
        text += std::string("\n") + explanation;
    return text;
}

unsigned StartResultFromWin32Error(unsigned long win32Error) {
    switch (win32Error) {
    case 2: // ERROR_FILE_NOT_FOUND
        return 2;
    case 3: // ERROR_PATH_NOT_FOUND
        return 3;
    case 11:  // ERROR_BAD_FORMAT
    case 193: // ERROR_BAD_EXE_FORMAT
    case 216: // ERROR_EXE_MACHINE_TYPE_MISMATCH
        return 11;
    case 8:  // ERROR_NOT_ENOUGH_MEMORY
    case 14: // ERROR_OUTOFMEMORY
        return 0;
    default:
        break;
    }
    // Smaller codes keep their number; anything else must still read as a failure.
    if (win32Error >= 1 && win32Error <= 31)
        return static_cast<unsigned>(win32Error);
    // A code such as 1000 becomes 31, the highest value IsStartError still counts as a failure.
    return 31;
}

} // namespace durud
