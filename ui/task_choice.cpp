/*
 * Shows a warning task dialog with caller-worded buttons, looking up TaskDialogIndirect at run
 * time. Returns the pressed button's id, or nothing when the function is missing or the call
 * fails.
 */
#include "ui/task_choice.h"

#include "platform/wide_text.h"
#include "ui/dialog.h"
#include "ui/system_function.h"

#include <commctrl.h>

namespace durud::ui {

std::optional<int> ShowTaskChoice(HWND owner, const std::string& text,
                                  const std::vector<ChoiceButton>& buttons, int defaultId) {
    auto* taskDialog =
        LoadSystemFunction<decltype(TaskDialogIndirect)>(L"comctl32.dll", "TaskDialogIndirect");
    if (!taskDialog)
        return std::nullopt;
    const std::wstring title = ApplicationTitle();
    const std::wstring content = ToWide(text);
    // Labels are filled completely before items stores their c_str pointers, so no reallocation
    // moves them while the dialog runs.
    std::vector<std::wstring> labels;
    for (const ChoiceButton& button : buttons)
        labels.push_back(ToWide(button.Text));
    std::vector<TASKDIALOG_BUTTON> items;
    for (size_t i = 0; i < buttons.size(); ++i)
        items.push_back({buttons[i].Id, labels[i].c_str()});

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = content.c_str();
    config.cButtons = static_cast<UINT>(items.size());
    config.pButtons = items.data();
    // A button id, not an index: defaultId 2 preselects the button whose Id is 2.
    config.nDefaultButton = defaultId;
    int pressed = 0;
    if (FAILED(taskDialog(&config, &pressed, nullptr, nullptr)))
        return std::nullopt;
    return pressed;
}

} // namespace durud::ui
