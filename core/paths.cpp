#include "core/paths.h"

#include <algorithm>

namespace durud {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

} // namespace

PathParts SplitPath(std::string_view path) {
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.Drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    const size_t lastSeparator = path.find_last_of("\\/");
    std::string_view last = path;
    if (lastSeparator != std::string_view::npos) {
        parts.Directory = std::string(path.substr(0, lastSeparator + 1));
        last = path.substr(lastSeparator + 1);
    }
    // The first dot: "bericht.tar.gz" is the name "bericht" with the extension ".tar.gz".
    const size_t dot = last.find('.');
    parts.Name = std::string(last.substr(0, dot));
    if (dot != std::string_view::npos)
        parts.Extension = std::string(last.substr(dot));
    return parts;
}

std::string LowerAscii(std::string text) {
    // Bytes of UTF-8 sequences are >= 0x80 and so never in A..Z.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string ToUnixPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool SamePath(std::string_view a, std::string_view b) {
    return LowerAscii(ToUnixPath(std::string(a))) == LowerAscii(ToUnixPath(std::string(b)));
}

bool HasBlank(std::string_view path) {
    return path.find(' ') != std::string_view::npos;
}

std::string QuoteIfBlank(const std::string& path) {
    return HasBlank(path) ? "\"" + path + "\"" : path;
}

std::string DirectoryOfFile(const std::string& filePath) {
    const PathParts parts = SplitPath(filePath);
    std::string dir = parts.Drive + parts.Directory;
    // "C:\x.txt" leaves "C:", which is that drive's current directory.
    if (!dir.empty() && IsSeparator(dir.back()))
        dir.pop_back();
    return dir;
}

} // namespace durud
