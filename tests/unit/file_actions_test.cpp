// The Edit, Exec and side-file buttons' decisions: for every combination of Ctrl, empty
// path, unset program and missing file, what each button asks, chooses or starts.
#include "actions/file_actions.h"

#include "tests/support/file_action_cases.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace durud {
namespace {

using test::RecordingHost;

using Row = test::FileActionCase;
using Kind = test::ButtonKind;
using test::kFileActionCases;
using test::kNoEditorText;
using test::kSituations;
using test::Outcome;
using test::Situation;
using FileState = test::FilePresence;
// Every test below walks all rows of the shared case table, one row per button, so each button in
// that table is checked by every test that does not skip its kind.
const auto& kRows = kFileActionCases;

// These are fixed Windows paths: the preset program, the program the chooser returns, a file the
// host lists as existing, and one it never lists, so FileExists answers false for it.
constexpr char kProgram[] = "C:\\Werkzeuge\\prog.exe";
constexpr char kChosen[] = "C:\\Neue Werkzeuge\\neu.exe";
constexpr char kFile[] = "C:\\Texte\\da.txt";
constexpr char kMissing[] = "C:\\Texte\\fehlt.txt";

// Cuts at the last backslash, so C:\Texte\da.txt gives C:\Texte. A path without a backslash comes
// back whole, since find_last_of then returns npos.
std::string DirectoryOf(const std::string& file) {
    return file.substr(0, file.find_last_of('\\'));
}

// The label of a file line, by its field.
std::string LineOf(int field) {
    // Any field other than the source, destination and parameter fields falls to the label
    // "Ergebnis".
    switch (field) {
    case IDC_SOURCE:
        return "Quelle";
    case IDC_DESTINATION:
        return "Ziel";
    case IDC_PARAMFILE:
        return "Parameter";
    default:
        return "Ergebnis";
    }
}

// Fresh settings with the HTML profile selected, as after a derivation.
ShellSettings Settings() {
    ShellSettings s;
    s.Format = FormatId::Html;
    // Without this call no profile is selected; the last test shows that RunFileAction then
    // selects it itself before reading a program.
    SelectFormatProfile(s);
    return s;
}

// Crosses every button row with every situation. Each pass builds fresh settings and a fresh host,
// so no recorded call or chosen program leaks between combinations.
TEST(FileActions, EachButtonChoosesComplainsOrLaunchesAsItsSituationAsks) {
    for (const Row& row : kRows) {
        for (const Situation& situation : kSituations) {
            SCOPED_TRACE(std::string(row.name) + ": " + situation.name);
            ShellSettings s = Settings();
            RecordingHost host(s);
            // Picks an empty, missing or existing file. Only kFile is among the host's existing
            // files, so kMissing fails the existence check.
            const std::string path = situation.file == FileState::Empty     ? ""
                                     : situation.file == FileState::Missing ? kMissing
                                                                            : kFile;
            // row.file points to a ShellSettings string member, the field this button opens.
            s.*row.file = path;
            const std::string before = situation.programSet ? kProgram : "";
            // row.program returns the program field as a reference, so this assignment presets the
            // program the button would start.
            row.program(s) = before;
            // The program is not listed as existing, yet the Launch case below still starts it.
            // The quoting test shows that a program's existence decides its quoting, not whether
            // it starts.
            host.ExistingFiles = {kFile};
            host.Ctrl = situation.ctrl;
            // If the chooser is shown it confirms kChosen, and any yes/no question is answered No,
            // so an Edit button's question about a missing file ends without a launch.
            host.ChooserConfirms = true;
            host.ChooserPick = kChosen;
            host.Answers = {PromptAnswer::No};

            // The recording host is passed for both host parameters, so all calls land in one
            // ordered list.
            RunFileAction(row.action, s, host, host);

            // Every button reads the controls first, whatever the situation.
            std::vector<std::string> expected = {"ReadControls"};
            // Viewer rows follow the situation's viewer column; all other rows follow its
            // program-button column.
            const Outcome outcome =
                row.kind == Kind::Viewer ? situation.viewers : situation.programButtons;
            switch (outcome) {
            case Outcome::Chooser:
                // The first choice opens where programs are installed.
                expected.push_back(std::string("ChooseProgram ") + row.chooserTitle +
                                   " start=" + (before.empty() ? "C:\\Programme\\" : before));
                // A confirmed choice is written back to the controls, and then the program
                // captions are refreshed.
                expected.push_back("WriteControls");
                expected.push_back("UpdateProgramCaptions");
                break;
            case Outcome::EmptyPath:
                // Rows without an empty-path message stay silent, which leaves ReadControls as the
                // only call.
                if (row.emptyMessage)
                    expected.push_back(std::string("Prompt Warning: ") + row.emptyMessage);
                break;
            case Outcome::Missing:
                // The file is checked first. Edit buttons then ask whether to go on, which the
                // queued No declines, and the others only warn.
                expected.push_back(std::string("FileExists ") + path);
                expected.push_back(
                    std::string(row.kind == Kind::Edit ? "Prompt AskYesNo: " : "Prompt Warning: ") +
                    test::MissingFileMessage(row, path));
                break;
            case Outcome::Launch:
                // The file is checked, then the program, and the program starts in the file's
                // folder, C:\Texte for kFile.
                expected.push_back(std::string("FileExists ") + path);
                expected.push_back(std::string("FileExists ") + before);
                expected.push_back(std::string("LaunchProgram ") + before + " " + path +
                                   " [in C:\\Texte]");
                break;
            case Outcome::NoEditor:
                expected.push_back(std::string("Prompt Warning: ") + kNoEditorText);
                break;
            case Outcome::Nothing:
                break;
            }
            // The whole list is compared, so an extra, missing or reordered host call fails the
            // combination.
            EXPECT_EQ(host.Calls, expected);
            // The program field changes only when the chooser ran, and then it holds kChosen.
            // Every other outcome leaves the preset value, empty or not.
            EXPECT_EQ(row.program(s), outcome == Outcome::Chooser ? kChosen : before);
        }
    }
}

// For each Edit row with a missing file, a Yes answer launches the editor on that file anyway, in
// the file's folder.
TEST(FileActions, YesOnTheEditQuestionStartsTheEditorOnTheMissingFile) {
    for (const Row& row : kRows) {
        if (row.kind != Kind::Edit)
            continue;
        SCOPED_TRACE(row.name);
        ShellSettings s = Settings();
        RecordingHost host(s);
        s.*row.file = kMissing;
        row.program(s) = kProgram;
        host.Answers = {PromptAnswer::Yes};

        RunFileAction(row.action, s, host, host);

        // The ASSERT ends this row before back() could be called on an empty list.
        ASSERT_FALSE(host.Calls.empty());
        EXPECT_EQ(host.Calls.back(),
                  std::string("LaunchProgram ") + kProgram + " " + kMissing + " [in C:\\Texte]");
    }
}

// A program starts in its file's folder, unless the platform cannot start a program in a
// folder that long: then it starts where the shell is.
TEST(FileActions, AFileInADirectoryTooLongToStartInOpensFromWhereTheShellIs) {
    // The values 254 and 255 bracket the limit: the shorter directory keeps its folder in the
    // launch, and the longer one drops the folder part entirely.
    for (const size_t length : {254u, 255u}) { // "C:\\" and the name: 257 or 258 characters
        const std::string directory = "C:\\" + std::string(length, 'd');
        // The same file name follows the long directory in both passes, so only the directory
        // length varies.
        const std::string file = directory + "\\datei.txt";
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(length));
            ShellSettings s = Settings();
            RecordingHost host(s);
            s.*row.file = file;
            row.program(s) = kProgram;
            host.ExistingFiles = {file};

            RunFileAction(row.action, s, host, host);

            ASSERT_FALSE(host.Calls.empty());
            // No "[in ...]" part means the program is launched without a working folder of its
            // own.
            EXPECT_EQ(host.Calls.back(), std::string("LaunchProgram ") + kProgram + " " + file +
                                             (length == 254 ? " [in " + directory + "]" : ""));
        }
    }
}

