// Windows path helpers: splitting, lower-casing, slashes, and the file-system tests the
// shell makes before it starts a program.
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
// True when the path contains a blank and so is quoted on a command line.
bool HasBlank(std::string_view path);

// True when the file can be opened for reading (directories and missing files: false).
bool FileExists(const std::string& path);
// Makes the file's drive and directory the working directory. 0 on success, also when
// the path has neither; non-zero on failure.
int EnterDirectory(const std::string& filePath);
// Creates the file's directory, one level only. 0 on success; non-zero on failure and
// when the path has no drive and no directory.
int MakeDirectory(const std::string& filePath);

} // namespace durud
