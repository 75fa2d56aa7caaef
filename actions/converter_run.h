// The converter run: choosing the converter, validating source and destination, making
// sure the destination directory exists, composing the command line and starting it.
#pragma once

#include "actions/converter_runs.h"
#include "actions/platform.h"
#include "actions/program_command.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace durud {

// What follows the converter: format switch, option switches, "-D" symbols as typed, then
// "-o", the destination and the source.
std::vector<CommandPiece> ConverterArguments(const ShellSettings& settings);
// The converter's whole command line: the one that is started.
ProgramCommand ComposeConverterCommand(const ShellSettings& settings,
                                       const ConfiguredProgram& converter);

// What a press of Exec would start now, decided without asking anything: the line and the
// folder it starts in, or why it would not start. The run, the tooltip, the copied line and
// the saved batch file all take the line from here.
struct ConverterPlan {
    std::optional<std::string> Refusal; // the message instead of a start
    PromptKind RefusalKind = PromptKind::Warning;
    ProgramCommand Command;
    std::string Directory;
};
ConverterPlan PlanConverterRun(const ShellSettings& settings, Platform& platform);
// The line and folder of a plan as the converter button's tooltip shows them.
std::string ConverterLineTip(const ConverterPlan& plan);
// What Testmodus asks before the converter starts: the command line and its folder.
std::string TestModeQuestion(const std::string& commandLine, const std::string& directory);

// Starts the converter and follows the run in `runs`; asks first while another is going.
void RunConverter(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                  Platform& platform);

// The same with the settings as they are: no controls read, no converter chosen instead.
// The watch starts its runs so.
void StartConverterRun(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                       Platform& platform);

// Asks, then stops the run started last with every program it started.
void StopConverterRun(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window);

// Run `id` ended with `exitCode` (told on the window's thread): the title says so, then a
// message when the run went wrong. Its outcome; nothing for a run that is not followed.
std::optional<RunOutcome> FinishConverterRun(ConverterRuns::Id id, std::uint32_t exitCode,
                                             ShellSettings& settings, ConverterRuns& runs,
                                             UserInteraction& window, Platform& platform);

} // namespace durud
