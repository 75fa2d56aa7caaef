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
// The same two lines, then the program that failed and how to choose another, so that the
// user sees which setting to fix.
std::string StartFailureText(const StartFailure& failure, const std::string& program);

} // namespace durud
