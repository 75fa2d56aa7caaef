// Drives a modal window from inside its own modal loop: a thread timer fires in that loop,
// finds the window and hands it to the test, so the program opens it exactly as it does
// for a user.
#pragma once

#include <functional>
#include <string>
#include <windows.h>

namespace durud::test {

namespace detail {

struct ModalDriver {
    HWND owner;
    const std::function<void(HWND)>* act;
    bool appeared = false;
};

inline ModalDriver* activeDriver = nullptr;

inline HWND FindDialogOwnedBy(HWND owner) {
    struct Search {
        HWND owner;
        HWND found;
    } search{owner, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t className[16] = L"";
            GetClassNameW(window, className, 16);
            if (GetWindow(window, GW_OWNER) == s->owner && std::wstring(className) == L"#32770") {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline void CALLBACK OnTick(HWND, UINT, UINT_PTR timer, DWORD) {
    ModalDriver* driver = activeDriver;
    if (!driver || driver->appeared)
        return;
    HWND window = FindDialogOwnedBy(driver->owner);
    if (!window)
        return;
    driver->appeared = true;
    KillTimer(nullptr, timer);
    (*driver->act)(window);
    // A window the test left open is cancelled, so that the test never hangs in it.
    if (IsWindow(window))
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

} // namespace detail

// Calls `open`, which may run a modal dialog owned by `owner`; while that dialog runs, `act`
// gets its window and should end it. True when such a dialog appeared.
inline bool WhileModal(HWND owner, const std::function<void()>& open,
                       const std::function<void(HWND)>& act) {
    detail::ModalDriver driver{owner, &act};
    detail::activeDriver = &driver;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, &detail::OnTick);
    open();
    KillTimer(nullptr, timer);
    detail::activeDriver = nullptr;
    return driver.appeared;
}

} // namespace durud::test
