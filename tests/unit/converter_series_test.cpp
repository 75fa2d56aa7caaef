// Several sources converted one after another: the summary at the end, and the series'
// decisions (order, one run at a time, what is skipped, a stop) on a recording host.
#include "actions/converter_series.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace durud {
namespace {

using test::RecordingHost;
using R = SeriesResult;

// Checks how a series of conversions is summed up and how it is driven. SummarizeSeries and
// SeriesQuestion are tested as plain text builders over tables of outcomes. SeriesFixture drives
// OfferSeries and FinishSeriesRun against a RecordingHost that logs every call as a string. The
// fixture ends each run in the order the runs started: it reads the source and destination back
// from the recorded start line, marks the destination as written, and can stop one chosen run,
// until the series is no longer active. Outcome builds a result under C:\w whose log path is set
// only for FailedWithLog.
SeriesOutcome Outcome(const char* name, R result, const char* detail = "") {
    const std::string path = std::string("C:\\w\\") + name;
    return {path, result, detail, result == R::FailedWithLog ? path + ".log" : ""};
}

TEST(SummarizeSeries, SaysHowManyWereConvertedAndNamesEveryOtherFile) {
    const SeriesOutcome ok = Outcome("a.v", R::Converted);
    // Total is the number of items offered, so it can exceed the outcomes. The last row has 3
    // outcomes of 5 because the two files after the stop were never taken.
    const struct {
        const char* Name;
        std::vector<SeriesOutcome> Outcomes;
        size_t Total;
        const char* Text;
        PromptKind Kind;
        const char* Log;
    } cases[] = {
        {"all good",
         {ok, ok, ok, ok, ok},
         5,
         "5 Dateien umgewandelt.",
         PromptKind::Information,
         ""},
        {"failures with a log to offer",
         {ok, ok, Outcome("c.v", R::FailedWithLog, "2"), Outcome("d.v", R::NoDestination), ok},
         5,
         "3 von 5 Dateien umgewandelt.\nFehlercode 2: c.v\nKeine Zieldatei geschrieben: d.v"
         "\n\nLogfile von c.v anzeigen?",
         PromptKind::WarningYesNo,
         "C:\\w\\c.v.log"},
        {"the log of the first failure that has one",
         {Outcome("b.v", R::Failed, "1"), Outcome("c.v", R::FailedWithLog, "-1"),
          Outcome("d.v", R::FailedWithLog, "3")},
         3,
         "0 von 3 Dateien umgewandelt.\nFehlercode 1: b.v\nFehlercode -1: c.v\nFehlercode 3: d.v"
         "\n\nLogfile von c.v anzeigen?",
         PromptKind::WarningYesNo,
         "C:\\w\\c.v.log"},
        {"a failure without a log",
         {ok, Outcome("b.v", R::Failed, "2")},
         2,
         "1 von 2 Dateien umgewandelt.\nFehlercode 2: b.v",
         PromptKind::Warning,
         ""},
        {"refusals and a start that failed",
         {Outcome("a.v", R::Refused, "Die Quelldatei existiert nicht!"), ok,
          Outcome("c.v", R::NotStarted)},
         3,
         "1 von 3 Dateien umgewandelt.\nÜbersprungen: a.v (Die Quelldatei existiert nicht!)"
         "\nNicht gestartet: c.v",
         PromptKind::Warning,
         ""},
        {"a skipped folder",
         {ok, Outcome("Kapitel", R::Folder), ok},
         3,
         "2 von 3 Dateien umgewandelt.\nOrdner übersprungen: Kapitel",
         PromptKind::Warning,
         ""},
        // The files after a stop were never taken: only the stopped one is named.
        {"stopped at the third of five",
         {ok, ok, Outcome("c.v", R::Stopped)},
         5,
         "2 von 5 Dateien umgewandelt.\nAbgebrochen: c.v",
         PromptKind::Warning,
         ""},
    };
    for (const auto& c : cases) {
        // Tags each failed expectation with the row's name, so the report shows which case broke.
        SCOPED_TRACE(c.Name);
        const SeriesReport report = SummarizeSeries(c.Outcomes, c.Total);
        EXPECT_EQ(report.Text, c.Text);
        EXPECT_EQ(report.Kind, c.Kind);
        // LogFile stays empty unless some outcome is FailedWithLog. In the third row the Failed
        // b.v is passed over, and c.v, the first with a log, is offered instead of d.v.
        EXPECT_EQ(report.LogFile, c.Log);
    }
}

// The question takes the count and the format label exactly as given and puts them into one
// sentence.
TEST(SeriesQuestion, NamesTheCountAndTheFormat) {
    EXPECT_EQ(SeriesQuestion(5, "HTML"), "5 Dateien nacheinander umwandeln (Format HTML)?");
}

// A shell converting to HTML with "C:\conv.exe"; the files in C:\w exist unless listed as
// missing, and the folder C:\w\Kapitel is a folder.
struct SeriesFixture {
    ShellSettings s;
    // The host is built from s, so s must be declared before it: members are initialised in
    // declaration order.
    RecordingHost host{s};
    // runs and series are always passed together to OfferSeries and FinishSeriesRun. The series is
    // active only while it waits on one of these runs.
    ConverterRuns runs;
    ConverterSeries series;
    std::vector<std::string> started; // the source of each start, in order

