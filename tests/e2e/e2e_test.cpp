// End to end: the built durud32.exe, started with a profile file of its own, operated from
// outside, with a stand-in converter that records what it was started with.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

TEST_F(ShellEndToEnd, ConverterRunComposesTheCommandLineAndStartsInTheDestinationDirectory) {
    fs::create_directories(root_ / "Texte");
    fs::create_directories(root_ / "Out Dir");
    const fs::path source = root_ / "Texte" / "handbuch.v";
    WriteFile(source, "!begin_document\n");
    // Symbol options reach the command line only where UseSymbolN is TRUE and SymbolN has text.
    // Symbol1 and Symbol4 give "-D intern -D de"; Symbol2 is switched on without text and Symbol3
    // has text but is not switched on, so neither appears.
    WriteProfile(ProfilePath(), "[Shell]\r\nFormat=3\r\nUseTree=TRUE\r\nUseVerbose=TRUE\r\n"
                                "UseHold=TRUE\r\nUseSymbol1=TRUE\r\nSymbol1=intern\r\n"
                                "UseSymbol2=TRUE\r\nSymbol3=web\r\nUseSymbol4=TRUE\r\n"
                                "Symbol4=de\r\n[VEK]\r\nApp=" +
                                    Path(StandIn()) + "\r\n");
    ShellProcess shell;
    // The source given as a quoted argument fills the source field on start.
    StartShell(shell, L"\"" + source.wstring() + L"\"");
    EXPECT_EQ(shell.Text(IDC_SOURCE), Path(source));
    const fs::path destination = root_ / "Out Dir" / "handbuch.html";
    shell.SetText(IDC_DESTINATION, Path(destination));
    shell.Click(IDC_EXEC_SOURCE);

    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    // Format=3 gives "-hh", and the Use flags give "--tree --verbose --hold". The destination is
    // quoted because "Out Dir" holds a blank; the source, without one, stays bare.
    EXPECT_EQ(records[0].commandLine, Path(StandIn()) +
                                          " -hh -l -y --tree --verbose --hold -W -D intern -D de "
                                          "-o \"" +
                                          Path(destination) + "\" " + Path(source));
    // The converter starts in the destination's folder, not in the source's folder or the shell's
    // own folder.
    EXPECT_EQ(records[0].directory, Path(root_ / "Out Dir"));
    EXPECT_TRUE(shell.Close());
}

