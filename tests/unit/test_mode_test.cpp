// Testmodus: before the converter starts, the user sees the very line that will start and
// the folder it starts in; Ja starts exactly that line there, Nein starts nothing.
#include "actions/converter_run.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

using test::RecordingHost;

// Builds one fixed set of settings and marks the source, the converter and the destination folder
// as existing on the recording host. It optionally queues one prompt answer, then runs the
// converter once in the constructor, so every check reads a finished record of calls.
struct ConverterClick {
    ShellSettings settings;
    RecordingHost host{settings};
    ConverterRuns runs;

    explicit ConverterClick(bool testMode, std::optional<PromptAnswer> answer) {
        settings.ConverterApp = "C:\\VEK 2\\vek.exe";
        settings.Source = "C:\\Texte\\Buch.v";
        settings.Destination = "C:\\Aus gabe\\Buch.html";
        settings.Format = FormatId::Html;
        settings.UseTest = testMode;
        settings.Symbol[0] = "DRUCK";
        settings.UseSymbol[0] = true;
        host.ExistingFiles = {settings.Source, settings.ConverterApp};
        host.ExistingDirectories = {"C:\\Aus gabe"};
        // With no answer nothing is queued; the Testmodus-off case relies on this because it is
        // never asked.
        if (answer)
            host.Answers = {*answer};
        RunConverter(settings, runs, host, host);
    }
    std::vector<std::string> Starts() const {
        std::vector<std::string> starts;
        for (const std::string& call : host.Calls) {
            // "StartFollowed " is 14 characters long, so substr(14) keeps only the started line
            // with its folder suffix: "StartFollowed X [in C:\\Aus gabe]" gives "X [in C:\\Aus
            // gabe]".
            if (call.starts_with("StartFollowed "))
                starts.push_back(call.substr(14));
        }
        return starts;
    }
};

TEST(TestMode, AsksWithTheLineThatStartsAndStartsOnlyOnYes) {
    // The converter and destination paths contain spaces and appear quoted, while the source has
    // none and stays bare. The symbol enabled in slot 0 appears as "-D DRUCK" before "-o".
    const std::string line = "\"C:\\VEK 2\\vek.exe\" -h -l -y -W -D DRUCK -o "
                             "\"C:\\Aus gabe\\Buch.html\" C:\\Texte\\Buch.v";
    const std::string question = "Prompt AskYesNo: VEK wird so gestartet:\n" + line +
                                 "\nim Ordner C:\\Aus gabe\n\nJetzt starten?";
    const struct {
        const char* name;
        bool testMode;
        std::optional<PromptAnswer> answer;
        bool asked;
        std::vector<std::string> starts;
    } cases[] = {
        {"Testmodus off: no question, the run starts",
         false,
         std::nullopt,
         false,
         {line + " [in C:\\Aus gabe]"}},
        {"Ja: the same line starts in the same folder",
         true,
         PromptAnswer::Yes,
         true,
         {line + " [in C:\\Aus gabe]"}},
        {"Nein: nothing starts", true, PromptAnswer::No, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConverterClick run(c.testMode, c.answer);
        // "Asked" means this exact prompt record is among the host's calls, so a prompt worded any
        // other way counts as not asked.
        const bool asked = std::find(run.host.Calls.begin(), run.host.Calls.end(), question) !=
                           run.host.Calls.end();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(run.Starts(), c.starts);
        // The run counts as running exactly when something started, so answering Nein leaves it
        // idle.
        EXPECT_EQ(run.runs.IsRunning(), !c.starts.empty());
    }
}

TEST(TestMode, TheQuestionShowsTheComposedLine) {
    ShellSettings s;
    s.Source = "C:\\a.v";
    s.Destination = "C:\\b.txt";
    // The composed line goes straight into TestModeQuestion, which must embed it verbatim between
    // the heading and the folder. No path has a space and no symbol is enabled, so nothing is
    // quoted and no -D appears.
    const std::string line = ComposeConverterCommand(s, {"vek", true}).Line;
    EXPECT_EQ(TestModeQuestion(line, "C:\\"),
              "VEK wird so gestartet:\nvek -a -l -y -W -o C:\\b.txt C:\\a.v\nim Ordner C:\\\n\n"
              "Jetzt starten?");
}

} // namespace
} // namespace durud
