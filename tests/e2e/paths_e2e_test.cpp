// End to end: the converter run with hostile paths: one file under many names, a source
// typed but not derived from, directories at and beyond the platform's limit, a drive's
// root, an over-long command line, and the program itself in a very long folder.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

// The exact text, in UTF-8, that each refused run must show; every spelling in the first test is
// compared against it as a whole.
const char kSameFile[] = "Quelldatei und Zieldatei sind dieselbe Datei!\n"
                         "VEK w\xC3\xBCrde die Quelldatei \xC3\xBC"
                         "berschreiben.";

class PathsEndToEnd : public ShellEndToEnd {
  protected:
    void UseStandIn(const std::string& shellKeys = "") {
        WriteProfile(ProfilePath(),
                     "[Shell]\r\n" + shellKeys + "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    }

    // A directory below root_ whose full path is exactly `length` characters long.
    fs::path DirectoryOfLength(size_t length) const {
        // The loop adds pieces of up to 200 'd's, each with its separator, until the path reaches
        // `length`; `length` must exceed the size of this starting path.
        fs::path dir = root_ / "lang";
        size_t remaining = length - dir.wstring().size();
        while (remaining > 0) {
            size_t part = std::min<size_t>(200, remaining - 1);
            // Example: 202 remaining gives 200 plus a separator, leaving 1, which could only be a
            // bare separator; so the piece shrinks to 199, leaving 2, and the next pass adds one
            // 'd' and its separator.
            if (remaining - 1 - part == 1)
                --part; // a last piece of one separator alone cannot be
            dir /= std::wstring(part, L'd');
            remaining -= part + 1;
        }
        return dir;
    }
};

// Each spelling names the source file, through dot segments, doubled separators, the short name,
// the other case of the umlaut or a hard link, so a comparison of the text alone would miss most
// of them.
TEST_F(PathsEndToEnd, EverySpellingOfTheSourceAsDestinationIsRefusedAndNothingStarts) {
    const fs::path folder = root_ / "Texte";
    fs::create_directories(folder / "Unter");
    const fs::path source = folder / L"\u00c4rger.v";
    WriteFile(source, "!begin_document\n");
    const fs::path link = root_ / "verweis.v";
    // The link has its own name and folder yet is the same file on disk.
    fs::create_hard_link(source, link);
    wchar_t shortName[1024] = L"";
    // Zero means the short name could not be read, so the spellings below would be incomplete.
    ASSERT_GT(GetShortPathNameW(source.wstring().c_str(), shortName, 1024), 0u);
    UseStandIn();

    const std::string dir = Path(folder);
    const std::string spellings[] = {
        dir + "\\.\\\xC3\x84rger.v",
        dir + "\\Unter\\..\\\xC3\x84rger.v",
        dir + "\\\\\xC3\x84rger.v",
        dir + "\\.\\Unter\\..\\\\\xC3\x84rger.v",
        Utf8(shortName),
        dir + "\\\xC3\xA4rger.v", // the umlaut in its other case
        Path(link),
    };
    ShellProcess shell;
    // The quotes keep the whole path a single argument.
    StartShell(shell, L"\"" + source.wstring() + L"\"");
    for (const std::string& spelling : spellings) {
        SCOPED_TRACE(spelling);
        shell.SetText(IDC_DESTINATION, spelling);
        EXPECT_EQ(ExecAndTakeMessage(shell), kSameFile);
    }
    // Only once the shell is idle does an empty record list prove that no refused run started
    // late.
    shell.WaitIdle();
    EXPECT_TRUE(StandInRecords().empty());
    EXPECT_EQ(durud::test::ReadBytes(source), "!begin_document\n");

    // Another file beside it still converts.
    shell.SetText(IDC_DESTINATION, dir + "\\Unter\\..\\\xC3\x84rger.txt");
    shell.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(WaitForStandIn().size(), 1u);
    EXPECT_TRUE(shell.Close());
}

TEST_F(PathsEndToEnd, ATypedSourceConvertsIntoItsOwnDerivedName) {
    fs::create_directories(root_ / "alt");
    fs::create_directories(root_ / "neu");
    WriteFile(root_ / "alt" / "a.v", "a");
    WriteFile(root_ / "neu" / "b.v", "b");
    UseStandIn();
    ShellProcess shell;
    StartShell(shell, (root_ / "alt" / "a.v").wstring());
    // At start the destination is derived from the source: same folder, ".v" becomes ".txt".
    ASSERT_EQ(shell.Text(IDC_DESTINATION), Path(root_ / "alt" / "a.txt"));

    // The new source is typed and run at once, so the derived destination must follow it before
    // the converter is started.
    shell.SetText(IDC_SOURCE, Path(root_ / "neu" / "b.v")); // then Exec at once
    shell.Click(IDC_EXEC_SOURCE);

    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    // Options first, then "-o" with the destination, then the source, with the converter started
    // in the source's folder.
    EXPECT_EQ(records[0].commandLine, Path(StandIn()) + " -a -l -y -W -o " +
                                          Path(root_ / "neu" / "b.txt") + " " +
                                          Path(root_ / "neu" / "b.v"));
    EXPECT_EQ(records[0].directory, Path(root_ / "neu"));
    EXPECT_EQ(shell.Text(IDC_DESTINATION), Path(root_ / "neu" / "b.txt"));
    EXPECT_TRUE(shell.Close());
}

TEST_F(PathsEndToEnd, ADirectoryCreatedForAStartThatFailedIsRemovedAgain) {
    WriteFile(root_ / "a.v", "x");
    // UseDir=TRUE puts the destination in an "ascii" folder, as the next check shows; App names a
    // program that does not exist, so the start fails.
    WriteProfile(ProfilePath(),
                 "[Shell]\r\nUseDir=TRUE\r\n[VEK]\r\nApp=" + Path(root_ / "fehlt.exe") + "\r\n");
    ShellProcess shell;
    StartShell(shell, (root_ / "a.v").wstring());
    ASSERT_EQ(shell.Text(IDC_DESTINATION), Path(root_ / "ascii" / "a.txt"));

    shell.Click(IDC_EXEC_SOURCE);
    HWND question = shell.WaitForPopup();
    ASSERT_NE(question, nullptr);
    // Answering OK lets the run go on, and the folder it needs is made for a start that then
    // fails.
    ASSERT_TRUE(ShellProcess::Answer(question, IDOK));
    HWND report = shell.WaitForPopup();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(ShellProcess::MessageText(report), MissingProgramReport(Path(root_ / "fehlt.exe")));
    EXPECT_FALSE(fs::exists(root_ / "ascii")) << "made for nothing, it goes again";
    ASSERT_TRUE(ShellProcess::Answer(report, IDOK));
    EXPECT_TRUE(shell.Close());
}

TEST_F(PathsEndToEnd, DestinationDirectoriesOnBothSidesOfTheLimit) {
    WriteFile(root_ / "a.v", "x");
    UseStandIn();
    // 257 characters plus the separator before the file name make 258; one more character makes
    // the second directory too long.
    const fs::path fits = DirectoryOfLength(257); // 258 with its separator
    const fs::path tooLong = DirectoryOfLength(258);
    ASSERT_EQ(Path(fits).size(), 257u);
    ASSERT_EQ(Path(tooLong).size(), 258u);
    fs::create_directories(fits);

    ShellProcess shell;
    StartShell(shell, (root_ / "a.v").wstring());

    // One over: refused with its reason, nothing asked, created or started; the shell lives.
    shell.SetText(IDC_DESTINATION, Path(tooLong / "a.txt"));
    EXPECT_EQ(ExecAndTakeMessage(shell),
              "Das Ziel-Verzeichnis ist zu lang f\xC3\xBCr Windows:\n" + Path(tooLong));
    shell.WaitIdle();
    EXPECT_FALSE(fs::exists(tooLong));
    EXPECT_TRUE(StandInRecords().empty());
    // A zero wait on a SYNCHRONIZE handle times out only while the process is still running.
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, shell.ProcessId());
    EXPECT_EQ(WaitForSingleObject(process, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "it lives";
    CloseHandle(process);

    // At the limit: the converter starts in it.
    shell.SetText(IDC_DESTINATION, Path(fits / "a.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].directory, Path(fits));

    // A changed field proves that the close after a run in the longest folder still saves both it
    // and that destination.
    shell.SetText(IDC_SYMBOL1, "gespeichert");
    ASSERT_TRUE(shell.Close());
    const Profile saved = ReadProfile(ProfilePath());
    EXPECT_EQ(saved.values.at("Shell/Symbol1"), "gespeichert");
    EXPECT_EQ(saved.values.at("Shell/Destination"), Path(fits / "a.txt"));
}

TEST_F(PathsEndToEnd, ADestinationInADrivesRootStartsTheConverterInThatRoot) {
    WriteFile(root_ / "a.v", "x");
    UseStandIn();
    ShellProcess shell;
    StartShell(shell, (root_ / "a.v").wstring()); // the shell starts in root_, on drive C:
    // The first two characters of root_ are its drive letter and colon.
    const std::string drive = Path(root_).substr(0, 2);
    shell.SetText(IDC_DESTINATION, drive + "\\durud-wurzel.txt");
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].directory, drive + "\\");
    EXPECT_TRUE(shell.Close());
}

TEST_F(PathsEndToEnd, ACommandLineOverThePlatformsLimitIsExplained) {
    WriteFile(root_ / "a.v", "x");
    UseStandIn();
    ShellProcess shell;
    StartShell(shell, (root_ / "a.v").wstring());
    // 33000 characters plus ".txt" exceed the 32 766 the platform allows on a command line.
    const std::string name = std::string(33000, 'z') + ".txt"; // beside the shell
    shell.SetText(IDC_DESTINATION, name);
    EXPECT_EQ(ExecAndTakeMessage(shell), "WinExec() returned error #31!\n"
                                         "Die Befehlszeile ist l\xC3\xA4nger als 32 766 Zeichen.");
    shell.WaitIdle();
    EXPECT_TRUE(StandInRecords().empty());
    EXPECT_TRUE(shell.Close());
}

// Wine starts no program whose path is longer than MAX_PATH - 1 characters (a module
// beyond that is tested in the dialog tests); this is the longest one it starts.
TEST_F(PathsEndToEnd, AProgramInTheLongestFolderWineStartsFromShowsTheProductOnItsMessages) {
    const std::wstring name = L"Konverter-Shell.exe";
    // 260 - 1 - 1 - 19 = 239: one below MAX_PATH for Wine's limit, one for the separator before
    // the name, then the name itself.
    const size_t folderLength = MAX_PATH - 1 - 1 - name.size();
    // The single new component fills what root_ and its separator leave, so the folder is exactly
    // folderLength long.
    const fs::path folder = root_ / std::wstring(folderLength - root_.wstring().size() - 1, L'p');
    ASSERT_EQ(folder.wstring().size(), folderLength);
    fs::create_directories(folder);
    const fs::path program = folder / name;
    fs::copy_file(Program(), program);

    ShellProcess shell;
    ASSERT_TRUE(shell.Start(program, L"", root_)) << "the main window did not appear";
    shell.Click(IDC_EXEC_SOURCE); // no source: a warning
    HWND message = shell.WaitForPopup();
    ASSERT_NE(message, nullptr);
    // The caption must be the product's name, not the copied file's name.
    wchar_t caption[64] = L"";
    GetWindowTextW(message, caption, 64);
    EXPECT_EQ(std::wstring(caption), L"VEK-Shell f\u00FCr Win32") << "the product, not the file";
    EXPECT_EQ(ShellProcess::MessageText(message), "Keine Quelldatei angegeben!");
    ASSERT_TRUE(ShellProcess::Answer(message, IDOK));
    EXPECT_TRUE(shell.Close());
    // The settings file takes the program's file name with ".ini".
    EXPECT_TRUE(fs::exists(folder / "Konverter-Shell.ini")) << "its settings lie beside it";
}

} // namespace
