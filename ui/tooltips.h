// One tooltip control per dialog: each control gets a text that shows while the mouse rests
// on it. An empty text shows nothing.
#pragma once

#include <map>
#include <string>
#include <windows.h>

namespace durud::ui {

// The tooltip window is made only when the mouse first comes over the dialog: start-up
// pays nothing for it, and texts set before then are kept until it exists.
class Tooltips {
  public:
    void Attach(HWND dialog) { dialog_ = dialog; }
    // Gives `control` its text, replacing an earlier one.
    void Set(HWND control, const std::string& text);
    // Makes the tooltip window with every text set so far; nothing when it exists already.
    void Activate();
    // The text `control` shows (empty when it has none), read from the tooltip window.
    std::string TextOf(HWND control);
    HWND Handle() const { return tooltip_; }

  private:
    void AddOrUpdate(HWND control, std::wstring& text, bool added);

    HWND dialog_ = nullptr;
    HWND tooltip_ = nullptr;
    std::map<HWND, std::wstring> texts_; // every control's text, also before the window
};

} // namespace durud::ui
