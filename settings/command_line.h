// What the program takes from its own command line: the profile file's path and the
// source file given as argument.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace durud {

// The profile path from the program token: drive, directory and name (up to its first
// dot) of the program, followed by ".ini"; "durud32.ini" for an empty command line.
std::string ComputeProfilePath(std::string_view commandLine);

// The argument text: the command line after the program token and the blanks after it.
std::string_view ArgumentText(std::string_view commandLine);

// The source path an argument text names, or nothing when the text is empty (the stored
// source then stays). One pair of enclosing double quotes is removed.
std::optional<std::string> SourceFromArgument(std::string_view argumentText);

// The source files an argument text names, as a selection sent to the program arrives:
// the one SourceFromArgument reads when it names a file (an unquoted path with blanks
// stays whole); else the parts the platform's rules split the text into, when there are
// several and each names a file; else, as ever, the one SourceFromArgument reads. Empty
// for an empty text. `namesFile` tells whether a path, as given, names an existing file.
std::vector<std::string>
SourcesFromArgument(std::string_view argumentText,
                    const std::function<bool(const std::string&)>& namesFile);

} // namespace durud
