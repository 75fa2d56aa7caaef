// End to end under an English Windows (the CTest entry e2e_tests_english runs these with an
// English locale): the shell speaks English, F1 opens the English page, and the profile's
// [Shell] Sprache=de brings German back.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/stand_in_browser.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

class EnglishWindows : public ShellEndToEnd {};

TEST_F(EnglishWindows, TheShellSpeaksEnglishAndF1OpensTheEnglishPage) {
    fs::copy_file(ProgramFolder() / "durud32-en.html", root_ / "prog" / "durud32-en.html");
    WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    shell.ExpectMainTitle(L"VEK Shell for Win32");
    StartShell(shell);

    shell.Click(IDC_EXEC_SOURCE);
    HWND message = shell.WaitForPopup();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(ShellProcess::MessageText(message), "No source file given!");
    ASSERT_TRUE(ShellProcess::Answer(message, IDOK));

    StandInBrowser browser(StandIn());
    PressKey(shell.MainWindow(), VK_F1);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, BrowserLineOpening("durud32-en.html") + "\"");
    EXPECT_TRUE(shell.Close());
}

TEST_F(EnglishWindows, TheProfilesLanguageOverridesWindows) {
    WriteProfile(ProfilePath(),
                 "[Shell]\r\nSprache=de\r\n[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    StartShell(shell); // found by its German title
    shell.Click(IDC_EXEC_SOURCE);
    HWND message = shell.WaitForPopup();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(ShellProcess::MessageText(message), "Keine Quelldatei angegeben!");
    ASSERT_TRUE(ShellProcess::Answer(message, IDOK));
    EXPECT_TRUE(shell.Close());
    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Sprache"), "de");
}

} // namespace
