/*
 * Implements the file-system calls on Windows with wide C-runtime and Win32 functions, converting
 * each UTF-8 path with ToWide. The working directory and full paths come from two-call size
 * queries, identity from an opened handle, and write times stay raw FILETIME counts.
 */
#include "actions/file_system.h"

#include "platform/wide_text.h"

#include <cstdio>
#include <direct.h>
#include <windows.h>

namespace durud::fs {

// The wide C-runtime calls keep characters outside the ANSI code page.

bool CanOpenForReading(const std::string& path) {
    // No separate directory test precedes this; the open itself is what has to succeed.
    std::FILE* file = _wfopen(ToWide(path).c_str(), L"rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

bool IsDirectory(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included, so it must be ruled
    // out first.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int CreateOneDirectory(const std::string& dir) {
    return _wmkdir(ToWide(dir).c_str()) == 0 ? 0 : -1;
}

int RemoveOneDirectory(const std::string& dir) {
    return _wrmdir(ToWide(dir).c_str()) == 0 ? 0 : -1;
}

std::string CurrentDirectory() {
    // With a zero buffer GetCurrentDirectoryW returns the size including the terminating zero; the
    // second call returns the length without it.
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring directory(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, directory.data());
    // For C:\work, needed is 8 and length 7, so the zero is trimmed; a length that is not below
    // needed, or zero, leaves an empty result instead of a half-filled buffer.
    directory.resize(length < needed ? length : 0);
    return FromWide(directory);
}

std::string FullPath(const std::string& path) {
    const std::wstring wide = ToWide(path);
    // The first call tells the size the second one needs, terminating zero included.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    // A length that reaches needed means the result grew between the two calls; then, as for any
    // failure, the path is returned as it came.
    if (length == 0 || length >= needed)
        return path;
    full.resize(length);
    return FromWide(full);
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    // No access rights are needed to read the identity; directories need the backup flag.
    const HANDLE file =
        CreateFileW(ToWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    // The handle is closed before the result is checked, so it is released on both paths.
    const BOOL read = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!read)
        return std::nullopt;
    // The volume serial number is 32 bits and fills only the low half of Volume; the index joins
    // its high and low words into 64 bits.
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) |
                            info.nFileIndexLow};
}

std::optional<FileState> StateOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // Example: high 1 and low 5 give 4294967301, that is 2^32 + 5.
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    // The write time stays in FILETIME's 100-nanosecond ticks; the size is in bytes.
    return FileState{static_cast<std::int64_t>(join(data.ftLastWriteTime.dwHighDateTime,
                                                    data.ftLastWriteTime.dwLowDateTime)),
                     join(data.nFileSizeHigh, data.nFileSizeLow)};
}

} // namespace durud::fs
