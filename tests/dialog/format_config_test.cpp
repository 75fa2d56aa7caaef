// "Format-Konfiguration": the dialog on its own (modeless, real template), and run modally
// by the main window's "Konfiguration..." button on the current format's profile.
#include "tests/dialog/dialog_test_support.h"
#include "tests/dialog/modal_driver.h"
#include "ui/format_config_dialog.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <tuple>

using durud::FileRoleConfig;
using durud::FormatProfile;
using durud::test::ClickButton;
using durud::test::IsButtonChecked;
using durud::test::TempFolder;
using durud::test::TestShellDlg;
using durud::test::WhileModal;
using durud::ui::CFormatConfigDlg;
using durud::ui::RoleOptions;

namespace {

// The shown values of an open configuration dialog.
struct Shown {
    int role; // the checked radio button's position, -1 for none
    std::string suffix;
    bool lower;
    bool unix;
};

Shown ReadShown(HWND dialog) {
    int role = -1;
    // Relies on the three role buttons having consecutive IDs from IDC_ROLE_DEST; with buttons 0
    // and 2 checked, role goes 0, then -2.
    for (int i = 0; i < 3; ++i) {
        if (IsButtonChecked(dialog, IDC_ROLE_DEST + i))
            role = role == -1 ? i : -2; // -2: more than one
    }
    return {role, durud::ui::GetControlText(GetDlgItem(dialog, IDC_SUFFIX)),
            IsButtonChecked(dialog, IDC_LOWER), IsButtonChecked(dialog, IDC_UNIX)};
}

void Edit(HWND dialog, const std::string& suffix, bool lower, bool unix) {
    durud::ui::SetControlText(GetDlgItem(dialog, IDC_SUFFIX), suffix);
    CheckDlgButton(dialog, IDC_LOWER, lower ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_UNIX, unix ? BST_CHECKED : BST_UNCHECKED);
}

void SelectRole(HWND dialog, int role) {
    // Passes the group's first and last IDs with the button, so the three are treated as one radio
    // group.
    durud::test::ClickRadioButton(dialog, IDC_ROLE_DEST + role, IDC_ROLE_DEST, IDC_ROLE_FINAL);
}

// std::tie builds tuples of references, so EXPECT_EQ compares field by field and prints every
// field on a mismatch.
auto Tie(const Shown& s) {
    return std::tie(s.role, s.suffix, s.lower, s.unix);
}
auto Tie(const RoleOptions& o) {
    return std::tie(o.Suf, o.Lower, o.Unix);
}
auto Tie(const FileRoleConfig& r) {
    return std::tie(r.Edi, r.App, r.Suf, r.Lower, r.Unix);
}

void ExpectShown(HWND dialog, const Shown& expected) {
    const Shown shown = ReadShown(dialog);
    EXPECT_EQ(Tie(shown), Tie(expected));
}

bool SameProfiles(const FormatProfile& a, const FormatProfile& b) {
    // Edi and App take part too, which the main-window tests make distinct per slot.
    return Tie(a.Dest) == Tie(b.Dest) && Tie(a.Param) == Tie(b.Param) &&
           Tie(a.Final) == Tie(b.Final);
}

// ---- the dialog on its own ------------------------------------------------------------

class RecordingConfigDlg : public CFormatConfigDlg {
  public:
    std::vector<std::string> messages;
    // Records the text and answers IDOK at once, so no message box blocks the test.
    int ShowMessage(const std::string& text, UINT) override {
        messages.push_back(text);
        return IDOK;
    }
};

class FormatConfigDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // Read against the first test, these braces come out as lower off and unix on: in a
        // RoleOptions the first flag is the unix box, the second the lower one.
        dialog.Dest = {true, false, ".ziel"};
        dialog.Param = {false, true, ".par"};
        dialog.Final = {false, false, ".erg"};
    }
    // A fatal failure in this helper returns only from the helper, not from the test.
    void Open() { ASSERT_TRUE(dialog.CreateModeless()); }
    // Null once the dialog is closed, which the OK checks rely on.
    HWND Window() const { return dialog.Handle(); }

    RecordingConfigDlg dialog;
};

