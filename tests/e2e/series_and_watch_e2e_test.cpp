// End to end: several sources converted one after another, dropped or sent on the command
// line, with the stand-in converter failing on one; and a watched source converted again
// after each save. The program's texts are German: every message and title is expected in
// German.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

const std::string kTitle = "VEK-Shell f\xC3\xBCr Win32";
const std::string kDash = " \xE2\x80\x93 ";

class SeriesAndWatchEndToEnd : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        fs::create_directories(root_ / "Texte");
        for (const char* name : {"a.v", "b.v", "c.v"})
            WriteFile(Text(name), std::string(name) + "\n");
    }
    void TearDown() override {
        WriteFile(root_ / "release", ""); // no held stand-in outlives the test
        ShellEndToEnd::TearDown();
    }
    fs::path Text(const char* name) const { return root_ / "Texte" / name; }
    void Control(const std::string& lines) const {
        WriteFile(StandIn().parent_path() / "stand_in.control", lines);
    }
    // The first line of the source each converter run read, in order.
    std::vector<std::string> SourcesRead(size_t atLeast = 0) const {
        return WaitForStandInValues("source", atLeast);
    }
    // Three files converted in order; b.v ends with exit code 2.
    void ExpectSeriesOfThree(ShellProcess& shell) {
        EXPECT_EQ(AnswerAndRead(shell.WaitForPopup(), IDYES),
                  "3 Dateien nacheinander umwandeln (Format ASCII)?");
        EXPECT_EQ(AnswerAndRead(shell.WaitForPopup(30000), IDOK),
                  "2 von 3 Dateien umgewandelt.\nFehlercode 2: b.v");
        EXPECT_EQ(SourcesRead(), (std::vector<std::string>{"a.v", "b.v", "c.v"}));
        EXPECT_EQ(shell.Text(IDC_SOURCE), Path(Text("a.v")));
        EXPECT_TRUE(fs::exists(root_ / "Texte" / "c.txt"));
        EXPECT_TRUE(shell.Close());
    }
    bool WaitForWatchedTitle(ShellProcess& shell, const std::string& name) const {
        const std::string watched = kTitle + kDash + "beobachtet: " + name;
        return shell.WaitForTitle([&](const std::string& t) { return t == watched; });
    }
};

TEST_F(SeriesAndWatchEndToEnd, ThreeDroppedFilesAreConvertedInOrderAndAFailureIsNamed) {
    WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    Control("exit=2\nexitfor=b.v\n");
    ShellProcess shell;
    StartShell(shell);
    ASSERT_TRUE(shell.DropFiles(
        {Text("a.v").wstring(), Text("b.v").wstring(), Text("c.v").wstring()}, POINT{20, 150}));
    ExpectSeriesOfThree(shell);
}

TEST_F(SeriesAndWatchEndToEnd, ThreeFilesSentOnTheCommandLineAreConvertedInOrder) {
    WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    Control("exit=2\nexitfor=b.v\n");
    ShellProcess shell;
    // As "Senden an" passes a selection: the paths unquoted, one blank apart.
    StartShell(shell,
               Text("a.v").wstring() + L" " + Text("b.v").wstring() + L" " + Text("c.v").wstring());
    ExpectSeriesOfThree(shell);
}

TEST_F(SeriesAndWatchEndToEnd, AnUnquotedPathWithBlanksIsStillOneSource) {
    // Its parts would name files too: "Mein" and, in the start folder, "Buch.v".
    const fs::path whole = root_ / "Mein Buch.v";
    WriteFile(whole, "x");
    WriteFile(root_ / "Mein", "x");
    WriteFile(root_ / "Buch.v", "x");
    ShellProcess shell;
    StartShell(shell, whole.wstring());
    shell.WaitIdle();
    EXPECT_EQ(GetLastActivePopup(shell.MainWindow()), shell.MainWindow()) << "no question";
    EXPECT_EQ(shell.Text(IDC_SOURCE), Path(whole));
    EXPECT_TRUE(shell.Close());
}

TEST_F(SeriesAndWatchEndToEnd, ASourceRewrittenTwiceWithin200MsIsConvertedOnce) {
    WriteProfile(ProfilePath(), "[Shell]\r\nSource=" + Path(Text("a.v")) +
                                    "\r\nBeobachten=TRUE\r\n[VEK]\r\nApp=" + Path(StandIn()) +
                                    "\r\n");
    ShellProcess shell;
    StartShell(shell);
    ASSERT_TRUE(WaitForWatchedTitle(shell, "a.v")) << shell.Title();

    WriteFile(Text("a.v"), "eins\n");
    WriteFile(Text("a.v"), "zwei\n");
    ASSERT_EQ(SourcesRead(1).size(), 1u);
    ASSERT_TRUE(WaitForWatchedTitle(shell, "a.v")) << shell.Title();
    // One more save after it: its run is the second, so the pair made only one.
    WriteFile(Text("a.v"), "drei\n");
    ASSERT_EQ(SourcesRead(2).size(), 2u);
    ASSERT_TRUE(WaitForWatchedTitle(shell, "a.v")) << shell.Title();
    EXPECT_EQ(SourcesRead(), (std::vector<std::string>{"zwei", "drei"}));
    EXPECT_TRUE(shell.Close());
    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Beobachten"), "TRUE");
}

TEST_F(SeriesAndWatchEndToEnd, ASourceRewrittenDuringARunIsConvertedOnceMoreAfterIt) {
    WriteProfile(ProfilePath(), "[Shell]\r\nSource=" + Path(Text("a.v")) +
                                    "\r\nBeobachten=TRUE\r\n[VEK]\r\nApp=" + Path(StandIn()) +
                                    "\r\n");
    Control("release=" + Path(root_ / "release") + "\n");
    ShellProcess shell;
    StartShell(shell);
    ASSERT_TRUE(WaitForWatchedTitle(shell, "a.v")) << shell.Title();

    WriteFile(Text("a.v"), "eins\n");
    ASSERT_EQ(SourcesRead(1).size(), 1u);
    ASSERT_TRUE(shell.WaitForTitle(
        [](const std::string& t) { return t == kTitle + kDash + "VEK l\xC3\xA4uft: a.v"; }));
    WriteFile(Text("a.v"), "zwei\n");
    WriteFile(Text("a.v"), "drei\n");
    WriteFile(root_ / "release", "");

    ASSERT_EQ(SourcesRead(2).size(), 2u);
    ASSERT_TRUE(WaitForWatchedTitle(shell, "a.v")) << shell.Title();
    EXPECT_EQ(SourcesRead(), (std::vector<std::string>{"eins", "drei"}));
    // Never two at once: the first run had ended before the second started.
    const std::string log = durud::test::ReadBytes(StandInLog());
    EXPECT_LT(log.find("end="), log.find("source=drei"));
    EXPECT_TRUE(shell.Close());
}

} // namespace