TEST_F(ShellEndToEnd, MissingDestinationDirectoryIsCreatedAfterOkAndTheRunGoesOn) {
    const fs::path source = root_ / "a.v";
    WriteFile(source, "x");
    WriteProfile(ProfilePath(),
                 "[Shell]\r\nUseDir=TRUE\r\n[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    StartShell(shell, source.wstring());
    // With UseDir=TRUE and no Format key, the expected destination is a folder named "ascii"
    // beside the source, with the suffix .txt.
    const fs::path destination = root_ / "ascii" / "a.txt";
    EXPECT_EQ(shell.Text(IDC_DESTINATION), Path(destination));

    shell.Click(IDC_EXEC_SOURCE);
    HWND question = shell.WaitForPopup();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(ShellProcess::MessageText(question),
              "Das Ziel-Verzeichnis existiert nicht.\nDamit VEK keinen Fehler liefert, mu\xC3\x9F "
              "es\nangelegt werden.\nSoll es jetzt angelegt werden?\n" +
                  Path(root_ / "ascii"));
    // After OK the folder is created and the same click goes on to start the converter, with no
    // second click. The new folder then becomes its working directory.
    ASSERT_TRUE(ShellProcess::Answer(question, IDOK));

    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(fs::is_directory(root_ / "ascii"));
    EXPECT_EQ(records[0].commandLine,
              Path(StandIn()) + " -a -l -y -W -o " + Path(destination) + " " + Path(source));
    // The switch "-a" matches the "ascii" folder and the .txt suffix of this default format.
    EXPECT_EQ(records[0].directory, Path(root_ / "ascii"));
    EXPECT_TRUE(shell.Close());
}

TEST_F(ShellEndToEnd, CancelOrAMissingParentCreatesNothingAndStartsNothing) {
    const fs::path source = root_ / "a.v";
    WriteFile(source, "x");
    WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    StartShell(shell, source.wstring());

    // Cancel: nothing is created.
    shell.SetText(IDC_DESTINATION, Path(root_ / "neu" / "a.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    HWND question = shell.WaitForPopup();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(ShellProcess::Answer(question, IDCANCEL));
    // Waiting until the shell is idle ensures it has finished handling Cancel before the file
    // system is checked.
    shell.WaitIdle();
    EXPECT_FALSE(fs::exists(root_ / "neu"));

    // Only one level is created: a missing parent fails.
    shell.SetText(IDC_DESTINATION, Path(root_ / "neu" / "tiefer" / "a.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    question = shell.WaitForPopup();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(ShellProcess::Answer(question, IDOK));
    HWND failure = shell.WaitForPopup();
    ASSERT_NE(failure, nullptr);
    // The folder and the system's reason follow; the reason's words are the system's own.
    const std::string failed = ShellProcess::MessageText(failure);
    // rfind with position 0 is a prefix test: the message must begin with the fixed text, the
    // folder and "Grund: ".
    EXPECT_EQ(failed.rfind("Verzeichnis konnte nicht angelegt werden!\n" +
                               Path(root_ / "neu" / "tiefer") + "\nGrund: ",
                           0),
              0u)
        << failed;
    // "Grund: " is 7 characters, so this requires at least one character of the system's reason
    // after it.
    EXPECT_GT(failed.size(), failed.rfind("Grund: ") + 7) << "a reason is given";
    ASSERT_TRUE(ShellProcess::Answer(failure, IDOK));
    EXPECT_FALSE(fs::exists(root_ / "neu"));
    // After the failure the converter is never started, and the log stays empty.
    EXPECT_TRUE(StandInRecords().empty());
    EXPECT_TRUE(shell.Close());
}

// Started from a console as "prog\durud32.exe": the converter run moves the current
// directory, yet the settings go back to the file they were loaded from.
TEST_F(ShellEndToEnd, ARelativeStartSavesBesideTheProgramAfterARun) {
    const fs::path source = root_ / "a.v";
    WriteFile(source, "x");
    fs::create_directories(root_ / "Out");
    WriteProfile(ProfilePath(),
                 "[Shell]\r\nSymbol1=geladen\r\n[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    // A relative program token is found from the starting process's own directory.
    const fs::path driverDirectory = fs::current_path();
    fs::current_path(root_);
    const bool started = shell.StartCommandLine(L"prog\\durud32.exe " + source.wstring(), root_);
    fs::current_path(driverDirectory);
    ASSERT_TRUE(started);
    EXPECT_EQ(shell.Text(IDC_SYMBOL1), "geladen");
    shell.SetText(IDC_DESTINATION, Path(root_ / "Out" / "a.txt"));
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].directory, Path(root_ / "Out"));
    shell.SetText(IDC_SYMBOL1, "gespeichert");
    ASSERT_TRUE(shell.Close());

    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Symbol1"), "gespeichert");
    // A save relative to the moved current directory would have landed in Out\prog. Its absence
    // shows the save went back to the file the settings were loaded from.
    EXPECT_FALSE(fs::exists(root_ / "Out" / "prog"));
}

TEST_F(ShellEndToEnd, AConverterThatDoesNotExistIsReported) {
    const fs::path source = root_ / "a.v";
    WriteFile(source, "x");
    WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(root_ / "fehlt.exe") + "\r\n");
    ShellProcess shell;
    StartShell(shell, source.wstring());
    shell.Click(IDC_EXEC_SOURCE);
    HWND report = shell.WaitForPopup();
    ASSERT_NE(report, nullptr);
    // App names a file that does not exist, so the run yields the fixed report naming that path
    // instead of a start.
    EXPECT_EQ(ShellProcess::MessageText(report), MissingProgramReport(Path(root_ / "fehlt.exe")));
    ASSERT_TRUE(ShellProcess::Answer(report, IDOK));
    EXPECT_TRUE(shell.Close());
}

TEST_F(ShellEndToEnd, ClosingSavesEveryKeyAndReopeningRestoresEverySetting) {
    ShellProcess first;
    // No profile is written, so the shell starts with its defaults. The source's folder "My Docs"
    // has a blank and does not exist.
    StartShell(first, L"\"" + (root_ / "My Docs" / "a.v").wstring() + L"\"");
    EXPECT_EQ(first.Text(IDC_SOURCE), Path(root_ / "My Docs" / "a.v"));
    first.Check(IDC_FMT_PASCAL, true);
    first.Check(IDC_USE_LOG, true);
    first.Check(IDC_USE_TEST, true);
    first.Check(IDC_USE_SYMBOL5, true);
    first.Check(IDC_USE_WARNINGS, true);
    first.SetText(IDC_SYMBOL5, "DEBUG");
    first.SetText(IDC_SYMBOL6, "nie benutzt");
    // Closing through the close box must save too, not only the shell's own close path.
    ASSERT_TRUE(first.Close(/*viaCloseBox=*/true));

    const Profile saved = ReadProfile(ProfilePath());
    // 310 settings, the window's place and the source given on the command line as the one
    // used last.
    EXPECT_EQ(saved.order.size(), 313u);
    EXPECT_TRUE(saved.values.count("Shell/FensterX") && saved.values.count("Shell/FensterY"));
    EXPECT_EQ(saved.sections.size(), 22u);
    EXPECT_EQ(saved.values.at("Zuletzt/Datei1"), Path(root_ / "My Docs" / "a.v"));
    // Checking Pascal is stored as Format 18, and the destination follows with the suffix .pas.
    EXPECT_EQ(saved.values.at("Shell/Format"), "18");
    EXPECT_EQ(saved.values.at("Shell/UseLog"), "TRUE");
    EXPECT_EQ(saved.values.at("Shell/UseHyp"), "FALSE");
    // Symbol6 text is saved even though its Use box stays unchecked.
    EXPECT_EQ(saved.values.at("Shell/Symbol6"), "nie benutzt");
    EXPECT_EQ(saved.values.at("Shell/Destination"), Path(root_ / "My Docs" / "a.pas"));
    EXPECT_EQ(saved.values.at("VEK/App"), "");

    ShellProcess second;
    // Started without arguments, the second instance takes its source and destination from the
    // saved profile alone.
    StartShell(second);
    EXPECT_EQ(second.Text(IDC_SOURCE), Path(root_ / "My Docs" / "a.v"));
    EXPECT_EQ(second.Text(IDC_DESTINATION), Path(root_ / "My Docs" / "a.pas"));
    EXPECT_TRUE(second.IsChecked(IDC_FMT_PASCAL));
    EXPECT_FALSE(second.IsChecked(IDC_FMT_ASCII));
    EXPECT_TRUE(second.IsChecked(IDC_USE_LOG));
    EXPECT_TRUE(second.IsChecked(IDC_USE_TEST));
    EXPECT_TRUE(second.IsChecked(IDC_USE_SYMBOL5));
    EXPECT_TRUE(second.IsChecked(IDC_USE_WARNINGS));
    EXPECT_FALSE(second.IsChecked(IDC_USE_HYP));
    EXPECT_EQ(second.Text(IDC_SYMBOL5), "DEBUG");
    EXPECT_EQ(second.Text(IDC_SYMBOL6), "nie benutzt");
    EXPECT_TRUE(second.Close());
}

TEST_F(ShellEndToEnd, APathOutsideTheAnsiCodePageSurvivesTheWholeRound) {
    // Characters outside the ANSI code page. Path() gives UTF-8, so every comparison checks the
    // full wide path and not a narrowed copy.
    const fs::path folder = root_ / L"Dokumente \u010d\u03a9";
    fs::create_directories(folder);
    const fs::path source = folder / L"\u0160ablona.v";
    WriteFile(source, "x");
    WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");

    ShellProcess first;
    StartShell(first, L"\"" + source.wstring() + L"\"");
    EXPECT_EQ(first.Text(IDC_SOURCE), Path(source));
    const fs::path destination = folder / L"\u0160ablona.txt";
    EXPECT_EQ(first.Text(IDC_DESTINATION), Path(destination));
    first.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    // Both paths are quoted because the folder name holds a blank, even though the file name has
    // none.
    EXPECT_EQ(records[0].commandLine, Path(StandIn()) + " -a -l -y -W -o \"" + Path(destination) +
                                          "\" \"" + Path(source) + "\"");
    EXPECT_EQ(records[0].directory, Path(folder));
    ASSERT_TRUE(first.Close());

    // The UTF-16 profile keeps the path intact, and a restart shows it again.
    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Source"), Path(source));
    ShellProcess second;
    StartShell(second);
    EXPECT_EQ(second.Text(IDC_SOURCE), Path(source));
    EXPECT_TRUE(second.Close());
}

} // namespace