TEST_F(FormatConfigDialog, OpensOnTheDestinationRoleWithItsValues) {
    // Set to the third role before opening, yet opening still shows role 0.
    dialog.Role = 2; // whatever was shown before
    Open();
    ExpectShown(Window(), {0, ".ziel", false, true});
    // 17 is the field's limit, the same number the overlong test's warning names.
    EXPECT_EQ(SendDlgItemMessageW(Window(), IDC_SUFFIX, EM_GETLIMITTEXT, 0, 0), 17);
}

TEST_F(FormatConfigDialog, EditsOfTwoRolesSurviveSwitchingAndOkStoresBoth) {
    Open();
    Edit(Window(), ".neu", true, false);
    // Switching stores the shown values into the role left and loads the new one's, so edits of
    // two roles survive the round trips checked below.
    SelectRole(Window(), 1);
    ExpectShown(Window(), {1, ".par", true, false});
    Edit(Window(), ".p2", false, true);
    SelectRole(Window(), 2);
    ExpectShown(Window(), {2, ".erg", false, false});
    SelectRole(Window(), 0);
    ExpectShown(Window(), {0, ".neu", true, false});
    SelectRole(Window(), 1);
    ExpectShown(Window(), {1, ".p2", false, true});

    // OK with "Parameterdatei" shown: its values go to the parameter group.
    Edit(Window(), ".p3", false, true);
    // OK stores the shown role's values, as the switches already stored the others.
    ClickButton(Window(), IDOK);

    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Tie(dialog.Dest), Tie(RoleOptions{false, true, ".neu"}));
    EXPECT_EQ(Tie(dialog.Param), Tie(RoleOptions{true, false, ".p3"}));
    EXPECT_EQ(Tie(dialog.Final), Tie(RoleOptions{false, false, ".erg"}));
    EXPECT_TRUE(dialog.messages.empty());
}

TEST_F(FormatConfigDialog, ClickingTheShownRoleKeepsItsEdits) {
    Open();
    Edit(Window(), ".neu", true, false);
    // Clicking the already shown role still stores its edits, as Dest below shows.
    SelectRole(Window(), 0);
    ExpectShown(Window(), {0, ".neu", true, false});
    EXPECT_EQ(Tie(dialog.Dest), Tie(RoleOptions{false, true, ".neu"}));
    EXPECT_EQ(Tie(dialog.Param), Tie(RoleOptions{false, true, ".par"}));
}

// A suffix from the profile file may be longer than the field takes. Reading it fails
// before the role is read: the switch is refused, so its values stay with their role.
TEST_F(FormatConfigDialog, AnOverlongSuffixRefusesTheSwitchUntilItIsShortened) {
    const std::string overlong = ".ein-sehr-langes-suffix"; // 23 characters
    const std::string paramOverlong = ".noch-ein-langes-suffix";
    dialog.Dest.Suf = overlong;
    dialog.Param.Suf = paramOverlong;
    Open();
    // Shown whole although longer than 17, because the limit binds typing, not text the program
    // sets.
    ExpectShown(Window(), {0, overlong, false, true});

    for (int target : {1, 2}) {
        SCOPED_TRACE(target);
        dialog.messages.clear();
        // Each attempt is refused with one warning; the shown role, its values and the other
        // roles' suffixes stay as they were.
        SelectRole(Window(), target);
        EXPECT_EQ(dialog.messages,
                  std::vector<std::string>{"Geben Sie nicht mehr als 17 Zeichen ein."});
        ExpectShown(Window(), {0, overlong, false, true});
        EXPECT_EQ(dialog.Role, 0);
        EXPECT_EQ(dialog.Param.Suf, paramOverlong);
        EXPECT_EQ(dialog.Final.Suf, ".erg");
    }

    // OK is refused as well, with one warning.
    dialog.messages.clear();
    ClickButton(Window(), IDOK);
    // Still open, because OK was refused.
    EXPECT_NE(Window(), nullptr);
    EXPECT_EQ(dialog.messages.size(), 1u);
    EXPECT_EQ(dialog.Dest.Suf, overlong);

    // Shortened, the switch goes through and stores the short suffix for its own role; the
    // parameter role's long suffix is shown under its own button.
    Edit(Window(), ".kurz", false, true);
    SelectRole(Window(), 1);
    EXPECT_EQ(dialog.Dest.Suf, ".kurz");
    // The parameter role's flags {false, true} show as lower on and unix off.
    ExpectShown(Window(), {1, paramOverlong, true, false});
}

