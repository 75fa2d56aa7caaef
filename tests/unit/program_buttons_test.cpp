// What the program buttons say and decide: the Exec button of a file line without an
// application opens its file with the program Windows has for the type, unless the type is
// one Windows would run; every tooltip says what a click does in the present state.
#include "actions/default_opening.h"
#include "actions/file_actions.h"
#include "actions/program_buttons.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

using test::RecordingHost;

// The last suffix of the file decides. The system's answer wins first, then the tested program
// suffixes .exe, .BAT, .cmd, .com, .js and .vbs give Runnable. Otherwise a nonempty registered
// name gives Registered, and no name or an empty one gives NoneRegistered.
TEST(DefaultOpening, RegisteredProgramsOpenRunnableTypesAndUnknownOnesAsk) {
    using D = DefaultOpening;
    const struct {
        const char* file;
        bool systemSaysRunnable;
        std::optional<std::string> registered;
        D expected;
    } cases[] = {
        {"C:\\Out\\Buch.html", false, "Firefox", D::Registered},
        {"C:\\Out\\Buch.html", false, std::nullopt, D::NoneRegistered},
        {"C:\\Out\\Buch.html", false, "", D::NoneRegistered},
        {"C:\\Out\\Buch.html", true, "Firefox", D::Runnable}, // the system's word counts
        {"C:\\Out\\setup.exe", false, "setup", D::Runnable},  // a program runs itself
        {"C:\\Out\\make.BAT", false, "cmd", D::Runnable},     // whatever the letter case
        {"C:\\Out\\x.cmd", false, std::nullopt, D::Runnable},
        {"C:\\Out\\x.com", false, std::nullopt, D::Runnable},
        {"C:\\Out\\x.js", false, "Windows Script Host", D::Runnable},
        {"C:\\Out\\x.vbs", false, "Windows Script Host", D::Runnable},
        {"C:\\Out\\brief.txt.exe", false, "brief", D::Runnable}, // the last suffix decides
        {"C:\\Out\\exe.txt", false, "Editor", D::Registered},
        {"C:\\Ordner.exe\\Buch", false, std::nullopt, D::NoneRegistered}, // no suffix at all
        {"C:\\Out\\Buch.c", false, "Editor", D::Registered},              // ".c" is no ".com"
    };
    // SCOPED_TRACE names the file in any failure, because several rows share the same file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(DecideDefaultOpening(c.file, c.systemSaysRunnable, c.registered), c.expected);
    }
}