TEST(FileActions, AFailedStartNamesTheProgramAndTheRemedy) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        ShellSettings s = Settings();
        RecordingHost host(s);
        s.*row.file = kFile;
        row.program(s) = kProgram;
        host.ExistingFiles = {kFile};
        // The host makes the start fail with FolderNotFound, so the button's last act is the
        // failure warning, not a launch.
        host.StartFails = StartFailure{StartFailureReason::FolderNotFound};

        RunFileAction(row.action, s, host, host);

        // The viewers' program is the VEK editor, which the source line's Edit button sets.
        const std::string line = row.kind == Kind::Viewer ? "Quelle" : LineOf(row.field);
        ASSERT_FALSE(host.Calls.empty());
        // The warning joins a German reason, the platform's error text, the program path, and the
        // line whose program Ctrl+click replaces.
        EXPECT_EQ(host.Calls.back(),
                  std::string("Prompt Warning: Das Programm konnte nicht gestartet werden: Der "
                              "Ordner der Programmdatei wurde nicht gefunden.\n\n"
                              "WinExec() returned error #3!\n"
                              "The specified .EXE path was not found.\n\nProgramm: ") +
                      kProgram + "\nStrg+Klick auf „prog“ in der Zeile „" + line +
                      "“ wählt ein anderes Programm.");
    }
}

