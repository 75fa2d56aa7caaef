// Splitting a path: the four parts put together give the path again, each as defined.
#include "core/paths.h"
#include "tests/fuzz/fuzz_check.h"

#include <string>

using namespace durud;

using durud::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path(reinterpret_cast<const char*>(data), size);
    const PathParts parts = SplitPath(path);
    Check(parts.Drive + parts.Directory + parts.Name + parts.Extension == path);
    Check(parts.Drive.empty() || (parts.Drive.size() == 2 && parts.Drive[1] == ':'));
    Check(parts.Directory.empty() || parts.Directory.back() == '\\' ||
          parts.Directory.back() == '/');
    Check((parts.Name + parts.Extension).find_first_of("\\/") == std::string::npos);
    Check(parts.Name.find('.') == std::string::npos);
    Check(parts.Extension.empty() || parts.Extension.front() == '.');

    Check(LowerAscii(path).size() == path.size());
    Check(ToUnixPath(path).find('\\') == std::string::npos);
    Check(SamePath(path, ToUnixPath(path)));
    Check(EndsWithSeparator(path) ==
          (!path.empty() && (path.back() == '\\' || path.back() == '/')));
    // Seen from a full folder, every path is full: a drive and its root, or a share.
    const std::string joined = JoinToFolder("C:\\w", path);
    const auto separator = [](char c) { return c == '\\' || c == '/'; };
    Check(path.empty() || (joined.size() >= 3 && joined[1] == ':' && separator(joined[2])) ||
          (joined.size() >= 2 && separator(joined[0]) && separator(joined[1])));
    return 0;
}
