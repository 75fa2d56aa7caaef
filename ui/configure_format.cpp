// "Konfiguration...": edits the suffix, lower-case and Unix options of the current format's
// three file roles and derives the file names again with them.
#include "ui/format_config_dialog.h"
#include "ui/shell_dialog.h"

namespace durud::ui {

namespace {

RoleOptions OptionsOf(const FileRoleConfig& role) {
    return {role.Unix, role.Lower, role.Suf};
}

void Apply(const RoleOptions& options, FileRoleConfig& role) {
    role.Unix = options.Unix;
    role.Lower = options.Lower;
    role.Suf = options.Suf;
}

} // namespace

void CShellDlg::OnConfigureFormat() {
    // The controls are not read first: the profile is the one of the last derivation, which
    // every format click performs.
    if (!settings_.CurrentProfile())
        SelectFormatProfile();
    FormatProfile& profile = *settings_.CurrentProfile();

    CFormatConfigDlg dialog;
    dialog.Dest = OptionsOf(profile.Dest);
    dialog.Param = OptionsOf(profile.Param);
    dialog.Final = OptionsOf(profile.Final);
    if (dialog.DoModal(Handle()) != IDOK)
        return;
    Apply(dialog.Dest, profile.Dest);
    Apply(dialog.Param, profile.Param);
    Apply(dialog.Final, profile.Final);
    DeriveFromSource(); // no program changed, so the captions stay
}

} // namespace durud::ui
