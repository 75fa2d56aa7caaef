/*
 * Judges how a converter run ended and phrases that for the user, and keeps the runs being
 * followed in a list in start order, the latest at the back. Begin adds a run and drops any
 * announced end. End removes a run; for a stopped run or exit code 0 it keeps the run's name and
 * duration for Title until CommandGiven clears them. StopLatest marks the back run stopped before
 * stopping its process, so the later End reports it as stopped. Title shows a running run first,
 * then the watched source, then the announced end.
 */
#include "actions/converter_runs.h"

#include "core/elapsed_time.h"
#include "core/paths.h"
#include "core/texts.h"

#include <algorithm>
#include <cstdio>

namespace durud {

bool DestinationWritten(const std::optional<FileState>& before,
                        const std::optional<FileState>& after) {
    // A file missing afterwards never counts as written, even if it existed before the run.
    return after && (!before || *after != *before);
}

std::string ExitCodeText(std::uint32_t exitCode) {
    // The system's crash codes are 0xC0000000 to 0xCFFFFFFF; above them lie the small
    // negative codes programs mean ("-1").
    if (exitCode < 0xC0000000u || exitCode > 0xCFFFFFFFu) {
        // Windows keeps exit codes unsigned; programs mean them signed ("-1", not 4294967295).
        return std::to_string(static_cast<std::int32_t>(exitCode));
    }
    // For example, 0xC0000005 becomes "0x C0000005" with the access-violation text in parentheses,
    // while an unlisted crash code shows as bare hexadecimal.
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(exitCode));
    std::optional<TextId> meaning;
    switch (exitCode) {
    case 0xC0000005u: // STATUS_ACCESS_VIOLATION
        meaning = TextId::ExitAccessViolation;
        break;
    case 0xC000013Au: // STATUS_CONTROL_C_EXIT
        meaning = TextId::ExitControlC;
        break;
    case 0xC00000FDu: // STATUS_STACK_OVERFLOW
        meaning = TextId::ExitStackOverflow;
        break;
    case 0xC0000409u: // STATUS_STACK_BUFFER_OVERRUN
        meaning = TextId::ExitBufferOverrun;
        break;
    default:
        break;
    }
    return meaning ? std::string(hex) + " (" + Text(*meaning) + ")" : std::string(hex);
}

// The exit code is checked first, so a failed run is never judged by its destination; Stopped is
// never returned here, because FinishConverterRun handles stopped runs before it judges.
RunOutcome JudgeRun(std::uint32_t exitCode, bool destinationWritten, bool logExists) {
    if (exitCode != 0)
        return logExists ? RunOutcome::FailedWithLog : RunOutcome::Failed;
    if (!destinationWritten)
        return RunOutcome::NoDestination;
    return RunOutcome::Done;
}

std::optional<RunReport> ReportFor(RunOutcome outcome, const RunRecord& run,
                                   std::uint32_t exitCode) {
    const std::string code = ExitCodeText(exitCode);
    switch (outcome) {
    case RunOutcome::Done:
    case RunOutcome::Stopped:
        return std::nullopt;
    case RunOutcome::NoDestination:
        return RunReport{FormatText(TextId::NoDestinationWritten, {run.Destination}),
                         PromptKind::Warning};
    case RunOutcome::Failed:
        return RunReport{FormatText(TextId::ConverterFailed, {RunName(run.Source), code}),
                         PromptKind::Warning};
    case RunOutcome::FailedWithLog:
        return RunReport{FormatText(TextId::ConverterFailed, {RunName(run.Source), code}) +
                             Text(TextId::AskShowLog),
                         PromptKind::WarningYesNo};
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return std::nullopt;
}

std::string RunName(const std::string& source) {
    const PathParts parts = SplitPath(source);
    return parts.Name + parts.Extension;
}

ConverterRuns::Id ConverterRuns::Begin(RunRecord record, std::unique_ptr<FollowedProcess> process) {
    // Ids rise from 1 and are never reused, so an end reported for an id no longer in the list
    // finds no match in End.
    const Id id = nextId_++;
    running_.push_back({id, std::move(record), std::move(process)});
    // A new run ends the title's announcement of the previous run's end.
    finished_.reset();
    return id;
}

std::string ConverterRuns::LatestRunningName() const {
    return running_.empty() ? std::string() : RunName(running_.back().record.Source);
}

std::optional<RunRecord> ConverterRuns::End(Id id, std::uint32_t exitCode,
                                            RunClock::time_point now) {
    const auto run = std::find_if(running_.begin(), running_.end(),
                                  [id](const Running& candidate) { return candidate.id == id; });
    if (run == running_.end())
        return std::nullopt;
    // The record is moved out before erase destroys the Running entry together with its process
    // object.
    RunRecord record = std::move(run->record);
    running_.erase(run); // the wait ends, the handle closes
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - record.Started);
    if (record.Stopped) {
        finished_ = Finished{RunName(record.Source), elapsed, true};
    } else if (exitCode == 0) {
        finished_ = Finished{RunName(record.Source), elapsed};
    } else {
        finished_.reset(); // the message says how it ended
    }
    return record;
}

bool ConverterRuns::CommandGiven() {
    // True only when an end was announced and nothing runs, since Title would otherwise show the
    // running run instead; the announcement is dropped either way.
    const bool announced = finished_ && running_.empty();
    finished_.reset();
    return announced;
}

bool ConverterRuns::StopLatest() {
    if (running_.empty())
        return false;
    Running& latest = running_.back();
    // The run is marked before Stop, so End treats it as stopped whenever its end arrives, rather
    // than judging its exit code.
    latest.record.Stopped = true;
    if (latest.process)
        latest.process->Stop();
    return true;
}

void ConverterRuns::Abandon() {
    // No process gets Stop called on it; finished_ and watched_ are left as they are.
    running_.clear();
}

std::string ConverterRuns::Title() const {
    if (!running_.empty()) {
        const RunRecord& latest = running_.back().record;
        // A SeriesTotal of 0 means the run is not part of a series; at position 2 of 5, the series
        // title gets the run's name, 2 and 5.
        if (latest.SeriesTotal > 0)
            return FormatText(TextId::SeriesRunningTitle,
                              {LatestRunningName(), std::to_string(latest.SeriesPosition),
                               std::to_string(latest.SeriesTotal)});
        return FormatText(TextId::RunningTitle, {LatestRunningName()});
    }
    if (!watched_.empty())
        return FormatText(TextId::WatchedTitle, {watched_});
    if (finished_)
        return FormatText(finished_->stopped ? TextId::StoppedTitle : TextId::FinishedTitle,
                          {finished_->name, FormatElapsed(finished_->elapsed)});
    return Text(TextId::MainTitle);
}

} // namespace durud
