// The file-system tests and changes the shell makes before it starts a program, on UTF-8
// paths. The primitives in `fs` have one implementation per platform.
#pragma once

#include "actions/file_identity.h"

#include <optional>
#include <string>

namespace durud {

// True when the file can be opened for reading (directories and missing files: false).
bool FileExists(const std::string& path);
// Makes the file's drive and directory the working directory. 0 on success, also when
// the path has neither; non-zero on failure.
int EnterDirectory(const std::string& filePath);
// Creates the file's directory, one level only. 0 on success; non-zero on failure and
// when the path has no drive and no directory.
int MakeDirectory(const std::string& filePath);

// Removes a directory when it is empty, after leaving it should it be the working
// directory. 0 on success; non-zero when it is not empty or missing.
int RemoveEmptyDirectory(const std::string& directory);

namespace fs {

bool CanOpenForReading(const std::string& path); // fopen "rb"
int ChangeDirectory(const std::string& dir);     // chdir: 0 or -1
int CreateOneDirectory(const std::string& dir);  // mkdir, one level: 0 or -1
int RemoveOneDirectory(const std::string& dir);  // rmdir of an empty one: 0 or -1
// The absolute path as the platform resolves it against the working directory: ".",
// ".." and repeated separators gone. The path unchanged when it cannot be resolved.
std::string FullPath(const std::string& path);
// Volume and index of an existing file or directory; nothing when it cannot be opened.
std::optional<FileIdentity> IdentityOf(const std::string& path);

} // namespace fs

} // namespace durud
