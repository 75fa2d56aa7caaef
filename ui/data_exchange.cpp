/*
 * Binds dialog controls to members. Each DDX/DDV function reads the control into the member when
 * the exchange saves and validates, and writes the member into the control otherwise. Each one
 * does nothing once the DataExchange has failed, so one refused value stops the rest of the pass.
 * Control text is converted between UTF-8 and UTF-16 on the way.
 */
#include "ui/data_exchange.h"

#include "core/texts.h"
#include "platform/wide_text.h"
#include "ui/dialog.h"

#include <vector>

namespace durud::ui {

std::string GetControlText(HWND control) {
    const int length = GetWindowTextLengthW(control);
    // The buffer holds one more character for the null that GetWindowTextW writes. It is then cut
    // to the count actually copied, or to zero when the call fails.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return FromWide(text);
}

void SetControlText(HWND control, const std::string& text) {
    SetWindowTextW(control, ToWide(text).c_str());
}

void DDX_Check(DataExchange& dx, int id, bool& value) {
    if (dx.failed)
        return;
    HWND control = dx.dialog.Item(id);
    if (dx.saveAndValidate)
        value = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    else
        SendMessageW(control, BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.failed)
        return;
    HWND control = dx.dialog.Item(id);
    if (dx.saveAndValidate)
        value = GetControlText(control);
    else
        SetControlText(control, value);
}

static bool IsRadioButton(HWND control) {
    return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

// The radio buttons of the group that starts at `first`, in template order.
static std::vector<HWND> RadioGroup(HWND first) {
    std::vector<HWND> buttons;
    // Siblings are walked in template order from the first control. The walk stops at the next
    // control that starts a group, and non-radio controls on the way are skipped without taking a
    // number.
    for (HWND control = first; control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (control != first && (GetWindowLongW(control, GWL_STYLE) & WS_GROUP))
            break;
        if (IsRadioButton(control))
            buttons.push_back(control);
    }
    return buttons;
}

void DDX_Radio(DataExchange& dx, int firstId, int& value) {
    if (dx.failed)
        return;
    const std::vector<HWND> buttons = RadioGroup(dx.dialog.Item(firstId));
    if (dx.saveAndValidate) {
        // The -1 stays when no button is checked.
        value = -1;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (SendMessageW(buttons[i], BM_GETCHECK, 0, 0) == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A value of -1, or one past the last button, matches no index, so every button is
        // cleared.
        const bool checked = static_cast<int>(i) == value;
        SendMessageW(buttons[i], BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void DDV_MaxChars(DataExchange& dx, int id, const std::string& value, int maxChars) {
    if (dx.failed)
        return;
    HWND control = dx.dialog.Item(id);
    if (!dx.saveAndValidate) {
        SendMessageW(control, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    // The length is counted in UTF-16 units, the same unit EM_LIMITTEXT limits, so "ä" counts as
    // one character.
    if (static_cast<int>(ToWide(value).size()) <= maxChars)
        return;
    dx.dialog.ShowMessage(FormatText(TextId::TooManyCharacters, {std::to_string(maxChars)}),
                          MB_OK | MB_ICONEXCLAMATION);
    // The refused field gets the focus with all its text selected, and marking the pass failed
    // stops the later bindings.
    SetFocus(control);
    SendMessageW(control, EM_SETSEL, 0, -1);
    dx.failed = true;
}

} // namespace durud::ui
