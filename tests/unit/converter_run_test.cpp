#include "actions/converter_run.h"

#include "actions/exec_error.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace durud {
namespace {

// HTML Help, every option at its non-default value,
// two usable symbol rows among a checked empty one and an unchecked one.
ShellSettings EveryOptionChanged() {
    ShellSettings s;
    s.ConverterApp = "C:\\Tools\\conv.exe";
    s.Format = 3;
    s.UseLog = false;
    s.UseHyp = false;
    s.UseTree = true;
    s.UseVerbose = true;
    s.UseHold = true;
    s.UseWarnings = false;
    s.UseSymbol = {true, true, false, true, false, false};
    s.Symbol = {"intern", "", "web", "de", "", ""};
    s.Destination = "C:\\Out Dir\\handbuch.html";
    s.Source = "C:\\Texte\\handbuch.v";
    return s;
}

std::string CommandLine(const ShellSettings& s) {
    return ComposeCommandHead(s) + ComposeCommandTail(s);
}

TEST(ConverterCommandLine, ComposesAFullAndAPlainCommandLineExactly) {
    ShellSettings s = EveryOptionChanged();
    EXPECT_EQ(CommandLine(s), "C:\\Tools\\conv.exe -hh -l -y --tree --verbose --hold -W -D intern "
                              "-D de -o \"C:\\Out Dir\\handbuch.html\" C:\\Texte\\handbuch.v");

    s.Format = 0;
    s.UseLog = s.UseHyp = s.UseWarnings = true;
    s.UseTree = s.UseVerbose = s.UseHold = false;
    s.UseSymbol = {};
    EXPECT_EQ(CommandLine(s),
              "C:\\Tools\\conv.exe -a -o \"C:\\Out Dir\\handbuch.html\" C:\\Texte\\handbuch.v");
}

TEST(ConverterCommandLine, HeadVariants) {
    const struct {
        const char* Name;
        std::function<void(ShellSettings&)> Change;
        const char* Head;
    } cases[] = {
        {"out-of-range format adds no switch", [](ShellSettings& s) { s.Format = 19; },
         "C:\\Program Files\\conv.exe -l -y -W "},
        {"negative format adds no switch", [](ShellSettings& s) { s.Format = -1; },
         "C:\\Program Files\\conv.exe -l -y -W "},
        {"nroff switch is a digit, with every option at its default",
         [](ShellSettings& s) {
             s.Format = 16;
             s.UseLog = s.UseHyp = s.UseWarnings = true;
         },
         "C:\\Program Files\\conv.exe -1 "},
        {"pascal", [](ShellSettings& s) { s.Format = 18; },
         "C:\\Program Files\\conv.exe -P -l -y -W "},
        {"c", [](ShellSettings& s) { s.Format = 17; }, "C:\\Program Files\\conv.exe --c -l -y -W "},
        {"symbols keep their blanks and are never quoted; order is row order",
         [](ShellSettings& s) {
             s.Format = 12;
             s.UseLog = s.UseHyp = s.UseWarnings = true;
             s.UseSymbol = {false, false, false, false, true, true};
             s.Symbol = {"eins", "", "", "", "zwei drei", "\"vier\""};
         },
         "C:\\Program Files\\conv.exe --aqv -D zwei drei -D \"vier\" "},
        {"no converter leaves only the blank",
         [](ShellSettings& s) {
             s.ConverterApp.clear();
             s.UseLog = s.UseHyp = s.UseWarnings = true;
         },
         " -a "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        s.ConverterApp = "C:\\Program Files\\conv.exe";
        c.Change(s);
        EXPECT_EQ(ComposeCommandHead(s), c.Head);
    }
}

TEST(ConverterCommandLine, TailQuotesOnlyPathsWithABlank) {
    const struct {
        const char* Destination;
        const char* Source;
        const char* Tail;
    } cases[] = {
        {"ziel.txt", "ziel.txt", "-o ziel.txt ziel.txt"},
        {"C:\\A B\\z.txt", "C:\\A B\\q.v", "-o \"C:\\A B\\z.txt\" \"C:\\A B\\q.v\""},
        {"C:\\\"x\"\\z.txt", "C:\\\"x y\"\\q.v", "-o C:\\\"x\"\\z.txt \"C:\\\"x y\"\\q.v\""},
        {"C:\\Tab\there.txt", "Straße.v", "-o C:\\Tab\there.txt Straße.v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tail);
        ShellSettings s;
        s.Destination = c.Destination;
        s.Source = c.Source;
        EXPECT_EQ(ComposeCommandTail(s), c.Tail);
    }
}

TEST(ConverterCommandLine, LongPathsAreNotCut) {
    ShellSettings s;
    s.ConverterApp = "conv";
    s.UseLog = s.UseHyp = s.UseWarnings = true;
    s.Destination = "C:\\" + std::string(32000, 'z') + " x.txt";
    s.Source = "C:\\" + std::string(32000, 'q') + ".v";
    EXPECT_EQ(CommandLine(s), "conv -a -o \"" + s.Destination + "\" " + s.Source);
}

using test::RecordingHost;

const char kQuestion[] = "Prompt ConfirmOkCancel: Das Ziel-Verzeichnis existiert nicht.\n"
                         "Damit VEK keinen Fehler liefert, muß es\nangelegt werden.\n"
                         "Soll es jetzt angelegt werden?";
const char kLaunch[] = "StartFollowed C:\\Tools\\conv.exe -a -l -y -W -o C:\\Ziel\\x.txt "
                       "C:\\Quelle\\x.v";

struct RunScenario {
    const char* Name;
    std::function<void(RecordingHost&, ShellSettings&)> Setup;
    std::vector<std::string> Calls;
    std::string ConverterAfter;
};

TEST(RunConverter, FollowsTheDecisionSteps) {
    const RunScenario scenarios[] = {
        {"ctrl held: only the chooser, starting at the current converter",
         [](RecordingHost& h, ShellSettings&) {
             h.Ctrl = true;
             h.ChooserConfirms = true;
             h.ChooserPick = "D:\\Neu\\vek.exe";
         },
         {"ReadControls", "ChooseProgram VEK-Binary wählen... start=C:\\Tools\\conv.exe",
          "WriteControls app=D:\\Neu\\vek.exe", "UpdateProgramCaptions"},
         "D:\\Neu\\vek.exe"},
        {"ctrl held, chooser cancelled: nothing changes, nothing starts",
         [](RecordingHost& h, ShellSettings&) { h.Ctrl = true; },
         {"ReadControls", "ChooseProgram VEK-Binary wählen... start=C:\\Tools\\conv.exe"},
         "C:\\Tools\\conv.exe"},
        {"no converter configured: the chooser opens without ctrl",
         [](RecordingHost& h, ShellSettings& s) {
             s.ConverterApp.clear();
             h.ChooserConfirms = true;
             h.ChooserPick = "C:\\VEK\\vek.exe";
         },
         {"ReadControls", "ChooseProgram VEK-Binary wählen... start=",
          "WriteControls app=C:\\VEK\\vek.exe", "UpdateProgramCaptions"},
         "C:\\VEK\\vek.exe"},
        {"no converter and no source: the missing source is reported",
         [](RecordingHost& h, ShellSettings& s) {
             s.ConverterApp.clear();
             h.ControlSource.clear();
         },
         {"ReadControls", "Prompt Warning: Keine Quelldatei angegeben!"},
         ""},
        {"no destination",
         [](RecordingHost& h, ShellSettings&) { h.ControlDestination.clear(); },
         {"ReadControls", "Prompt Warning: Keine Zieldatei angegeben!"},
         "C:\\Tools\\conv.exe"},
        {"source missing",
         [](RecordingHost& h, ShellSettings&) { h.ExistingFiles.clear(); },
         {"ReadControls", "FileExists C:\\Quelle\\x.v",
          "Prompt Warning: Die Quelldatei existiert nicht!"},
         "C:\\Tools\\conv.exe"},
        {"destination is the source in another spelling: refused, nothing is started",
         [](RecordingHost& h, ShellSettings&) { h.ControlDestination = "c:/quelle/X.V"; },
         {"ReadControls", "FileExists C:\\Quelle\\x.v",
          "Prompt Warning: Quelldatei und Zieldatei sind dieselbe Datei!\n"
          "VEK würde die Quelldatei überschreiben."},
         "C:\\Tools\\conv.exe"},
        {"directory missing, user cancels: silent stop",
         [](RecordingHost& h, ShellSettings&) {
             h.EnterResults = {-1};
             h.Answers = {PromptAnswer::Cancel};
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v", "EnterDirectory C:\\Ziel\\x.txt",
          kQuestion},
         "C:\\Tools\\conv.exe"},
        {"directory missing, creating it fails",
         [](RecordingHost& h, ShellSettings&) {
             h.EnterResults = {-1};
             h.MakeResult = -1;
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v", "EnterDirectory C:\\Ziel\\x.txt", kQuestion,
          "MakeDirectory C:\\Ziel\\x.txt",
          "Prompt Error: Verzeichnis konnte nicht angelegt werden!"},
         "C:\\Tools\\conv.exe"},
        {"directory created but still not enterable: removed again",
         [](RecordingHost& h, ShellSettings&) {
             h.EnterResults = {-1, -1};
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v", "EnterDirectory C:\\Ziel\\x.txt", kQuestion,
          "MakeDirectory C:\\Ziel\\x.txt", "EnterDirectory C:\\Ziel\\x.txt",
          "RemoveEmptyDirectory C:\\Ziel", "Prompt Error: Verzeichnis nicht vorhanden!?"},
         "C:\\Tools\\conv.exe"},
        {"directory created, then the converter starts",
         [](RecordingHost& h, ShellSettings&) {
             h.EnterResults = {-1, 0};
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v", "EnterDirectory C:\\Ziel\\x.txt", kQuestion,
          "MakeDirectory C:\\Ziel\\x.txt", "EnterDirectory C:\\Ziel\\x.txt", kLaunch,
          "ShowRunState VEK-Shell für Win32 – VEK läuft: x.v (running)"},
         "C:\\Tools\\conv.exe"},
        {"directory created, the start fails: removed again, then the failure reported",
         [](RecordingHost& h, ShellSettings&) {
             h.EnterResults = {-1, 0};
             h.StartResult = 2;
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v", "EnterDirectory C:\\Ziel\\x.txt", kQuestion,
          "MakeDirectory C:\\Ziel\\x.txt", "EnterDirectory C:\\Ziel\\x.txt", kLaunch,
          "RemoveEmptyDirectory C:\\Ziel",
          "Prompt Warning: WinExec() returned error #2!\nThe specified .EXE file was not found."
          "\n\nProgramm: C:\\Tools\\conv.exe\n"
          "Strg+Klick auf die Schaltfläche wählt ein anderes."},
         "C:\\Tools\\conv.exe"},
        {"destination is the source by another name: refused, nothing is started",
         [](RecordingHost& h, ShellSettings&) {
             h.ControlDestination = "C:\\QUELLE~1\\x.v";
             h.Identities["C:\\Quelle\\x.v"] = h.Identities["C:\\QUELLE~1\\x.v"] = {3, 9};
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v",
          "Prompt Warning: Quelldatei und Zieldatei sind dieselbe Datei!\n"
          "VEK w\xC3\xBCrde die Quelldatei \xC3\xBC"
          "berschreiben."},
         "C:\\Tools\\conv.exe"},
        {"a relative destination's directory is measured in full: too long, nothing done",
         [](RecordingHost& h, ShellSettings&) {
             h.ControlDestination = "Ziel\\x.txt";
             h.FullPaths["Ziel"] = "C:\\" + std::string(255, 'z');
         },
         {"ReadControls", "FileExists C:\\Quelle\\x.v",
          "Prompt Error: Das Ziel-Verzeichnis ist zu lang f\xC3\xBCr Windows:\nC:\\" +
              std::string(255, 'z')},
         "C:\\Tools\\conv.exe"},
        {"directory present: entered twice, a failed start reported with its text",
         [](RecordingHost& h, ShellSettings&) { h.StartResult = 2; },
         {"ReadControls", "FileExists C:\\Quelle\\x.v", "EnterDirectory C:\\Ziel\\x.txt",
          "EnterDirectory C:\\Ziel\\x.txt", kLaunch,
          "Prompt Warning: WinExec() returned error #2!\nThe specified .EXE file was not found."
          "\n\nProgramm: C:\\Tools\\conv.exe\n"
          "Strg+Klick auf die Schaltfläche wählt ein anderes."},
         "C:\\Tools\\conv.exe"},
    };
    for (const RunScenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.Name);
        ShellSettings s;
        s.ConverterApp = "C:\\Tools\\conv.exe";
        RecordingHost host(s);
        host.HasControls = true;
        host.ControlSource = "C:\\Quelle\\x.v";
        host.ControlDestination = "C:\\Ziel\\x.txt";
        host.ExistingFiles = {"C:\\Quelle\\x.v"};
        host.Shown = [&s] { return " app=" + s.ConverterApp; };
        scenario.Setup(host, s);
        ConverterRuns runs;
        RunConverter(s, runs, host, host);
        EXPECT_EQ(host.Calls, scenario.Calls);
        EXPECT_EQ(s.ConverterApp, scenario.ConverterAfter);
    }
}

// The converter runs in the destination's directory: one the platform cannot start a
// program in is refused before anything is asked, created or started.
TEST(RunConverter, DestinationDirectoriesOnBothSidesOfTheLimit) {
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
        s.Destination = c.Directory + (c.Directory.back() == '\\' ? "" : "\\") + "x.txt";
        RecordingHost host(s);
        host.ExistingFiles = {s.Source};
        host.EnterResults = {-1}; // missing: it would be asked for
        ConverterRuns runs;
        RunConverter(s, runs, host, host);
        const std::vector<std::string> refused = {
            "ReadControls", "FileExists C:\\q.v",
            "Prompt Error: Das Ziel-Verzeichnis ist zu lang f\xC3\xBCr Windows:\n" + c.Directory};
        if (c.Refused)
            EXPECT_EQ(host.Calls, refused);
        else
            EXPECT_EQ(host.Calls.at(2), "EnterDirectory " + s.Destination);
    }
}

TEST(RunConverter, ACommandLineTooLongForThePlatformIsExplainedAndNothingElseHappens) {
    // Command line: "conv -a -l -y -W -o C:\\x.txt " then the source.
    const size_t fixed = std::string("conv -a -l -y -W -o C:\\x.txt ").size();
    const struct {
        const char* What;
        size_t SourceLength; // in characters, the drive "C:\\" and ".v" included
        std::string Filler;  // one character of the source's name
        bool Refused;
    } cases[] = {
        {"one below the limit: started", 32766 - fixed, "q", false},
        {"at the limit, terminating zero included: refused", 32767 - fixed, "q", true},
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
        for (size_t i = 0; i < c.SourceLength - 5; ++i)
            s.Source += c.Filler;
        s.Source += ".v";
        RecordingHost host(s);
        host.ExistingFiles = {s.Source};
        host.Followable = false; // the start is the last step
        ConverterRuns runs;
        RunConverter(s, runs, host, host);
        if (c.Refused) {
            EXPECT_EQ(host.Calls.size(), 3u);
            EXPECT_EQ(host.Calls.back(), "Prompt Warning: WinExec() returned error #31!\n"
                                         "Die Befehlszeile ist l\xC3\xA4nger als 32 767 Zeichen.");
        } else {
            ASSERT_FALSE(host.Calls.empty());
            EXPECT_EQ(host.Calls.back().rfind("StartFollowed conv -a", 0), 0u);
        }
    }
}

} // namespace
} // namespace durud