// Ctrl opens the chooser, but ChooserConfirms is left at its default here, so the choice is
// cancelled.
TEST(FileActions, ACancelledChooserKeepsTheProgramAndShowsNothing) {
    for (const Row& row : kRows) {
        // Viewer rows are skipped; only the Edit and Exec rows are checked for a cancelled choice.
        if (row.kind == Kind::Viewer)
            continue;
        SCOPED_TRACE(row.name);
        ShellSettings s = Settings();
        RecordingHost host(s);
        s.*row.file = kFile;
        row.program(s) = kProgram;
        host.Ctrl = true;

        RunFileAction(row.action, s, host, host);

        // The chooser opens at the current program, and nothing follows it: no write to the
        // controls, no caption update and no warning.
        EXPECT_EQ(host.Calls, (std::vector<std::string>{
                                  "ReadControls", std::string("ChooseProgram ") + row.chooserTitle +
                                                      " start=" + kProgram}));
        EXPECT_EQ(row.program(s), kProgram);
    }
}

TEST(FileActions, CommandLinesQuoteByThePlatformsRulesAndOnlyTheDestinationGoesUnix) {
    // Each case fixes a program, whether it exists as a file, a file, and the Unix flag, together
    // with the expected command lines.
    const struct {
        const char* program;
        bool programExists;
        const char* file;
        bool unix;
        const char* destinationExec; // the command line the destination's application gets
        const char* others;          // the command line every other program gets
    } cases[] = {
        {"C:\\Werkzeuge\\prog.exe", true, "C:\\Texte\\da.txt", false,
         "C:\\Werkzeuge\\prog.exe C:\\Texte\\da.txt", "C:\\Werkzeuge\\prog.exe C:\\Texte\\da.txt"},
        // A program path with a blank is quoted when it names a file, else kept as typed.
        {"C:\\Program Files\\Ed\\ed.exe", true, "C:\\Mit Blank\\da.txt", false,
         "\"C:\\Program Files\\Ed\\ed.exe\" \"C:\\Mit Blank\\da.txt\"",
         "\"C:\\Program Files\\Ed\\ed.exe\" \"C:\\Mit Blank\\da.txt\""},
        {"C:\\Program Files\\Ed\\ed.exe -n", false, "C:\\Texte\\da.txt", false,
         "C:\\Program Files\\Ed\\ed.exe -n C:\\Texte\\da.txt",
         "C:\\Program Files\\Ed\\ed.exe -n C:\\Texte\\da.txt"},
        {"C:\\Werkzeuge\\prog.exe", true, "C:\\Texte\\da.txt", true,
         "C:\\Werkzeuge\\prog.exe C:/Texte/da.txt", "C:\\Werkzeuge\\prog.exe C:\\Texte\\da.txt"},
        {"C:\\Werkzeuge\\prog.exe", true, "C:\\Mit Blank\\da.txt", true,
         "C:\\Werkzeuge\\prog.exe \"C:/Mit Blank/da.txt\"",
         "C:\\Werkzeuge\\prog.exe \"C:\\Mit Blank\\da.txt\""},
        {"C:\\Werkzeuge\\prog.exe", true, "C:\\Texte\\a&b.txt", false,
         "C:\\Werkzeuge\\prog.exe \"C:\\Texte\\a&b.txt\"",
         "C:\\Werkzeuge\\prog.exe \"C:\\Texte\\a&b.txt\""},
        // A batch file gets every file quoted.
        {"C:\\Werkzeuge\\zeige.cmd", true, "C:\\Texte\\da.txt", false,
         "C:\\Werkzeuge\\zeige.cmd \"C:\\Texte\\da.txt\"",
         "C:\\Werkzeuge\\zeige.cmd \"C:\\Texte\\da.txt\""},
    };
    // In the cases a plain path stays bare, and a blank quotes an existing program and the file.
    // "ed.exe -n" is not a file, so it goes in as typed. Unix turns only the destination's
    // backslashes into slashes, "&" forces quotes, and a .cmd program gets every file quoted.
    for (const Row& row : kRows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(row.name) + ": " + c.program + " " + c.file +
                         (c.unix ? ", Unix" : ""));
            ShellSettings s = Settings();
            FormatProfile& profile = *s.CurrentProfile();
            // All three Unix flags are set alike, so the differing expectation for ExecDestination
            // shows that only that button honours its flag.
            profile.Dest.Unix = profile.Param.Unix = profile.Final.Unix = c.unix;
            RecordingHost host(s);
            s.*row.file = c.file;
            host.ExistingFiles = {c.file};
            if (c.programExists)
                host.ExistingFiles.push_back(c.program);
            // SourceEdi is set as well, so rows whose program is the source line's editor start
            // the same program as the others.
            s.SourceEdi = c.program;
            row.program(s) = c.program;

            RunFileAction(row.action, s, host, host);

            const std::string line =
                row.action == FileAction::ExecDestination ? c.destinationExec : c.others;
            // Every launch runs in the file's own folder, for example C:\Mit Blank in the blank
            // case.
            const std::string folder = DirectoryOf(c.file);
            ASSERT_FALSE(host.Calls.empty());
            EXPECT_EQ(host.Calls.back(), "LaunchProgram " + line + " [in " + folder + "]");
            EXPECT_EQ(s.*row.file, c.file); // the line keeps its backslashes
        }
    }
}

