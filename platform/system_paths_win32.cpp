/*
 * Asks the system for a path in two calls, first for the size including the terminating zero, then
 * for the text, and turns a failure into nothing or an empty string.
 */
#include "platform/system_paths_win32.h"

#include <windows.h>

namespace durud {

std::optional<std::wstring> FullPathName(const std::wstring& path) {
    // The first call tells the size the second one needs, terminating zero included.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return std::nullopt;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    // A length not below the buffer means the answer changed between the two calls, so it is
    // treated as a failure.
    if (length == 0 || length >= needed)
        return std::nullopt;
    full.resize(length);
    return full;
}

std::wstring CurrentDirectory() {
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    std::wstring directory(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, directory.data());
    directory.resize(length < needed ? length : 0);
    return directory;
}

} // namespace durud
