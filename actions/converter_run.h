// The converter run: choosing the converter, validating source and destination, making
// sure the destination directory exists, composing the command line and starting it.
#pragma once

#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

#include <string>

namespace durud {

// Converter path, format switch, option switches and "-D" symbols, each with its blank.
std::string ComposeCommandHead(const ShellSettings& settings);
// "-o ", the destination, a blank and the source; each path quoted when it has a blank.
std::string ComposeCommandTail(const ShellSettings& settings);

void RunConverter(ShellSettings& settings, UserInteraction& window, Platform& platform);

} // namespace durud
