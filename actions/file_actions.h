// The Edit, Exec and side-file buttons of the file lines: each opens its file in the
// program configured for it.
#pragma once

#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

#include <string>

namespace durud {

enum class FileAction {
    EditSource,
    EditDestination,
    EditParameter,
    EditResult,
    ExecDestination,
    ExecParameter,
    ExecResult,
    ViewLog, // the side files open in the VEK editor
    ViewHyp,
    ViewTree,
};

// Reads the controls, then opens the action's file in its program. With Ctrl, or while an
// Edit or Exec button's program is unset, that program is chosen instead.
void RunFileAction(FileAction action, ShellSettings& settings, UserInteraction& window,
                   Platform& platform);

// Opens a log file as the Logfile button opens the current one: in the VEK editor.
void ShowLogFile(const std::string& logFile, ShellSettings& settings, UserInteraction& window,
                 Platform& platform);

} // namespace durud
