// The converter runs the shell follows: what each was started with, how it ended, what the
// window title says meanwhile, and the message that reports the end.
#pragma once

#include "actions/platform.h"
#include "actions/user_interaction.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace durud {

using RunClock = std::chrono::steady_clock;

// A run's files as they were at its start: the fields may change meanwhile.
struct RunRecord {
    std::string Source;
    std::string Destination;
    std::string LogFile;
    std::optional<FileState> DestinationBefore; // was the destination written since?
    RunClock::time_point Started;               // how long did it take?
    bool Stopped = false;                       // the user stopped it
    bool OutputCaptured = false;                // its output went to the shell's window
    size_t SeriesPosition = 0;                  // its place in a series (1 for the first)
    size_t SeriesTotal = 0;                     // 0: not part of a series
};

enum class RunOutcome {
    Done,          // exit code 0 and the destination written
    NoDestination, // exit code 0, the destination missing or not written
    Failed,        // another exit code, no log file to offer
    FailedWithLog, // another exit code; the log file exists and is offered
    Stopped,       // the user stopped it: nothing to judge
};

// Written during the run: it exists, and it did not before or its last write or size
// changed. A file dated in the future and left alone was not written.
bool DestinationWritten(const std::optional<FileState>& before,
                        const std::optional<FileState>& after);

// An exit code as the report shows it: signed decimal ("-1"), or, for the codes the system
// ends a crashed program with (0xC0000000 to 0xCFFFFFFF), in hexadecimal with the meaning
// of the common ones.
std::string ExitCodeText(std::uint32_t exitCode);

RunOutcome JudgeRun(std::uint32_t exitCode, bool destinationWritten, bool logExists);

// The message that reports an ended run; nothing for a run that went well.
struct RunReport {
    std::string Text;
    PromptKind Kind;
};
std::optional<RunReport> ReportFor(RunOutcome outcome, const RunRecord& run,
                                   std::uint32_t exitCode);

// The name a run goes by: the source's file name ("handbuch.v").
std::string RunName(const std::string& source);

class ConverterRuns {
  public:
    using Id = int;

    // The id the next run gets from Begin.
    Id NextId() const { return nextId_; }
    // A run started; it is followed through `process` until it ends.
    Id Begin(RunRecord record, std::unique_ptr<FollowedProcess> process);
    bool IsRunning() const { return !running_.empty(); }
    // The name of the run started last of those still going; empty when none is.
    std::string LatestRunningName() const;
    // Run `id` ended: it is no longer followed. Its record, unless it is not one of ours.
    // A run that ended with exit code 0 is announced in the title until the next command.
    std::optional<RunRecord> End(Id id, std::uint32_t exitCode, RunClock::time_point now);
    // Stops the run started last, and every program it started; its end comes as any run's
    // does. False when none is going.
    bool StopLatest();
    // Stops following every run (the shell closes); the programs run on.
    void Abandon();
    // The user gave a command: the last run's end is no longer announced. True when that
    // changes the title.
    bool CommandGiven();

    // The source being watched, by its name; empty when none is. Between runs the title
    // says so.
    void Watching(std::string name) { watched_ = std::move(name); }

    std::string Title() const;

  private:
    struct Running {
        Id id;
        RunRecord record;
        std::unique_ptr<FollowedProcess> process;
    };
    struct Finished {
        std::string name;
        std::chrono::milliseconds elapsed;
        bool stopped = false;
    };
    std::vector<Running> running_;
    std::optional<Finished> finished_;
    std::string watched_;
    Id nextId_ = 1;
};

} // namespace durud
