// End to end: the editor and viewer buttons of the built durud32.exe start a real program
// (the stand-in, named as an editor) with the file's path, in the file's directory.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

class FileActionsEndToEnd : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        fs::copy_file(ProgramFolder() / "stand_in_program.exe", Editor());
        fs::create_directories(root_ / "Texte");
        fs::create_directories(root_ / "Mit Blank");
        WriteProfile(ProfilePath(), "[VEK]\r\nEdi=" + Path(Editor()) + "\r\n");
    }
    fs::path Editor() const { return root_ / "prog" / "edit.exe"; }
};

TEST_F(FileActionsEndToEnd, TheEditorGetsTheSourceQuotedOnlyWithABlankAndStartsBesideIt) {
    const fs::path plain = root_ / "Texte" / "handbuch.v";
    const fs::path blank = root_ / "Mit Blank" / "handbuch.v";
    WriteFile(plain, "x");
    WriteFile(blank, "x");
    ShellProcess shell;
    StartShell(shell);

    shell.SetText(IDC_SOURCE, Path(plain));
    shell.Click(IDC_EDIT_SOURCE);
    // Waiting for the first record before the second click fixes the order, so records[0] belongs
    // to the plain path.
    auto records = WaitForStandIn(1);
    shell.SetText(IDC_SOURCE, Path(blank));
    shell.Click(IDC_EDIT_SOURCE);
    records = WaitForStandIn(2);

    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].commandLine, Path(Editor()) + " " + Path(plain));
    EXPECT_EQ(records[0].directory, Path(root_ / "Texte"));
    // Only the path with a blank is quoted, and each start runs in the file's own folder.
    EXPECT_EQ(records[1].commandLine, Path(Editor()) + " \"" + Path(blank) + "\"");
    EXPECT_EQ(records[1].directory, Path(root_ / "Mit Blank"));
    EXPECT_TRUE(shell.Close());
}

TEST_F(FileActionsEndToEnd, LogfileOpensAnExistingLogAndNamesAMissingOne) {
    const fs::path source = root_ / "Texte" / "handbuch.v";
    // With no Format key the log is the source name with the suffix .vla, in the source's folder.
    const fs::path log = root_ / "Texte" / "handbuch.vla"; // the ASCII converter's log
    WriteFile(source, "x");
    WriteFile(log, "log");
    ShellProcess shell;
    StartShell(shell, source.wstring());

    shell.Click(IDC_VIEW_LOG);
    const auto records = WaitForStandIn(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, Path(Editor()) + " " + Path(log));
    EXPECT_EQ(records[0].directory, Path(root_ / "Texte"));

    fs::remove(log);
    // With the log gone, the click gives a message naming the missing file instead of starting the
    // editor.
    shell.Click(IDC_VIEW_LOG);
    HWND message = shell.WaitForPopup();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(
        ShellProcess::MessageText(message),
        "Der Logfile\n" + Path(log) +
            "\nexistiert nicht\nVEK schreibt ihn, wenn das Kästchen vor „Logfile“ angekreuzt ist.");
    ASSERT_TRUE(ShellProcess::Answer(message, IDOK));
    shell.WaitIdle();
    // Still one record: the second click started nothing.
    EXPECT_EQ(StandInRecords().size(), 1u);
    EXPECT_TRUE(shell.Close());
}

} // namespace
