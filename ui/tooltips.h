// One tooltip control per dialog: each control gets a text that shows while the mouse rests
// on it. An empty text shows nothing.
#pragma once

#include <set>
#include <string>
#include <windows.h>

namespace durud::ui {

class Tooltips {
  public:
    // Creates the tooltip window for `dialog`; it goes with the dialog.
    void Create(HWND dialog);
    // Gives `control` its text, replacing an earlier one.
    void Set(HWND control, const std::string& text);
    // The text `control` shows now (empty when it has none).
    std::string TextOf(HWND control) const;
    HWND Handle() const { return tooltip_; }

  private:
    HWND dialog_ = nullptr;
    HWND tooltip_ = nullptr;
    std::set<HWND> tools_; // the controls that have a tool already
};

} // namespace durud::ui
