// End to end: the command line means exactly what the window shows. Relative paths are
// made full once, the shell never changes its own folder, every argument arrives as it
// went in, a batch-file converter runs nothing else, and nothing written is the source.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

#include <shellapi.h> // needs windows.h first

using namespace durud::e2e;

namespace {

// The arguments a command line holds, as the started program reads them.
std::vector<std::string> ArgumentsOf(const std::string& commandLine) {
    int count = 0;
    wchar_t** read = CommandLineToArgvW(Wide(commandLine).c_str(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; read && i < count; ++i)
        arguments.push_back(Utf8(read[i]));
    LocalFree(read);
    return arguments;
}

// The last two arguments: the destination after "-o", then the source.
std::vector<std::string> Tail(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3)
        return arguments;
    return {arguments.end() - 3, arguments.end()};
}

class CommandLinesEndToEnd : public ShellEndToEnd {
  protected:
    void UseConverter(const fs::path& converter, const std::string& shellKeys = "") {
        WriteProfile(ProfilePath(),
                     "[Shell]\r\n" + shellKeys + "[VEK]\r\nApp=" + Path(converter) + "\r\n");
    }

    // Types into a field and leaves it, as a user who moves on with Tab.
    void Type(ShellProcess& shell, int field, const std::string& text) {
        shell.SetText(field, text);
        SendMessageW(shell.MainWindow(), WM_NEXTDLGCTL,
                     reinterpret_cast<WPARAM>(GetDlgItem(shell.MainWindow(), field)), TRUE);
        SendMessageW(shell.MainWindow(), WM_NEXTDLGCTL, 0, FALSE);
    }
};

TEST_F(CommandLinesEndToEnd, ARelativeDestinationMeansTheSourcesFolderAfterEveryRun) {
    const fs::path w = root_ / "w";
    fs::create_directories(w / "sub" / "s2" / "s3");
    WriteFile(w / "a.v", "!begin_document\n");
    UseConverter(StandIn());
    ShellProcess shell;
    StartShell(shell, (w / "a.v").wstring());

    // A run deep down first: afterwards nothing may depend on where it ran.
    shell.SetText(IDC_DESTINATION, Path(w / "sub" / "s2" / "s3" / "x.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(WaitForStandIn(1).size(), 1u);
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));

    // Every spelling of the source from its own folder is refused.
    const char kSameFile[] = "Quelldatei und Zieldatei sind dieselbe Datei!\n"
                             "VEK w\xC3\xBCrde die Quelldatei \xC3\xBC"
                             "berschreiben.";
    for (const std::string spelling : {"..\\w\\a.v", "../w/a.v", "a.v", ".\\a.v"}) {
        SCOPED_TRACE(spelling);
        shell.SetText(IDC_DESTINATION, spelling);
        EXPECT_EQ(ExecAndTakeMessage(shell), kSameFile);
        EXPECT_EQ(shell.Text(IDC_DESTINATION), Path(w / "a.v")); // shown in full
    }
    shell.WaitIdle();
    EXPECT_EQ(StandInRecords().size(), 1u);
    EXPECT_EQ(durud::test::ReadBytes(w / "a.v"), "!begin_document\n");

    // "..\a.v" is the file one folder above the source, and the converter runs there.
    shell.SetText(IDC_DESTINATION, "..\\a.v");
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Tail(ArgumentsOf(records[1].commandLine)),
              (std::vector<std::string>{"-o", Path(root_ / "a.v"), Path(w / "a.v")}));
    EXPECT_EQ(records[1].directory, Path(root_));
    EXPECT_EQ(durud::test::ReadBytes(w / "a.v"), "!begin_document\n");
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));

    // A folder below the source's, typed relative, exists: no false "not there".
    shell.SetText(IDC_DESTINATION, "sub\\a.txt");
    shell.Click(IDC_EXEC_SOURCE);
    const auto third = WaitForStandIn(3);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[2].directory, Path(w / "sub"));

    ASSERT_TRUE(shell.Close());
    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Destination"), Path(w / "sub" / "a.txt"));
}

// The shell's own folder stays where it was started: a relative source typed after a run
// is the start folder's file, not one beside the last destination.
TEST_F(CommandLinesEndToEnd, ARelativeSourceIsTheStartFoldersFileAfterARunElsewhere) {
    fs::create_directories(root_ / "aus");
    WriteFile(root_ / "a.v", "a");
    WriteFile(root_ / "aus" / "-b.v", "falsch");
    WriteFile(root_ / "-b.v", "b");
    UseConverter(StandIn());
    ShellProcess shell;
    StartShell(shell, L"a.v"); // relative on the command line too
    EXPECT_EQ(shell.Text(IDC_SOURCE), Path(root_ / "a.v"));

    shell.SetText(IDC_DESTINATION, Path(root_ / "aus" / "a.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(WaitForStandIn(1).size(), 1u);
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));

    Type(shell, IDC_SOURCE, "-b.v"); // a name that would be an option if passed as typed
    EXPECT_EQ(shell.Text(IDC_SOURCE), Path(root_ / "-b.v"));
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn(2);
    ASSERT_EQ(records.size(), 2u);
    const auto arguments = ArgumentsOf(records[1].commandLine);
    ASSERT_FALSE(arguments.empty());
    EXPECT_EQ(arguments.back(), Path(root_ / "-b.v"));
    EXPECT_TRUE(shell.Close());
}

