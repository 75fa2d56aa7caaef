// Command lines by the platform's argument rules (those of CommandLineToArgvW and the C
// runtime): quoting what the shell passes, and reading a line back the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace durud {

// True when an argument must be quoted: it is empty, or it holds a blank, a tab, a line
// break, a double quote or a character a command interpreter treats specially.
bool NeedsQuotes(std::string_view argument);

// The argument as it goes on a command line: unchanged when it needs no quotes (or
// `always` is false and it needs none), otherwise in double quotes, with the backslashes
// before a quote and before the closing quote doubled and each quote escaped.
std::string QuoteArgument(std::string_view argument, bool always = false);

// The program's token: a path that names a file is quoted when it holds a blank or a tab,
// so that no shorter path before the blank is started instead; any other text stays as
// typed (a program followed by its own arguments).
std::string QuoteProgram(std::string_view program, bool namesFile);

// The program a configured text starts: the whole text when it names a file, otherwise its
// first token (without its quotes).
std::string ProgramFileOf(std::string_view program, bool namesFile);

// True for a ".bat" or ".cmd" file, which the platform runs through the command
// interpreter.
bool IsBatchFile(std::string_view programFile);

// The command line split as a started program reads it: the program token first (up to
// the next quote when it starts with one, else up to the first blank or tab), then every
// argument.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

} // namespace durud
