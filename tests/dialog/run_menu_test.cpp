// The main window's menu bar in the real window: its items, mnemonics and shortcuts, the
// greyed stop, the line the converter button shows, copied and started, and the sources
// used last.
#include "tests/dialog/dialog_test_support.h"
#include "tests/support/menu_text.h"
#include "ui/clipboard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <thread>

namespace durud::test {
namespace {

class RunMenu : public ::testing::Test {
  protected:
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    TestShellDlg dlg;

    void SetUp() override { ASSERT_TRUE(OpenWithSourceAndConverter(dlg, folder)); }
    HMENU Bar() const { return GetMenu(dlg.Handle()); }
    bool IsGreyed(UINT id) const {
        return (GetMenuState(Bar(), id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) != 0;
    }
    // A key typed into the source field, as the window's message loop hands it on.
    bool Type(UINT key) {
        MSG message{dlg.Item(IDC_SOURCE), WM_KEYDOWN, key, 0, 0, {}};
        const bool translated = dlg.TranslateShortcut(message);
        PumpMessages();
        return translated;
    }
};

TEST_F(RunMenu, EveryItemHasAMnemonicOfItsOwnAndEachShortcutIsTheItemsCommand) {
    const std::vector<std::wstring> menus = {L"&Datei", L"&Lauf", L"&Hilfe"};
    ASSERT_EQ(GetMenuItemCount(Bar()), static_cast<int>(menus.size()));
    std::map<wchar_t, int> barLetters;
    // The shortcut each item names after its tab, and its command.
    std::map<std::wstring, UINT> named;
    for (int top = 0; top < GetMenuItemCount(Bar()); ++top) {
        EXPECT_EQ(MenuText(Bar(), top), menus[top]);
        ++barLetters[MnemonicOf(MenuText(Bar(), top))];
        HMENU menu = GetSubMenu(Bar(), top);
        std::map<wchar_t, int> letters;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            const std::wstring text = MenuText(menu, i);
            if (text.empty())
                continue; // a separator
            SCOPED_TRACE(FromWide(text));
            const wchar_t letter = MnemonicOf(text);
            EXPECT_NE(letter, 0);
            EXPECT_EQ(++letters[letter], 1) << "the letter is taken in this menu";
            const size_t tab = text.find(L'\t');
            if (tab != std::wstring::npos)
                named[text.substr(tab + 1)] = GetMenuItemID(menu, i);
        }
    }
    for (const auto& [letter, count] : barLetters)
        EXPECT_EQ(count, 1);
    EXPECT_EQ(named.size(), 5u); // Strg+O, F5, Umschalt+F5, Strg+Umschalt+C, F1
    EXPECT_EQ(named[L"F5"], static_cast<UINT>(IDC_EXEC_SOURCE));
    EXPECT_EQ(named[L"Umschalt+F5"], static_cast<UINT>(IDM_RUN_STOP));
    EXPECT_EQ(named[L"Strg+O"], static_cast<UINT>(IDC_BROWSE_SOURCE));
    EXPECT_EQ(named[L"Strg+Umschalt+C"], static_cast<UINT>(IDM_COPY_COMMAND));
    EXPECT_EQ(named[L"F1"], static_cast<UINT>(IDC_HELP_BUTTON));

    // The table behind them: each key stands for the command its item names.
    HACCEL table =
        LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAIN_SHORTCUTS));
    ACCEL keys[16];
    const int count = CopyAcceleratorTableW(table, keys, 16);
    std::map<std::pair<WORD, BYTE>, WORD> byKey;
    for (int i = 0; i < count; ++i)
        byKey[{keys[i].key, static_cast<BYTE>(keys[i].fVirt & (FCONTROL | FSHIFT | FALT))}] =
            keys[i].cmd;
    EXPECT_EQ((byKey[{VK_F5, 0}]), IDC_EXEC_SOURCE);
    EXPECT_EQ((byKey[{VK_F5, FSHIFT}]), IDM_RUN_STOP);
    EXPECT_EQ((byKey[{'O', FCONTROL}]), IDC_BROWSE_SOURCE);
    EXPECT_EQ((byKey[{'C', FCONTROL | FSHIFT}]), IDM_COPY_COMMAND);
}