TEST_F(CommandLinesEndToEnd, PathsWithBlanksAndMetacharactersArriveWhole) {
    const fs::path folder = root_ / "a b";
    fs::create_directories(folder);
    WriteFile(folder / "x (1);a=b.v", "x");
    UseConverter(StandIn());
    ShellProcess shell;
    StartShell(shell, L"\"" + (folder / "x (1);a=b.v").wstring() + L"\"");

    // A folder is no destination, with or without its trailing separator.
    for (const fs::path& target : {folder, root_ / "a b" / ""}) {
        const std::string text = Path(target);
        SCOPED_TRACE(text);
        shell.SetText(IDC_DESTINATION, text);
        EXPECT_EQ(ExecAndTakeMessage(shell),
                  "Das Ziel ist ein Verzeichnis, keine Datei:\n" + shell.Text(IDC_DESTINATION));
    }
    shell.WaitIdle();
    EXPECT_TRUE(StandInRecords().empty());

    shell.SetText(IDC_DESTINATION, Path(folder / "y&z.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(
        Tail(ArgumentsOf(records[0].commandLine)),
        (std::vector<std::string>{"-o", Path(folder / "y&z.txt"), Path(folder / "x (1);a=b.v")}));
    EXPECT_TRUE(shell.Close());
}

// The command interpreter obeys "&" outside quotes: with a batch-file converter, a source
// named "x&inj&.v" must not start the "inj.bat" beside it.
TEST_F(CommandLinesEndToEnd, ABatchFileConverterRunsNothingElse) {
    const fs::path batch = root_ / "prog" / "vek.bat";
    WriteFile(batch, "@\"%~dp0conv.exe\" %*\r\n");
    WriteFile(root_ / "inj.bat", "@echo eingeschleust> \"" + Path(root_ / "marker.txt") + "\"\r\n");
    WriteFile(root_ / "x&inj&.v", "x");
    UseConverter(batch);
    ShellProcess shell;
    StartShell(shell, L"\"" + (root_ / "x&inj&.v").wstring() + L"\"");
    shell.SetText(IDC_DESTINATION, Path(root_ / "x.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Tail(ArgumentsOf(records[0].commandLine)),
              (std::vector<std::string>{"-o", Path(root_ / "x.txt"), Path(root_ / "x&inj&.v")}));
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));
    EXPECT_FALSE(fs::exists(root_ / "marker.txt"));

    // A name the interpreter would expand even inside quotes is refused.
    WriteFile(root_ / "%OS%.v", "x");
    Type(shell, IDC_SOURCE, Path(root_ / "%OS%.v"));
    shell.SetText(IDC_DESTINATION, Path(root_ / "y.txt"));
    EXPECT_EQ(ExecAndTakeMessage(shell),
              "Dieses Argument kann einer Batchdatei nicht sicher \xC3\xBC"
              "bergeben werden:\n" +
                  Path(root_ / "%OS%.v") +
                  "\nBenennen Sie die Datei um oder w\xC3\xA4hlen Sie ein Programm (.exe).");
    shell.WaitIdle();
    EXPECT_EQ(StandInRecords().size(), 1u);
    EXPECT_TRUE(shell.Close());
}

// ASCII's log file is "<name>.vla" beside the destination: a source of that name would be
// written over by its own log.
TEST_F(CommandLinesEndToEnd, ASourceThatIsItsOwnLogIsRefused) {
    WriteFile(root_ / "kapitel.vla", "!begin_document\n");
    UseConverter(StandIn(), "Format=0\r\nUseLog=TRUE\r\n");
    ShellProcess shell;
    StartShell(shell, (root_ / "kapitel.vla").wstring());
    EXPECT_EQ(shell.Text(IDC_DESTINATION), Path(root_ / "kapitel.txt"));
    EXPECT_EQ(ExecAndTakeMessage(shell), "Quelldatei und Logdatei sind dieselbe Datei!\n"
                                         "VEK w\xC3\xBCrde die Quelldatei \xC3\xBC"
                                         "berschreiben.");
    shell.WaitIdle();
    EXPECT_TRUE(StandInRecords().empty());
    EXPECT_EQ(durud::test::ReadBytes(root_ / "kapitel.vla"), "!begin_document\n");
    EXPECT_TRUE(shell.Close());
}

// The longest command line the platform starts: 32 766 characters.
TEST_F(CommandLinesEndToEnd, TheLongestCommandLineThePlatformTakesIsStarted) {
    WriteFile(root_ / "a.v", "x");
    UseConverter(StandIn());
    ShellProcess shell;
    StartShell(shell, (root_ / "a.v").wstring());
    shell.SetText(IDC_DESTINATION, Path(root_ / "z.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    auto records = WaitForStandIn(1);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));
    const size_t shortLength = Wide(records[0].commandLine).size();

    // The destination's name grows the line to exactly 32 766 characters.
    const std::string name = std::string(32766 - shortLength + 1, 'z') + ".txt";
    shell.SetText(IDC_DESTINATION, Path(root_) + "\\" + name);
    shell.Click(IDC_EXEC_SOURCE);
    records = WaitForStandIn(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Wide(records[1].commandLine).size(), 32766u);
    // No file has a name that long: the stand-in wrote nothing, and the shell says so.
    HWND message = shell.WaitForPopup();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(ShellProcess::Answer(message, IDOK));
    EXPECT_TRUE(shell.Close());
}

} // namespace
