// Finding a program's window from outside, as the end-to-end driver and the benchmark do:
// by enumerating the top-level windows of its process (FindWindowW alone may find another
// instance's).
#pragma once

#include <functional>
#include <string>
#include <windows.h>

namespace durud::test {

// The first visible top-level window that `matches` accepts, given the window and the id of
// its process; nullptr when there is none (yet).
inline HWND FindVisibleWindow(const std::function<bool(HWND, DWORD)>& matches) {
    struct Search {
        const std::function<bool(HWND, DWORD)>& matches;
        HWND found = nullptr;
    } search{matches};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (!IsWindowVisible(window) || !search.matches(window, owner))
                return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The same among the windows of one process.
inline HWND FindVisibleWindowOf(DWORD processId, const std::function<bool(HWND)>& matches) {
    return FindVisibleWindow(
        [&](HWND window, DWORD owner) { return owner == processId && matches(window); });
}

// True for a dialog box (class "#32770") whose title is exactly `title`.
inline bool IsDialogTitled(HWND window, const std::wstring& title) {
    wchar_t className[64] = L"";
    GetClassNameW(window, className, 64);
    if (std::wstring(className) != L"#32770")
        return false;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text == title;
}

} // namespace durud::test