// ---- run by the main window ------------------------------------------------------------

class ConfigureFormat : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dialog.CreateModeless());
        // Every role of every format with values of its own, so that a change shows.
        for (size_t slot = 0; slot < dialog.Settings().Profiles.size(); ++slot) {
            const std::string tag = std::to_string(slot);
            for (FileRoleConfig* role :
                 {&dialog.Settings().Profiles[slot].Dest, &dialog.Settings().Profiles[slot].Param,
                  &dialog.Settings().Profiles[slot].Final}) {
                role->Edi = "C:\\Ed\\ed" + tag + ".exe";
                role->App = "C:\\App\\app" + tag + ".exe";
            }
        }
        // Slot 5 is the one IDC_FMT_LATEX selects, as the dialog title checked below shows.
        FormatProfile& latex = dialog.Settings().Profiles[5];
        // Here the flags follow the suffix in lower, unix order: .ltx is shown with lower off and
        // unix on.
        latex.Dest = {latex.Dest.Edi, latex.Dest.App, ".ltx", false, true};
        latex.Param = {latex.Param.Edi, latex.Param.App, ".sty", true, false};
        latex.Final = {latex.Final.Edi, latex.Final.App, ".dvi", false, false};
        // A source is needed for the file names derived after OK.
        dialog.SetItemText(IDC_SOURCE, "C:\\Texte\\Handbuch.v");
        dialog.ClickRadio(IDC_FMT_LATEX);
        // Snapshot after every change so far, compared with the profiles once the dialog has
        // closed.
        before_ = dialog.Settings().Profiles;
    }

    // Clicks "Konfiguration..." and hands the opened dialog to `act`.
    bool Configure(const std::function<void(HWND)>& act) {
        // Clicking the button opens the modal dialog, and act receives its window; every act here
        // ends by closing it.
        return WhileModal(
            dialog.Handle(), [&] { dialog.Click(IDC_CONFIGURE); }, act);
    }

    TempFolder folder{"configure-format"};
    TestShellDlg dialog;
    std::array<FormatProfile, durud::kFormatCount> before_;
};

TEST_F(ConfigureFormat, OpensOnTheDestinationRoleOfTheCurrentFormatEveryTime) {
    ASSERT_TRUE(Configure([](HWND config) {
        EXPECT_EQ(durud::ui::GetControlText(config), "Format-Konfiguration – LaTeX");
        ExpectShown(config, {0, ".ltx", false, true});
        // Switching role and then cancelling, the second opening below still starts on role 0.
        SelectRole(config, 1);
        ClickButton(config, IDCANCEL);
    }));
    ASSERT_TRUE(Configure([](HWND config) {
        ExpectShown(config, {0, ".ltx", false, true});
        ClickButton(config, IDCANCEL);
    }));
    // The main window is enabled again once the modal dialog has gone.
    EXPECT_TRUE(IsWindowEnabled(dialog.Handle()));
}