    SeriesFixture() {
        s.ConverterApp = "C:\\conv.exe";
        s.Format = FormatId::Html;
        s.UseLog = s.UseHyp = s.UseWarnings = true; // no switches to turn them off
        s.Source = "C:\\w\\a.v";
        // Only the folder exists by default; each test adds the files it offers.
        host.ExistingDirectories = {"C:\\w"};
    }
    // Offers the items; each file ends with its exit code, writing its destination unless
    // listed in `unwritten`. Runs end one at a time, in the order they started.
    void Convert(const std::vector<SeriesItem>& items, const std::map<std::string, int>& exits,
                 const std::vector<std::string>& unwritten = {}, int stopAt = 0) {
        // The opening question takes the first queued answer. After a No the series never becomes
        // active, so the loop below does not run and nothing is started.
        OfferSeries(items, "HTML", s, series, runs, host, host);
        // The guard caps the loop at 100 runs, so a series that never ends fails the test instead
        // of hanging it.
        for (int guard = 0; series.IsActive() && guard < 100; ++guard) {
            // A failing ASSERT here returns from Convert at once, so later runs are not faked.
            ASSERT_TRUE(runs.IsRunning()) << "a series waits only on a run";
            const int id = host.NextRunId;
            const std::string line = LastStart();
            // The source is the last blank-separated word. From "StartFollowed C:\conv.exe -h -o
            // C:\w\a.html C:\w\a.v" this gives C:\w\a.v, so the paths used here must contain no
            // blanks.
            const std::string source = line.substr(line.rfind(' ') + 1);
            started.push_back(source);
            // The bare name, such as a.v, is the key into exits and unwritten.
            const std::string name = source.substr(source.rfind('\\') + 1);
            // The destination starts 4 characters after " -o " and runs to the next blank, here
            // C:\w\a.html.
            const size_t output = line.find(" -o ") + 4;
            const std::string destination = line.substr(output, line.find(' ', output) - output);
            // Recording a state for the destination is how the series sees that the file was
            // written. Files listed as unwritten get no state and end up as NoDestination.
            if (std::find(unwritten.begin(), unwritten.end(), name) == unwritten.end())
                host.States[destination] = FileState{7, 7};
            // stopAt counts runs from 1 and is compared after the push, so stopAt 2 stops the
            // second run. The No is queued first because the stop asks a question of its own.
            if (static_cast<int>(started.size()) == stopAt) {
                host.Answers.push_back(PromptAnswer::No); // keep what it wrote
                runs.StopLatest();
            }
            // A name missing from exits ends with exit code 0.
            const auto exit = exits.find(name);
            // FinishSeriesRun must claim the run it is given. AnotherRunsEndIsNotTheSeries shows
            // it returns false for a run the series does not own.
            ASSERT_TRUE(FinishSeriesRun(id, exit == exits.end() ? 0 : exit->second, s, series, runs,
                                        host, host));
        }
        // Once the series is over, no run may be left running.
        EXPECT_FALSE(runs.IsRunning());
    }
    std::string LastStart() const {
        // Searches newest first, so a series with several starts yields the current one.
        for (auto call = host.Calls.rbegin(); call != host.Calls.rend(); ++call) {
            if (call->rfind("StartFollowed ", 0) == 0)
                return call->substr(0, call->find(" [in "));
        }
        // An empty result means nothing was started yet.
        return "";
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const std::string& call : host.Calls) {
            // Keeps the "Prompt " prefix and the kind, such as "Prompt Warning:", so a test
            // compares the kind together with the text.
            if (call.rfind("Prompt ", 0) == 0)
                prompts.push_back(call);
        }
        return prompts;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const std::string& call : host.Calls) {
            if (call.rfind("ShowRunState ", 0) == 0)
                titles.push_back(call.substr(13));
        }
        return titles;
    }
};

