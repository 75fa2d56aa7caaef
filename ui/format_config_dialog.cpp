#include "ui/format_config_dialog.h"

#include "core/texts.h"
#include "platform/wide_text.h"
#include "resources/resource.h"
#include "ui/help_page.h"

#include <commctrl.h>

namespace durud::ui {

CFormatConfigDlg::CFormatConfigDlg() : Dialog(IDD_FORMAT_CONFIG) {}

bool CFormatConfigDlg::OnCreate() {
    // Every opening starts on "Zieldatei", whichever role was shown last time.
    Role = 0;
    Show(Dest);
    return true;
}

bool CFormatConfigDlg::OnInitDialog() {
    if (!FormatName.empty())
        SetControlText(Handle(), FormatText(TextId::FormatConfigTitle, {FormatName}));
    ShowSuffixCue(Role);
    return Dialog::OnInitDialog();
}

void CFormatConfigDlg::ShowSuffixCue(int role) {
    if (role < 0 || role >= static_cast<int>(SuffixCues.size()))
        return;
    const std::wstring cue = ToWide(SuffixCues[static_cast<size_t>(role)]);
    SendMessageW(Item(IDC_SUFFIX), EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(cue.c_str()));
}

bool CFormatConfigDlg::OnMessage(UINT msg, WPARAM, LPARAM, INT_PTR& result) {
    if (msg != WM_HELP) // F1
        return false;
    OpenHelpPage(*this, kHelpAnchor);
    result = TRUE;
    return true;
}

void CFormatConfigDlg::DoDataExchange(DataExchange& dx) {
    DDX_Check(dx, IDC_LOWER, Lower);
    DDX_Text(dx, IDC_SUFFIX, Suf);
    DDV_MaxChars(dx, IDC_SUFFIX, Suf, kMaxSuffixChars);
    DDX_Radio(dx, IDC_ROLE_DEST, Role);
    DDX_Check(dx, IDC_UNIX, Unix);
}

bool CFormatConfigDlg::OnButtonClicked(int id) {
    switch (id) {
    case IDC_ROLE_DEST:
    case IDC_ROLE_PARAM:
    case IDC_ROLE_FINAL:
        SwitchRole(id - IDC_ROLE_DEST); // the three ids follow one another, as the roles do
        return true;
    case IDC_HELP_BUTTON:
        OpenHelpPage(*this);
        return true;
    default:
        return false;
    }
}

void CFormatConfigDlg::SwitchRole(int target) {
    // Role still names the shown role: the clicked button has not been read yet.
    const int shown = Role;
    if (!UpdateData(true)) {
        // An over-long suffix (only possible from the profile file) stopped the reading
        // before Role: keep the shown role, so that its values never move to another one.
        CheckRadioButton(Handle(), IDC_ROLE_DEST, IDC_ROLE_FINAL, IDC_ROLE_DEST + shown);
        return;
    }
    StoreRole(shown);
    if (const RoleOptions* group = Group(target))
        Show(*group);
    UpdateData(false);
    ShowSuffixCue(target);
}

void CFormatConfigDlg::OnOK() {
    // A failed reading has already warned; the user shortens the suffix and tries again.
    if (!UpdateData(true))
        return;
    StoreRole(Role);
    Dialog::OnOK();
}

void CFormatConfigDlg::StoreRole(int role) {
    if (RoleOptions* group = Group(role)) {
        group->Unix = Unix;
        group->Lower = Lower;
        group->Suf = Suf;
    }
}

RoleOptions* CFormatConfigDlg::Group(int role) {
    switch (role) {
    case 0:
        return &Dest;
    case 1:
        return &Param;
    case 2:
        return &Final;
    default:
        return nullptr;
    }
}

void CFormatConfigDlg::Show(const RoleOptions& group) {
    Unix = group.Unix;
    Lower = group.Lower;
    Suf = group.Suf;
}

} // namespace durud::ui
