// The main dialog driven through its real controls: bindings, the format group, derivation
// on clicks, loading at creation, saving on every way out, and the browse and converter
// choices through the recording chooser.
#include "settings/profile_store_win32.h"
#include "tests/dialog/dialog_test_support.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>
#include <initializer_list>
#include <sstream>

namespace durud::test {
namespace {

// ---- the settings and their controls -----------------------------------------------------

struct FlagBinding {
    int id;
    const char* setting;
    bool& (*member)(ShellSettings&);
};

// The symbol rows' ids are not in row order: rows 3 and 4 are the ones a slip would swap.
const FlagBinding kFlagBindings[] = {
    {1033, "UseDir", [](ShellSettings& s) -> bool& { return s.UseDir; }},
    {1026, "UseHyp", [](ShellSettings& s) -> bool& { return s.UseHyp; }},
    {1025, "UseLog", [](ShellSettings& s) -> bool& { return s.UseLog; }},
    {1034, "UseSymbol1", [](ShellSettings& s) -> bool& { return s.UseSymbol[0]; }},
    {1037, "UseSymbol2", [](ShellSettings& s) -> bool& { return s.UseSymbol[1]; }},
    {1040, "UseSymbol3", [](ShellSettings& s) -> bool& { return s.UseSymbol[2]; }},
    {1036, "UseSymbol4", [](ShellSettings& s) -> bool& { return s.UseSymbol[3]; }},
    {1041, "UseSymbol5", [](ShellSettings& s) -> bool& { return s.UseSymbol[4]; }},
    {1042, "UseSymbol6", [](ShellSettings& s) -> bool& { return s.UseSymbol[5]; }},
    {1031, "UseTest", [](ShellSettings& s) -> bool& { return s.UseTest; }},
    {1027, "UseTree", [](ShellSettings& s) -> bool& { return s.UseTree; }},
    {1032, "UseVerbose", [](ShellSettings& s) -> bool& { return s.UseVerbose; }},
    {1053, "UseHold", [](ShellSettings& s) -> bool& { return s.UseHold; }},
    {1056, "UseWarnings", [](ShellSettings& s) -> bool& { return s.UseWarnings; }},
};

struct TextBinding {
    int id;
    const char* setting;
    std::string& (*member)(ShellSettings&);
};

const TextBinding kTextBindings[] = {
    {1035, "Symbol1", [](ShellSettings& s) -> std::string& { return s.Symbol[0]; }},
    {1038, "Symbol2", [](ShellSettings& s) -> std::string& { return s.Symbol[1]; }},
    {1039, "Symbol3", [](ShellSettings& s) -> std::string& { return s.Symbol[2]; }},
    {1043, "Symbol4", [](ShellSettings& s) -> std::string& { return s.Symbol[3]; }},
    {1044, "Symbol5", [](ShellSettings& s) -> std::string& { return s.Symbol[4]; }},
    {1045, "Symbol6", [](ShellSettings& s) -> std::string& { return s.Symbol[5]; }},
    {1002, "Destination", [](ShellSettings& s) -> std::string& { return s.Destination; }},
    {1004, "FinalFile", [](ShellSettings& s) -> std::string& { return s.FinalFile; }},
    {1003, "ParamFile", [](ShellSettings& s) -> std::string& { return s.ParamFile; }},
    {1000, "Source", [](ShellSettings& s) -> std::string& { return s.Source; }},
};

struct FormatButton {
    int id;
    const char* label;
    int formatId; // the button's position in the group, not its id
};

const FormatButton kFormatButtons[] = {
    {1007, "ASCII", 0},      {1008, "WinHelp", 1},       {1010, "HTML", 2},
    {1057, "HTML Help", 3},  {1009, "RTF", 4},           {1011, "LaTeX", 5},
    {1012, "Texinfo", 6},    {1013, "Manpage", 7},       {1014, "ST-Guide", 8},
    {1015, "Pure-C", 9},     {1016, "Turbo-Vision", 10}, {1017, "Linuxdoc", 11},
    {1018, "Quickview", 12}, {1019, "DRC", 13},          {1020, "OS/2 IPF", 14},
    {1021, "LyX", 15},       {1022, "NROFF", 16},        {1023, "C", 17},
    {1024, "Pascal", 18},
};

// ---- helpers -----------------------------------------------------------------------------

struct ProfileEntry {
    const char* section;
    const char* key;
    std::string value;
};

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The entries of a filter list: display texts and patterns up to the closing double NUL.
std::vector<std::string> FilterEntries(const wchar_t* filter) {
    std::vector<std::string> entries;
    for (const wchar_t* entry = filter; entry && *entry; entry += std::wcslen(entry) + 1)
        entries.push_back(FromWide(entry));
    return entries;
}

// Hands messages over the way a dialog's message loop does, keys through IsDialogMessage.
void PumpDialogMessages(HWND dialog) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PressKey(HWND dialog, HWND focus, WPARAM key) {
    SetFocus(focus);
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    PumpDialogMessages(dialog);
}

// Every field and program caption that an action might change.
std::vector<std::string> VisibleState(const TestShellDlg& dlg) {
    std::vector<std::string> state;
    for (int id : {1000, 1002, 1003, 1004, 1005, 1006, 1046, 1047, 1048, 1049, 1050, 1051})
        state.push_back(dlg.Text(id));
    return state;
}

// Fails the creation after the real loading has run.
class FailingCreationDlg : public TestShellDlg {
  protected:
    bool OnCreate() override {
        TestShellDlg::OnCreate();
        return false;
    }
};

// A bare dialog that counts the hooks it ran.
class HookCounter : public ui::Dialog {
  public:
    explicit HookCounter(int templateId) : Dialog(templateId) {}
    int created = 0;
    int destroyed = 0;