TEST_F(RunMenu, F5StartsTheConverterAndTheStopIsGreyedWhileNothingRuns) {
    EXPECT_TRUE(IsGreyed(IDM_RUN_STOP));
    EXPECT_TRUE(Type(VK_F5));
    ASSERT_EQ(dlg.launches.size(), 1u);
    EXPECT_FALSE(IsGreyed(IDM_RUN_STOP));

    // "VEK abbrechen": asked with No as the default, then the run is told to stop.
    dlg.answers = {IDYES};
    dlg.Click(IDM_RUN_STOP);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "VEK abbrechen (buch.v)?");
    EXPECT_EQ(dlg.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(dlg.stops, 1);
    std::thread([&] { dlg.runEnds.at(0)(1); }).join();
    PumpMessages();
    EXPECT_EQ(dlg.Title().rfind("VEK-Shell für Win32 – abgebrochen: buch.v (", 0), 0u)
        << dlg.Title();
    EXPECT_EQ(dlg.messages.size(), 1u) << "no report of an exit code";
    EXPECT_TRUE(IsGreyed(IDM_RUN_STOP));

    // Keys typed into a message box are its own.
    MSG foreign{GetDesktopWindow(), WM_KEYDOWN, VK_F5, 0, 0, {}};
    EXPECT_FALSE(dlg.TranslateShortcut(foreign));
}

TEST_F(RunMenu, TheButtonsTooltipTheClipboardAndTheStartShareOneLine) {
    // Coming onto the converter's button shows the line a click starts now.
    SendMessageW(dlg.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dlg.Item(IDC_EXEC_SOURCE)),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    const std::string tip = dlg.TooltipOf(IDC_EXEC_SOURCE);
    dlg.Click(IDM_COPY_COMMAND);
    const std::string copied = ui::ClipboardText(dlg.Handle());
    dlg.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(dlg.launches.size(), 1u);
    const std::string started = dlg.launches[0];
    EXPECT_EQ(copied, started);
    EXPECT_NE(tip.find("\n" + started + "\nin " + dlg.launchDirectories[0]), std::string::npos)
        << tip;
    EXPECT_EQ(started.rfind("C:\\tools\\vek.exe -a", 0), 0u) << started;
}

TEST_F(RunMenu, TheSourcesUsedLastAreListedAndOneIsChosenAsTheBrowseButtonWould) {
    std::ofstream(folder.Path() / "zwei.v") << "x";
    dlg.chosen.push_back(folder.Utf8("zwei.v"));
    dlg.Click(IDC_BROWSE_SOURCE);
    HMENU recent = GetSubMenu(GetSubMenu(Bar(), 0), 1);
    SendMessageW(dlg.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(recent), 1);
    ASSERT_EQ(GetMenuItemCount(recent), 1);
    const std::string label = FromWide(MenuText(recent, 0));
    EXPECT_EQ(label.substr(0, 6), "&1 C:\\");
    EXPECT_EQ(label.substr(label.size() - 7), "\\zwei.v");

    // The file goes away: choosing it offers to take it off the list.
    std::filesystem::remove(folder.Path() / "zwei.v");
    dlg.answers = {IDYES};
    dlg.Click(IDM_RECENT_FIRST);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "Die Datei gibt es nicht mehr:\n" + folder.Utf8("zwei.v") +
                                        "\nAus der Liste entfernen?");
    SendMessageW(dlg.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(recent), 1);
    ASSERT_EQ(GetMenuItemCount(recent), 1);
    EXPECT_EQ(FromWide(MenuText(recent, 0)), "(leer)");
    EXPECT_TRUE(GetMenuState(recent, 0, MF_BYPOSITION) & MF_GRAYED);
}

