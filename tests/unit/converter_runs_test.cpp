// Following a converter run: the elapsed-time form, how a run's end is judged and reported,
// the window title meanwhile, and a second start while one is going.
#include "actions/converter_run.h"
#include "actions/converter_runs.h"
#include "core/elapsed_time.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <string>
#include <vector>

namespace durud {
namespace {

using namespace std::chrono_literals;
using test::RecordingHost;

// Each case pins one side of a rounding boundary: seconds show tenths with a comma, and 49 ms
// gives 0,0 while 50 ms gives 0,1. 59950 ms rounds up to 60,0 s and so already switches to
// minutes, and 3599500 ms rounds to 3600 s and becomes hours. Negative times show as 0,0 s, and
// the hour field has no upper limit, so 360000000 ms reads 100:00:00 h.
TEST(FormatElapsed, ChangesFormAtTheRoundedBoundaries) {
    const struct {
        std::chrono::milliseconds elapsed;
        const char* expected;
    } cases[] = {
        {0ms, "0,0 s"},           {-20ms, "0,0 s"},           {49ms, "0,0 s"},
        {50ms, "0,1 s"},          {400ms, "0,4 s"},           {2149ms, "2,1 s"},
        {12000ms, "12,0 s"},      {59949ms, "59,9 s"},        {59950ms, "1:00 min"},
        {60000ms, "1:00 min"},    {65000ms, "1:05 min"},      {599499ms, "9:59 min"},
        {600000ms, "10:00 min"},  {3599499ms, "59:59 min"},   {3599500ms, "1:00:00 h"},
        {3723000ms, "1:02:03 h"}, {36000000ms, "10:00:00 h"}, {360000000ms, "100:00:00 h"},
    };
    // The streamed millisecond count names the failing input, since the table itself carries no
    // case names.
    for (const auto& c : cases)
        EXPECT_EQ(FormatElapsed(c.elapsed), c.expected) << c.elapsed.count() << " ms";
}

// A run of "C:\Texte\handbuch.v" to "C:\Out\handbuch.html" in a shell whose VEK editor is
// "C:\Edit\ed.exe"; the destination as it was at the start and as it is at the end.
struct Finish {
    // Passed to SCOPED_TRACE so that a failure names its case.
    const char* name;
    // Unsigned as the process reports it; 0xFFFFFFFF must come out as -1 in the message.
    std::uint32_t exitCode;
    // before goes into the RunRecord as the destination's state at the start; after is planted in
    // host.States, and nullopt leaves the destination absent at that point.
    std::optional<FileState> before, after;
    // Puts kLog into host.ExistingFiles; this decides between a plain warning and the question
    // about showing the log.
    bool logExists;
    // Answers handed to the host's prompts in order; cases without a prompt leave it empty.
    std::vector<PromptAnswer> answers;
    // Optional because FinishConverterRun returns nullopt for an id it does not follow.
    std::optional<RunOutcome> outcome;
    std::vector<std::string> calls; // after the title
};

const char kDestination[] = "C:\\Out\\handbuch.html";
const char kLog[] = "C:\\Out\\handbuch.ulh";
// The run's start lies an hour in the future, so its elapsed time is negative and is shown as 0,0
// s.
const char kFinished[] = "ShowRunState VEK-Shell für Win32 – fertig: handbuch.v (0,0 s)";
// A failed run gets the plain title with no "fertig" announcement.
const char kPlain[] = "ShowRunState VEK-Shell für Win32";
// Shared by the plain warning and the log question, so both cases check the same wording.
const char kFailed[] = "VEK hat handbuch.v mit Fehlercode 3 beendet.";

// The exit code is judged first: any nonzero code gives Failed even when the destination changed,
// as in "failed, no log". With code 0 the destination counts as written only if it appeared or its
// time or size differs from the start. An unchanged file stays NoDestination even with a
// far-future time and an existing log. With a log present the outcome is FailedWithLog whatever
// the answer.
TEST(FinishConverterRun, JudgesAndReportsEachOutcome) {
    // The destination path follows on its own line after the warning text.
    const std::string noDestination =
        std::string("Prompt Warning: VEK ist fertig, hat aber keine Zieldatei geschrieben:\n") +
        kDestination;
    const std::string logQuestion =
        std::string("Prompt WarningYesNo: ") + kFailed + "\n\nLogfile anzeigen?";
    const Finish cases[] = {
        {"made by the run",
         0,
         std::nullopt,
         FileState{1001, 10},
         false,
         {},
         RunOutcome::Done,
         {kFinished, "DrawAttention"}},
        {"written over: a later write",
         0,
         FileState{1000, 10},
         FileState{1001, 10},
         false,
         {},
         RunOutcome::Done,
         {kFinished, "DrawAttention"}},
        {"written over within the clock's step: another size",
         0,
         FileState{1000, 10},
         FileState{1000, 12},
         false,
         {},
         RunOutcome::Done,
         {kFinished, "DrawAttention"}},
        {"missing",
         0,
         std::nullopt,
         std::nullopt,
         false,
         {},
         RunOutcome::NoDestination,
         {kFinished, "DrawAttention", noDestination}},
        {"left alone",
         0,
         FileState{1000, 10},
         FileState{1000, 10},
         false,
         {},
         RunOutcome::NoDestination,
         {kFinished, "DrawAttention", noDestination}},
        {"dated in the future and left alone",
         0,
         FileState{999999999, 10},
         FileState{999999999, 10},
         true,
         {},
         RunOutcome::NoDestination,
         {kFinished, "DrawAttention", noDestination}},
        {"never written: reported, whatever Testmodus was",
         0,
         std::nullopt,
         std::nullopt,
         false,
         {},
         RunOutcome::NoDestination,
         {kFinished, "DrawAttention", noDestination}},
        {"failed, no log",
         3,
         std::nullopt,
         FileState{1001, 10},
         false,
         {},
         RunOutcome::Failed,
         {kPlain, std::string("FileExists ") + kLog, std::string("Prompt Warning: ") + kFailed}},
        {"failed before writing anything",
         3,
         std::nullopt,
         std::nullopt,
         false,
         {},
         RunOutcome::Failed,
         {kPlain, std::string("FileExists ") + kLog, std::string("Prompt Warning: ") + kFailed}},
        {"failed, log declined",
         3,
         std::nullopt,
         std::nullopt,
         true,
         {PromptAnswer::No},
         RunOutcome::FailedWithLog,
         {kPlain, std::string("FileExists ") + kLog, logQuestion}},
        {"failed, log shown in the VEK editor, in the log's folder",
         3,
         std::nullopt,
         std::nullopt,
         true,
         {PromptAnswer::Yes},
         RunOutcome::FailedWithLog,
         {kPlain, std::string("FileExists ") + kLog, logQuestion, std::string("FileExists ") + kLog,
          "FileExists C:\\Edit\\ed.exe",
          std::string("LaunchProgram C:\\Edit\\ed.exe ") + kLog + " [in C:\\Out]"}},
        {"negative exit code",
         0xFFFFFFFFu,
         std::nullopt,
         FileState{1001, 10},
         false,
         {},
         RunOutcome::Failed,
         {kPlain, std::string("FileExists ") + kLog,
          "Prompt Warning: VEK hat handbuch.v mit Fehlercode -1 beendet."}},
    };
    // Each case builds fresh settings, host and runs, so no state carries over between cases.
    for (const Finish& c : cases) {
        SCOPED_TRACE(c.name);
        ShellSettings s;
        // With an editor already set, a Yes opens the log directly; the next test covers the
        // chooser used when none is set.
        s.SourceEdi = "C:\\Edit\\ed.exe";
        RecordingHost host(s);
        host.Answers.assign(c.answers.begin(), c.answers.end());
        if (c.after)
            host.States[kDestination] = *c.after;
        if (c.logExists)
            host.ExistingFiles = {kLog};
        ConverterRuns runs;
        // Fields in order: source, destination, log, destination state at start, start time.
        RunRecord record{"C:\\Texte\\handbuch.v", kDestination, kLog, c.before,
                         RunClock::now() + 1h}; // a clock ahead reads as 0,0 s
        // A null process means nothing is followed by the host, but the run still counts as going
        // until it is finished.
        const ConverterRuns::Id id = runs.Begin(record, nullptr);

        // The same host fills both host parameters.
        EXPECT_EQ(FinishConverterRun(id, c.exitCode, s, runs, host, host), c.outcome);
        EXPECT_EQ(host.Calls, c.calls);
        // Whatever the outcome, finishing removes the run.
        EXPECT_FALSE(runs.IsRunning());
    }
}

// With no editor set, a Yes opens a chooser starting in C:\Programme\. A confirmed pick is stored
// in SourceEdi and then launched on the log in its folder. A cancel stores nothing, and the
// chooser is the last call.
TEST(FinishConverterRun, WithoutAVekEditorYesChoosesOneAndOpensTheLogInIt) {
    for (const bool chooses : {true, false}) {
        SCOPED_TRACE(chooses ? "editor chosen" : "chooser cancelled");
        ShellSettings s;
        RecordingHost host(s);
        host.ExistingFiles = {kLog};
        host.Answers = {PromptAnswer::Yes};
        host.ChooserConfirms = chooses;
        host.ChooserPick = "C:\\Edit\\ed.exe";
        ConverterRuns runs;
        // A default start time is used because this test checks no title.
        const auto id =
            runs.Begin({"C:\\Texte\\handbuch.v", kDestination, kLog, std::nullopt, {}}, nullptr);
        // Exit code 1 makes the run fail; the outcome itself is not checked here.
        FinishConverterRun(id, 1, s, runs, host, host);
        // Guards the back() calls below.
        ASSERT_FALSE(host.Calls.empty());
        const auto chooser = std::find(host.Calls.begin(), host.Calls.end(),
                                       "ChooseProgram Editor wählen... start=C:\\Programme\\");
        EXPECT_NE(chooser, host.Calls.end());
        if (chooses) {
            EXPECT_EQ(s.SourceEdi, "C:\\Edit\\ed.exe");
            EXPECT_EQ(host.Calls.back(),
                      "LaunchProgram C:\\Edit\\ed.exe " + std::string(kLog) + " [in C:\\Out]");
        } else {
            EXPECT_EQ(s.SourceEdi, "");
            EXPECT_EQ(host.Calls.back(), "ChooseProgram Editor wählen... start=C:\\Programme\\");
        }
    }
}

// id + 1 was never issued, so the call returns nullopt, touches the host not at all and leaves the
// real run going.
TEST(FinishConverterRun, AnEndThatIsNotFollowedChangesNothing) {
    ShellSettings s;
    RecordingHost host(s);
    ConverterRuns runs;
    const auto id = runs.Begin({"C:\\a.v", "C:\\a.txt", "C:\\a.ula", std::nullopt, {}}, nullptr);
    EXPECT_EQ(FinishConverterRun(id + 1, 0, s, runs, host, host), std::nullopt);
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_TRUE(runs.IsRunning());
}

// Title names only the file of the latest running run, falls back to an earlier run still going,
// and after the last end shows "fertig" with the elapsed time.
TEST(ConverterRuns, TitleFollowsTheRunsAndTheNextCommand) {
    ShellSettings s;
    RecordingHost host(s);
    ConverterRuns runs;
    EXPECT_EQ(runs.Title(), "VEK-Shell für Win32");
    EXPECT_FALSE(runs.CommandGiven());

    // One start time for all runs makes the elapsed times exact: 65 s gives 1:05 min.
    const auto start = RunClock::now();
    // Each StartFollowed raises the host's FollowedProcesses count, and each end of a run lowers
    // it again.
    const auto first = runs.Begin({"C:\\T\\eins.v", "", "", std::nullopt, start},
                                  host.StartFollowed("a", "", nullptr, nullptr).Process);
    const auto second = runs.Begin({"D:\\zwei.v", "", "", std::nullopt, start},
                                   host.StartFollowed("b", "", nullptr, nullptr).Process);
    EXPECT_EQ(host.FollowedProcesses, 2);
    EXPECT_EQ(runs.Title(), "VEK-Shell für Win32 – VEK läuft: zwei.v");
    EXPECT_FALSE(runs.CommandGiven()); // a running title stays

    // The later run ends first: the earlier one is still going.
    ASSERT_TRUE(runs.End(second, 0, start + 2149ms));
    EXPECT_EQ(host.FollowedProcesses, 1);
    EXPECT_EQ(runs.Title(), "VEK-Shell für Win32 – VEK läuft: eins.v");
    EXPECT_FALSE(runs.End(second, 0, start)); // told twice: once is enough

    ASSERT_TRUE(runs.End(first, 0, start + 65s));
    EXPECT_EQ(host.FollowedProcesses, 0);
    EXPECT_EQ(runs.Title(), "VEK-Shell für Win32 – fertig: eins.v (1:05 min)");
    // Once the last run has ended, CommandGiven reports true, and afterwards the title is plain
    // again.
    EXPECT_TRUE(runs.CommandGiven());
    EXPECT_EQ(runs.Title(), "VEK-Shell für Win32");

    // A failed run is not announced as finished; its message tells.
    const auto third = runs.Begin({"C:\\drei.v", "", "", std::nullopt, start}, nullptr);
    // Exit code 2 counts as a failure, so the title returns to plain rather than "fertig".
    runs.End(third, 2, start + 1s);
    EXPECT_EQ(runs.Title(), "VEK-Shell für Win32");
}

// Abandon releases the host's process for each run and empties the list.
TEST(ConverterRuns, ClosingStopsFollowingEveryRun) {
    ShellSettings s;
    RecordingHost host(s);
    ConverterRuns runs;
    runs.Begin({"C:\\a.v", "", "", std::nullopt, {}}, host.StartFollowed("a", "", nullptr, nullptr).Process);
    runs.Begin({"C:\\b.v", "", "", std::nullopt, {}}, host.StartFollowed("b", "", nullptr, nullptr).Process);
    // Both runs are dropped together, with no exit codes reported.
    runs.Abandon();
    EXPECT_EQ(host.FollowedProcesses, 0);
    EXPECT_FALSE(runs.IsRunning());
}

// A shell with a converter, a source and a destination that pass every check.
struct RunFixture {
    ShellSettings s;
    // s is declared before host, and members are initialised in declaration order, so host is
    // built from an already constructed s.
    RecordingHost host{s};
    ConverterRuns runs;
    RunFixture() {
        s.ConverterApp = "C:\\conv.exe";
        s.Source = "C:\\Texte\\handbuch.v";
        s.Destination = "C:\\Out\\handbuch.txt";
        s.LogFile = "C:\\Out\\handbuch.ula";
        // Only the source file and the output folder exist, which is enough for the start checks
        // to pass.
        host.ExistingFiles = {s.Source};
        host.ExistingDirectories = {"C:\\Out"};
    }
    void Exec() {
        // Clearing first means Calls holds only this start's calls.
        host.Calls.clear();
        RunConverter(s, runs, host, host);
    }
};

// A start while a run is going first reads the controls and checks the source and the converter,
// then asks the host what to do. Nothing stops after the question. StopRunning ends with Stop and
// no new run. StartAgain follows a second process.
TEST(RunConverter, ASecondStartWhileARunIsGoingStartsAgainStopsItOrDoesNothing) {
    const std::string question = "AskSecondStart handbuch.v";
    RunFixture f;
    f.Exec();
    ASSERT_TRUE(f.runs.IsRunning());
    EXPECT_EQ(f.host.FollowedProcesses, 1);

    // The run from the first Exec is still going, so this start reaches the question.
    f.host.SecondStartAnswer = SecondStart::Nothing;
    f.Exec();
    EXPECT_EQ(f.host.Calls, (std::vector<std::string>{"ReadControls", "FileExists " + f.s.Source,
                                                      "FileExists " + f.s.ConverterApp, question}));
    EXPECT_EQ(f.host.FollowedProcesses, 1);

    f.host.SecondStartAnswer = SecondStart::StopRunning;
    f.Exec();
    EXPECT_EQ(f.host.Calls.back(), "Stop");
    EXPECT_EQ(f.host.FollowedProcesses, 1); // its end comes through the wait, as any end

    f.host.SecondStartAnswer = SecondStart::StartAgain;
    f.Exec();
    ASSERT_GE(f.host.Calls.size(), 4u);
    // The question stays at the fourth call; the new start's calls follow it.
    EXPECT_EQ(f.host.Calls[3], question);
    EXPECT_EQ(f.host.Calls.back(),
              "ShowRunState VEK-Shell für Win32 – VEK läuft: handbuch.v (running)");
    EXPECT_EQ(f.host.FollowedProcesses, 2);
}

// A stop asks first, ends the latest run, and its end reports no exit code: the title says
// it was stopped, and a destination it wrote may be deleted.
TEST(StopConverterRun, AsksThenStopsAndTheEndOffersToDeleteWhatWasWritten) {
    const struct {
        const char* Name;
        PromptAnswer StopAnswer;
        std::optional<FileState> DestinationAtEnd;
        PromptAnswer DeleteAnswer;
        std::vector<std::string> EndCalls; // after the title
    } cases[] = {
        {"declined: nothing stops", PromptAnswer::No, std::nullopt, PromptAnswer::No, {}},
        {"stopped before it wrote anything", PromptAnswer::Yes, std::nullopt, PromptAnswer::No, {}},
        {"stopped after it wrote, the half file kept",
         PromptAnswer::Yes,
         FileState{7000, 3},
         PromptAnswer::No,
         {"Prompt AskYesNoRefuse: Die unvollständige Zieldatei löschen?\nC:\\Out\\handbuch.txt"}},
        {"stopped after it wrote, the half file deleted",
         PromptAnswer::Yes,
         FileState{7000, 3},
         PromptAnswer::Yes,
         {"Prompt AskYesNoRefuse: Die unvollständige Zieldatei löschen?\nC:\\Out\\handbuch.txt",
          "RemoveFile C:\\Out\\handbuch.txt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        RunFixture f;
        f.Exec();
        // Read right after the start, this is taken as the id of the run just begun.
        const int id = f.host.NextRunId;
        f.host.Calls.clear();
        // The single answer is used up by the stop question.
        f.host.Answers = {c.StopAnswer};
        StopConverterRun(f.s, f.runs, f.host);
        const std::string asked = "Prompt AskYesNoRefuse: VEK abbrechen (handbuch.v)?";
        // Declining leaves only the question in the calls and the run going.
        if (c.StopAnswer != PromptAnswer::Yes) {
            EXPECT_EQ(f.host.Calls, std::vector<std::string>{asked});
            EXPECT_TRUE(f.runs.IsRunning());
            continue;
        }
        EXPECT_EQ(f.host.Calls, (std::vector<std::string>{asked, "Stop"}));
        // The fixture gives the destination no state at the start, so any state set here means the
        // run wrote it.
        if (c.DestinationAtEnd)
            f.host.States["C:\\Out\\handbuch.txt"] = *c.DestinationAtEnd;
        f.host.Calls.clear();
        f.host.Answers = {c.DeleteAnswer};
        // The exit code 1 is passed, yet the outcome is Stopped, because the earlier stop decides
        // the outcome rather than the code. The title then reads "abgebrochen".
        EXPECT_EQ(FinishConverterRun(id, 1, f.s, f.runs, f.host, f.host), RunOutcome::Stopped);
        std::vector<std::string> expected = {
            "ShowRunState VEK-Shell für Win32 – abgebrochen: handbuch.v (0,0 s)"};
        expected.insert(expected.end(), c.EndCalls.begin(), c.EndCalls.end());
        EXPECT_EQ(f.host.Calls, expected);
        EXPECT_FALSE(f.runs.IsRunning());
    }
}

// With OutputInWindow set, the start marks its title as "(output captured)" and ends with
// BeginRunOutput for the run's id. On failure, if the output window was closed, the question
// offers the output instead of the log, and Yes calls ShowRunOutput.
TEST(RunConverter, CapturedOutputGoesToTheWindowAndAFailureOffersItOnceClosed) {
    RunFixture f;
    f.s.OutputInWindow = true;
    f.Exec();
    const int id = f.host.NextRunId;
    ASSERT_GE(f.host.Calls.size(), 2u);
    EXPECT_EQ(f.host.Calls.back(), "BeginRunOutput " + std::to_string(id) + " handbuch.v");
    // The captured-output title comes three calls before the end of the start's calls.
    EXPECT_NE(f.host.Calls[f.host.Calls.size() - 3].find("(output captured)"), std::string::npos);
    EXPECT_EQ(f.host.RunOutputs.count(id), 1u);

    f.host.Calls.clear();
    f.host.OutputShown = false; // the user closed it
    f.host.Answers = {PromptAnswer::Yes};
    EXPECT_EQ(FinishConverterRun(id, 2, f.s, f.runs, f.host, f.host), RunOutcome::Failed);
    ASSERT_GE(f.host.Calls.size(), 2u);
    EXPECT_EQ(f.host.Calls[f.host.Calls.size() - 2],
              "Prompt WarningYesNo: VEK hat handbuch.v mit Fehlercode 2 beendet.\n\nAusgabe "
              "anzeigen?");
    EXPECT_EQ(f.host.Calls.back(), "ShowRunOutput");
}

// With no run going, StopConverterRun makes no host call at all.
TEST(StopConverterRun, WithoutARunNothingIsAsked) {
    RunFixture f;
    StopConverterRun(f.s, f.runs, f.host);
    EXPECT_TRUE(f.host.Calls.empty());
}

// The RunRecord keeps the source, destination, log and destination state from the start. Later
// changes to the settings, including UseTest, do not alter how the run's end is judged or which
// files are named.
TEST(RunConverter, TheEndReportsTheFilesAsTheyWereAtTheStart) {
    RunFixture f;
    f.s.UseTest = false;
    // Existing before the start; since this state is unchanged at the end, the outcome is
    // NoDestination.
    f.host.States["C:\\Out\\handbuch.txt"] = {5000, 10};
    f.Exec();
    const int id = f.host.NextRunId;
    // The user moves on while the converter runs.
    f.s.Source = "C:\\Anders\\neu.v";
    f.s.Destination = "C:\\Anders\\neu.txt";
    f.s.LogFile = "C:\\Anders\\neu.ula";
    f.s.UseTest = true;
    f.host.States["C:\\Anders\\neu.txt"] = {9000, 10}; // the other one was written
    f.host.Calls.clear();

    // The host's stored end callback is invoked with exit code 0; it only records the end in
    // ReportedEnds, and the finish is a separate call.
    f.host.RunEnds[id](0); // as the wait does; the window then hands it on
    EXPECT_EQ(f.host.ReportedEnds, (std::vector<std::pair<int, std::uint32_t>>{{id, 0u}}));
    EXPECT_EQ(FinishConverterRun(id, 0, f.s, f.runs, f.host, f.host), RunOutcome::NoDestination);
    ASSERT_FALSE(f.host.Calls.empty());
    EXPECT_EQ(f.host.Calls.front(),
              "ShowRunState VEK-Shell für Win32 – fertig: handbuch.v (0,0 s)");
    EXPECT_EQ(f.host.Calls.back(), "Prompt Warning: VEK ist fertig, hat aber keine Zieldatei "
                                   "geschrieben:\nC:\\Out\\handbuch.txt");
    // The run's own process was released even though the settings now point elsewhere.
    EXPECT_EQ(f.host.FollowedProcesses, 0);
}

// When the host cannot follow the process, the converter is still started with the same command
// line in the destination folder, but no run is recorded.
TEST(RunConverter, AStartThatCannotBeFollowedStartsAsBefore) {
    RunFixture f;
    f.host.Followable = false;
    f.Exec();
    EXPECT_EQ(
        f.host.Calls.back(),
        "StartFollowed C:\\conv.exe -a -l -y -W -o C:\\Out\\handbuch.txt C:\\Texte\\handbuch.v "
        "[in C:\\Out]");
    EXPECT_FALSE(f.runs.IsRunning());
}

// Codes from 0xC0000000 to 0xCFFFFFFF print in hexadecimal, and the four known ones add a meaning.
// Every other code prints as a signed 32-bit number, so 0xBFFFFFFF gives -1073741825 and
// 0xFFFFFF00 gives -256.
TEST(ExitCodeText, CrashCodesInHexadecimalWithTheirMeaningOthersSigned) {
    const struct {
        std::uint32_t code;
        const char* text;
    } cases[] = {
        {0, "0"},
        {3, "3"},
        {0xFFFFFFFFu, "-1"},
        {0x80000003u, "-2147483645"}, // below the crash range: still a number a program meant
        {0xBFFFFFFFu, "-1073741825"},
        {0xC0000005u, "0xC0000005 (Speicherzugriffsfehler)"},
        {0xC000013Au, "0xC000013A (mit Strg+C abgebrochen)"},
        {0xC00000FDu, "0xC00000FD (Stapel\xC3\xBC"
                      "berlauf)"},
        {0xC0000409u, "0xC0000409 (Puffer\xC3\xBC"
                      "berlauf erkannt)"},
        {0xC0000135u, "0xC0000135"},
        {0xC0000000u, "0xC0000000"},
        {0xCFFFFFFFu, "0xCFFFFFFF"},
        {0xFFFFFF00u, "-256"},
    };
    // Streaming the code itself names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(ExitCodeText(c.code), c.text) << c.code;
}

} // namespace
} // namespace durud
