#include "actions/file_system.h"

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace durud::fs {

namespace {

// The shell's paths are Windows paths, where a backslash separates as well.
std::string Native(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace

bool CanOpenForReading(const std::string& path) {
    const std::string native = Native(path);
    // fopen succeeds on a directory here, unlike on Windows.
    struct stat info {};
    if (stat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    std::FILE* file = std::fopen(native.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

int ChangeDirectory(const std::string& dir) {
    return chdir(Native(dir).c_str()) == 0 ? 0 : -1;
}

int CreateOneDirectory(const std::string& dir) {
    return mkdir(Native(dir).c_str(), 0777) == 0 ? 0 : -1;
}

} // namespace durud::fs
