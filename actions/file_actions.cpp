#include "actions/file_actions.h"

#include "actions/default_opening.h"
#include "actions/exec_error.h"
#include "actions/full_paths.h"
#include "actions/program_buttons.h"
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
    ProgramButton button; // names the button in a start failure
};

// One of the buttons that show a converter side file in the VEK editor.
struct ViewerAction {
    std::string ShellSettings::*file;
    TextId missingText; // "%1" stands for the full path
    TextId writtenWhen; // which option makes VEK write the file
};

using S = ShellSettings;
using P = FormatProfile;
using R = FileRoleConfig;
using T = TextId;

// clang-format off
const ProgramFileAction kEditSource{&S::Source, nullptr, nullptr,
    T::ChooseSourceEditor, T::NoSourceGiven, T::SourceAbsentStartEditor, true, false,
    ProgramButton::EditSource};
const ProgramFileAction kEditDestination{&S::Destination, &P::Dest, &R::Edi,
    T::ChooseDestinationEditor, T::NoDestinationGiven, T::DestinationAbsentStartEditor, true, false,
    ProgramButton::EditDestination};
const ProgramFileAction kEditParameter{&S::ParamFile, &P::Param, &R::Edi,
    T::ChooseParameterEditor, std::nullopt, T::ParameterAbsentStartEditor, true, false,
    ProgramButton::EditParameter};
const ProgramFileAction kEditResult{&S::FinalFile, &P::Final, &R::Edi,
    T::ChooseResultEditor, std::nullopt, T::ResultAbsentStartEditor, true, false,
    ProgramButton::EditResult};
// Only the destination's application is handed forward slashes; the parameter and result
// applications get their paths as they are.
const ProgramFileAction kExecDestination{&S::Destination, &P::Dest, &R::App,
    T::ChooseDestinationApp, std::nullopt, T::DestinationDoesNotExist, false, true,
    ProgramButton::ExecDestination};
const ProgramFileAction kExecParameter{&S::ParamFile, &P::Param, &R::App,
    T::ChooseParameterApp, std::nullopt, T::ParameterDoesNotExist, false, false,
    ProgramButton::ExecParameter};
const ProgramFileAction kExecResult{&S::FinalFile, &P::Final, &R::App,
    T::ChooseResultApp, std::nullopt, T::ResultDoesNotExist, false, false,
    ProgramButton::ExecResult};

const ViewerAction kViewLog{&S::LogFile, T::LogFileMissing, T::LogFileWrittenWhen};
const ViewerAction kViewHyp{&S::HypFile, T::HypFileMissing, T::HypFileWrittenWhen};
const ViewerAction kViewTree{&S::TreeFile, T::TreeFileMissing, T::TreeFileWrittenWhen};
// clang-format on

// The folder a program starts in: its file's, unless that is too long to start a program
// in; then the shell's own.
std::string WorkingDirectoryFor(const std::string& file) {
    const std::string directory = DirectoryOfFile(file);
    return FitsAsWorkingDirectory(directory) ? directory : std::string();
}

// Starts `program` with `argument` (the file, as the program is to get it) in the file's
// folder; a start failure, with the button that chooses another, or a name a batch file
// cannot take is reported.
void StartProgramOn(const std::string& program, const std::string& argument,
                    const std::string& file, ProgramButton button, UserInteraction& window,
                    Platform& platform) {
    const ProgramCommand command =
        ComposeProgramCommand(LookUpProgram(program, platform), {{argument}});
    if (command.Unsafe) {
        window.Ask(BatchArgumentUnsafeText(*command.Unsafe), PromptKind::Warning);
        return;
    }
    // A program that did not start is named, with the way to choose another.
    if (const auto failure = platform.LaunchProgram(command.Line, WorkingDirectoryFor(file)))
        window.Ask(ProgramStartFailureText(*failure, program, ProgramButtonName(button, program),
                                           Text(LineOf(button))),
                   PromptKind::Warning);
}