SeriesItem File(const char* name) {
    // Items start as files; the table test sets IsFolder itself for the folder.
    return {std::string("C:\\w\\") + name, false};
}

// Fits only the tests that offer three files converted to HTML.
const char kQuestion[] = "Prompt AskYesNo: 3 Dateien nacheinander umwandeln (Format HTML)?";

TEST(ConverterSeries, NoStartsNothing) {
    SeriesFixture f;
    f.host.ExistingFiles = {"C:\\w\\a.v", "C:\\w\\b.v", "C:\\w\\c.v"};
    // The single No declines the series before any check of the files.
    f.host.Answers = {PromptAnswer::No};
    f.Convert({File("a.v"), File("b.v"), File("c.v")}, {});
    EXPECT_TRUE(f.started.empty());
    // The question is the only prompt, so a declined series shows no summary.
    EXPECT_EQ(f.Prompts(), std::vector<std::string>{kQuestion});
}

TEST(ConverterSeries, ConvertsEachInTurnSkipsWhatIsRefusedAndSumsUpOnce) {
    const struct {
        const char* Name;
        std::vector<SeriesItem> Items;
        std::vector<std::string> Missing; // files that do not exist
        std::map<std::string, int> Exits;
        std::vector<std::string> Unwritten;
        // A stop adds its own question, so stopped cases expect three prompts instead of two.
        int StopAt; // the run (1 for the first) the user stops; 0: none
        std::vector<std::string> Started;
        std::string Summary;
    } cases[] = {
        {"all good",
         {File("a.v"), File("b.v"), File("c.v")},
         {},
         {},
         {},
         0,
         {"C:\\w\\a.v", "C:\\w\\b.v", "C:\\w\\c.v"},
         "Prompt Information: 3 Dateien umgewandelt."},
        {"one fails, one writes nothing",
         {File("a.v"), File("b.v"), File("c.v")},
         {},
         {{"b.v", 2}},
         {"c.v"},
         0,
         {"C:\\w\\a.v", "C:\\w\\b.v", "C:\\w\\c.v"},
         "Prompt Warning: 1 von 3 Dateien umgewandelt.\nFehlercode 2: b.v"
         "\nKeine Zieldatei geschrieben: c.v"},
        {"a missing file and a folder are skipped",
         {File("a.v"), File("Kapitel"), File("x.v")},
         {"x.v"},
         {},
         {},
         0,
         {"C:\\w\\a.v"},
         "Prompt Warning: 1 von 3 Dateien umgewandelt.\nOrdner übersprungen: Kapitel"
         "\nÜbersprungen: x.v (Die Quelldatei existiert nicht!)"},
        {"a stop ends the series",
         {File("a.v"), File("b.v"), File("c.v")},
         {},
         {},
         {},
         2,
         {"C:\\w\\a.v", "C:\\w\\b.v"},
         "Prompt Warning: 1 von 3 Dateien umgewandelt.\nAbgebrochen: b.v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SeriesFixture f;
        for (const SeriesItem& item : c.Items) {
            const std::string name = item.Path.substr(item.Path.rfind('\\') + 1);
            // Only Kapitel becomes a directory. Every other item is a file on the host unless it
            // is listed in Missing, as x.v is.
            if (name == "Kapitel")
                f.host.ExistingDirectories.push_back(item.Path);
            else if (std::find(c.Missing.begin(), c.Missing.end(), name) == c.Missing.end())
                f.host.ExistingFiles.push_back(item.Path);
        }
        std::vector<SeriesItem> items = c.Items;
        for (SeriesItem& item : items)
            item.IsFolder = item.Path.ends_with("Kapitel");
        // One Yes answers the opening question. The stop case appends its own No inside Convert.
        f.host.Answers = {PromptAnswer::Yes};
        f.Convert(items, c.Exits, c.Unwritten, c.StopAt);
        EXPECT_EQ(f.started, c.Started);
        const std::vector<std::string> prompts = f.Prompts();
        ASSERT_FALSE(prompts.empty());
        EXPECT_EQ(prompts.front(), kQuestion);
        // The first and last prompts bracket the series. In the stop case the stop's question sits
        // between them, giving the count of 3 checked below.
        EXPECT_EQ(prompts.back(), c.Summary);
        // Nothing between the question and the summary but a stop's own question.
        EXPECT_EQ(prompts.size(), c.StopAt ? 3u : 2u);
        // The series must be over after every case, stopped ones included.
        EXPECT_FALSE(f.series.IsActive());
    }
}

TEST(ConverterSeries, TheTitleCountsTheFilesAndEachUsesItsOwnNames) {
    SeriesFixture f;
    f.host.ExistingFiles = {"C:\\w\\a.v", "C:\\w\\b.v"};
    f.host.Answers = {PromptAnswer::Yes};
    // This fixed destination is ignored: each start writes beside its own source, as a.html and
    // b.html below.
    f.s.Destination = "C:\\w\\own.html"; // the names shown are derived again for each file
    f.Convert({File("a.v"), File("b.v")}, {});
    const std::vector<std::string> titles = f.Titles();
    // The title carries the current file's name and its place in the series, here 1 of 2.
    EXPECT_NE(std::find(titles.begin(), titles.end(),
                        "VEK-Shell für Win32 – VEK läuft: a.v (1 von 2) (running)"),
              titles.end());
    EXPECT_NE(std::find(titles.begin(), titles.end(),
                        "VEK-Shell für Win32 – VEK läuft: b.v (2 von 2) (running)"),
              titles.end());
    std::vector<std::string> lines;
    for (const std::string& call : f.host.Calls) {
        if (call.rfind("StartFollowed ", 0) == 0)
            lines.push_back(call);
    }
    // Each start passes -h, -o with the derived destination, and then the source. Each runs in the
    // source's folder C:\w.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "StartFollowed C:\\conv.exe -h -o C:\\w\\a.html C:\\w\\a.v [in C:\\w]",
                         "StartFollowed C:\\conv.exe -h -o C:\\w\\b.html C:\\w\\b.v [in C:\\w]"}));
}

