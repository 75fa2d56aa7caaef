/*
 * Runs the info box with the version line, and adds the box's entry to a window's system menu.
 */
#include "ui/info_dialog.h"

#include "core/texts.h"
#include "platform/language_resources_win32.h"
#include "resources/resource.h"

namespace durud::ui {

CInfoDlg::CInfoDlg() : Dialog(IDD_ABOUTBOX) {}

void CInfoDlg::DoDataExchange(DataExchange& dx) {
    DDX_Text(dx, IDC_INFO_VERSION, InfoVersion);
}

void ShowInfoBox(HWND owner) {
    CInfoDlg box;
    box.InfoVersion = kVersionText;
    box.DoModal(owner); // nothing depends on how the box was closed
}

void AddInfoItemToSystemMenu(HWND window) {
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu)
        return;
    std::wstring item;
    // When the item's text cannot be loaded in the language in use, neither the separator nor the
    // item is added; maximise and size are greyed in either case.
    if (LoadLanguageString(ResourceLanguageId(LanguageInUse()), IDS_ABOUTBOX, item)) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, IDM_INFOBOX, item.c_str());
    }
    EnableMenuItem(menu, SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
    EnableMenuItem(menu, SC_SIZE, MF_BYCOMMAND | MF_GRAYED);
}

} // namespace durud::ui
