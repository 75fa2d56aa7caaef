// Win32Platform's files and directories (its process starts: process_start_win32.cpp).
#include "actions/system_platform_win32.h"

#include "platform/system_paths_win32.h"
#include "platform/unique_handle_win32.h"
#include "platform/wide_text.h"

#include <cstdio>
#include <windows.h>

namespace durud {

namespace {

// Read before anything runs: the shell never changes its working directory, but a library
// might, and a relative path must keep meaning the folder the program was started in.
const std::string kStartFolder = FromWide(CurrentDirectory());

std::optional<SystemFailure> LastErrorUnless(BOOL done) {
    if (done)
        return std::nullopt;
    return SystemFailure{GetLastError()};
}

} // namespace

// Only a file that opens for reading counts as existing, so one that exists but cannot be opened
// reads as false.
bool Win32Platform::FileExists(const std::string& path) {
    // The wide C-runtime call keeps characters outside the ANSI code page.
    std::FILE* file = _wfopen(ToWide(path).c_str(), L"rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

bool Win32Platform::DirectoryExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(ToWide(path).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so it must be ruled out
    // before that bit is tested.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<SystemFailure> Win32Platform::MakeDirectory(const std::string& directory) {
    return LastErrorUnless(CreateDirectoryW(ToWide(directory).c_str(), nullptr));
}

// A directory with anything in it is not removed; the failure carries the system's code.
std::optional<SystemFailure> Win32Platform::RemoveEmptyDirectory(const std::string& directory) {
    return LastErrorUnless(RemoveDirectoryW(ToWide(directory).c_str()));
}

std::optional<SystemFailure> Win32Platform::RemoveFile(const std::string& path) {
    return LastErrorUnless(DeleteFileW(ToWide(path).c_str()));
}

std::optional<SystemFailure> Win32Platform::WriteFile(const std::string& path,
                                                      const std::string& bytes) {
    // CREATE_ALWAYS creates the file or empties an existing one, and share mode 0 keeps any other
    // opener out until the handle closes.
    const UniqueHandle file(CreateFileW(ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return SystemFailure{GetLastError()};
    DWORD written = 0;
    // A call that reports success yet wrote fewer bytes than given is returned as a failure too.
    if (!::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) ||
        written != bytes.size())
        return SystemFailure{GetLastError()};
    return std::nullopt;
}

std::string Win32Platform::StartFolder() {
    return kStartFolder;
}

std::string Win32Platform::FullPath(const std::string& path) {
    // When no full name can be formed, the path comes back as given, so callers always get a
    // string to compare.
    const std::optional<std::wstring> full = FullPathName(ToWide(path));
    return full ? FromWide(*full) : path;
}

std::optional<FileIdentity> Win32Platform::IdentityOf(const std::string& path) {
    // No access rights are needed to read the identity; directories need the backup flag.
    const UniqueHandle file(
        CreateFileW(ToWide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!file || !GetFileInformationByHandle(file.Get(), &info))
        return std::nullopt;
    // The 64-bit file index joins its halves as high << 32 | low: high 1 and low 2 give
    // 0x100000002; with the volume serial it tells one file apart from every other.
    return FileIdentity{info.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) |
                            info.nFileIndexLow};
}

// Nothing for a missing path or a directory; otherwise the last write time as a FILETIME count and
// the size, each joined from two 32-bit halves, which SourceWatch compares with what it last saw.
std::optional<FileState> Win32Platform::StateOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    const auto join = [](DWORD high, DWORD low) {
        return (static_cast<std::uint64_t>(high) << 32) | low;
    };
    return FileState{static_cast<std::int64_t>(join(data.ftLastWriteTime.dwHighDateTime,
                                                    data.ftLastWriteTime.dwLowDateTime)),
                     join(data.nFileSizeHigh, data.nFileSizeLow)};
}

Platform& SystemPlatform() {
    // A function-local static: one instance, made on the first call and shared by every caller
    // after it.
    static Win32Platform platform;
    return platform;
}

} // namespace durud