// The command interpreter expands "%NAME%" even inside quotes: such a name is refused.
TEST(FileActions, ABatchFileProgramIsNotStartedOnANameItWouldMisread) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        ShellSettings s = Settings();
        RecordingHost host(s);
        const std::string file = "C:\\Texte\\100%PATH%.txt";
        s.*row.file = file;
        // Both the file and the batch program exist, so the refusal comes from the file name
        // alone.
        host.ExistingFiles = {file, "C:\\Werkzeuge\\zeige.bat"};
        s.SourceEdi = "C:\\Werkzeuge\\zeige.bat";
        row.program(s) = "C:\\Werkzeuge\\zeige.bat";

        RunFileAction(row.action, s, host, host);

        ASSERT_FALSE(host.Calls.empty());
        EXPECT_EQ(host.Calls.back(),
                  "Prompt Warning: Dieses Argument kann einer Batchdatei nicht sicher "
                  "übergeben werden:\n" +
                      file + "\nBenennen Sie die Datei um oder wählen Sie ein Programm (.exe).");
    }
}

// A relative file in a field is the source folder's file, whichever button opens it.
TEST(FileActions, ARelativeFileIsOpenedByItsFullPathInItsFolder) {
    for (const Row& row : kRows) {
        // The source's own Edit row is left out; every other row resolves its relative name
        // against the source path set next.
        if (row.action == FileAction::EditSource)
            continue;
        SCOPED_TRACE(row.name);
        ShellSettings s = Settings();
        s.Source = "C:\\Texte\\a.v";
        RecordingHost host(s);
        // Resolved from C:\Texte, "..\Neben\da.txt" becomes C:\Neben\da.txt, the only file listed
        // as existing besides the program.
        s.*row.file = "..\\Neben\\da.txt";
        host.ExistingFiles = {"C:\\Neben\\da.txt", kProgram};
        row.program(s) = kProgram;

        RunFileAction(row.action, s, host, host);

        ASSERT_FALSE(host.Calls.empty());
        EXPECT_EQ(host.Calls.back(),
                  std::string("LaunchProgram ") + kProgram + " C:\\Neben\\da.txt [in C:\\Neben]");
        // The field itself is rewritten to the full path, not only the command line.
        EXPECT_EQ(s.*row.file, "C:\\Neben\\da.txt");
    }
}

TEST(FileActions, AnUnselectedProfileIsSelectedBeforeItsProgramIsRead) {
    // No SelectFormatProfile call here, so the RTF profile is not yet selected when the button
    // runs.
    ShellSettings s;
    s.Format = FormatId::Rtf; // RTF, stored in slot 2
    // The program sits only in the stored slot, so a launch of kProgram proves the button selected
    // RTF's profile before reading its destination program.
    s.Profiles[2].Dest.App = kProgram;
    s.Destination = kFile;
    RecordingHost host(s);
    host.ExistingFiles = {kFile};

    RunFileAction(FileAction::ExecDestination, s, host, host);

    ASSERT_FALSE(host.Calls.empty());
    EXPECT_EQ(host.Calls.back(),
              std::string("LaunchProgram ") + kProgram + " " + kFile + " [in C:\\Texte]");
}

} // namespace
} // namespace durud
