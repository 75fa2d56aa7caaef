// Finding a program's window from outside, as the end-to-end driver and the benchmark do:
// by enumerating the top-level windows of its process (FindWindowW alone may find another
// instance's).
#pragma once

#include <functional>
#include <string>
#include <windows.h>

namespace durud::test {

// The first visible top-level window of the process that `matches` accepts; nullptr when
// there is none (yet).
inline HWND FindVisibleWindowOf(DWORD processId, const std::function<bool(HWND)>& matches) {
    struct Search {
        DWORD processId;
        const std::function<bool(HWND)>& matches;
        HWND found = nullptr;
    } search{processId, matches};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search.processId || !IsWindowVisible(window) || !search.matches(window))
                return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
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
