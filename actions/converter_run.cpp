#include "actions/converter_run.h"

#include "actions/exec_error.h"
#include "actions/file_actions.h"
#include "actions/program_choice.h"
#include "actions/same_file.h"
#include "core/format_table.h"
#include "core/paths.h"
#include "core/texts.h"

namespace durud {

std::string ComposeCommandHead(const ShellSettings& settings) {
    // The program path is never quoted; the launcher finds it with blanks as it is.
    std::string head = settings.ConverterApp + " ";
    head += FormatRowFor(settings.Format).Switch;
    // Log, hyp and warnings are on unless switched off; tree, verbose and hold the opposite.
    if (!settings.UseLog)
        head += "-l ";
    if (!settings.UseHyp)
        head += "-y ";
    if (settings.UseTree)
        head += "--tree ";
    if (settings.UseVerbose)
        head += "--verbose ";
    if (settings.UseHold)
        head += "--hold ";
    if (!settings.UseWarnings)
        head += "-W ";
    for (int row = 0; row < kSymbolCount; ++row) {
        const std::string& symbol = settings.Symbol[static_cast<size_t>(row)];
        if (settings.UseSymbol[static_cast<size_t>(row)] && !symbol.empty())
            head += "-D " + symbol + " ";
    }
    return head;
}

std::string ComposeCommandTail(const ShellSettings& settings) {
    return "-o " + QuoteIfBlank(settings.Destination) + " " + QuoteIfBlank(settings.Source);
}

void RunConverter(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                  Platform& platform) {
    window.ReadControls();

    // Choosing the converter never starts a conversion, whatever the chooser answers.
    if (window.IsCtrlHeld() || (!settings.Source.empty() && settings.ConverterApp.empty())) {
        ChooseProgramInstead(settings.ConverterApp, TextId::ChooseConverter, window);
        return;
    }

    const auto warn = [&window](TextId text) { window.Ask(Text(text), PromptKind::Warning); };
    if (settings.Source.empty())
        return warn(TextId::NoSourceGiven);
    if (settings.Destination.empty())
        return warn(TextId::NoDestinationGiven);
    if (!platform.FileExists(settings.Source))
        return warn(TextId::SourceMissing);
    // The converter would write its output over its own source, whatever the spelling.
    if (NameTheSameFile(settings.Source, settings.Destination, platform))
        return warn(TextId::SourceIsDestination);

    const std::string commandLine = ComposeCommandHead(settings) + ComposeCommandTail(settings);
    if (IsCommandLineTooLong(commandLine)) {
        window.Ask(CommandLineTooLongText(), PromptKind::Warning);
        return;
    }

    // The converter starts in the destination's directory: one the platform cannot start a
    // program in is refused before anything is created or entered.
    const std::string directory = DirectoryOfFile(settings.Destination);
    // Resolved before it is entered: a relative one names something else from inside it.
    const std::string fullDirectory = directory.empty() ? "" : platform.FullPath(directory);
    if (!directory.empty() && !FitsAsWorkingDirectory(fullDirectory)) {
        window.Ask(FormatText(TextId::DestinationDirectoryTooLong, {fullDirectory}),
                   PromptKind::Error);
        return;
    }

    if (runs.IsRunning()) {
        const std::string question =
            FormatText(TextId::StillRunningStartAgain, {runs.LatestRunningName()});
        if (window.Ask(question, PromptKind::AskYesNoRefuse) != PromptAnswer::Yes)
            return;
    }

    // Entering the directory is also what makes the converter start in it.
    bool created = false;
    if (platform.EnterDirectory(settings.Destination) != 0) {
        const PromptAnswer answer =
            window.Ask(Text(TextId::CreateDestinationDirectory), PromptKind::ConfirmOkCancel);
        if (answer != PromptAnswer::Ok)
            return;
        if (platform.MakeDirectory(settings.Destination) != 0) {
            window.Ask(Text(TextId::DirectoryNotCreated), PromptKind::Error);
            return;
        }
        created = true;
    }
    // A directory made for this run alone goes again when nothing was started in it.
    const auto undoCreation = [&] {
        if (created)
            platform.RemoveEmptyDirectory(fullDirectory);
    };
    if (platform.EnterDirectory(settings.Destination) != 0) {
        undoCreation();
        window.Ask(Text(TextId::DirectoryNotEntered), PromptKind::Error);
        return;
    }

    RunRecord record{settings.Source,  settings.Destination,    settings.LogFile,
                     settings.UseTest, platform.FileClockNow(), RunClock::now()};
    FollowedStart start = platform.StartFollowed(commandLine, window.RunEndReporter(runs.NextId()));
    if (IsStartError(start.Result))
        undoCreation();
    if (auto text = ExecErrorText(start.Result, settings.ConverterApp)) {
        window.Ask(*text, PromptKind::Warning);
        return;
    }
    if (!start.Process)
        return; // started, but it cannot be followed: it runs on its own
    runs.Begin(std::move(record), std::move(start.Process));
    window.ShowRunState(runs.Title(), runs.IsRunning());
}

std::optional<RunOutcome> FinishConverterRun(ConverterRuns::Id id, std::uint32_t exitCode,
                                             ShellSettings& settings, ConverterRuns& runs,
                                             UserInteraction& window, Platform& platform) {
    const std::optional<RunRecord> run = runs.End(id, exitCode, RunClock::now());
    if (!run)
        return std::nullopt;
    window.ShowRunState(runs.Title(), runs.IsRunning());
    if (exitCode == 0)
        window.DrawAttention();

    const bool written =
        DestinationWritten(platform.LastWriteTime(run->Destination), run->StartedAt);
    const bool logExists = exitCode != 0 && platform.FileExists(run->LogFile);
    const RunOutcome outcome = JudgeRun(exitCode, run->TestMode, written, logExists);
    if (auto report = ReportFor(outcome, *run, exitCode)) {
        const PromptAnswer answer = window.Ask(report->Text, report->Kind);
        if (outcome == RunOutcome::FailedWithLog && answer == PromptAnswer::Yes)
            ShowLogFile(run->LogFile, settings, window, platform);
    }
    return outcome;
}

} // namespace durud
