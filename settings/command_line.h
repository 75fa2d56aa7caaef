// What the program takes from its own command line: the profile file's path and the
// source file given as argument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace durud {

// The profile path from the program token: drive, directory and name (up to its first
// dot) of the program, followed by ".ini"; "durud32.ini" for an empty command line.
std::string ComputeProfilePath(std::string_view commandLine);

// The argument text: the command line after the program token and the blanks after it.
std::string_view ArgumentText(std::string_view commandLine);

// The source path an argument text names, or nothing when the text is empty (the stored
// source then stays). One pair of enclosing double quotes is removed.
std::optional<std::string> SourceFromArgument(std::string_view argumentText);

} // namespace durud
