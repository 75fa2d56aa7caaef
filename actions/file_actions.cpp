#include "actions/file_actions.h"

#include "actions/exec_error.h"
#include "actions/full_paths.h"
#include "actions/program_choice.h"
#include "actions/program_command.h"
#include "core/paths.h"
#include "core/texts.h"

#include <optional>

namespace durud {

namespace {

// One Edit or Exec button of a file line.
struct ProgramFileAction {
    std::string ShellSettings::*file;
    // The file role whose program the button starts; nullptr for the VEK editor.
    FileRoleConfig FormatProfile::*role;
    std::string FileRoleConfig::*program; // Edi or App of that role
    TextId chooserTitle;
    std::optional<TextId> emptyMessage; // none: an empty path ends the action silently
    TextId missingText;
    bool asksWhenMissing; // an editor may start on a file it will create
    bool unixPathOnRequest;
};

// One of the buttons that show a converter side file in the VEK editor.
struct ViewerAction {
    std::string ShellSettings::*file;
    TextId missingText; // "%1" stands for the full path
};

using S = ShellSettings;
using P = FormatProfile;
using R = FileRoleConfig;
using T = TextId;

// clang-format off
const ProgramFileAction kEditSource{&S::Source, nullptr, nullptr,
    T::ChooseSourceEditor, T::NoSourceGiven, T::SourceAbsentStartEditor, true, false};
const ProgramFileAction kEditDestination{&S::Destination, &P::Dest, &R::Edi,
    T::ChooseDestinationEditor, T::NoDestinationGiven, T::DestinationAbsentStartEditor, true, false};
const ProgramFileAction kEditParameter{&S::ParamFile, &P::Param, &R::Edi,
    T::ChooseParameterEditor, std::nullopt, T::ParameterAbsentStartEditor, true, false};
const ProgramFileAction kEditResult{&S::FinalFile, &P::Final, &R::Edi,
    T::ChooseResultEditor, std::nullopt, T::ResultAbsentStartEditor, true, false};
// Only the destination's application is handed forward slashes; the parameter and result
// applications get their paths as they are.
const ProgramFileAction kExecDestination{&S::Destination, &P::Dest, &R::App,
    T::ChooseDestinationApp, std::nullopt, T::DestinationDoesNotExist, false, true};
const ProgramFileAction kExecParameter{&S::ParamFile, &P::Param, &R::App,
    T::ChooseParameterApp, std::nullopt, T::ParameterDoesNotExist, false, false};
const ProgramFileAction kExecResult{&S::FinalFile, &P::Final, &R::App,
    T::ChooseResultApp, std::nullopt, T::ResultDoesNotExist, false, false};

const ViewerAction kViewLog{&S::LogFile, T::LogFileMissing};
const ViewerAction kViewHyp{&S::HypFile, T::HypFileMissing};
const ViewerAction kViewTree{&S::TreeFile, T::TreeFileMissing};
// clang-format on

// The folder a program starts in: its file's, unless that is too long to start a program
// in; then the shell's own.
std::string WorkingDirectoryFor(const std::string& file) {
    const std::string directory = DirectoryOfFile(file);
    return FitsAsWorkingDirectory(directory) ? directory : std::string();
}

// Starts `program` with `argument` (the file, as the program is to get it) in the file's
// folder; a start failure or a name a batch file cannot take is reported.
void StartProgramOn(const std::string& program, const std::string& argument,
                    const std::string& file, UserInteraction& window, Platform& platform) {
    const ProgramCommand command =
        ComposeProgramCommand(LookUpProgram(program, platform), {{argument}});
    if (command.Unsafe) {
        window.Ask(BatchArgumentUnsafeText(*command.Unsafe), PromptKind::Warning);
        return;
    }
    // A program that did not start is named, with the way to choose another.
    if (const auto failure = platform.LaunchProgram(command.Line, WorkingDirectoryFor(file)))
        window.Ask(StartFailureText(*failure, program), PromptKind::Warning);
}

void OpenWithProgram(const ProgramFileAction& action, ShellSettings& settings,
                     UserInteraction& window, Platform& platform) {
    window.ReadControls(); // a path typed into the field counts
    if (MakeFilePathsFull(settings, platform))
        window.WriteControls();
    if (action.role && !settings.CurrentProfile())
        SelectFormatProfile(settings);
    FileRoleConfig* role = action.role ? &(settings.CurrentProfile()->*action.role) : nullptr;
    std::string& program = role ? role->*action.program : settings.SourceEdi;
    const std::string& file = settings.*action.file;

    if (window.IsCtrlHeld() || (!file.empty() && program.empty())) {
        ChooseProgramInstead(program, action.chooserTitle, window);
        return;
    }
    if (file.empty()) {
        if (action.emptyMessage)
            window.Ask(Text(*action.emptyMessage), PromptKind::Warning);
        return;
    }
    if (!platform.FileExists(file)) {
        if (!action.asksWhenMissing) {
            window.Ask(Text(action.missingText), PromptKind::Warning);
            return;
        }
        if (window.Ask(Text(action.missingText), PromptKind::AskYesNo) != PromptAnswer::Yes)
            return;
    }
    const bool unixPath = action.unixPathOnRequest && role && role->Unix;
    StartProgramOn(program, unixPath ? ToUnixPath(file) : file, file, window, platform);
}

void OpenInVekEditor(const std::string& file, TextId missingText, const ShellSettings& settings,
                     UserInteraction& window, Platform& platform) {
    if (file.empty())
        return; // no source chosen yet
    if (settings.SourceEdi.empty()) {
        // The source line's Edit button shows the placeholder while no editor is set.
        window.Ask(FormatText(TextId::NoSourceEditor, {Text(TextId::ProgramPlaceholder)}),
                   PromptKind::Warning);
        return;
    }
    if (!platform.FileExists(file)) {
        window.Ask(FormatText(missingText, {file}), PromptKind::Warning);
        return;
    }
    StartProgramOn(settings.SourceEdi, file, file, window, platform);
}

void ShowSideFile(const ViewerAction& action, ShellSettings& settings, UserInteraction& window,
                  Platform& platform) {
    window.ReadControls();
    if (MakeFilePathsFull(settings, platform))
        window.WriteControls();
    OpenInVekEditor(settings.*action.file, action.missingText, settings, window, platform);
}

} // namespace

void ShowLogFile(const std::string& logFile, ShellSettings& settings, UserInteraction& window,
                 Platform& platform) {
    // The user asked for the log: with no VEK editor yet, one is chosen first, then used.
    if (settings.SourceEdi.empty()) {
        ChooseProgramInstead(settings.SourceEdi, TextId::ChooseSourceEditor, window);
        if (settings.SourceEdi.empty())
            return;
    }
    OpenInVekEditor(logFile, kViewLog.missingText, settings, window, platform);
}

void RunFileAction(FileAction action, ShellSettings& settings, UserInteraction& window,
                   Platform& platform) {
    switch (action) {
    case FileAction::EditSource:
        return OpenWithProgram(kEditSource, settings, window, platform);
    case FileAction::EditDestination:
        return OpenWithProgram(kEditDestination, settings, window, platform);
    case FileAction::EditParameter:
        return OpenWithProgram(kEditParameter, settings, window, platform);
    case FileAction::EditResult:
        return OpenWithProgram(kEditResult, settings, window, platform);
    case FileAction::ExecDestination:
        return OpenWithProgram(kExecDestination, settings, window, platform);
    case FileAction::ExecParameter:
        return OpenWithProgram(kExecParameter, settings, window, platform);
    case FileAction::ExecResult:
        return OpenWithProgram(kExecResult, settings, window, platform);
    case FileAction::ViewLog:
        return ShowSideFile(kViewLog, settings, window, platform);
    case FileAction::ViewHyp:
        return ShowSideFile(kViewHyp, settings, window, platform);
    case FileAction::ViewTree:
        return ShowSideFile(kViewTree, settings, window, platform);
    }
}

} // namespace durud