  protected:
    bool OnCreate() override {
        ++created;
        return true;
    }
    void OnDestroy() override { ++destroyed; }
};

class ShellDialog : public ::testing::Test {
  protected:
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    std::filesystem::path ProfileFile() const { return folder.Path() / "durud32.ini"; }

    // Written through the profile functions into a UTF-16 file, as the program keeps it.
    void WriteProfile(std::initializer_list<ProfileEntry> entries) const {
        const std::string path = folder.Utf8("durud32.ini");
        PrepareUnicodeProfileFile(path);
        for (const ProfileEntry& entry : entries) {
            WritePrivateProfileStringW(ToWide(entry.section).c_str(), ToWide(entry.key).c_str(),
                                       ToWide(entry.value).c_str(), ToWide(path).c_str());
        }
    }

    std::string ReadProfile(const char* section, const char* key) const {
        wchar_t value[512] = L"";
        GetPrivateProfileStringW(ToWide(section).c_str(), ToWide(key).c_str(), L"(missing)", value,
                                 512, ProfileFile().wstring().c_str());
        return FromWide(value);
    }

    // Creates the dialog as if the program had been started from the test's folder.
    bool Open(TestShellDlg& dlg, const std::string& argument = {}) const {
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        if (!argument.empty())
            dlg.commandLine += " " + argument;
        return dlg.CreateModeless();
    }
};

// ---- bindings ----------------------------------------------------------------------------

TEST_F(ShellDialog, EachFlagReachesItsOwnCheckBoxAndComesBack) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ShellSettings& settings = dlg.Settings();

    // One flag set at a time, so that two swapped bindings show.
    for (const FlagBinding& only : kFlagBindings) {
        SCOPED_TRACE(only.setting);
        for (const FlagBinding& binding : kFlagBindings)
            binding.member(settings) = &binding == &only;
        dlg.UpdateData(false);
        for (const FlagBinding& binding : kFlagBindings)
            EXPECT_EQ(dlg.IsChecked(binding.id), &binding == &only) << binding.id;

        for (const FlagBinding& binding : kFlagBindings) {
            dlg.SetCheck(binding.id, &binding == &only);
            binding.member(settings) = &binding != &only;
        }
        dlg.UpdateData(true);
        for (const FlagBinding& binding : kFlagBindings)
            EXPECT_EQ(binding.member(settings), &binding == &only) << binding.setting;
    }
}

TEST_F(ShellDialog, EachTextReachesItsOwnFieldAndComesBack) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ShellSettings& settings = dlg.Settings();

