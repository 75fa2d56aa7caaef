#include "ui/tooltips.h"

#include "platform/wide_text.h"
#include "ui/common_controls.h"

#include <commctrl.h>

namespace durud::ui {

namespace {

TOOLINFOW ToolFor(HWND dialog, HWND control) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = dialog;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}

} // namespace

void Tooltips::Activate() {
    if (tooltip_ || !dialog_)
        return;
    RegisterCommonControlClasses(ICC_BAR_CLASSES); // registers the tooltip
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dialog_,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_)
        return;
    // A width makes the tooltip break lines at "\n"; a full path stays on one line.
    RECT width{0, 0, 300, 0}; // dialog units, so it grows with the font and the DPI
    MapDialogRect(dialog_, &width);
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, width.right);
    // Long enough to read a path.
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 20000);
    for (auto& [control, text] : texts_)
        AddOrUpdate(control, text, true);
}

void Tooltips::Set(HWND control, const std::string& text) {
    if (!control)
        return;
    const auto [entry, added] = texts_.insert_or_assign(control, ToWide(text));
    if (tooltip_)
        AddOrUpdate(control, entry->second, added);
}

void Tooltips::AddOrUpdate(HWND control, std::wstring& text, bool added) {
    TOOLINFOW tool = ToolFor(dialog_, control);
    tool.lpszText = text.data();
    SendMessageW(tooltip_, added ? TTM_ADDTOOLW : TTM_UPDATETIPTEXTW, 0,
                 reinterpret_cast<LPARAM>(&tool));
}

std::string Tooltips::TextOf(HWND control) {
    Activate();
    if (!tooltip_)
        return {};
    wchar_t buffer[1024] = L"";
    TOOLINFOW tool = ToolFor(dialog_, control);
    tool.lpszText = buffer;
    SendMessageW(tooltip_, TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&tool));
    return FromWide(buffer);
}

} // namespace durud::ui
