// Quoting arguments: whatever the program path and the arguments, the composed line read
// back by the platform's rules gives exactly what went in; quoted or not, batch or not.
#include "core/command_line_arguments.h"
#include "tests/fuzz/fuzz_check.h"

#include <string>
#include <vector>

using namespace durud;

using durud::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the quoting; the rest is the program path and the arguments,
    // separated by zero bytes (which no command line can hold).
    const bool always = data[0] & 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\0', start);
        parts.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // A program path holds no quote and is not empty; a file is named by it.
    std::string program = parts.front();
    if (program.empty() || program.find('"') != std::string::npos)
        return 0;

    std::string line = QuoteProgram(program, true);
    for (size_t i = 1; i < parts.size(); ++i)
        line += " " + QuoteArgument(parts[i], always);
    const std::vector<std::string> read = SplitCommandLine(line);

    Check(read.size() == parts.size());
    Check(read.front() == program);
    for (size_t i = 1; i < parts.size() && i < read.size(); ++i)
        Check(read[i] == parts[i]);
    return 0;
}