    for (const TextBinding& binding : kTextBindings)
        binding.member(settings) = std::string("gespeichert ") + binding.setting + " ä";
    dlg.UpdateData(false);
    for (const TextBinding& binding : kTextBindings)
        EXPECT_EQ(dlg.Text(binding.id), std::string("gespeichert ") + binding.setting + " ä");

    // The read-only fields come back like the others.
    for (const TextBinding& binding : kTextBindings)
        dlg.SetText(binding.id, std::string("getippt ") + binding.setting + " ß");
    dlg.UpdateData(true);
    for (const TextBinding& binding : kTextBindings)
        EXPECT_EQ(binding.member(settings), std::string("getippt ") + binding.setting + " ß");
}

TEST_F(ShellDialog, EachFormatButtonStandsForItsPositionInTheGroup) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ShellSettings& settings = dlg.Settings();

    for (const FormatButton& button : kFormatButtons) {
        SCOPED_TRACE(button.label);
        for (const FormatButton& other : kFormatButtons)
            dlg.SetCheck(other.id, &other == &button);
        settings.Format = -7;
        dlg.UpdateData(true);
        EXPECT_EQ(settings.Format, button.formatId);

        for (const FormatButton& other : kFormatButtons)
            dlg.SetCheck(other.id, true);
        settings.Format = button.formatId;
        dlg.UpdateData(false);
        for (const FormatButton& other : kFormatButtons)
            EXPECT_EQ(dlg.IsChecked(other.id), &other == &button) << other.label;
    }
}

TEST_F(ShellDialog, AFormatOutsideTheGroupClearsEveryButtonAndReadsBackAsNone) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    for (int outside : {19, -1, 1057}) {
        SCOPED_TRACE(outside);
        for (const FormatButton& button : kFormatButtons)
            dlg.SetCheck(button.id, true);
        dlg.Settings().Format = outside;
        dlg.UpdateData(false);
        for (const FormatButton& button : kFormatButtons)
            EXPECT_FALSE(dlg.IsChecked(button.id)) << button.label;
        dlg.UpdateData(true);
        EXPECT_EQ(dlg.Settings().Format, -1);
    }
}

// ---- creation and derivation -------------------------------------------------------------

TEST_F(ShellDialog, CreationLoadsTheProfileBeforeTheControlsAreFilledAndDerived) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"},
                  {"Shell", "Destination", "C:\\alt\\weg.txt"},
                  {"Shell", "Format", "2"},
                  {"Shell", "UseLog", "TRUE"},
                  {"Shell", "Symbol4", "intern"},
                  {"VEK", "Edi", "C:\\Editoren\\notepad.exe"},
                  {"HTML", "ParamSuf", ".prm"},
                  {"HTML", "DestApp", "C:\\Programme\\Browser\\firefox.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));

    for (const FormatButton& button : kFormatButtons)
        EXPECT_EQ(dlg.IsChecked(button.id), button.id == 1010) << button.label;
    EXPECT_EQ(dlg.Text(1000), "C:\\texte\\Buch.v");
    EXPECT_EQ(dlg.Text(1002), "C:\\texte\\Buch.html") << "the stored destination is derived anew";
    EXPECT_EQ(dlg.Text(1003), "C:\\texte\\Buch.prm");
    EXPECT_TRUE(dlg.IsChecked(1025));
    EXPECT_EQ(dlg.Text(1043), "intern");
    EXPECT_EQ(dlg.Text(1005), "") << "no converter configured";
    EXPECT_EQ(dlg.Text(1006), "notepad");
    EXPECT_EQ(dlg.Text(1046), "firefox");
}

