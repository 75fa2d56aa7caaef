/*
 * Implements the file-system calls with POSIX stat, fopen, mkdir and rmdir and with
 * std::filesystem, after turning every backslash into a slash. Write times are scaled to
 * 100-nanosecond units, the unit the Windows version reports.
 */
#include "actions/file_system.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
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
    // stat rejects directories and missing paths first; fopen then confirms that the file can be
    // read.
    if (stat(native.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return false;
    std::FILE* file = std::fopen(native.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return stat(Native(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int CreateOneDirectory(const std::string& dir) {
    // The 0777 mode is narrowed by the process umask; any failure, an existing directory included,
    // gives -1.
    return mkdir(Native(dir).c_str(), 0777) == 0 ? 0 : -1;
}

int RemoveOneDirectory(const std::string& dir) {
    return rmdir(Native(dir).c_str()) == 0 ? 0 : -1;
}

std::string CurrentDirectory() {
    std::error_code error;
    // With the error_code overload a failure yields an empty path instead of throwing.
    return std::filesystem::current_path(error).string();
}

std::string FullPath(const std::string& path) {
    std::error_code error;
    // absolute prefixes the working directory and lexically_normal removes "." and ".." textually,
    // without consulting the disk, so symbolic links are not followed.
    const std::filesystem::path full = std::filesystem::absolute(Native(path), error);
    if (error)
        return path;
    std::string text = full.lexically_normal().string();
    // "a/b/" keeps its separator, as a resolved directory name does not.
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (stat(Native(path).c_str(), &info) != 0)
        return std::nullopt;
    // The device and inode numbers fill the volume and index roles, so two names for one file,
    // such as hard links, compare equal.
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileState> StateOf(const std::string& path) {
    struct stat info {};
    if (stat(Native(path).c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return std::nullopt;
    // Example: 1 s and 500 ns give 1000000500 ns, stored as 10000005 ticks of 100 ns; anything
    // below 100 ns is dropped.
    const std::int64_t nanoseconds =
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return FileState{nanoseconds / 100, static_cast<std::uint64_t>(info.st_size)};
}

} // namespace durud::fs
