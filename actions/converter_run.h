// The converter run: choosing the converter, validating source and destination, making
// sure the destination directory exists, composing the command line and starting it.
#pragma once

#include "actions/converter_runs.h"
#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

#include <string>

namespace durud {

// Converter path, format switch, option switches and "-D" symbols, each with its blank.
std::string ComposeCommandHead(const ShellSettings& settings);
// "-o ", the destination, a blank and the source; each path quoted when it has a blank.
std::string ComposeCommandTail(const ShellSettings& settings);

// Starts the converter and follows the run in `runs`; asks first while another is going.
void RunConverter(ShellSettings& settings, ConverterRuns& runs, UserInteraction& window,
                  Platform& platform);

// Run `id` ended with `exitCode` (told on the window's thread): the title says so, then a
// message when the run went wrong. Its outcome; nothing for a run that is not followed.
std::optional<RunOutcome> FinishConverterRun(ConverterRuns::Id id, std::uint32_t exitCode,
                                             ShellSettings& settings, ConverterRuns& runs,
                                             UserInteraction& window, Platform& platform);

} // namespace durud
