// The info box, opened from the "&Info" button and from the main window's system menu, and
// what the main window does with the rest of its system menu.
#include "tests/dialog/dialog_test_support.h"
#include "tests/dialog/modal_driver.h"

#include <gtest/gtest.h>

using durud::test::TempFolder;
using durud::test::TestShellDlg;
using durud::test::WhileModal;

namespace {

// The project's version as CMake has it (project(VERSION)), handed to this test by the build.
constexpr char kVersion[] = "Version " DURUD_PROJECT_VERSION;

class InfoBox : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dialog.CreateModeless());
    }

    // What the box showed when `open` opened it; nothing when no box appeared.
    struct Seen {
        bool appeared = false;
        std::string title;
        std::string version;
    };
    Seen OpenAndRead(const std::function<void()>& open) {
        Seen seen;
        seen.appeared = WhileModal(dialog.Handle(), open, [&](HWND box) {
            seen.title = durud::ui::GetControlText(box);
            seen.version = durud::ui::GetControlText(GetDlgItem(box, IDC_INFO_VERSION));
            durud::test::ClickButton(box, IDOK);
        });
        return seen;
    }
    void SystemCommand(WPARAM id) { SendMessageW(dialog.Handle(), WM_SYSCOMMAND, id, 0); }

    TempFolder folder{"info-box"};
    TestShellDlg dialog;
};

TEST_F(InfoBox, TheButtonAndTheSystemMenuItemShowTheVersionNotThePlaceholder) {
    const Seen fromButton = OpenAndRead([&] { dialog.Click(IDC_INFO); });
    const Seen fromMenu = OpenAndRead([&] { SystemCommand(IDM_INFOBOX); });
    for (const Seen& seen : {fromButton, fromMenu}) {
        EXPECT_TRUE(seen.appeared);
        EXPECT_EQ(seen.title, "Info über VEK-Shell für Win32");
        EXPECT_EQ(seen.version, kVersion);
    }
    // The main window carries on, usable again.
    EXPECT_TRUE(IsWindowEnabled(dialog.Handle()));
    EXPECT_TRUE(dialog.messages.empty());
}

TEST_F(InfoBox, SystemCommandsOpenItByTheirUpperBitsOnly) {
    for (WPARAM id = 0x0010; id <= 0x001F; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(OpenAndRead([&] { SystemCommand(id); }).appeared);
    }
    // Commands that share the low bits, or the low byte, with the item.
    for (const WPARAM id : {0x0000, 0x0020, 0x0110, 0x1010}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(OpenAndRead([&] { SystemCommand(id); }).appeared);
        EXPECT_NE(dialog.Handle(), nullptr);
    }
}

TEST_F(InfoBox, MinimiseAndRestoreKeepTheirEffect) {
    SystemCommand(SC_MINIMIZE);
    EXPECT_TRUE(IsIconic(dialog.Handle()));
    SystemCommand(SC_RESTORE);
    EXPECT_FALSE(IsIconic(dialog.Handle()));
}

TEST_F(InfoBox, TheSystemMenusCloseStillEndsTheDialogAndSaves) {
    dialog.SetItemText(IDC_SYMBOL1, "nur getippt");
    const std::wstring profile = folder.Path() / L"durud32.ini";

    EXPECT_FALSE(OpenAndRead([&] { SystemCommand(SC_CLOSE); }).appeared);
    durud::test::PumpMessages();

    EXPECT_EQ(dialog.Handle(), nullptr);
    wchar_t saved[64] = L"";
    GetPrivateProfileStringW(L"Shell", L"Symbol1", L"", saved, 64, profile.c_str());
    EXPECT_EQ(std::wstring(saved), L"nur getippt");
}

TEST_F(InfoBox, TheSystemMenuEndsWithTheItemAndGreysMaximiseAndSize) {
    HMENU menu = GetSystemMenu(dialog.Handle(), FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    const UINT last = static_cast<UINT>(count - 1);

    // Wine puts items of its own before ours; the end is ours.
    EXPECT_EQ(GetMenuItemID(menu, count - 1), UINT(IDM_INFOBOX));
    wchar_t text[64] = L"";
    GetMenuStringW(menu, last, text, 64, MF_BYPOSITION);
    EXPECT_EQ(durud::FromWide(text), "Inf&o über VEK-Shell für Win32 …");
    EXPECT_FALSE(GetMenuState(menu, last, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED));
    EXPECT_TRUE(GetMenuState(menu, last - 1, MF_BYPOSITION) & MF_SEPARATOR);

    EXPECT_TRUE(GetMenuState(menu, SC_MAXIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(GetMenuState(menu, SC_SIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, SC_MINIMIZE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);

    // Added once per window.
    int infoItems = 0;
    for (int i = 0; i < count; ++i)
        infoItems += GetMenuItemID(menu, i) == UINT(IDM_INFOBOX) ? 1 : 0;
    EXPECT_EQ(infoItems, 1);
}

} // namespace