// The tooltip of each button in the states a click can meet.
TEST(ProgramTooltips, EachStateSaysWhatAClickAndACtrlClickDo) {
    using B = ProgramButton;
    // A state holds the button's program, whether its line has a file, and, for an Exec button
    // without application, the default opening and the registered program's name.
    const struct {
        const char* name;
        B button;
        ProgramButtonState state;
        std::string expected;
    } cases[] = {
        {"converter set, source given",
         B::ExecSource,
         {"C:\\VEK\\vek.exe", true, {}, {}},
         "Startet VEK: C:\\VEK\\vek.exe\nStrg+Klick wählt ein anderes VEK-Programm."},
        {"converter set, no source",
         B::ExecSource,
         {"C:\\VEK\\vek.exe", false, {}, {}},
         "Startet VEK: C:\\VEK\\vek.exe\n"
         "Zuerst eine Quelldatei wählen: Schaltfläche „…“ in der Zeile „Quelle“.\n"
         "Strg+Klick wählt ein anderes VEK-Programm."},
        {"no converter, source given: the click asks",
         B::ExecSource,
         {"", true, {}, {}},
         "Noch kein VEK-Programm gewählt: der erste Klick fragt danach.\n"
         "Strg+Klick wählt ein anderes VEK-Programm."},
        {"no converter, no source: the click only says the source is missing",
         B::ExecSource,
         {"", false, {}, {}},
         "Noch kein VEK-Programm gewählt: Strg+Klick fragt danach.\n"
         "Zuerst eine Quelldatei wählen: Schaltfläche „…“ in der Zeile „Quelle“."},
        {"editor set",
         B::EditDestination,
         {"C:\\Ed\\ed.exe", true, {}, {}},
         "Öffnet die Datei dieser Zeile mit C:\\Ed\\ed.exe\nStrg+Klick wählt ein anderes "
         "Programm."},
        {"editor set, no file",
         B::EditParameter,
         {"C:\\Ed\\ed.exe", false, {}, {}},
         "Öffnet die Datei dieser Zeile mit C:\\Ed\\ed.exe\nNoch keine Datei in dieser Zeile.\n"
         "Strg+Klick wählt ein anderes Programm."},
        {"editor unset",
         B::EditSource,
         {"", true, {}, {}},
         "Noch kein Programm gewählt: der erste Klick fragt danach."},
        {"editor unset, no file",
         B::EditResult,
         {"", false, {}, {}},
         "Noch kein Programm gewählt: Strg+Klick fragt danach."},
        {"application unset, type registered",
         B::ExecDestination,
         {"", true, DefaultOpening::Registered, "Firefox"},
         "Öffnet die Datei mit Firefox, dem Programm, das Windows für diesen Dateityp vorsieht.\n"
         "Strg+Klick wählt ein eigenes Programm."},
        {"application unset, nothing registered",
         B::ExecResult,
         {"", true, DefaultOpening::NoneRegistered, {}},
         "Windows hat für diesen Dateityp kein Programm: der erste Klick fragt nach einem."},
        {"application unset, runnable type",
         B::ExecParameter,
         {"", true, DefaultOpening::Runnable, {}},
         "Dateien dieses Typs würde Windows ausführen statt öffnen: der erste Klick fragt nach "
         "einem Programm."},
        {"application set: it opens, whatever is registered",
         B::ExecDestination,
         {"C:\\B\\b.exe", true, {}, {}},
         "Öffnet die Datei dieser Zeile mit C:\\B\\b.exe\nStrg+Klick wählt ein anderes Programm."},
    };
    // Lines join in a fixed order: what a click does, a hint when the line has no file, then the
    // Ctrl+click line. Without a program the first click asks only when there is a file; otherwise
    // Ctrl+click asks. An Edit button without a program has no Ctrl+click line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string tip = ProgramTooltip(c.button, c.state);
        EXPECT_EQ(tip, c.expected);
        // Each expected tooltip is nonempty, so back() is valid; a trailing line break would leave
        // an empty line before the caller's own line.
        EXPECT_NE(tip.back(), '\n') << "a caller appends its own line after a line end";
    }
}

// Opening is only filled for an Exec button whose line has a file and no application. Here the
// destination ".html" is Registered with Firefox. The result ".exe" is Runnable even though "Buch"
// is registered for it. The parameter line has no file.
TEST(ProgramTooltips, TheStateLooksUpTheFileTypeOnlyForAnExecWithoutApplication) {
    ShellSettings s;
    s.Format = FormatId::Html;
    SelectFormatProfile(s);
    s.Destination = "C:\\Out\\Buch.html";
    s.FinalFile = "C:\\Out\\Buch.exe";
    // Only the editor is set, so the Exec buttons still count as having no application.
    s.CurrentProfile()->Dest.Edi = "C:\\Ed\\ed.exe";
    RecordingHost host(s);
    host.RegisteredPrograms = {{".html", "Firefox"}, {".exe", "Buch"}};

    const ProgramButtonState dest = StateOfProgramButton(s, ProgramButton::ExecDestination, host);
    EXPECT_EQ(dest.Opening, DefaultOpening::Registered);
    EXPECT_EQ(dest.RegisteredProgram, "Firefox");
    EXPECT_EQ(StateOfProgramButton(s, ProgramButton::ExecResult, host).Opening,
              DefaultOpening::Runnable);
    EXPECT_EQ(StateOfProgramButton(s, ProgramButton::ExecParameter, host).Opening, std::nullopt)
        << "no parameter file: nothing to open";
    EXPECT_EQ(StateOfProgramButton(s, ProgramButton::EditDestination, host).Opening, std::nullopt);
    // Once an application is set, Opening stays empty whatever the registry holds.
    s.CurrentProfile()->Dest.App = "C:\\B\\b.exe";
    EXPECT_EQ(StateOfProgramButton(s, ProgramButton::ExecDestination, host).Opening, std::nullopt);
}

