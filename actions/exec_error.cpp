/*
 * Builds the messages for a failed start. StartFailureFromSystemError turns a Windows error number
 * into a reason, and ShownStartCode turns the reason into a start code from 0 to 31. Explanation
 * adds a line for codes 0, 2, 3 and 11. The public texts join a reason sentence, that heading and
 * a remedy.
 */
#include "actions/exec_error.h"

#include "core/paths.h"
#include "core/texts.h"

#include <optional>

namespace durud {

namespace {

// The start codes a failure is shown with: the numbers of the 16-bit start call, where
// every code up to this one means a failure.
constexpr std::uint32_t kHighestStartCode = 31;

// Each named reason has a fixed code. CommandLineTooLong takes the highest code and so gets no
// explanation line.
std::uint32_t ShownStartCode(const StartFailure& failure) {
    switch (failure.Reason) {
    case StartFailureReason::OutOfResources:
        return 0;
    case StartFailureReason::ProgramNotFound:
        return 2;
    case StartFailureReason::FolderNotFound:
        return 3;
    case StartFailureReason::NotAProgram:
        return 11;
    case StartFailureReason::CommandLineTooLong:
        return kHighestStartCode;
    case StartFailureReason::Other:
        break;
    }
    // Smaller codes keep their number; anything else must still read as a failure.
    if (failure.SystemCode >= 1 && failure.SystemCode <= kHighestStartCode)
        return failure.SystemCode;
    return kHighestStartCode;
}

// Works on the shown code, so an Other failure whose system code is 2 also gets the file-not-found
// line.
std::optional<TextId> Explanation(const StartFailure& failure) {
    switch (ShownStartCode(failure)) {
    case 0:
        return TextId::StartErrorOutOfMemory;
    case 2:
        return TextId::StartErrorFileNotFound;
    case 3:
        return TextId::StartErrorPathNotFound;
    case 11:
        return TextId::StartErrorBadFormat;
    default:
        return std::nullopt;
    }
}

} // namespace

bool IsCommandLineTooLong(const std::string& commandLine) {
    // Uses >= because the limit counts the terminating zero. The length is in UTF-16 units, so
    // 32767 units is already refused.
    return Utf16Length(commandLine) >= kMaxCommandLine;
}

std::string CommandLineTooLongText() {
    return StartFailureText(StartFailure{StartFailureReason::CommandLineTooLong}) + "\n" +
           Text(TextId::CommandLineTooLong);
}

StartFailure StartFailureFromSystemError(std::uint32_t systemError) {
    // The lambda is called at once. Unlisted numbers become Other, and the number is kept for that
    // reason's message.
    const auto reason = [systemError] {
        switch (systemError) {
        case 2: // ERROR_FILE_NOT_FOUND
            return StartFailureReason::ProgramNotFound;
        case 3: // ERROR_PATH_NOT_FOUND
            return StartFailureReason::FolderNotFound;
        case 11:  // ERROR_BAD_FORMAT
        case 193: // ERROR_BAD_EXE_FORMAT
        case 216: // ERROR_EXE_MACHINE_TYPE_MISMATCH
            return StartFailureReason::NotAProgram;
        case 8:  // ERROR_NOT_ENOUGH_MEMORY
        case 14: // ERROR_OUTOFMEMORY
            return StartFailureReason::OutOfResources;
        case 206: // ERROR_FILENAME_EXCED_RANGE
            return StartFailureReason::CommandLineTooLong;
        default:
            return StartFailureReason::Other;
        }
    };
    return StartFailure{reason(), systemError};
}

std::string StartFailureText(const StartFailure& failure) {
    std::string text =
        FormatText(TextId::StartErrorHeading, {std::to_string(ShownStartCode(failure))});
    if (const std::optional<TextId> explanation = Explanation(failure))
        text += "\n" + Text(*explanation);
    return text;
}

std::string StartFailureReasonText(const StartFailure& failure) {
    switch (failure.Reason) {
    case StartFailureReason::ProgramNotFound:
        return Text(TextId::StartFailedProgramNotFound);
    case StartFailureReason::FolderNotFound:
        return Text(TextId::StartFailedFolderNotFound);
    case StartFailureReason::NotAProgram:
        return Text(TextId::StartFailedNotAProgram);
    case StartFailureReason::OutOfResources:
        return Text(TextId::StartFailedOutOfResources);
    case StartFailureReason::CommandLineTooLong:
        return Text(TextId::StartFailedCommandLineTooLong);
    case StartFailureReason::Other:
        break;
    }
    // Only the Other reason shows the system's number.
    return FormatText(TextId::StartFailedOther, {std::to_string(failure.SystemCode)});
}

std::string ConverterStartFailureText(const StartFailure& failure, const std::string& program) {
    return FormatText(TextId::StartFailedSentence,
                      {Text(TextId::StartedConverter), StartFailureReasonText(failure)}) +
           "\n\n" + StartFailureText(failure) + "\n\n" +
           FormatText(TextId::ConverterStartErrorRemedy, {program});
}

std::string ProgramStartFailureText(const StartFailure& failure, const std::string& program,
                                    const std::string& button, const std::string& line) {
    return FormatText(TextId::StartFailedSentence,
                      {Text(TextId::StartedProgram), StartFailureReasonText(failure)}) +
           "\n\n" + StartFailureText(failure) + "\n\n" +
           FormatText(TextId::StartErrorRemedy, {program, button, line});
}

// Has no start-code heading, only the reason sentence and the remedy.
std::string OpenFailureText(const StartFailure& failure, const std::string& file,
                            const std::string& button, const std::string& line) {
    return FormatText(TextId::OpenFailedSentence, {StartFailureReasonText(failure)}) + "\n\n" +
           FormatText(TextId::OpenFailedRemedy, {file, button, line});
}

} // namespace durud
