// The file-system tests and changes the shell makes before it starts a program, on UTF-8
// paths; one implementation per platform. None of them changes the working directory.
#pragma once

#include "actions/file_identity.h"
#include "actions/platform.h"

#include <optional>
#include <string>

namespace durud::fs {

// True when the file can be opened for reading (directories and missing files: false).
bool CanOpenForReading(const std::string& path);
bool IsDirectory(const std::string& path);
int CreateOneDirectory(const std::string& dir); // mkdir, one level: 0 or -1
int RemoveOneDirectory(const std::string& dir); // rmdir of an empty one: 0 or -1
// The working directory, as a full path.
std::string CurrentDirectory();
// The absolute path as the platform resolves it against the working directory: ".",
// ".." and repeated separators gone. The path unchanged when it cannot be resolved.
std::string FullPath(const std::string& path);
// Volume and index of an existing file or directory; nothing when it cannot be opened.
std::optional<FileIdentity> IdentityOf(const std::string& path);
// Last write and size of an existing file; nothing for a directory or a missing file.
std::optional<FileState> StateOf(const std::string& path);

} // namespace durud::fs