bool IsExecButton(const ProgramFileAction& action) {
    return action.program == &FileRoleConfig::App;
}

// An Exec button without application: the file opens with the program Windows has for its
// type, unless it has none or would run the file; then the user chooses one.
bool OpensWithRegisteredProgram(const ProgramFileAction& action, const std::string& file,
                                Platform& platform) {
    if (!IsExecButton(action) || file.empty())
        return false;
    return DecideDefaultOpening(file, platform.IsRunnableType(file),
                                platform.RegisteredProgramFor(file)) == DefaultOpening::Registered;
}

void OpenWithRegisteredProgram(const ProgramFileAction& action, const std::string& file,
                               UserInteraction& window, Platform& platform) {
    if (const auto failure = platform.OpenWithRegisteredProgram(file, WorkingDirectoryFor(file)))
        window.Ask(OpenFailureText(*failure, file, ProgramButtonName(action.button, {}),
                                   Text(LineOf(action.button))),
                   PromptKind::Warning);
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

    const bool registered = !window.IsCtrlHeld() && program.empty() &&
                            OpensWithRegisteredProgram(action, file, platform);
    if (window.IsCtrlHeld() || (!file.empty() && program.empty() && !registered)) {
        ChooseProgramInstead(program, action.chooserTitle, ProgramRole::FileProgram, window,
                             platform);
        return;
    }
    if (file.empty()) {
        if (action.emptyMessage)
            window.Ask(Text(*action.emptyMessage), PromptKind::Warning);
        return;
    }
    const std::string missing = Text(action.missingText) + "\n" + file;
    if (!platform.FileExists(file)) {
        if (!action.asksWhenMissing) {
            window.Ask(missing, PromptKind::Warning);
            return;
        }
        if (window.Ask(missing, PromptKind::AskYesNo) != PromptAnswer::Yes)
            return;
    }
    if (registered)
        return OpenWithRegisteredProgram(action, file, window, platform);
    const bool unixPath = action.unixPathOnRequest && role && role->Unix;
    StartProgramOn(program, unixPath ? ToUnixPath(file) : file, file, action.button, window,
                   platform);
}

void OpenInVekEditor(const std::string& file, const ViewerAction& action,
                     const ShellSettings& settings, UserInteraction& window, Platform& platform) {
    if (file.empty())
        return; // no source chosen yet
    if (settings.SourceEdi.empty()) {
        // The source line's Edit button shows the placeholder while no editor is set.
        window.Ask(FormatText(TextId::NoSourceEditor, {Text(TextId::ProgramPlaceholder)}),
                   PromptKind::Warning);
        return;
    }
    if (!platform.FileExists(file)) {
        window.Ask(FormatText(action.missingText, {file}) + "\n" + Text(action.writtenWhen),
                   PromptKind::Warning);
        return;
    }
    // The VEK editor is the source line's Edit button's program: that button chooses another.
    StartProgramOn(settings.SourceEdi, file, file, ProgramButton::EditSource, window, platform);
}

void ShowSideFile(const ViewerAction& action, ShellSettings& settings, UserInteraction& window,
                  Platform& platform) {
    window.ReadControls();
    if (MakeFilePathsFull(settings, platform))
        window.WriteControls();
    OpenInVekEditor(settings.*action.file, action, settings, window, platform);
}

} // namespace

void ShowLogFile(const std::string& logFile, ShellSettings& settings, UserInteraction& window,
                 Platform& platform) {
    // The user asked for the log: with no VEK editor yet, one is chosen first, then used.
    if (settings.SourceEdi.empty()) {
        ChooseProgramInstead(settings.SourceEdi, TextId::ChooseSourceEditor,
                             ProgramRole::FileProgram, window, platform);
        if (settings.SourceEdi.empty())
            return;
    }
    OpenInVekEditor(logFile, kViewLog, settings, window, platform);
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
