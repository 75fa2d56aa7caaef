/*
 * Checks how the converter's start is composed and guarded. ComposeConverterCommand turns
 * ShellSettings and the converter's program text into a command line, or into the text that makes
 * it refuse one. RunConverter reads the controls, checks source, destination and converter, asks
 * before creating a missing destination folder, and starts the converter there. RecordingHost
 * records each call RunConverter makes as one line of text and answers from fields the test sets,
 * so every scenario compares the exact order of calls. Further cases cover relative paths, side
 * files that would overwrite the source, and the platform's limits on folder and command-line
 * length.
 */
#include "actions/converter_run.h"

#include "actions/exec_error.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace durud {
namespace {

// HTML Help, every option at its non-default value,
// two usable symbol rows among a checked empty one and an unchecked one.
ShellSettings EveryOptionChanged() {
    ShellSettings s;
    s.ConverterApp = "C:\\Tools\\conv.exe";
    s.Format = FormatId::HtmlHelp;
    s.UseLog = false;
    s.UseHyp = false;
    s.UseTree = true;
    s.UseVerbose = true;
    s.UseHold = true;
    s.UseWarnings = false;
    // Rows 0, 1 and 3 are checked, but row 1's symbol is empty, so only "intern" and "de" should
    // reach the line; row 2 has text but is unchecked.
    s.UseSymbol = {true, true, false, true, false, false};
    s.Symbol = {"intern", "", "web", "de", "", ""};
    s.Destination = "C:\\Out Dir\\handbuch.html";
    s.Source = "C:\\Texte\\handbuch.v";
    return s;
}

// The second argument tells ComposeConverterCommand whether the converter text names an existing
// file, which decides whether it is treated as one path and quoted.
std::string CommandLine(const ShellSettings& s, bool converterNamesFile = true) {
    const ProgramCommand command = ComposeConverterCommand(s, {s.ConverterApp, converterNamesFile});
    // Only lines with nothing refused are composed through this helper; the batch-file test checks
    // Unsafe itself.
    EXPECT_FALSE(command.Unsafe.has_value());
    return command.Line;
}

TEST(ConverterCommandLine, ComposesAFullAndAPlainCommandLineExactly) {
    ShellSettings s = EveryOptionChanged();
    // The expected order is program, format switch, "-l", "-y" and "-W" for log, hyp and warnings
    // switched off, then "--tree", "--verbose", "--hold", the symbols, "-o" with the destination,
    // and the source. The destination is quoted for its blank.
    EXPECT_EQ(CommandLine(s), "C:\\Tools\\conv.exe -hh -l -y --tree --verbose --hold -W -D intern "
                              "-D de -o \"C:\\Out Dir\\handbuch.html\" C:\\Texte\\handbuch.v");

    s.Format = FormatId::Ascii;
    // Switched on, log, hyp and warnings add no switch, and with tree, verbose, hold and every
    // symbol off, only the format switch is left.
    s.UseLog = s.UseHyp = s.UseWarnings = true;
    s.UseTree = s.UseVerbose = s.UseHold = false;
    s.UseSymbol = {};
    EXPECT_EQ(CommandLine(s),
              "C:\\Tools\\conv.exe -a -o \"C:\\Out Dir\\handbuch.html\" C:\\Texte\\handbuch.v");
}

// Each case starts from a converter path with a blank, which is quoted as one path when NamesFile
// is true. A format id outside the known ones, in either direction, adds no format switch at all.
TEST(ConverterCommandLine, SwitchesSymbolsAndTheProgramToken) {
    const struct {
        const char* Name;
        std::function<void(ShellSettings&)> Change;
        bool NamesFile;
        const char* Line;
    } cases[] = {
        {"out-of-range format adds no switch",
         [](ShellSettings& s) { s.Format = static_cast<FormatId>(19); }, true,
         "\"C:\\Program Files\\conv.exe\" -l -y -W -o C:\\z.txt C:\\q.v"},
        {"negative format adds no switch",
         [](ShellSettings& s) { s.Format = static_cast<FormatId>(-1); }, true,
         "\"C:\\Program Files\\conv.exe\" -l -y -W -o C:\\z.txt C:\\q.v"},
        {"nroff switch is a digit, with every option at its default",
         [](ShellSettings& s) {
             s.Format = FormatId::Nroff;
             s.UseLog = s.UseHyp = s.UseWarnings = true;
         },
         true, "\"C:\\Program Files\\conv.exe\" -1 -o C:\\z.txt C:\\q.v"},
        {"symbols keep their blanks and are never quoted; order is row order",
         [](ShellSettings& s) {
             // Only the checked last two rows pass, in row order, and each symbol follows its "-D"
             // exactly as typed, blank and quotes included; "eins" sits in an unchecked row.
             s.Format = FormatId::QuickView;
             s.UseLog = s.UseHyp = s.UseWarnings = true;
             s.UseSymbol = {false, false, false, false, true, true};
             s.Symbol = {"eins", "", "", "", "zwei drei", "\"vier\""};
         },
         true,
         "\"C:\\Program Files\\conv.exe\" --aqv -D zwei drei -D \"vier\" -o C:\\z.txt C:\\q.v"},
        {"a program text that names no file stays as typed, its own arguments included",
         [](ShellSettings& s) { s.ConverterApp = "C:\\Program Files\\conv.exe --quiet"; }, false,
         "C:\\Program Files\\conv.exe --quiet -a -l -y -W -o C:\\z.txt C:\\q.v"},
        {"hold is passed for a console of its own",
         [](ShellSettings& s) {
             s.UseHold = true;
             s.UseLog = s.UseHyp = s.UseWarnings = true;
         },
         true, "\"C:\\Program Files\\conv.exe\" -a --hold -o C:\\z.txt C:\\q.v"},
        {"and not while the output is captured: no key could end the run",
         [](ShellSettings& s) {
             s.UseHold = true;
             s.OutputInWindow = true;
             s.UseLog = s.UseHyp = s.UseWarnings = true;
         },
         true, "\"C:\\Program Files\\conv.exe\" -a -o C:\\z.txt C:\\q.v"},
        {"no converter leaves only the blank",
         [](ShellSettings& s) {
             s.ConverterApp.clear();
             s.UseLog = s.UseHyp = s.UseWarnings = true;
         },
         false, " -a -o C:\\z.txt C:\\q.v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        s.ConverterApp = "C:\\Program Files\\conv.exe";
        s.Destination = "C:\\z.txt";
        s.Source = "C:\\q.v";
        c.Change(s);
        EXPECT_EQ(CommandLine(s, c.NamesFile), c.Line);
    }
}

// "conv" with NamesFile false stays as typed, so only the two paths can change, and they are
// quoted by QuoteArgument's rules. The last cases show that "&", "%" or "!" alone is enough to
// cause quoting.
TEST(ConverterCommandLine, PathsAreQuotedByThePlatformsRules) {
    const struct {
        const char* Destination;
        const char* Source;
        const char* Tail;
    } cases[] = {
        {"C:\\z.txt", "C:\\q.v", "-o C:\\z.txt C:\\q.v"},
        {"C:\\A B\\z.txt", "C:\\A B\\q.v", "-o \"C:\\A B\\z.txt\" \"C:\\A B\\q.v\""},
        // The trailing backslash would otherwise escape the closing quote.
        {"C:\\n\\a b\\", "C:\\n\\x.v", "-o \"C:\\n\\a b\\\\\" C:\\n\\x.v"},
        {"C:\\Tab\there.txt", "C:\\Straße.v", "-o \"C:\\Tab\there.txt\" C:\\Straße.v"},
        {"C:\\a&b\\z.txt", "C:\\x&inj&.v", "-o \"C:\\a&b\\z.txt\" \"C:\\x&inj&.v\""},
        {"C:\\100%\\z.txt", "C:\\(1),a;b=c!'.v", "-o \"C:\\100%\\z.txt\" \"C:\\(1),a;b=c!'.v\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tail);
        ShellSettings s;
        s.ConverterApp = "conv";
        s.UseLog = s.UseHyp = s.UseWarnings = true;
        s.Destination = c.Destination;
        s.Source = c.Source;
        EXPECT_EQ(CommandLine(s, false), std::string("conv -a ") + c.Tail);
    }
}

// Paths of about 32 000 characters come through whole: the destination quoted for its blank, the
// source bare.
TEST(ConverterCommandLine, LongPathsAreNotCut) {
    ShellSettings s;
    s.ConverterApp = "conv";
    s.UseLog = s.UseHyp = s.UseWarnings = true;
    s.Destination = "C:\\" + std::string(32000, 'z') + " x.txt";
    s.Source = "C:\\" + std::string(32000, 'q') + ".v";
    EXPECT_EQ(CommandLine(s, false), "conv -a -o \"" + s.Destination + "\" " + s.Source);
}

// A batch file runs through the command interpreter: every path is quoted, and what the
// interpreter would expand or obey is refused.
TEST(ConverterCommandLine, BatchFileConvertersGetOnlyWhatTheInterpreterCannotMisread) {
    // With a ".bat" converter both paths are quoted even without blanks. A percent sign, a line
    // break, "&" or a quote in a path or a typed symbol sets Unsafe to the text that held it and
    // leaves Line empty.
    const struct {
        const char* Name;
        std::function<void(ShellSettings&)> Change;
        std::optional<std::string> Unsafe; // nothing: the line below
        const char* Line;
    } cases[] = {
        {"every path quoted, also a plain one", [](ShellSettings&) {}, std::nullopt,
         "C:\\tools\\vek.bat -a -o \"C:\\n\\x.txt\" \"C:\\n\\x&inj&.v\""},
        {"a percent sign in a path", [](ShellSettings& s) { s.Destination = "C:\\n\\%PATH%.txt"; },
         "C:\\n\\%PATH%.txt", ""},
        {"a line break in a path", [](ShellSettings& s) { s.Source = "C:\\n\\a\nb.v"; },
         "C:\\n\\a\nb.v", ""},
        {"an operator in a typed symbol",
         [](ShellSettings& s) {
             // Symbols are passed unquoted even for a batch file, as the plain-symbol case shows,
             // so a symbol with such a character is refused rather than quoted.
             s.UseSymbol[0] = true;
             s.Symbol[0] = "a&calc";
         },
         "a&calc", ""},
        {"a quote in a typed symbol",
         [](ShellSettings& s) {
             s.UseSymbol[0] = true;
             s.Symbol[0] = "\"x\"";
         },
         "\"x\"", ""},
        {"a plain symbol passes as typed",
         [](ShellSettings& s) {
             s.UseSymbol[0] = true;
             s.Symbol[0] = "intern";
         },
         std::nullopt, "C:\\tools\\vek.bat -a -D intern -o \"C:\\n\\x.txt\" \"C:\\n\\x&inj&.v\""},
        {".cmd in capitals is a batch file too",
         [](ShellSettings& s) { s.ConverterApp = "C:\\tools\\VEK.CMD"; }, std::nullopt,
         "C:\\tools\\VEK.CMD -a -o \"C:\\n\\x.txt\" \"C:\\n\\x&inj&.v\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        s.ConverterApp = "C:\\tools\\vek.bat";
        s.UseLog = s.UseHyp = s.UseWarnings = true;
        s.Destination = "C:\\n\\x.txt";
        s.Source = "C:\\n\\x&inj&.v";
        c.Change(s);
        // True makes the whole converter text the program's file, so its ".bat" or ".CMD" suffix
        // marks it as a batch file.
        const ProgramCommand command = ComposeConverterCommand(s, {s.ConverterApp, true});
        EXPECT_EQ(command.Unsafe, c.Unsafe);
        EXPECT_EQ(command.Line, c.Line);
    }
}

using test::RecordingHost;

// The question names the folder on a line of its own.
std::string QuestionFor(const std::string& directory) {
    // The prompt RecordingHost records for a missing destination folder, its kind and message,
    // with the folder appended after the last line.
    return "Prompt ConfirmOkCancel: Das Ziel-Verzeichnis existiert nicht.\n"
           "Damit VEK keinen Fehler liefert, muß es\nangelegt werden.\n"
           "Soll es jetzt angelegt werden?\n" +
           directory;
}
// Every RunConverter scenario that misses its folder has its destination in C:\Ziel, so this is
// the question they expect.
const std::string kQuestion = QuestionFor("C:\\Ziel");
const char kSourceChecked[] = "FileExists C:\\Quelle\\x.v";
const char kConverterLookedUp[] = "FileExists C:\\Tools\\conv.exe";
// The launch as recorded: the converter, the switches a default ShellSettings gives, the
// destination and the source, and in brackets the destination's folder, where the converter runs.
const char kLaunch[] = "StartFollowed C:\\Tools\\conv.exe -a -l -y -W -o C:\\Ziel\\x.txt "
                       "C:\\Quelle\\x.v [in C:\\Ziel]";
const char kSameFile[] = "Prompt Warning: Quelldatei und Zieldatei sind dieselbe Datei!\n"
                         "VEK w\xC3\xBCrde die Quelldatei \xC3\xBC"
                         "berschreiben.";
// The failure message joins a German reason, the WinExec error text, the program path and the hint
// that Ctrl+click picks another converter.
const char kStartFailed[] =
    "Prompt Warning: VEK konnte nicht gestartet werden: Die Programmdatei wurde nicht gefunden."
    "\n\nWinExec() returned error #2!\nThe specified .EXE file was not found."
    "\n\nProgramm: C:\\Tools\\conv.exe\n"
    "Strg+Klick auf „Umwandeln“ wählt ein anderes VEK-Programm.";

// Setup changes host and settings from the common start below, and Calls is the exact sequence
// expected. ConverterAfter is the converter the settings hold afterwards, the starting one unless
// a case sets another.
struct RunScenario {
    const char* Name;
    std::function<void(RecordingHost&, ShellSettings&)> Setup;
    std::vector<std::string> Calls;
    std::string ConverterAfter = "C:\\Tools\\conv.exe";
};

TEST(RunConverter, FollowsTheDecisionSteps) {
    const RunScenario scenarios[] = {
        {"ctrl held: only the chooser, starting at the current converter",
         [](RecordingHost& h, ShellSettings&) {
             // With Ctrl held, the chooser opens at the current converter; a confirmed pick is
             // written to the controls and the program captions are updated, and nothing is
             // checked or started.
             h.Ctrl = true;
             h.ChooserConfirms = true;
             h.ChooserPick = "D:\\Neu\\vek.exe";
         },
         {"ReadControls", "ChooseProgram VEK-Binary wählen... start=C:\\Tools\\conv.exe",
          "WriteControls app=D:\\Neu\\vek.exe", "UpdateProgramCaptions"},
         "D:\\Neu\\vek.exe"},
        {"ctrl held, chooser cancelled: nothing changes, nothing starts",
         [](RecordingHost& h, ShellSettings&) { h.Ctrl = true; },
         {"ReadControls", "ChooseProgram VEK-Binary wählen... start=C:\\Tools\\conv.exe"}},
        {"no converter configured: the chooser opens without ctrl",
         [](RecordingHost& h, ShellSettings& s) {
             s.ConverterApp.clear();
             h.ChooserConfirms = true;
             h.ChooserPick = "C:\\VEK\\vek.exe";
         },
         {"ReadControls", "ChooseProgram VEK-Binary wählen... start=C:\\Programme\\",
          "WriteControls app=C:\\VEK\\vek.exe", "UpdateProgramCaptions"},
         "C:\\VEK\\vek.exe"},
        {"no converter and no source: the missing source is reported",
         [](RecordingHost& h, ShellSettings& s) {
             // With neither converter nor source, the missing source is reported first and no
             // chooser opens, so the converter stays empty.
             s.ConverterApp.clear();
             h.ControlSource.clear();
         },
         {"ReadControls", "Prompt Warning: Keine Quelldatei angegeben!"},
         ""},
        {"no destination",
         [](RecordingHost& h, ShellSettings&) { h.ControlDestination.clear(); },
         {"ReadControls", "Prompt Warning: Keine Zieldatei angegeben!"}},
        {"source missing",
         [](RecordingHost& h, ShellSettings&) { h.ExistingFiles.clear(); },
         {"ReadControls", kSourceChecked,
          "Prompt Warning: Die Quelldatei existiert nicht!\nC:\\Quelle\\x.v"}},
        {"destination is the source in another spelling: refused, nothing is started",
         [](RecordingHost& h, ShellSettings&) { h.ControlDestination = "c:/quelle/X.V"; },
         {"ReadControls", "WriteControls app=C:\\Tools\\conv.exe", kSourceChecked, kSameFile}},
        {"destination is an existing folder: refused",
         [](RecordingHost& h, ShellSettings&) {
             // The folder exists, so the refusal follows the source check at once; the converter
             // is not looked up.
             h.ControlDestination = "C:\\Ziel\\sub";
             h.ExistingDirectories.push_back("C:\\Ziel\\sub");
         },
         {"ReadControls", kSourceChecked,
          "Prompt Warning: Das Ziel ist ein Verzeichnis, keine Datei:\nC:\\Ziel\\sub"}},
        {"destination ends in a separator: refused, even where no folder is",
         [](RecordingHost& h, ShellSettings&) { h.ControlDestination = "C:\\Neu\\"; },
         {"ReadControls", kSourceChecked,
          "Prompt Warning: Das Ziel ist ein Verzeichnis, keine Datei:\nC:\\Neu\\"}},
        {"directory missing, user cancels: silent stop",
         [](RecordingHost& h, ShellSettings&) {
             // A missing folder is asked about only after the source check and the converter
             // lookup, and Cancel ends the run with no message.
             h.ExistingDirectories.clear();
             h.Answers = {PromptAnswer::Cancel};
         },
         {"ReadControls", kSourceChecked, kConverterLookedUp, kQuestion}},
        {"directory missing, creating it fails",
         [](RecordingHost& h, ShellSettings&) {
             // The reason line gives the system error number as it arrives.
             h.ExistingDirectories.clear();
             h.MakeFailure = SystemFailure{5}; // access denied
         },
         {"ReadControls", kSourceChecked, kConverterLookedUp, kQuestion, "MakeDirectory C:\\Ziel",
          "Prompt Error: Verzeichnis konnte nicht angelegt werden!\nC:\\Ziel\n"
          "Grund: Systemfehler 5"}},
        {"directory reported created but not there: removed again",
         [](RecordingHost& h, ShellSettings&) {
             // MakeCreates false lets MakeDirectory report success while the folder stays missing;
             // the folder is removed again before the error is shown.
             h.ExistingDirectories.clear();
             h.MakeCreates = false;
         },
         {"ReadControls", kSourceChecked, kConverterLookedUp, kQuestion, "MakeDirectory C:\\Ziel",
          "RemoveEmptyDirectory C:\\Ziel",
          "Prompt Error: Verzeichnis nicht vorhanden!?\nC:\\Ziel"}},
        {"directory created, then the converter starts in it",
         [](RecordingHost& h, ShellSettings&) { h.ExistingDirectories.clear(); },
         {"ReadControls", kSourceChecked, kConverterLookedUp, kQuestion, "MakeDirectory C:\\Ziel",
          kLaunch, "ShowRunState VEK-Shell für Win32 – VEK läuft: x.v (running)"}},
        {"directory created, the start fails: removed again, then the failure reported",
         [](RecordingHost& h, ShellSettings&) {
             // A failed start after creating the folder removes that folder before the failure is
             // reported, so the run leaves behind no folder it made.
             h.ExistingDirectories.clear();
             h.StartFails = StartFailure{StartFailureReason::ProgramNotFound};
         },
         {"ReadControls", kSourceChecked, kConverterLookedUp, kQuestion, "MakeDirectory C:\\Ziel",
          kLaunch, "RemoveEmptyDirectory C:\\Ziel", kStartFailed}},
        {"destination is the source by another name: refused, nothing is started",
         [](RecordingHost& h, ShellSettings&) {
             // Both spellings get the same identity, so the host reports them as one file even
             // though their texts differ. The refusal comes before the converter lookup.
             h.ControlDestination = "C:\\QUELLE~1\\x.v";
             h.Identities["C:\\Quelle\\x.v"] = h.Identities["C:\\QUELLE~1\\x.v"] = {3, 9};
         },
         {"ReadControls", kSourceChecked, kSameFile}},
        {"directory present: a failed start reported with its text",
         [](RecordingHost& h, ShellSettings&) {
             // With the folder present no question is asked: the launch follows the lookup
             // directly, and its failure is reported after it.
             h.StartFails = StartFailure{StartFailureReason::ProgramNotFound};
         },
         {"ReadControls", kSourceChecked, kConverterLookedUp, kLaunch, kStartFailed}},
        {"a converter path with a blank that names a file is quoted",
         [](RecordingHost& h, ShellSettings& s) {
             // This converter exists and holds a blank, so it is looked up, quoted as one path in
             // the line, and kept as ConverterAfter.
             s.ConverterApp = "D:\\Meine Tools\\vek.exe";
             h.ExistingFiles.push_back(s.ConverterApp);
         },
         {"ReadControls", kSourceChecked, "FileExists D:\\Meine Tools\\vek.exe",
          "StartFollowed \"D:\\Meine Tools\\vek.exe\" -a -l -y -W -o C:\\Ziel\\x.txt "
          "C:\\Quelle\\x.v [in C:\\Ziel]",
          "ShowRunState VEK-Shell für Win32 – VEK läuft: x.v (running)"},
         "D:\\Meine Tools\\vek.exe"},
        {"a batch converter and a name it cannot take: refused, nothing is started",
         [](RecordingHost& h, ShellSettings& s) {
             // The source holds "%OS%". The refusal comes only after both files are looked up,
             // nothing is launched, and the converter stays unchanged.
             s.ConverterApp = "C:\\tools\\vek.bat";
             h.ExistingFiles = {"C:\\Quelle\\x%OS%.v", s.ConverterApp};
             h.ControlSource = "C:\\Quelle\\x%OS%.v";
         },
         {"ReadControls", "FileExists C:\\Quelle\\x%OS%.v", "FileExists C:\\tools\\vek.bat",
          "Prompt Warning: Dieses Argument kann einer Batchdatei nicht sicher übergeben "
          "werden:\nC:\\Quelle\\x%OS%.v\nBenennen Sie die Datei um oder wählen Sie ein "
          "Programm (.exe)."},
         "C:\\tools\\vek.bat"},
    };
    for (const RunScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.Name);
        ShellSettings s;
        s.ConverterApp = "C:\\Tools\\conv.exe";
        // Each scenario starts with controls holding a source and a destination whose folders
        // exist; only the source is an existing file, so the lookup of the converter answers no.
        RecordingHost host(s);
        host.HasControls = true;
        host.ControlSource = "C:\\Quelle\\x.v";
        host.ControlDestination = "C:\\Ziel\\x.txt";
        host.ExistingFiles = {"C:\\Quelle\\x.v"};
        host.ExistingDirectories = {"C:\\Ziel", "C:\\Quelle"};
        // Its text ends each recorded WriteControls call, so those entries show the converter path
        // at that moment.
        host.Shown = [&s] { return " app=" + s.ConverterApp; };
        scenario.Setup(host, s);
        ConverterRuns runs;
        // The one RecordingHost is passed for both host parameters, so all calls land in one list
        // in their order.
        RunConverter(s, runs, host, host);
        EXPECT_EQ(host.Calls, scenario.Calls);
        EXPECT_EQ(s.ConverterApp, scenario.ConverterAfter);
    }
}

// Relative paths mean one thing: the source the start folder's file, a destination the
// source folder's, resolved once; the checks and the line use that one full path.
TEST(RunConverter, RelativePathsAreMadeFullOnceAndMeanTheSameEverywhere) {
    // The source resolves against the start folder C:\Start and the destination against the
    // source's folder. "..\w\a.v" from C:\w\a.v is the source itself and is refused, also with
    // forward slashes or drive-relative; the settings receive the full paths.
    const struct {
        const char* Name;
        const char* Source;
        const char* Destination;
        std::vector<std::string> Existing;
        std::string Outcome; // the last call
        const char* SourceAfter;
        const char* DestinationAfter;
    } cases[] = {
        {"the parent's spelling of the source is refused",
         "C:\\w\\a.v",
         "..\\w\\a.v",
         {"C:\\w\\a.v"},
         kSameFile,
         "C:\\w\\a.v",
         "C:\\w\\a.v"},
        {"a destination one folder up is resolved from the source's folder",
         "C:\\w\\sub\\a.v",
         "..\\a.v",
         {"C:\\w\\sub\\a.v"},
         "StartFollowed conv -a -l -y -W -o C:\\w\\a.v C:\\w\\sub\\a.v [in C:\\w]",
         "C:\\w\\sub\\a.v",
         "C:\\w\\a.v"},
        {"forward slashes",
         "C:\\w\\a.v",
         "../w/a.v",
         {"C:\\w\\a.v"},
         kSameFile,
         "C:\\w\\a.v",
         "C:\\w\\a.v"},
        {"drive-relative on the source's drive",
         "C:\\w\\a.v",
         "C:..\\w\\a.v",
         {"C:\\w\\a.v"},
         kSameFile,
         "C:\\w\\a.v",
         "C:\\w\\a.v"},
        {"a relative destination's folder exists below the source's",
         "C:\\w\\a.v",
         "sub\\a.txt",
         {"C:\\w\\a.v"},
         "StartFollowed conv -a -l -y -W -o C:\\w\\sub\\a.txt C:\\w\\a.v [in C:\\w\\sub]",
         "C:\\w\\a.v",
         "C:\\w\\sub\\a.txt"},
        {"a relative source is the start folder's, never an option",
         "-x.v",
         "x.txt",
         {"C:\\Start\\-x.v"},
         "StartFollowed conv -a -l -y -W -o C:\\Start\\x.txt C:\\Start\\-x.v [in C:\\Start]",
         "C:\\Start\\-x.v",
         "C:\\Start\\x.txt"},
        {"nor a response file",
         "@x.v",
         "..\\out\\x.txt",
         {"C:\\Start\\@x.v"},
         "StartFollowed conv -a -l -y -W -o C:\\out\\x.txt C:\\Start\\@x.v [in C:\\out]",
         "C:\\Start\\@x.v",
         "C:\\out\\x.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        s.ConverterApp = "conv";
        RecordingHost host(s);
        host.HasControls = true;
        host.ControlSource = c.Source;
        host.ControlDestination = c.Destination;
        host.ExistingFiles = c.Existing;
        host.ExistingDirectories = {"C:\\w", "C:\\w\\sub", "C:\\Start", "C:\\out"};
        // Followable off makes the start the last recorded call, so Outcome is compared with
        // Calls.back().
        host.Followable = false;
        ConverterRuns runs;
        // Twice: a second run after the first resolves the same.
        for (int round = 0; round < 2; ++round) {
            RunConverter(s, runs, host, host);
            ASSERT_FALSE(host.Calls.empty());
            // Both rounds must end with the same call and leave the same full paths in the
            // settings.
            EXPECT_EQ(host.Calls.back(), c.Outcome);
            EXPECT_EQ(s.Source, c.SourceAfter);
            EXPECT_EQ(s.Destination, c.DestinationAfter);
        }
    }
}

// Nothing the converter writes may be its source: the log, hyp and tree files count while
// their options make the converter write them.
TEST(RunConverter, ASourceThatIsOneOfItsOwnSideFilesIsRefused) {
    // Each side file is compared with the source only while its option makes the converter write
    // it; the hyp case shows that the comparison ignores case and slash direction.
    const struct {
        const char* Name;
        std::function<void(ShellSettings&)> Change;
        std::optional<std::string> Refusal; // nothing: the converter starts
    } cases[] = {
        {"log file", [](ShellSettings& s) { s.LogFile = s.Source; }, "Logdatei"},
        {"log file not written",
         [](ShellSettings& s) {
             s.LogFile = s.Source;
             s.UseLog = false;
         },
         std::nullopt},
        {"hyp file, another spelling", [](ShellSettings& s) { s.HypFile = "c:/w/A.VLA"; },
         "Hypdatei"},
        {"hyp file not written",
         [](ShellSettings& s) {
             s.HypFile = s.Source;
             s.UseHyp = false;
         },
         std::nullopt},
        {"tree file",
         [](ShellSettings& s) {
             s.TreeFile = s.Source;
             s.UseTree = true;
         },
         "Treedatei"},
        {"tree file not written", [](ShellSettings& s) { s.TreeFile = s.Source; }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        s.ConverterApp = "conv";
        s.Source = "C:\\w\\a.vla";
        s.Destination = "C:\\w\\a.txt";
        // Log and hyp are written in every case unless the case turns them off; tree is written
        // only where a case turns it on.
        s.UseLog = s.UseHyp = true;
        c.Change(s);
        RecordingHost host(s);
        host.ExistingFiles = {s.Source};
        host.ExistingDirectories = {"C:\\w"};
        host.Followable = false;
        ConverterRuns runs;
        RunConverter(s, runs, host, host);
        ASSERT_FALSE(host.Calls.empty());
        // The refusal names the side file where kSameFile names the destination.
        if (c.Refusal) {
            EXPECT_EQ(host.Calls.back(), "Prompt Warning: Quelldatei und " + *c.Refusal +
                                             " sind dieselbe Datei!\nVEK w\xC3\xBCrde die "
                                             "Quelldatei \xC3\xBC"
                                             "berschreiben.");
        } else {
            // rfind with position 0 matches only at the start, so this checks that the last call
            // is a launch of conv.
            EXPECT_EQ(host.Calls.back().rfind("StartFollowed conv", 0), 0u);
        }
    }
}

// The converter runs in the destination's directory: one the platform cannot start a
// program in is refused before anything is asked, created or started.
TEST(RunConverter, DestinationDirectoriesOnBothSidesOfTheLimit) {
    // The directory plus its separator must stay below 259 characters. "C:\" and 254 letters make
    // 257, or 258 with the separator, and pass; 255 letters make 259 and are refused.
    const struct {
        const char* What;
        std::string Directory; // the destination's, in full
        bool Refused;
    } cases[] = {
        {"258 with its separator", "C:\\" + std::string(254, 'd'), false},
        {"259 with its separator", "C:\\" + std::string(255, 'd'), true},
        {"far beyond", "C:\\" + std::string(200, 'd') + "\\" + std::string(200, 'e'), true},
        {"a drive's root", "C:\\", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ShellSettings s;
        s.ConverterApp = "conv";
        s.Source = "C:\\q.v";
        // A separator is added only when the directory lacks one, so the drive root gives
        // "C:\x.txt".
        s.Destination = c.Directory + (c.Directory.back() == '\\' ? "" : "\\") + "x.txt";
        RecordingHost host(s);
        host.ExistingFiles = {s.Source}; // the directory is missing: it would be asked for
        ConverterRuns runs;
        RunConverter(s, runs, host, host);
        // A directory that is too long is refused after the converter lookup and before the
        // question, so nothing is asked or created.
        const std::vector<std::string> refused = {
            "ReadControls", "FileExists C:\\q.v", "FileExists conv",
            "Prompt Error: Das Ziel-Verzeichnis ist zu lang f\xC3\xBCr Windows:\n" + c.Directory};
        if (c.Refused)
            EXPECT_EQ(host.Calls, refused);
        else
            EXPECT_EQ(host.Calls.at(3), QuestionFor(c.Directory));
    }
}

TEST(RunConverter, TheLongestCommandLineThePlatformStartsIsStartedAndALongerOneExplained) {
    // Command line: "conv -a -l -y -W -o C:\\x.txt " then the source.
    const size_t fixed = std::string("conv -a -l -y -W -o C:\\x.txt ").size();
    const struct {
        const char* What;
        size_t SourceLength; // in characters, the drive "C:\\" and ".v" included
        std::string Filler;  // one character of the source's name
        bool Refused;
    } cases[] = {
        {"32 766 characters: started", 32766 - fixed, "q", false},
        {"32 767 characters: refused", 32767 - fixed, "q", true},
        {"33 000 characters", 33000, "q", true},
        // 20 000 umlauts are 40 000 bytes but fit as 20 000 characters.
        {"umlauts count as one character each", 20000, "\xC3\xA4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ShellSettings s;
        s.ConverterApp = "conv";
        s.Destination = "C:\\x.txt";
        s.Source = "C:\\";
        // "C:\" and ".v" are the other five characters, so the source has SourceLength characters;
        // for 32737 the loop adds 32732 fillers.
        for (size_t i = 0; i < c.SourceLength - 5; ++i)
            s.Source += c.Filler;
        s.Source += ".v";
        RecordingHost host(s);
        host.ExistingFiles = {s.Source};
        host.ExistingDirectories = {"C:\\"};
        host.Followable = false; // the start is the last step
        ConverterRuns runs;
        RunConverter(s, runs, host, host);
        ASSERT_FALSE(host.Calls.empty());
        if (c.Refused) {
            // The refusal reuses the WinExec error-31 wording, then states the limit in German.
            EXPECT_EQ(host.Calls.back(), "Prompt Warning: WinExec() returned error #31!\n"
                                         "Die Befehlszeile ist l\xC3\xA4nger als 32 766 Zeichen.");
        } else {
            EXPECT_EQ(host.Calls.back().rfind("StartFollowed conv -a", 0), 0u);
        }
    }
}

} // namespace
} // namespace durud
