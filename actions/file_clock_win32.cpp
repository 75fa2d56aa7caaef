/*
 * Reads a file's last write time and the current time from the Windows file clock, each as one
 * 64-bit count joined from a FILETIME's two halves, so the two values can be compared directly.
 */
#include "actions/file_clock.h"

#include "platform/wide_text.h"

#include <windows.h>

namespace durud {

namespace {

FileStamp StampOf(const FILETIME& time) {
    return static_cast<FileStamp>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) |
                                  time.dwLowDateTime);
}

} // namespace

std::optional<FileStamp> LastWriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A directory counts as having no write time, just like a missing or unreadable path.
    if (!GetFileAttributesExW(ToWide(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return StampOf(data.ftLastWriteTime);
}

FileStamp FileClockNow() {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return StampOf(now);
}

} // namespace durud
