// "Format-Konfiguration": suffix, lower-case name and Unix path of the three file roles of
// one format, shown one role at a time.
#pragma once

#include "ui/dialog.h"

#include <array>
#include <string>

namespace durud::ui {

// What the dialog edits of one file role.
struct RoleOptions {
    bool Unix = false;
    bool Lower = false;
    std::string Suf;
};

// The caller fills Dest, Param and Final, runs the dialog and reads them back only after
// IDOK; the dialog itself never touches a format profile.
class CFormatConfigDlg : public Dialog {
  public:
    static constexpr int kMaxSuffixChars = 17;
    // The help page's section on this dialog, which F1 opens.
    static constexpr const char* kHelpAnchor = "konfiguration";

    CFormatConfigDlg();

    // The shown values; they belong to the role in Role (0 Dest, 1 Param, 2 Final).
    bool Lower = false;
    std::string Suf;
    int Role = 0;
    bool Unix = false;

    // The configured format as its radio button reads; the title names it.
    std::string FormatName;

    RoleOptions Dest;
    RoleOptions Param;
    RoleOptions Final;
    // What an empty suffix means per role, shown greyed in the empty field.
    std::array<std::string, 3> SuffixCues;

  private:
    // The shown values into the saved group of `role`; another value changes nothing.
    void StoreRole(int role);
    bool OnCreate() override;
    bool OnInitDialog() override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnButtonClicked(int id) override;
    void OnOK() override;

    void SwitchRole(int target);
    RoleOptions* Group(int role);
    void Show(const RoleOptions& group);
    void ShowSuffixCue(int role);
};

} // namespace durud::ui
