// A question with buttons of its own words: a task dialog (comctl32 6), loaded on first use.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include <windows.h>

namespace durud::ui {

struct ChoiceButton {
    int Id;
    std::string Text;
};

// The id of the button the user pressed; nothing where task dialogs are missing, so that
// the caller can ask in a plain message box instead.
std::optional<int> ShowTaskChoice(HWND owner, const std::string& text,
                                  const std::vector<ChoiceButton>& buttons, int defaultId);

} // namespace durud::ui