// The program's texts are German: the item and the titles are expected in German.
TEST_F(RunMenu, TheWatchIsACheckItemThatAnotherSourceEndsAndTheProfileKeeps) {
    HMENU run = GetSubMenu(Bar(), 1);
    const auto checked = [&] {
        SendMessageW(dlg.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(run), 1);
        return (GetMenuState(Bar(), IDM_RUN_WATCH, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    EXPECT_EQ(FromWide(MenuText(run, 2)), "Bei Änderung &neu umwandeln");
    EXPECT_FALSE(checked());

    dlg.Click(IDM_RUN_WATCH);
    EXPECT_TRUE(checked());
    EXPECT_EQ(dlg.Title(), "VEK-Shell für Win32 – beobachtet: buch.v");

    // Saved in the editor: the watch starts the converter on its own, once.
    std::ofstream(folder.Path() / "buch.v") << "neu geschrieben";
    for (int i = 0; i < 500 && dlg.launches.empty(); ++i) {
        Sleep(10);
        PumpMessages();
    }
    ASSERT_EQ(dlg.launches.size(), 1u) << "no run after the source was saved";
    EXPECT_EQ(dlg.Title(), "VEK-Shell für Win32 – VEK läuft: buch.v");
    std::thread([&] { dlg.runEnds.at(0)(0); }).join();
    PumpMessages();
    EXPECT_EQ(dlg.Title(), "VEK-Shell für Win32 – beobachtet: buch.v");

    // Another source ends the watch.
    std::ofstream(folder.Path() / "zwei.v") << "x";
    dlg.chosen.push_back(folder.Utf8("zwei.v"));
    dlg.Click(IDC_BROWSE_SOURCE);
    EXPECT_FALSE(checked());
    EXPECT_EQ(dlg.Title(), "VEK-Shell für Win32");

    // On again when the window closes: the profile keeps it.
    dlg.Click(IDM_RUN_WATCH);
    EXPECT_TRUE(checked());
    dlg.Click(IDCANCEL);
    PumpMessages();
    wchar_t value[16] = L"";
    GetPrivateProfileStringW(L"Shell", L"Beobachten", L"", value, 16,
                             (folder.Path() / "durud32.ini").wstring().c_str());
    EXPECT_EQ(FromWide(value), "TRUE");

    // The next start resumes it on the source it watched, while that exists.
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "the source exists" : "the source is gone");
        if (!exists)
            std::filesystem::remove(folder.Path() / "zwei.v");
        TestShellDlg next;
        next.commandLine = dlg.commandLine;
        ASSERT_TRUE(next.CreateModeless());
        SendMessageW(next.Handle(), WM_INITMENUPOPUP,
                     reinterpret_cast<WPARAM>(GetSubMenu(GetMenu(next.Handle()), 1)), 1);
        EXPECT_EQ(
            (GetMenuState(GetMenu(next.Handle()), IDM_RUN_WATCH, MF_BYCOMMAND) & MF_CHECKED) != 0,
            exists);
        EXPECT_EQ(next.Title(),
                  exists ? "VEK-Shell für Win32 – beobachtet: zwei.v" : "VEK-Shell für Win32");
    }
}

// The source chooser takes several files: the first is the source, the rest follow it.
TEST_F(RunMenu, SeveralChosenSourcesAreOfferedAsASeriesAndNoKeepsTheFirstAlone) {
    for (const char* name : {"a.v", "b.v"})
        std::ofstream(folder.Path() / name) << "x";
    dlg.chosenSeveral.push_back({folder.Utf8("a.v"), folder.Utf8("b.v")});
    dlg.answers = {IDNO};
    dlg.Click(IDC_BROWSE_SOURCE);
    ASSERT_EQ(dlg.choices.size(), 1u);
    EXPECT_TRUE(dlg.choices[0].several);
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), folder.Utf8("a.v"));
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "2 Dateien nacheinander umwandeln (Format ASCII)?");
    EXPECT_TRUE(dlg.launches.empty());

    // More than a series takes: refused, the source stays.
    std::vector<std::string> many(1001, folder.Utf8("b.v"));
    dlg.chosenSeveral.push_back(many);
    dlg.Click(IDC_BROWSE_SOURCE);
    ASSERT_EQ(dlg.messages.size(), 2u);
    EXPECT_EQ(dlg.messages[1].text, "Höchstens 1 000 Dateien lassen sich nacheinander "
                                    "umwandeln.\nBitte weniger Dateien wählen.");
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), folder.Utf8("a.v"));
}

} // namespace
} // namespace durud::test
