// The three platform calls the path helpers need; UTF-8 paths in, C-runtime results out.
// file_system_posix.cpp and file_system_win32.cpp implement them.
#pragma once

#include <string>

namespace durud::fs {

bool CanOpenForReading(const std::string& path); // fopen "rb"
int ChangeDirectory(const std::string& dir);     // chdir: 0 or -1
int CreateOneDirectory(const std::string& dir);  // mkdir, one level: 0 or -1

} // namespace durud::fs
