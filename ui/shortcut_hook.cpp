#include "ui/shortcut_hook.h"

namespace durud::ui {

namespace {

// One main window per thread: the hook procedure finds its table here.
thread_local const ShortcutHook* activeHook = nullptr;

} // namespace

void ShortcutHook::Install(HWND window, HACCEL shortcuts) {
    Remove();
    window_ = window;
    shortcuts_ = shortcuts;
    hook_ = SetWindowsHookExW(WH_MSGFILTER, &ShortcutHook::Filter, nullptr, GetCurrentThreadId());
    activeHook = this;
}

void ShortcutHook::Remove() {
    if (hook_)
        UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
    if (activeHook == this)
        activeHook = nullptr;
}

bool ShortcutHook::Translate(MSG& message) const {
    if (modeless_ && IsWindow(modeless_) &&
        (message.hwnd == modeless_ || IsChild(modeless_, message.hwnd)))
        return IsDialogMessageW(modeless_, &message) != 0;
    if (!window_ || !shortcuts_)
        return false;
    // Only keys typed into the main window: a message box or chooser keeps its own.
    if (message.hwnd != window_ && !IsChild(window_, message.hwnd))
        return false;
    return TranslateAcceleratorW(window_, shortcuts_, &message) != 0;
}

LRESULT CALLBACK ShortcutHook::Filter(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_DIALOGBOX && activeHook &&
        activeHook->Translate(*reinterpret_cast<MSG*>(lParam)))
        return TRUE; // handled: the dialog manager does not see the key
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace durud::ui
