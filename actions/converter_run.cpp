#include "actions/converter_run.h"

#include "actions/exec_error.h"
#include "actions/file_actions.h"
#include "actions/full_paths.h"
#include "actions/program_choice.h"
#include "actions/same_file.h"
#include "core/format_table.h"
#include "core/paths.h"
#include "core/recent_sources.h"
#include "core/shortening.h"
#include "core/texts.h"

namespace durud {

std::vector<CommandPiece> ConverterArguments(const ShellSettings& settings) {
    std::vector<CommandPiece> pieces;
    const auto add = [&pieces](std::string text, PieceKind kind = PieceKind::Switch) {
        pieces.push_back({std::move(text), kind});
    };
    // An unknown format has no switch.
    if (const std::string formatSwitch = FormatRowFor(settings.Format).Switch;
        !formatSwitch.empty())
        add(formatSwitch);
    // Log, hyp and warnings are on unless switched off; tree, verbose and hold the opposite.
    if (!settings.UseLog)
        add("-l");
    if (!settings.UseHyp)
        add("-y");
    if (settings.UseTree)
        add("--tree");
    if (settings.UseVerbose)
        add("--verbose");
    // Captured output has no console to press a key in: the run would never end.
    if (settings.UseHold && !settings.OutputInWindow)
        add("--hold");
    if (!settings.UseWarnings)
        add("-W");
    for (int row = 0; row < kSymbolCount; ++row) {
        const std::string& symbol = settings.Symbol[static_cast<size_t>(row)];
        if (settings.UseSymbol[static_cast<size_t>(row)] && !symbol.empty()) {
            add("-D");
            add(symbol, PieceKind::Typed);
        }
    }
    add("-o");
    add(settings.Destination, PieceKind::Argument);
    add(settings.Source, PieceKind::Argument);
    return pieces;
}

ProgramCommand ComposeConverterCommand(const ShellSettings& settings,
                                       const ConfiguredProgram& converter) {
    return ComposeProgramCommand(converter, ConverterArguments(settings));
}

std::string TestModeQuestion(const std::string& commandLine, const std::string& directory) {
    return FormatText(TextId::TestModeConfirm, {commandLine, directory});
}

namespace {

// The files the converter writes besides the destination, when their options ask for them.
struct WrittenSideFile {
    std::string ShellSettings::*path;
    bool ShellSettings::*written;
    TextId role;
};
constexpr WrittenSideFile kWrittenSideFiles[] = {
    {&ShellSettings::LogFile, &ShellSettings::UseLog, TextId::LogFileRole},
    {&ShellSettings::HypFile, &ShellSettings::UseHyp, TextId::HypFileRole},
    {&ShellSettings::TreeFile, &ShellSettings::UseTree, TextId::TreeFileRole},
};

// Why the run may not start, checked on the full paths; nothing when it may.
std::optional<std::string> RefusalOfPaths(const ShellSettings& settings, Platform& platform) {
    if (!platform.FileExists(settings.Source))
        return Text(TextId::SourceMissing) + "\n" + settings.Source;
    // The converter writes a file: a folder would leave it nothing to write.
    if (EndsWithSeparator(settings.Destination) || platform.DirectoryExists(settings.Destination))
        return FormatText(TextId::DestinationIsDirectory, {settings.Destination});
    // Nothing the converter writes may be its own source, whatever the spelling.
    const SameFileCheck source(settings.Source, platform);
    if (source.Names(settings.Destination))
        return Text(TextId::SourceIsDestination);
    for (const WrittenSideFile& side : kWrittenSideFiles) {
        const std::string& path = settings.*side.path;
        if (settings.*side.written && !path.empty() && source.Names(path))
            return FormatText(TextId::SideFileIsSource, {Text(side.role)});
    }
    return std::nullopt;
}

} // namespace

ConverterPlan PlanConverterRun(const ShellSettings& settings, Platform& platform) {
    ConverterPlan plan;
    const auto refuse = [&plan](std::string text, PromptKind kind = PromptKind::Warning) {
        plan.Refusal = std::move(text);
        plan.RefusalKind = kind;
        return plan;
    };
    if (settings.Source.empty())
        return refuse(Text(TextId::NoSourceGiven));
    if (settings.Destination.empty())
        return refuse(Text(TextId::NoDestinationGiven));
    // Every check and the line use the full paths the fields show once they are left.
    ShellSettings full = settings;
    MakeFilePathsFull(full, platform);
    if (auto refusal = RefusalOfPaths(full, platform))
        return refuse(*refusal);

    plan.Command = ComposeConverterCommand(full, LookUpProgram(full.ConverterApp, platform));
    if (plan.Command.Unsafe)
        return refuse(BatchArgumentUnsafeText(*plan.Command.Unsafe));
    if (IsCommandLineTooLong(plan.Command.Line))
        return refuse(CommandLineTooLongText());
    // The converter starts in the destination's directory: one the platform cannot start a
    // program in is refused before anything is created.
    plan.Directory = DirectoryOfFile(full.Destination);
    if (!FitsAsWorkingDirectory(plan.Directory))
        return refuse(FormatText(TextId::DestinationDirectoryTooLong, {plan.Directory}),
                      PromptKind::Error);
    return plan;
}

std::string ConverterLineTip(const ConverterPlan& plan) {
    // A tooltip shows whole lines; a very long one keeps its program and its source.
    constexpr size_t kLineLength = 300;
    constexpr size_t kFolderLength = 120;
    return FormatText(TextId::ConverterLineTip, {ShortenInMiddle(plan.Command.Line, kLineLength),
                                                 ShortenInMiddle(plan.Directory, kFolderLength)});
}

void RunConverter(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                  Platform& platform) {
    window.ReadControls();

    // Choosing the converter never starts a conversion, whatever the chooser answers.
    if (window.IsCtrlHeld() || (!settings.Source.empty() && settings.ConverterApp.empty())) {
        ChooseProgramInstead(settings.ConverterApp, TextId::ChooseConverter, ProgramRole::Converter,
                             window, platform);
        return;
    }
    StartConverterRun(settings, runs, window, platform);
}

void StartConverterRun(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                       Platform& platform) {
    // From here on every path is the full one the fields show.
    if (!settings.Source.empty() && !settings.Destination.empty() &&
        MakeFilePathsFull(settings, platform))
        window.WriteControls();
    const ConverterPlan plan = PlanConverterRun(settings, platform);
    if (plan.Refusal) {
        window.Ask(*plan.Refusal, plan.RefusalKind);
        return;
    }
    const std::string& directory = plan.Directory;

    // Testmodus: the user sees the very line that is started, and where, before it starts.
    if (settings.UseTest && window.Ask(TestModeQuestion(plan.Command.Line, directory),
                                       PromptKind::AskYesNo) != PromptAnswer::Yes)
        return;

    if (runs.IsRunning()) {
        switch (window.AskSecondStart(runs.LatestRunningName())) {
        case SecondStart::StartAgain:
            break;
        case SecondStart::StopRunning:
            runs.StopLatest();
            return;
        case SecondStart::Nothing:
            return;
        }
    }

    bool created = false;
    if (!platform.DirectoryExists(directory)) {
        const PromptAnswer answer =
            window.Ask(Text(TextId::CreateDestinationDirectory) + "\n" + directory,
                       PromptKind::ConfirmOkCancel);
        if (answer != PromptAnswer::Ok)
            return;
        if (const std::optional<SystemFailure> failed = platform.MakeDirectory(directory)) {
            window.Ask(
                Text(TextId::DirectoryNotCreated) + "\n" + directory + "\n" +
                    FormatText(TextId::DirectoryCreateReason, {platform.ErrorText(failed->Code)}),
                PromptKind::Error);
            return;
        }
        created = true;
        if (!platform.DirectoryExists(directory)) {
            platform.RemoveEmptyDirectory(directory);
            window.Ask(Text(TextId::DirectoryNotEntered) + "\n" + directory, PromptKind::Error);
            return;
        }
    }

    RunRecord record{settings.Source, settings.Destination, settings.LogFile,
                     platform.StateOf(settings.Destination), RunClock::now()};
    record.OutputCaptured = settings.OutputInWindow;
    const ConverterRuns::Id id = runs.NextId();
    FollowedStart start = platform.StartFollowed(
        plan.Command.Line, directory, window.RunEndReporter(id),
        settings.OutputInWindow ? window.RunOutputReporter(id) : OutputSink());
    if (start.Failure) {
        // A directory made for this run alone goes again when nothing was started in it.
        if (created)
            platform.RemoveEmptyDirectory(directory);
        window.Ask(ConverterStartFailureText(*start.Failure, settings.ConverterApp),
                   PromptKind::Warning);
        return;
    }
    RememberSource(settings.RecentSources, settings.Source);
    if (!start.Process)
        return; // started, but it cannot be followed: it runs on its own
    runs.Begin(std::move(record), std::move(start.Process));
    window.ShowRunState(runs.Title(), runs.IsRunning());
    if (settings.OutputInWindow)
        window.BeginRunOutput(id, RunName(settings.Source), false);
}

void StopConverterRun(ShellSettings& /*settings*/, ConverterRuns& runs, UserInteraction& window) {
    if (!runs.IsRunning())
        return;
    const std::string question = FormatText(TextId::StopRunQuestion, {runs.LatestRunningName()});
    if (window.Ask(question, PromptKind::AskYesNoRefuse) == PromptAnswer::Yes)
        runs.StopLatest();
}

std::optional<RunOutcome> FinishConverterRun(ConverterRuns::Id id, std::uint32_t exitCode,
                                             ShellSettings& settings, ConverterRuns& runs,
                                             UserInteraction& window, Platform& platform) {
    const std::optional<RunRecord> run = runs.End(id, exitCode, RunClock::now());
    if (!run)
        return std::nullopt;
    window.ShowRunState(runs.Title(), runs.IsRunning());
    if (run->Stopped) {
        // The user ended it: no report of its exit code, only the question what to do with
        // what it left half written.
        if (DestinationWritten(run->DestinationBefore, platform.StateOf(run->Destination))) {
            const std::string question =
                FormatText(TextId::DeleteIncompleteDestination, {run->Destination});
            if (window.Ask(question, PromptKind::AskYesNoRefuse) == PromptAnswer::Yes)
                platform.RemoveFile(run->Destination);
        }
        return RunOutcome::Stopped;
    }
    if (exitCode == 0)
        window.DrawAttention();

    const bool written =
        DestinationWritten(run->DestinationBefore, platform.StateOf(run->Destination));
    const bool logExists = exitCode != 0 && platform.FileExists(run->LogFile);
    const RunOutcome outcome = JudgeRun(exitCode, written, logExists);
    // A failed run whose output went to a window the user closed offers that output too.
    const bool offerOutput = run->OutputCaptured && !window.IsRunOutputShown();
    if (auto report = ReportFor(outcome, *run, exitCode)) {
        if (outcome == RunOutcome::Failed && offerOutput) {
            report->Text += Text(TextId::AskShowOutput);
            report->Kind = PromptKind::WarningYesNo;
        }
        const PromptAnswer answer = window.Ask(report->Text, report->Kind);
        if (outcome == RunOutcome::FailedWithLog && answer == PromptAnswer::Yes)
            ShowLogFile(run->LogFile, settings, window, platform);
        if (offerOutput && (outcome == RunOutcome::FailedWithLog || answer == PromptAnswer::Yes))
            window.ShowRunOutput();
    }
    return outcome;
}

} // namespace durud
