/*
 * Runs one converter source after another. OfferSeries asks once, collects the missing destination
 * folders and asks about them, then calls Begin and ContinueSeries. ContinueSeries takes items and
 * records an outcome for each folder, refusal or failed start until it starts a run it follows,
 * then returns. FinishSeriesRun records that run's outcome and calls ContinueSeries again. When
 * nothing is left, or after a stop, ShowSummary ends the series with Finish and shows the message
 * SummarizeSeries builds.
 */
#include "actions/converter_series.h"

#include "actions/converter_run.h"
#include "actions/derive.h"
#include "actions/file_actions.h"
#include "actions/full_paths.h"
#include "core/texts.h"

#include <set>

namespace durud {

namespace {

// A refusal's first line names the reason; the rest says what to do about it.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Gives one line for each outcome that is not Converted. Converted breaks out to an empty string,
// but SummarizeSeries never asks for it.
std::string SummaryLine(const SeriesOutcome& outcome) {
    const std::string name = RunName(outcome.Path);
    switch (outcome.Result) {
    case SeriesResult::Converted:
        break;
    case SeriesResult::Failed:
    case SeriesResult::FailedWithLog:
        return FormatText(TextId::SeriesFailed, {outcome.Detail, name});
    case SeriesResult::NoDestination:
        return FormatText(TextId::SeriesNoDestination, {name});
    case SeriesResult::Refused:
        return FormatText(TextId::SeriesRefused, {name, outcome.Detail});
    case SeriesResult::Folder:
        return FormatText(TextId::SeriesFolderSkipped, {name});
    case SeriesResult::NotStarted:
        return FormatText(TextId::SeriesNotStarted, {name});
    case SeriesResult::Stopped:
        return FormatText(TextId::SeriesStopped, {name});
    }
    return {};
}

// The item's own settings: the shell's, with the item as source and its names derived.
ShellSettings SettingsFor(const SeriesItem& item, const ShellSettings& settings,
                          Platform& platform) {
    // The shell's settings are copied, so an item never changes them. Source is set first because
    // DeriveFromSource replaces every derived name from it, and MakeFilePathsFull then sees the
    // derived names.
    ShellSettings own = settings;
    own.Source = FullSourcePath(item.Path, platform);
    DeriveFromSource(own);
    MakeFilePathsFull(own, platform);
    return own;
}

void ShowSummary(ConverterSeries& series, ShellSettings& settings, UserInteraction& window,
                 Platform& platform) {
    // Total must be read before Finish, because Finish clears the items that Total counts; read
    // afterwards it would be 0.
    const size_t total = series.Total();
    const SeriesReport report = SummarizeSeries(series.Finish(), total);
    if (report.Kind == PromptKind::Information)
        window.DrawAttention();
    const PromptAnswer answer = window.Ask(report.Text, report.Kind);
    if (!report.LogFile.empty() && answer == PromptAnswer::Yes)
        ShowLogFile(report.LogFile, settings, window, platform);
}

// Starts the next items until one runs; the summary once none is left.
void ContinueSeries(ShellSettings& settings, ConverterSeries& series, ConverterRuns& runs,
                    UserInteraction& window, Platform& platform) {
    // Each TakeNext also forgets the followed run, so a late end of an earlier run no longer
    // matches Follows.
    while (std::optional<SeriesItem> item = series.TakeNext()) {
        SeriesOutcome outcome{item->Path, SeriesResult::Converted, {}, {}};
        if (item->IsFolder) {
            outcome.Result = SeriesResult::Folder;
            series.Record(std::move(outcome));
            continue;
        }
        const ShellSettings own = SettingsFor(*item, settings, platform);
        const ConverterPlan plan = PlanConverterRun(own, platform);
        // Each call moves the outcome into the series, so a continue always follows it. Only the
        // refusal's first line is kept.
        const auto refuse = [&](const std::string& why) {
            outcome.Result = SeriesResult::Refused;
            outcome.Detail = FirstLine(why);
            series.Record(std::move(outcome));
        };
        if (plan.Refusal) {
            refuse(*plan.Refusal);
            continue;
        }
        if (!platform.DirectoryExists(plan.Directory)) {
            // A missing folder is refused unless the series may create folders, MakeDirectory
            // returns false and the folder then exists. CreatesDirectories is true only when
            // OfferSeries found missing folders and the user confirmed.
            if (!series.CreatesDirectories() || platform.MakeDirectory(plan.Directory) ||
                !platform.DirectoryExists(plan.Directory)) {
                refuse(Text(TextId::DirectoryNotCreated));
                continue;
            }
        }
        // The destination's state before the start is kept so that FinishSeriesRun can tell
        // whether the run wrote it.
        RunRecord record{own.Source, own.Destination, own.LogFile,
                         platform.StateOf(own.Destination), RunClock::now()};
        record.OutputCaptured = own.OutputInWindow;
        // Position is next_ after TakeNext's increment: 1 for the first item, with skipped items
        // counted too.
        record.SeriesPosition = series.Position();
        record.SeriesTotal = series.Total();
        const ConverterRuns::Id id = runs.NextId();
        FollowedStart start = platform.StartFollowed(
            plan.Command.Line, plan.Directory, window.RunEndReporter(id),
            own.OutputInWindow ? window.RunOutputReporter(id) : OutputSink());
        if (start.Failure) {
            outcome.Result = SeriesResult::NotStarted;
            series.Record(std::move(outcome));
            continue;
        }
        if (!start.Process) {
            series.Record(std::move(outcome)); // it runs on its own: nothing to wait for
            continue;
        }
        // Its end reaches FinishSeriesRun through the followed id, and returning leaves the
        // remaining items for that call.
        runs.Begin(std::move(record), std::move(start.Process));
        series.Follow(id);
        window.ShowRunState(runs.Title(), runs.IsRunning());
        // Each file's output follows the previous one's under a heading of its name.
        if (own.OutputInWindow)
            window.BeginRunOutput(id, RunName(own.Source), series.Position() > 1);
        return;
    }
    ShowSummary(series, settings, window, platform);
}

} // namespace

std::string SeriesQuestion(size_t count, const std::string& formatName) {
    return FormatText(TextId::SeriesQuestion, {std::to_string(count), formatName});
}

// Counts the Converted outcomes and adds a line for each other outcome. After a stop, total
// exceeds the outcomes, because untaken items have none. Example: five items, the first converted,
// the second stopped: "1 of 5", one Stopped line, and a Warning.
SeriesReport SummarizeSeries(const std::vector<SeriesOutcome>& outcomes, size_t total) {
    size_t converted = 0;
    std::string lines;
    std::string log;
    std::string logName;
    for (const SeriesOutcome& outcome : outcomes) {
        if (outcome.Result == SeriesResult::Converted) {
            ++converted;
            continue;
        }
        lines += "\n" + SummaryLine(outcome);
        // Only the first FailedWithLog supplies the offered log, because log is set only while it
        // is empty.
        if (outcome.Result == SeriesResult::FailedWithLog && log.empty()) {
            log = outcome.LogFile;
            logName = RunName(outcome.Path);
        }
    }
    SeriesReport report;
    if (converted == total) {
        report.Text = FormatText(TextId::SeriesAllConverted, {std::to_string(total)});
        return report;
    }
    report.Text = FormatText(TextId::SeriesSomeConverted,
                             {std::to_string(converted), std::to_string(total)}) +
                  lines;
    report.Kind = PromptKind::Warning;
    if (!log.empty()) {
        report.Text += FormatText(TextId::SeriesAskShowLog, {logName});
        report.Kind = PromptKind::WarningYesNo;
        report.LogFile = log;
    }
    return report;
}

void ConverterSeries::Begin(std::vector<SeriesItem> items, bool createDirectories) {
    items_ = std::move(items);
    outcomes_.clear();
    next_ = 0;
    run_.reset();
    active_ = true;
    createDirectories_ = createDirectories;
}

std::optional<SeriesItem> ConverterSeries::TakeNext() {
    run_.reset();
    if (!active_ || next_ >= items_.size())
        return std::nullopt;
    return items_[next_++];
}

void ConverterSeries::Record(SeriesOutcome outcome) {
    outcomes_.push_back(std::move(outcome));
}

std::vector<SeriesOutcome> ConverterSeries::Finish() {
    // Once inactive, Follows is false and TakeNext yields nothing until Begin runs again; Begin
    // also clears the moved-out outcomes.
    active_ = false;
    run_.reset();
    items_.clear();
    return std::move(outcomes_);
}

void OfferSeries(std::vector<SeriesItem> items, const std::string& formatName,
                 ShellSettings& settings, ConverterSeries& series, ConverterRuns& runs,
                 UserInteraction& window, Platform& platform) {
    // No new series starts while one is active, and an empty selection offers nothing.
    if (series.IsActive() || items.empty())
        return;
    if (window.Ask(SeriesQuestion(items.size(), formatName), PromptKind::AskYesNo) !=
        PromptAnswer::Yes)
        return;
    // The one question about missing destination folders comes before the first run, so
    // that none interrupts the series.
    std::set<std::string> missing;
    // Plans each item with the same settings that ContinueSeries will use. The set keeps each
    // missing folder once, so many items in one new folder still lead to a single question.
    for (const SeriesItem& item : items) {
        if (item.IsFolder)
            continue;
        const ConverterPlan plan =
            PlanConverterRun(SettingsFor(item, settings, platform), platform);
        if (!plan.Refusal && !platform.DirectoryExists(plan.Directory))
            missing.insert(plan.Directory);
    }
    // Cancel ends the offer before anything begins.
    if (!missing.empty() && window.Ask(Text(TextId::CreateDestinationDirectory),
                                       PromptKind::ConfirmOkCancel) != PromptAnswer::Ok)
        return;
    series.Begin(std::move(items), !missing.empty());
    ContinueSeries(settings, series, runs, window, platform);
}

bool FinishSeriesRun(ConverterRuns::Id id, std::uint32_t exitCode, ShellSettings& settings,
                     ConverterSeries& series, ConverterRuns& runs, UserInteraction& window,
                     Platform& platform) {
    // Follows holds only for the active series' last followed run. False lets the caller end the
    // run like any other.
    if (!series.Follows(id))
        return false;
    const std::optional<RunRecord> run = runs.End(id, exitCode, RunClock::now());
    if (!run)
        return false;
    window.ShowRunState(runs.Title(), runs.IsRunning());
    SeriesOutcome outcome{run->Source, SeriesResult::Converted, ExitCodeText(exitCode), {}};
    const bool written =
        DestinationWritten(run->DestinationBefore, platform.StateOf(run->Destination));
    // A stop ends the whole series. After the optional removal of a written destination, the
    // summary is shown and the remaining items are never taken.
    if (run->Stopped) {
        if (written) {
            const std::string question =
                FormatText(TextId::DeleteIncompleteDestination, {run->Destination});
            if (window.Ask(question, PromptKind::AskYesNoRefuse) == PromptAnswer::Yes)
                platform.RemoveFile(run->Destination);
        }
        outcome.Result = SeriesResult::Stopped;
        series.Record(std::move(outcome));
        ShowSummary(series, settings, window, platform);
        return true;
    }
    // The log file is checked only for a nonzero exit code; exit code 0 never offers a log.
    const bool logExists = exitCode != 0 && platform.FileExists(run->LogFile);
    switch (JudgeRun(exitCode, written, logExists)) {
    case RunOutcome::Done:
    case RunOutcome::Stopped:
        break;
    case RunOutcome::NoDestination:
        outcome.Result = SeriesResult::NoDestination;
        break;
    case RunOutcome::Failed:
        outcome.Result = SeriesResult::Failed;
        break;
    case RunOutcome::FailedWithLog:
        outcome.Result = SeriesResult::FailedWithLog;
        outcome.LogFile = run->LogFile;
        break;
    }
    series.Record(std::move(outcome));
    // Goes on with the next item, or shows the summary when none is left.
    ContinueSeries(settings, series, runs, window, platform);
    return true;
}

} // namespace durud
