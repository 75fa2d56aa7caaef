/*
 * Takes Windows paths apart and puts them together as text only, without asking the file system.
 * SplitPath supplies the drive that JoinToFolder and DirectoryOfFile rely on. SamePath compares
 * paths by turning backslashes into slashes and lower-casing A to Z. Utf16Length measures a path
 * as the platform does, which FitsAsWorkingDirectory checks against kMaxWorkingDirectory.
 */
#include "core/paths.h"

#include "core/ascii_case.h"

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
    // For example, "C:\doc\bericht.v" gives "C:", "\doc\", "bericht" and ".v"; a dot in a
    // directory never becomes the extension.
    const size_t lastSeparator = path.find_last_of("\\/");
    std::string_view last = path;
    if (lastSeparator != std::string_view::npos) {
        parts.Directory = std::string(path.substr(0, lastSeparator + 1));
        last = path.substr(lastSeparator + 1);
    }
    // The first dot: "bericht.tar.gz" is the name "bericht" with the extension ".tar.gz".
    const size_t dot = last.find('.');
    // Without a dot, substr takes the whole last component and Extension stays empty; ".profile"
    // has an empty name.
    parts.Name = std::string(last.substr(0, dot));
    if (dot != std::string_view::npos)
        parts.Extension = std::string(last.substr(dot));
    return parts;
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), AsciiLower);
    return text;
}

std::string ToUnixPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool SamePath(std::string_view a, std::string_view b) {
    return LowerAscii(ToUnixPath(std::string(a))) == LowerAscii(ToUnixPath(std::string(b)));
}

bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && IsSeparator(path.back());
}

std::string JoinToFolder(std::string_view folder, std::string_view path) {
    const bool hasDrive = path.size() >= 2 && path[1] == ':';
    const std::string_view rest = hasDrive ? path.substr(2) : path;
    const bool rooted = !rest.empty() && IsSeparator(rest.front());
    if (path.empty() || (hasDrive && rooted))
        return std::string(path); // "C:\x" or nothing
    if (rooted) {
        // "\\server\x" is full; "\x" is on the folder's drive.
        if (rest.size() >= 2 && IsSeparator(rest[1]))
            return std::string(path);
        // Folder "D:\work" and path "\x" give "D:\x"; a folder without a drive leaves "\x" as it
        // is.
        return std::string(folder.substr(0, SplitPath(folder).Drive.size())) + std::string(path);
    }
    std::string base(folder);
    if (hasDrive) {
        const std::string drive = SplitPath(folder).Drive;
        // Drive letters compare in either case: from "C:\work", "c:x" gives "C:\work\x" and "D:x"
        // gives "D:\x".
        if (LowerAscii(drive) != LowerAscii(std::string(path.substr(0, 2))))
            base = std::string(path.substr(0, 2)) + "\\";
    }
    if (!base.empty() && !IsSeparator(base.back()))
        base += '\\';
    return base + std::string(rest);
}

std::string DirectoryOfFile(const std::string& filePath) {
    const PathParts parts = SplitPath(filePath);
    std::string dir = parts.Drive + parts.Directory;
    // A root stays a root: "C:" alone would be the drive's current directory.
    const bool isRoot = parts.Directory.size() == 1;
    if (!isRoot && !dir.empty() && IsSeparator(dir.back()))
        dir.pop_back();
    return dir;
}

size_t Utf16Length(std::string_view utf8) {
    size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        // For example, "ä" (two bytes) counts as one unit, and a four-byte character counts as
        // two.
        if ((byte & 0xC0) != 0x80)
            ++units; // a lead byte or a single one starts a character
        if (byte >= 0xF0)
            ++units; // beyond the basic plane: a surrogate pair
    }
    return units;
}

bool FitsAsWorkingDirectory(std::string_view fullDirectory) {
    size_t length = Utf16Length(fullDirectory);
    // For example, 258 units without a trailing separator become 259 and do not fit.
    if (fullDirectory.empty() || !IsSeparator(fullDirectory.back()))
        ++length; // the separator the platform appends
    return length <= kMaxWorkingDirectory;
}

} // namespace durud
