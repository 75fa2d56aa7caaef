// Several sources converted one after another with the same format, options and symbols,
// each into its own derived names: what the series holds, how it goes on after each run,
// and the one message at its end.
#pragma once

#include "actions/converter_runs.h"
#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace durud {

// More are refused before anything starts: beyond this a selection is more likely a slip.
inline constexpr size_t kMaxSeriesSources = 1000;

struct SeriesItem {
    std::string Path;
    bool IsFolder = false;
};

// How one item of a series ended.
enum class SeriesResult {
    Converted,     // the run went well
    Failed,        // another exit code, no log file
    FailedWithLog, // another exit code; the log file exists
    NoDestination, // exit code 0, but no destination written
    Refused,       // the checks before a start refused it
    Folder,        // a folder, skipped
    NotStarted,    // the converter could not be started
    Stopped,       // the user stopped it, and with it the series
};

struct SeriesOutcome {
    std::string Path;
    SeriesResult Result = SeriesResult::Converted;
    std::string Detail;  // the exit code or why it was refused
    std::string LogFile; // the log to offer after a failure
};

// The message at the end of a series of `total` items; it offers the log of the first
// failure that has one (in `LogFile`, empty when none is offered).
struct SeriesReport {
    std::string Text;
    PromptKind Kind = PromptKind::Information;
    std::string LogFile;
};
SeriesReport SummarizeSeries(const std::vector<SeriesOutcome>& outcomes, size_t total);

// The question before a series: "<n> Dateien nacheinander umwandeln (Format <format>)?".
std::string SeriesQuestion(size_t count, const std::string& formatName);

class ConverterSeries {
  public:
    void Begin(std::vector<SeriesItem> items, bool createDirectories);
    bool IsActive() const { return active_; }
    size_t Total() const { return items_.size(); }
    bool CreatesDirectories() const { return createDirectories_; }
    // The next item to convert and its place (1 for the first); nothing once all were taken.
    std::optional<SeriesItem> TakeNext();
    size_t Position() const { return next_; }
    // The run of the item taken last; its end goes on with the series.
    void Follow(ConverterRuns::Id run) { run_ = run; }
    bool Follows(ConverterRuns::Id run) const { return active_ && run_ == run; }
    void Record(SeriesOutcome outcome);
    // Ends the series; what became of each item that was taken.
    std::vector<SeriesOutcome> Finish();

  private:
    std::vector<SeriesItem> items_;
    std::vector<SeriesOutcome> outcomes_;
    size_t next_ = 0;
    std::optional<ConverterRuns::Id> run_;
    bool active_ = false;
    bool createDirectories_ = false;
};

// Asks whether to convert every item, in order, with the current settings; asks once
// whether to create the destination folders that are missing; then starts the first run.
// Nothing starts on No. `formatName` is the format as its button shows it.
void OfferSeries(std::vector<SeriesItem> items, const std::string& formatName,
                 ShellSettings& settings, ConverterSeries& series, ConverterRuns& runs,
                 UserInteraction& window, Platform& platform);

// Run `id` ended (told on the window's thread). When it is the series' run, its outcome is
// noted and the next item starts; after the last, or after a stop, the summary is shown.
// False when the run is not the series': it ends as any run does.
bool FinishSeriesRun(ConverterRuns::Id id, std::uint32_t exitCode, ShellSettings& settings,
                     ConverterSeries& series, ConverterRuns& runs, UserInteraction& window,
                     Platform& platform);

} // namespace durud
