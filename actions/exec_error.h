// Start results of a program launch and the text a failed start is reported with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace durud {

// A start result above 31 means the program started; 0 .. 31 are error codes.
inline constexpr unsigned kStartSucceeded = 33;

// The longest command line a program can be started with, terminating zero included.
inline constexpr size_t kMaxCommandLine = 32767;
// True when the command line does not fit that limit.
bool IsCommandLineTooLong(const std::string& commandLine);
// The start error a too long command line gives, with the reason as its second line.
std::string CommandLineTooLongText();

bool IsStartError(unsigned startResult);
// "WinExec() returned error #%u!" with an explanation line for 0, 2, 3 and 11;
// nothing for a successful start.
std::optional<std::string> ExecErrorText(unsigned startResult);
// The same two lines, then the program that failed and how to choose another, so that the
// user sees which setting to fix.
std::optional<std::string> ExecErrorText(unsigned startResult, const std::string& program);
// Maps a Win32 error of a failed process creation onto the start-result codes.
unsigned StartResultFromWin32Error(unsigned long win32Error);

} // namespace durud