TEST_F(ShellDialog, ASourceGivenAsArgumentReplacesTheStoredOne) {
    struct Case {
        const char* argument;
        const char* source;
        const char* destination;
    };
    const Case cases[] = {
        {"", "C:\\texte\\Alt.v", "C:\\texte\\Alt.txt"},
        {"D:\\neu\\Kap.v", "D:\\neu\\Kap.v", "D:\\neu\\Kap.txt"},
        {"\"D:\\neue Texte\\Kap.v\"", "D:\\neue Texte\\Kap.v", "D:\\neue Texte\\Kap.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        WriteProfile({{"Shell", "Source", "C:\\texte\\Alt.v"}, {"Shell", "Format", "0"}});
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg, c.argument));
        EXPECT_EQ(dlg.Text(1000), c.source);
        EXPECT_EQ(dlg.Text(1002), c.destination);
    }
}

TEST_F(ShellDialog, AFormatClickDerivesTheNamesOfTheNewFormat) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    dlg.SetText(1000, "C:\\texte\\Buch.v");

    struct Case {
        int button;
        int formatId;
        const char* destination;
        const char* log;
    };
    const Case cases[] = {
        {1010, 2, "C:\\texte\\Buch.html", "C:\\texte\\Buch.vlh"},
        {1057, 3, "C:\\texte\\Buch.html", "C:\\texte\\Buch.vlh"}, // HTML Help: HTML's names
        {1009, 4, "C:\\texte\\Buch.rtf", "C:\\texte\\Buch.vlr"},
        {1024, 18, "C:\\texte\\Buch.pas", "C:\\texte\\Buch.vlp"},
        {1007, 0, "C:\\texte\\Buch.txt", "C:\\texte\\Buch.vla"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        dlg.ClickRadio(c.button);
        EXPECT_EQ(dlg.Settings().Format, c.formatId);
        EXPECT_EQ(dlg.Text(1002), c.destination);
        EXPECT_EQ(dlg.Settings().LogFile, c.log);
    }

    // The button that is already checked derives again: a hand-typed destination goes.
    dlg.SetText(1002, "C:\\anders\\hand.txt");
    dlg.ClickRadio(1007);
    EXPECT_EQ(dlg.Text(1002), "C:\\texte\\Buch.txt");
}

TEST_F(ShellDialog, VerzeichnisOnAndOffMovesTheOutputsIntoTheFormatsFolderAndBack) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"Shell", "Format", "2"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ASSERT_EQ(dlg.Text(1002), "C:\\texte\\Buch.html");

    dlg.SetCheck(1033, true);
    dlg.Click(1033);
    EXPECT_EQ(dlg.Text(1002), "C:\\texte\\html\\Buch.html");
    EXPECT_EQ(dlg.Settings().LogFile, "C:\\texte\\html\\Buch.vlh");

    dlg.SetCheck(1033, false);
    dlg.Click(1033);
    EXPECT_EQ(dlg.Text(1002), "C:\\texte\\Buch.html");
    EXPECT_EQ(dlg.Settings().LogFile, "C:\\texte\\Buch.vlh");
}

// ---- keyboard and ending -----------------------------------------------------------------

