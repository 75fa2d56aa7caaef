// Windows path helpers: splitting, lower-casing, slashes, joining.
#pragma once

#include <string>
#include <string_view>

namespace durud {

struct PathParts {
    std::string Drive;     // "C:" or empty
    std::string Directory; // with its leading and trailing separators, or empty
    std::string Name;      // last component up to its first dot
    std::string Extension; // from the first dot of the last component, dot included
};

// Both '\\' and '/' separate; a second character ':' makes the first two the drive.
PathParts SplitPath(std::string_view path);

// Only A to Z change; umlauts and everything else stay.
std::string LowerAscii(std::string text);
// Every backslash becomes a slash.
std::string ToUnixPath(std::string path);
// True when both texts name the same path as Windows reads it: either separator, letter
// case of A to Z ignored. Relative and absolute spellings are not resolved.
bool SamePath(std::string_view a, std::string_view b);
// True when the path ends in a separator and so names a folder.
bool EndsWithSeparator(std::string_view path);
// The path as seen from `folder` (a full path): a relative path is appended to it, a path
// rooted on the current drive gets the folder's drive, and a drive-relative one ("C:x")
// continues the folder when the drive is the folder's and starts at that drive's root
// otherwise. A full path stays as it is; dots are left for the platform to resolve.
std::string JoinToFolder(std::string_view folder, std::string_view path);

// Drive and directory of a file path, without one trailing separator; empty when the
// path has neither. A drive's or the current drive's root keeps its separator ("C:\\",
// "\\"): without it "C:" would name that drive's current directory.
std::string DirectoryOfFile(const std::string& filePath);

// The number of UTF-16 units of a UTF-8 text: how the platform measures a path.
size_t Utf16Length(std::string_view utf8);

// The longest working directory a program can be started in, its trailing separator
// included: the platform's current-directory limit, MAX_PATH - 2.
inline constexpr size_t kMaxWorkingDirectory = 258;
// True when a full directory path (with or without its trailing separator) can be the
// working directory of a started program.
bool FitsAsWorkingDirectory(std::string_view fullDirectory);

} // namespace durud
