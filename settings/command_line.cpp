#include "settings/command_line.h"

#include "core/command_line_arguments.h"
#include "core/paths.h"

#include <algorithm>

// Nothing is cut, however long the line.

namespace durud {

namespace {

constexpr char kQuote = '"';

// Bytes of UTF-8 sequences are >= 0x80 and so count as visible characters.
bool IsAboveBlank(char c) {
    return static_cast<unsigned char>(c) > 0x20;
}

// The program's path as it heads the command line, without its quotes.
std::string_view ProgramToken(std::string_view commandLine) {
    if (!commandLine.empty() && commandLine.front() == kQuote) {
        commandLine.remove_prefix(1);
        return commandLine.substr(0, commandLine.find(kQuote));
    }
    // Only a blank ends an unquoted token; a tab belongs to it.
    return commandLine.substr(0, commandLine.find(' '));
}

} // namespace

std::string ComputeProfilePath(std::string_view commandLine) {
    if (commandLine.empty())
        return "durud32.ini";
    // "C:\Tools\my.shell.exe" names "C:\Tools\my.ini": the name ends at its first dot.
    const PathParts parts = SplitPath(ProgramToken(commandLine));
    return parts.Drive + parts.Directory + parts.Name + ".ini";
}

std::string_view ArgumentText(std::string_view commandLine) {
    size_t pos = 0;
    if (!commandLine.empty() && commandLine.front() == kQuote) {
        const size_t close = commandLine.find(kQuote, 1);
        pos = close == std::string_view::npos ? commandLine.size() : close + 1;
    } else {
        while (pos < commandLine.size() && IsAboveBlank(commandLine[pos]))
            ++pos;
    }
    // Blanks, tabs and control characters before the argument; trailing ones stay.
    while (pos < commandLine.size() && commandLine[pos] != '\0' && !IsAboveBlank(commandLine[pos]))
        ++pos;
    return commandLine.substr(pos);
}

std::optional<std::string> SourceFromArgument(std::string_view argumentText) {
    if (argumentText.empty())
        return std::nullopt;
    // Only a text that also ends in a quote loses its quotes: "a b" -x stays whole.
    if (argumentText.front() == kQuote && argumentText.back() == kQuote) {
        // A lone quote is both the opening and the closing one: nothing lies between.
        if (argumentText.size() < 2)
            return std::string();
        return std::string(argumentText.substr(1, argumentText.size() - 2));
    }
    return std::string(argumentText);
}

std::vector<std::string>
SourcesFromArgument(std::string_view argumentText,
                    const std::function<bool(const std::string&)>& namesFile) {
    const std::optional<std::string> whole = SourceFromArgument(argumentText);
    if (!whole)
        return {};
    if (namesFile(*whole))
        return {*whole};
    // The arguments follow a program token: a stand-in one, which the split drops again.
    std::vector<std::string> parts = SplitCommandLine("x " + std::string(argumentText));
    parts.erase(parts.begin());
    if (parts.size() > 1 && std::all_of(parts.begin(), parts.end(), namesFile))
        return parts;
    return {*whole};
}

} // namespace durud
