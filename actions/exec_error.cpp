#include "actions/exec_error.h"

#include "core/paths.h"
#include "core/texts.h"

namespace durud {

bool IsCommandLineTooLong(const std::string& commandLine) {
    return Utf16Length(commandLine) >= kMaxCommandLine;
}

std::string CommandLineTooLongText() {
    // The code the platform's own refusal (ERROR_FILENAME_EXCED_RANGE) is reported with.
    return FormatText(TextId::StartErrorHeading, {"31"}) + "\n" + Text(TextId::CommandLineTooLong);
}

bool IsStartError(unsigned startResult) {
    return startResult <= 31;
}

std::optional<std::string> ExecErrorText(unsigned startResult) {
    if (!IsStartError(startResult))
        return std::nullopt;
    std::string text = FormatText(TextId::StartErrorHeading, {std::to_string(startResult)});
    std::optional<TextId> explanation;
    switch (startResult) {
    case 0:
        explanation = TextId::StartErrorOutOfMemory;
        break;
    case 2:
        explanation = TextId::StartErrorFileNotFound;
        break;
    case 3:
        explanation = TextId::StartErrorPathNotFound;
        break;
    case 11:
        explanation = TextId::StartErrorBadFormat;
        break;
    default:
        break;
    }
    if (explanation)
        text += "\n" + Text(*explanation);
    return text;
}

std::optional<std::string> ExecErrorText(unsigned startResult, const std::string& program) {
    std::optional<std::string> text = ExecErrorText(startResult);
    if (text)
        *text += "\n\n" + FormatText(TextId::StartErrorRemedy, {program});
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
    return 31;
}

} // namespace durud