TEST_F(ConfigureFormat, OkStoresOnlyTheOptionsOfTheCurrentFormatAndDerivesAtOnce) {
    ASSERT_TRUE(Configure([](HWND config) {
        Edit(config, ".neu", true, false);
        SelectRole(config, 2);
        Edit(config, ".pdf", false, true);
        ClickButton(config, IDOK);
    }));

    const auto& profiles = dialog.Settings().Profiles;
    // Every slot but LaTeX must match its snapshot, Edi and App included.
    for (size_t slot = 0; slot < profiles.size(); ++slot) {
        if (slot != 5) {
            EXPECT_TRUE(SameProfiles(profiles[slot], before_[slot])) << "slot " << slot;
        }
    }
    const FormatProfile& latex = profiles[5];
    EXPECT_EQ(Tie(latex.Dest),
              Tie(FileRoleConfig{before_[5].Dest.Edi, before_[5].Dest.App, ".neu", true, false}));
    // Param was never shown, so it keeps .sty and its flags.
    EXPECT_EQ(Tie(latex.Param), Tie(before_[5].Param));
    EXPECT_EQ(Tie(latex.Final),
              Tie(FileRoleConfig{before_[5].Final.Edi, before_[5].Final.App, ".pdf", false, true}));

    // Derived at once: Dest's lower option gives handbuch.neu, .sty is lower-case from setup, and
    // Final without it keeps Handbuch.pdf.
    EXPECT_EQ(dialog.ItemText(IDC_DESTINATION), "C:\\Texte\\handbuch.neu");
    EXPECT_EQ(dialog.ItemText(IDC_PARAMFILE), "C:\\Texte\\handbuch.sty");
    EXPECT_EQ(dialog.ItemText(IDC_FINALFILE), "C:\\Texte\\Handbuch.pdf");
}

TEST_F(ConfigureFormat, AbbrechenStoresNothingAndDerivesNothing) {
    // A destination typed by hand: a derivation would replace it.
    dialog.SetItemText(IDC_DESTINATION, "C:\\Von Hand\\ziel.txt");
    for (const int ending : {IDCANCEL, 0}) { // "Abbrechen", and the close box
        SCOPED_TRACE(ending);
        ASSERT_TRUE(Configure([&](HWND config) {
            Edit(config, ".neu", true, false);
            SelectRole(config, 1);
            Edit(config, ".par2", false, true);
            if (ending == IDCANCEL)
                ClickButton(config, IDCANCEL);
            else
                SendMessageW(config, WM_CLOSE, 0, 0);
        }));
        for (size_t slot = 0; slot < before_.size(); ++slot)
            EXPECT_TRUE(SameProfiles(dialog.Settings().Profiles[slot], before_[slot]));
        // Unchanged, so no derivation ran on either ending.
        EXPECT_EQ(dialog.ItemText(IDC_DESTINATION), "C:\\Von Hand\\ziel.txt");
        EXPECT_EQ(dialog.ItemText(IDC_PARAMFILE), "C:\\Texte\\handbuch.sty");
    }
}

} // namespace

namespace {

// The grey text an empty "Endung" field shows.
std::string CueOf(HWND config) {
    wchar_t cue[64] = L"";
    // EM_GETCUEBANNER fills the buffer, whose size is given in wide characters as lParam.
    SendMessageW(GetDlgItem(config, IDC_SUFFIX), EM_GETCUEBANNER, reinterpret_cast<WPARAM>(cue),
                 64);
    return durud::FromWide(cue);
}

} // namespace

// Wine's UI language here is English; the cue is the program's own German text.
TEST_F(ConfigureFormat, AnEmptySuffixShowsWhatItMeansForEachRole) {
    dialog.Settings().Profiles[5].Dest.Suf.clear(); // LaTeX: ".tex" when empty
    ASSERT_TRUE(Configure([](HWND config) {
        EXPECT_EQ(CueOf(config), ".tex");
        SelectRole(config, 1);
        // The parameter and final roles mean no file when empty, and the cue says so.
        EXPECT_EQ(CueOf(config), "leer: keine Datei");
        SelectRole(config, 2);
        EXPECT_EQ(CueOf(config), "leer: keine Datei");
        SelectRole(config, 0);
        EXPECT_EQ(CueOf(config), ".tex");
        // The button's text is the program's own German too, mnemonic included.
        EXPECT_EQ(durud::ui::GetControlText(GetDlgItem(config, IDCANCEL)), "&Abbrechen");
        ClickButton(config, IDCANCEL);
    }));
}
