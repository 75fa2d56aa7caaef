#include "actions/converter_run.h"

#include "actions/exec_error.h"
#include "actions/file_actions.h"
#include "actions/full_paths.h"
#include "actions/program_choice.h"
#include "actions/same_file.h"
#include "core/format_table.h"
#include "core/paths.h"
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
    if (settings.UseHold)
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

void RunConverter(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                  Platform& platform) {
    window.ReadControls();

    // Choosing the converter never starts a conversion, whatever the chooser answers.
    if (window.IsCtrlHeld() || (!settings.Source.empty() && settings.ConverterApp.empty())) {
        ChooseProgramInstead(settings.ConverterApp, TextId::ChooseConverter, ProgramRole::Converter,
                             window, platform);
        return;
    }

    const auto warn = [&window](const std::string& text) { window.Ask(text, PromptKind::Warning); };
    if (settings.Source.empty())
        return warn(Text(TextId::NoSourceGiven));
    if (settings.Destination.empty())
        return warn(Text(TextId::NoDestinationGiven));
    // From here on every path is the full one the fields show.
    if (MakeFilePathsFull(settings, platform))
        window.WriteControls();
    if (auto refusal = RefusalOfPaths(settings, platform))
        return warn(*refusal);

    const ProgramCommand command =
        ComposeConverterCommand(settings, LookUpProgram(settings.ConverterApp, platform));
    if (command.Unsafe)
        return warn(BatchArgumentUnsafeText(*command.Unsafe));
    if (IsCommandLineTooLong(command.Line))
        return warn(CommandLineTooLongText());

    // The converter starts in the destination's directory: one the platform cannot start a
    // program in is refused before anything is created.
    const std::string directory = DirectoryOfFile(settings.Destination);
    if (!FitsAsWorkingDirectory(directory)) {
        window.Ask(FormatText(TextId::DestinationDirectoryTooLong, {directory}), PromptKind::Error);
        return;
    }

    // Testmodus: the user sees the very line that is started, and where, before it starts.
    if (settings.UseTest && window.Ask(TestModeQuestion(command.Line, directory),
                                       PromptKind::AskYesNo) != PromptAnswer::Yes)
        return;

    if (runs.IsRunning()) {
        const std::string question =
            FormatText(TextId::StillRunningStartAgain, {runs.LatestRunningName()});
        if (window.Ask(question, PromptKind::AskYesNoRefuse) != PromptAnswer::Yes)
            return;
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
    FollowedStart start =
        platform.StartFollowed(command.Line, directory, window.RunEndReporter(runs.NextId()));
    if (start.Failure) {
        // A directory made for this run alone goes again when nothing was started in it.
        if (created)
            platform.RemoveEmptyDirectory(directory);
        return warn(ConverterStartFailureText(*start.Failure, settings.ConverterApp));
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
        DestinationWritten(run->DestinationBefore, platform.StateOf(run->Destination));
    const bool logExists = exitCode != 0 && platform.FileExists(run->LogFile);
    const RunOutcome outcome = JudgeRun(exitCode, written, logExists);
    if (auto report = ReportFor(outcome, *run, exitCode)) {
        const PromptAnswer answer = window.Ask(report->Text, report->Kind);
        if (outcome == RunOutcome::FailedWithLog && answer == PromptAnswer::Yes)
            ShowLogFile(run->LogFile, settings, window, platform);
    }
    return outcome;
}

} // namespace durud
