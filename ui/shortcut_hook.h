// Keyboard shortcuts in a modal dialog: the dialog manager's own message loop has no place
// for TranslateAccelerator, so a message filter hook of the thread offers each message to
// the window's shortcut table first.
#pragma once

#include <windows.h>

namespace durud::ui {

class ShortcutHook {
  public:
    ShortcutHook() = default;
    ~ShortcutHook() { Remove(); }
    ShortcutHook(const ShortcutHook&) = delete;
    ShortcutHook& operator=(const ShortcutHook&) = delete;

    // From now on, a key message for `window` or one of its controls that matches
    // `shortcuts` becomes the shortcut's command to `window`.
    void Install(HWND window, HACCEL shortcuts);
    void Remove();
    // Keys typed into this modeless dialog of the same thread get its own keyboard handling
    // (Tab, Alt+letter), which the main window's modal loop would not give them.
    void AlsoServe(HWND modeless) { modeless_ = modeless; }
    // What the hook does with one message; true when it became a command.
    bool Translate(MSG& message) const;

  private:
    static LRESULT CALLBACK Filter(int code, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    HACCEL shortcuts_ = nullptr;
    HHOOK hook_ = nullptr;
    HWND modeless_ = nullptr;
};

} // namespace durud::ui
