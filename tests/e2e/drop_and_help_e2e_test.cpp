// End to end: a file dropped on the running program, and F1 opening the help page in the
// registered browser, which here is the stand-in program.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/stand_in_browser.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

TEST_F(ShellEndToEnd, AFileDroppedOnTheWindowIsConvertedAsIfChosen) {
    fs::create_directories(root_ / "Texte");
    const fs::path source = root_ / "Texte" / "Gezogen.v";
    WriteFile(source, "x");
    WriteProfile(ProfilePath(), "[Shell]\r\nFormat=4\r\n[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    StartShell(shell);

    ASSERT_TRUE(shell.DropFile(source.wstring(), POINT{20, 150}));
    // The drop is a posted message: wait until the window shows its result.
    for (int i = 0; i < 400 && shell.Text(IDC_SOURCE).empty(); ++i)
        Sleep(25);
    if (HWND popup = GetLastActivePopup(shell.MainWindow()); popup != shell.MainWindow())
        ADD_FAILURE() << "unexpected message: " << ShellProcess::MessageText(popup);
    EXPECT_EQ(shell.Text(IDC_SOURCE), Path(source));
    EXPECT_EQ(shell.Text(IDC_DESTINATION), Path(root_ / "Texte" / "Gezogen.rtf"));

    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, Path(StandIn()) + " -r -l -y -W -o " +
                                          Path(root_ / "Texte" / "Gezogen.rtf") + " " +
                                          Path(source));
    EXPECT_TRUE(shell.Close());
}

TEST_F(ShellEndToEnd, F1OpensTheHelpPageBesideTheProgramInTheBrowser) {
    fs::copy_file(ProgramFolder() / "durud32.html", root_ / "prog" / "durud32.html");
    StandInBrowser browser(StandIn());
    ShellProcess shell;
    StartShell(shell);

    PressKey(shell.MainWindow(), VK_F1);
    auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    const std::string opener = BrowserLineOpening("durud32.html");
    EXPECT_EQ(records[0].commandLine, opener + "\"");

    // In the format configuration, F1 opens the page at that dialog's section.
    shell.Click(IDC_CONFIGURE);
    HWND config = shell.WaitForPopup();
    ASSERT_NE(config, nullptr);
    PressKey(config, VK_F1);
    records = WaitForStandIn(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].commandLine, opener + "#konfiguration\"");
    ASSERT_TRUE(ShellProcess::Answer(config, IDCANCEL));
    EXPECT_TRUE(shell.Close());
}

} // namespace
