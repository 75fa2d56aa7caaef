// The program's own command line: the profile path and the source arguments.
#include "settings/command_line.h"
#include "settings/profile_location.h"
#include "tests/fuzz/fuzz_check.h"

#include <string>

using namespace durud;

using durud::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    const std::string profile = ComputeProfilePath(line);
    Check(profile.size() >= 4 && profile.ends_with(".ini"));
    Check(profile.size() <= line.size() + 11); // "durud32.ini" for an empty line

    const std::string_view argument = ArgumentText(line);
    Check(line.ends_with(argument));
    const auto source = SourceFromArgument(argument);
    Check(source.has_value() == !argument.empty());
    if (source)
        Check(source->size() <= argument.size());

    // Several sources only when the whole text names no file, each part no longer than it;
    // otherwise exactly what SourceFromArgument reads.
    const auto namesFile = [](const std::string& path) { return path.size() % 3 != 0; };
    const auto sources = SourcesFromArgument(argument, namesFile);
    Check(sources.empty() == !source.has_value());
    if (sources.size() > 1) {
        Check(!namesFile(*source));
        for (const std::string& part : sources)
            Check(namesFile(part) && part.size() <= argument.size());
    } else if (source) {
        Check(sources.front() == *source);
    }

    const std::string perUser = PerUserProfileName(line);
    Check(perUser.ends_with(".ini") && perUser.find_first_of("\\/") == std::string::npos);
    return 0;
}