TEST_F(ShellDialog, EnterInTheSourceFieldRunsTheConverter) {
    WriteProfile({{"VEK", "App", "C:\\tools\\vek.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));

    PressKey(dlg.Handle(), dlg.Item(1000), VK_RETURN);

    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "Keine Quelldatei angegeben!");
    EXPECT_EQ(dlg.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(dlg.launches.empty());
    EXPECT_TRUE(IsWindow(dlg.Handle()));
}

TEST_F(ShellDialog, EveryWayOfEndingSavesWhatWasTypedButNeverUsed) {
    struct Ending {
        const char* name;
        void (*end)(TestShellDlg&);
    };
    const Ending endings[] = {
        {"Beenden", [](TestShellDlg& dlg) { dlg.Click(IDCANCEL); }},
        {"Esc", [](TestShellDlg& dlg) { PressKey(dlg.Handle(), dlg.Item(1035), VK_ESCAPE); }},
        {"close box",
         [](TestShellDlg& dlg) {
             SendMessageW(dlg.Handle(), WM_CLOSE, 0, 0);
             PumpMessages();
         }},
        {"system menu",
         [](TestShellDlg& dlg) {
             SendMessageW(dlg.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
             PumpMessages();
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        std::filesystem::remove(ProfileFile());
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        const std::string source = std::string("C:\\quelle\\") + ending.name + ".v";
        const std::string symbol = std::string("getippt ") + ending.name;
        dlg.SetText(1000, source);
        dlg.SetText(1043, symbol);
        dlg.SetCheck(1031, true);

        HWND window = dlg.Handle();
        ending.end(dlg);

        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(dlg.Handle(), nullptr);
        EXPECT_EQ(ReadProfile("Shell", "Source"), source);
        EXPECT_EQ(ReadProfile("Shell", "Symbol4"), symbol);
        EXPECT_EQ(ReadProfile("Shell", "UseTest"), "TRUE");
    }
}

TEST_F(ShellDialog, AnOpenDialogWhoseObjectGoesStillSaves) {
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.SetText(1035, "zuletzt");
    }
    EXPECT_EQ(ReadProfile("Shell", "Symbol1"), "zuletzt");
}

TEST_F(ShellDialog, ADialogWhoseCreationFailsLeavesTheProfileFileAlone) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"Shell", "Symbol1", "bleibt"}});
    const std::string before = ReadBytes(ProfileFile());

    {
        FailingCreationDlg dlg;
        EXPECT_FALSE(Open(dlg));
        EXPECT_EQ(dlg.Handle(), nullptr);
        EXPECT_EQ(dlg.Settings().Source, "C:\\texte\\Buch.v") << "the loading itself ran";
        PumpMessages();
    }
    {
        FailingCreationDlg dlg;
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        EXPECT_EQ(dlg.DoModal(), -1);
    }
    EXPECT_EQ(ReadBytes(ProfileFile()), before);
}

TEST(DialogCreation, AMissingTemplateRunsNoHookAndAnExistingOneRunsBoth) {
    struct Case {
        int templateId;
        bool exists;
    };
    for (const Case& c : {Case{4711, false}, Case{102, true}}) {
        SCOPED_TRACE(c.templateId);
        HookCounter modeless(c.templateId);
        EXPECT_EQ(modeless.CreateModeless(), c.exists);
        modeless.EndDialog(IDCANCEL);
        EXPECT_EQ(modeless.created, c.exists ? 1 : 0);
        EXPECT_EQ(modeless.destroyed, c.exists ? 1 : 0);
    }
    HookCounter modal(4711);
    EXPECT_EQ(modal.DoModal(), -1);
    EXPECT_EQ(modal.created + modal.destroyed, 0);
}

// ---- browsing and choosing the converter ---------------------------------------------------

const std::vector<std::string> kVekSources = {"VEK-Dateien (*.v*)", "*.v*", "Alle Dateien (*.*)",
                                              "*.*"};
const std::vector<std::string> kAllFiles = {"Alle Dateien (*.*)", "*.*"};
const std::vector<std::string> kPrograms = {"Programme (*.exe;*.bat)", "*.exe;*.bat",
                                            "Alle Dateien (*.*)", "*.*"};

TEST_F(ShellDialog, EachChooserOpensWithItsTitleFilterAndCurrentValueAndCancelChangesNothing) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"VEK", "App", "C:\\alt\\vek.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));

    struct Case {
        int button;
        bool ctrl;
        const char* title;
        const std::vector<std::string>* filter;
        const char* extension;
        const char* current;
    };
    const Case cases[] = {
        {1001, false, "VEK-Quelldatei wählen...", &kVekSources, "v*", "C:\\texte\\Buch.v"},
        {1052, false, "Zieldatei wählen...", &kAllFiles, "*", "C:\\texte\\Buch.txt"},
        {1005, true, "VEK-Binary wählen...", &kPrograms, "exe", "C:\\alt\\vek.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        dlg.choices.clear();
        dlg.ctrlHeld = c.ctrl;
        const std::vector<std::string> before = VisibleState(dlg);

        dlg.Click(c.button); // no answer queued: the user cancels

        ASSERT_EQ(dlg.choices.size(), 1u);
        EXPECT_EQ(dlg.choices[0].title, c.title);
        EXPECT_EQ(FilterEntries(dlg.choices[0].filter.c_str()), *c.filter);
        EXPECT_EQ(dlg.choices[0].defaultExtension, c.extension);
        EXPECT_EQ(dlg.choices[0].current, c.current);
        EXPECT_EQ(VisibleState(dlg), before);
        EXPECT_TRUE(dlg.messages.empty());
        EXPECT_TRUE(dlg.launches.empty());
    }
}

TEST_F(ShellDialog, AChosenSourceLandsInItsFieldAndTheNamesFollow) {
    WriteProfile({{"Shell", "Format", "2"}, {"HTML", "FinalSuf", ".fin"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    dlg.SetCheck(1031, true); // ticked but not yet exchanged: browsing must not undo it

    dlg.chosen.push_back("C:\\neue Texte\\Kapitel.v");
    dlg.Click(1001);

    EXPECT_EQ(dlg.Text(1000), "C:\\neue Texte\\Kapitel.v");
    EXPECT_EQ(dlg.Text(1002), "C:\\neue Texte\\Kapitel.html");
    EXPECT_EQ(dlg.Text(1004), "C:\\neue Texte\\Kapitel.fin");
    EXPECT_EQ(dlg.Settings().LogFile, "C:\\neue Texte\\Kapitel.vlh");
    EXPECT_TRUE(dlg.IsChecked(1031));
}

TEST_F(ShellDialog, AChosenDestinationKeepsItsOwnFolderForTheSideFiles) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"},
                  {"Shell", "UseDir", "TRUE"},
                  {"ASCII", "ParamSuf", ".prm"},
                  {"ASCII", "FinalSuf", ".fin"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ASSERT_EQ(dlg.Text(1002), "C:\\texte\\ascii\\Buch.txt");

    dlg.chosen.push_back("D:\\ziel\\Ergebnis.rtf");
    dlg.Click(1052);

    EXPECT_EQ(dlg.Text(1002), "D:\\ziel\\Ergebnis.rtf");
    EXPECT_EQ(dlg.Text(1003), "D:\\ziel\\Ergebnis.prm");
    EXPECT_EQ(dlg.Text(1004), "D:\\ziel\\Ergebnis.fin");
    EXPECT_EQ(dlg.Settings().LogFile, "D:\\ziel\\Ergebnis.vla");
    EXPECT_EQ(dlg.Settings().TreeFile, "D:\\ziel\\Ergebnis.vta");
    EXPECT_EQ(dlg.Text(1000), "C:\\texte\\Buch.v");
}

TEST_F(ShellDialog, TheConverterIsChosenWithCtrlOrWhileUnsetAndNothingStarts) {
    struct Case {
        const char* what;
        bool ctrl;
        const char* stored;
    };
    const Case cases[] = {{"Ctrl held", true, "C:\\alt\\vek.exe"}, {"none yet", false, ""}};
    const std::string chosen = "C:\\Program Files\\VEK\\vekconv.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(ProfileFile());
        WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"VEK", "App", c.stored}});
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.ctrlHeld = c.ctrl;
        dlg.chosen.push_back(chosen);

        dlg.Click(1005);

        ASSERT_EQ(dlg.choices.size(), 1u);
        EXPECT_EQ(dlg.choices[0].title, "VEK-Binary wählen...");
        EXPECT_EQ(dlg.choices[0].current, c.stored);
        EXPECT_EQ(dlg.Text(1005), "vekconv");
        EXPECT_TRUE(dlg.launches.empty());
        EXPECT_TRUE(dlg.messages.empty());

        dlg.Click(IDCANCEL);
        EXPECT_EQ(ReadProfile("VEK", "App"), chosen);
    }
}

} // namespace
} // namespace durud::test
