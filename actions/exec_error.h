// The text a failed start is reported with, and the system's errors it is read from.
#pragma once

#include "actions/start_failure.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace durud {

// The longest command line a program can be started with, terminating zero included.
inline constexpr size_t kMaxCommandLine = 32767;
// True when the command line does not fit that limit.
bool IsCommandLineTooLong(const std::string& commandLine);
// The text a too long command line is refused with, with the reason as its second line.
std::string CommandLineTooLongText();

// Reads the system's error code of a failed process creation (Windows error numbers).
StartFailure StartFailureFromSystemError(std::uint32_t systemError);

// "WinExec() returned error #%1!" with the start code the failure is shown as (0, 2, 3, 11
// or another up to 31) and an explanation line for 0, 2, 3 and 11.
std::string StartFailureText(const StartFailure& failure);
// The reason in one German sentence ("Die Programmdatei wurde nicht gefunden.").
std::string StartFailureReasonText(const StartFailure& failure);

// The converter did not start: one German sentence, the two lines above, then the program
// and that Ctrl+click on "Umwandeln" chooses another.
std::string ConverterStartFailureText(const StartFailure& failure, const std::string& program);
// An editor or application did not start: the same, with the button (by its caption) and
// the line that choose another.
std::string ProgramStartFailureText(const StartFailure& failure, const std::string& program,
                                    const std::string& button, const std::string& line);
// Windows could not open a file with the program registered for its type: why, the file,
// and the button and line that choose a program for it.
std::string OpenFailureText(const StartFailure& failure, const std::string& file,
                            const std::string& button, const std::string& line);

} // namespace durud
