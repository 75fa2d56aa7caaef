#include "core/command_line_arguments.h"

#include "core/paths.h"

namespace durud {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

bool NeedsQuotes(std::string_view argument) {
    // Blanks split arguments; the rest is read by cmd.exe when a batch file is started, and
    // quoting keeps it literal for every other program too.
    return argument.empty() ||
           argument.find_first_of(" \t\r\n\v\"&|<>^%!(),;='") != std::string_view::npos;
}

std::string QuoteArgument(std::string_view argument, bool always) {
    if (!always && !NeedsQuotes(argument))
        return std::string(argument);
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote: there each one is doubled, and the quote
        // itself gets one more to stand for itself.
        if (c == '"') {
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\'); // before the closing quote
    quoted += '"';
    return quoted;
}

std::string QuoteProgram(std::string_view program, bool namesFile) {
    const bool hasBlank = program.find_first_of(" \t") != std::string_view::npos;
    if (namesFile && hasBlank)
        return "\"" + std::string(program) + "\"";
    return std::string(program);
}

std::string ProgramFileOf(std::string_view program, bool namesFile) {
    if (namesFile)
        return std::string(program);
    const std::vector<std::string> tokens = SplitCommandLine(program);
    return tokens.empty() ? std::string() : tokens.front();
}

bool IsBatchFile(std::string_view programFile) {
    const PathParts parts = SplitPath(programFile);
    // The platform looks at the last dot: "vek.tar.bat" is a batch file.
    const std::string name = LowerAscii(parts.Name + parts.Extension);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string suffix = name.substr(dot);
    return suffix == ".bat" || suffix == ".cmd";
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    size_t i = 0;
    // The program token knows no escapes: a path cannot hold a quote.
    std::string program;
    if (i < line.size() && line[i] == '"') {
        const size_t close = line.find('"', i + 1);
        program = std::string(line.substr(
            i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
        i = close == std::string_view::npos ? line.size() : close + 1;
    } else {
        while (i < line.size() && !IsBlank(line[i]))
            program += line[i++];
    }
    arguments.push_back(program);

    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i >= line.size())
            break;
        std::string argument;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            if (line[i] == '\\') {
                size_t backslashes = 0;
                while (i < line.size() && line[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                if (i < line.size() && line[i] == '"') {
                    // 2n backslashes and a quote: n backslashes, the quote delimits;
                    // 2n + 1: n backslashes and a literal quote.
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2 == 1) {
                        argument += '"';
                        ++i;
                    }
                } else {
                    argument.append(backslashes, '\\');
                }
                continue;
            }
            if (line[i] == '"') {
                // Inside quotes, two quotes stand for one and the quotes go on.
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    argument += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            argument += line[i++];
        }
        arguments.push_back(argument);
    }
    return arguments;
}

} // namespace durud