// An Exec click without application: the registered program opens the file in its folder;
// a runnable or unknown type, or Ctrl, chooses instead.
TEST(FileActions, ExecWithoutApplicationOpensWithTheRegisteredProgramOrAsks) {
    const std::string file = "C:\\Out\\Buch.html";
    // With no application yet, the chooser starts in the programs folder the host reports.
    const std::string chooser =
        "ChooseProgram Applikation für Zieldatei wählen... start=C:\\Programme\\";
    // Each row lists the whole call sequence. When the action chooses, FileExists is never called.
    // ChooserConfirms stays false, so the chooser is cancelled and nothing follows it.
    const struct {
        const char* name;
        const char* registeredSuffix; // nullptr: nothing registered
        bool systemRunnable;
        bool exists;
        bool ctrl;
        std::optional<StartFailure> fails;
        std::vector<std::string> calls;
    } cases[] = {
        {"registered: opened in its folder",
         ".html",
         false,
         true,
         false,
         std::nullopt,
         {"ReadControls", "FileExists " + file,
          "OpenWithRegisteredProgram " + file + " [in C:\\Out]"}},
        {"registered but missing: said so, with the file",
         ".html",
         false,
         false,
         false,
         std::nullopt,
         {"ReadControls", "FileExists " + file,
          "Prompt Warning: Die Zieldatei existiert nicht.\n" + file}},
        {"registered, Ctrl: chooses",
         ".html",
         false,
         true,
         true,
         std::nullopt,
         {"ReadControls", chooser}},
        {"nothing registered: chooses",
         nullptr,
         false,
         true,
         false,
         std::nullopt,
         {"ReadControls", chooser}},
        {"the system runs this type: chooses",
         ".html",
         true,
         true,
         false,
         std::nullopt,
         {"ReadControls", chooser}},
        {"Windows cannot open it: why, the file, and the button that chooses",
         ".html",
         false,
         true,
         false,
         StartFailure{StartFailureReason::ProgramNotFound, 2},
         {"ReadControls", "FileExists " + file,
          "OpenWithRegisteredProgram " + file + " [in C:\\Out]",
          "Prompt Warning: Windows konnte die Datei nicht öffnen: Die Programmdatei wurde nicht "
          "gefunden.\n\nDatei: " +
              file + "\nStrg+Klick auf „wählen…“ in der Zeile „Ziel“ wählt ein Programm dafür."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellSettings s;
        s.Format = FormatId::Html;
        SelectFormatProfile(s);
        s.Destination = file;
        RecordingHost host(s);
        // A null suffix leaves RegisteredPrograms empty, so RegisteredProgramFor answers nullopt.
        if (c.registeredSuffix)
            host.RegisteredPrograms[c.registeredSuffix] = "Firefox";
        if (c.systemRunnable)
            host.SystemRunnableSuffixes = {".html"};
        if (c.exists)
            host.ExistingFiles = {file};
        host.Ctrl = c.ctrl;
        host.StartFails = c.fails;

        // The same host serves as both the UserInteraction and the Platform, so all calls land in
        // one ordered list.
        RunFileAction(FileAction::ExecDestination, s, host, host);

        EXPECT_EQ(host.Calls, c.calls);
    }
}

} // namespace
} // namespace durud
