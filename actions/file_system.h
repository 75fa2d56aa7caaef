// The file-system tests and changes the shell makes before it starts a program, on UTF-8
// paths. The three primitives below have one implementation per platform.
#pragma once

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

namespace fs {

bool CanOpenForReading(const std::string& path); // fopen "rb"
int ChangeDirectory(const std::string& dir);     // chdir: 0 or -1
int CreateOneDirectory(const std::string& dir);  // mkdir, one level: 0 or -1

} // namespace fs

} // namespace durud