TEST(ConverterSeries, AMissingDestinationFolderIsAskedForOnceBeforeTheFirstRun) {
    for (const PromptAnswer answer : {PromptAnswer::Ok, PromptAnswer::Cancel}) {
        SCOPED_TRACE(answer == PromptAnswer::Ok ? "created" : "cancelled");
        SeriesFixture f;
        // With UseDir the destination folder C:\w\html does not exist yet, so the series must ask
        // about it.
        f.s.UseDir = true; // each format into a folder of its own, here C:\w\html
        f.host.ExistingFiles = {"C:\\w\\a.v", "C:\\w\\b.v"};
        // Yes starts the series; the second answer settles the folder question.
        f.host.Answers = {PromptAnswer::Yes, answer};
        f.Convert({File("a.v"), File("b.v")}, {});
        const std::vector<std::string> prompts = f.Prompts();
        ASSERT_GE(prompts.size(), 2u);
        // The folder question comes right after the series question, before any run starts.
        EXPECT_EQ(
            prompts[1].rfind("Prompt ConfirmOkCancel: Das Ziel-Verzeichnis existiert nicht.", 0),
            0u);
        const auto made =
            std::count_if(f.host.Calls.begin(), f.host.Calls.end(), [](const std::string& call) {
                return call.rfind("MakeDirectory ", 0) == 0;
            });
        if (answer == PromptAnswer::Ok) {
            EXPECT_EQ(made, 1); // made for the first file, there for the second
            EXPECT_EQ(f.started.size(), 2u);
            EXPECT_EQ(prompts.back(), "Prompt Information: 2 Dateien umgewandelt.");
        } else {
            // After Cancel nothing is made and nothing started. Only the two questions are
            // recorded, with no summary after them.
            EXPECT_EQ(made, 0);
            EXPECT_TRUE(f.started.empty());
            EXPECT_EQ(prompts.size(), 2u);
        }
    }
}

TEST(ConverterSeries, AnotherRunsEndIsNotTheSeries) {
    SeriesFixture f;
    // A fresh series owns no run, so the end of run 1 is refused.
    EXPECT_FALSE(FinishSeriesRun(1, 0, f.s, f.series, f.runs, f.host, f.host));
}

} // namespace
} // namespace durud
