// The Edit, Exec and side-file buttons: each opens its file in the program configured for
// it. The seven program buttons share one scheme and the three viewers another; the rows
// below say what differs.
#include "convert/converter_run.h"
#include "convert/paths.h"
#include "ui/file_chooser.h"
#include "ui/shell_dialog.h"

namespace durud::ui {

// One Edit or Exec button of a file line.
struct ProgramFileAction {
    std::string ShellSettings::*file;
    // The file role whose program the button starts; nullptr for the VEK editor.
    FileRoleConfig FormatProfile::*role;
    std::string FileRoleConfig::*program; // Edi or App of that role
    const char* chooserTitle;
    const char* emptyMessage; // nullptr: an empty path ends the action silently
    const char* missingText;
    bool asksWhenMissing; // an editor may start on a file it will create
    bool unixPathOnRequest;
};

// One of the buttons that show a converter side file in the VEK editor.
struct ViewerAction {
    std::string ShellSettings::*file;
    const char* missingFormat; // "%s" stands for the full path
};

namespace {

using S = ShellSettings;
using P = FormatProfile;
using R = FileRoleConfig;

// clang-format off
constexpr ProgramFileAction kEditSource{&S::Source, nullptr, nullptr,
    "Editor wählen...", "Keine Quelldatei angegeben!",
    "Die Quelldatei ist nicht vorhanden.\nDen Editor trotzdem starten?", true, false};
constexpr ProgramFileAction kEditDestination{&S::Destination, &P::Dest, &R::Edi,
    "Editor für Zieldatei wählen...", "Keine Zieldatei angegeben!",
    "Die Zieldatei ist nicht vorhanden.\nDen Editor trotzdem starten?", true, false};
constexpr ProgramFileAction kEditParameter{&S::ParamFile, &P::Param, &R::Edi,
    "Editor für Parameterdatei wählen...", nullptr,
    "Die Parameterdatei ist nicht vorhanden.\nDen Editor trotzdem starten?", true, false};
constexpr ProgramFileAction kEditResult{&S::FinalFile, &P::Final, &R::Edi,
    "Editor für Ergebnisdatei wählen...", nullptr,
    "Die Ergebnisdatei ist nicht vorhanden.\nDen Editor trotzdem starten?", true, false};
// Only the destination's application is handed forward slashes; the parameter and result
// applications get their paths as they are.
constexpr ProgramFileAction kExecDestination{&S::Destination, &P::Dest, &R::App,
    "Applikation für Zieldatei wählen...", nullptr,
    "Die Zieldatei existiert nicht.", false, true};
constexpr ProgramFileAction kExecParameter{&S::ParamFile, &P::Param, &R::App,
    "Applikation für Parameterdatei wählen...", nullptr,
    "Die Parameterdatei existiert nicht.", false, false};
constexpr ProgramFileAction kExecResult{&S::FinalFile, &P::Final, &R::App,
    "Applikation für Ergebnisdatei wählen...", nullptr,
    "Die Ergebnisdatei existiert nicht.", false, false};

constexpr ViewerAction kViewLog{&S::LogFile, "Der Logfile\n%s\nexistiert nicht"};
constexpr ViewerAction kViewHyp{&S::HypFile, "Der Hypfile\n%s\nexistiert nicht"};
constexpr ViewerAction kViewTree{&S::TreeFile, "Der Treefile\n%s\nexistiert nicht"};
// clang-format on

// The program path goes in as it is; only a blank in the file path asks for quotes.
std::string OpenCommand(const std::string& program, const std::string& filePath) {
    return program + " " + QuoteIfBlank(filePath);
}

std::string WithPath(std::string format, const std::string& path) {
    return format.replace(format.find("%s"), 2, path);
}

} // namespace

// clang-format off
void CShellDlg::OnEditSource() { OpenWithProgram(kEditSource); }
void CShellDlg::OnEditDestination() { OpenWithProgram(kEditDestination); }
void CShellDlg::OnEditParameter() { OpenWithProgram(kEditParameter); }
void CShellDlg::OnEditResult() { OpenWithProgram(kEditResult); }
void CShellDlg::OnExecDestination() { OpenWithProgram(kExecDestination); }
void CShellDlg::OnExecParameter() { OpenWithProgram(kExecParameter); }
void CShellDlg::OnExecResult() { OpenWithProgram(kExecResult); }
void CShellDlg::OnViewLog() { ShowSideFile(kViewLog); }
void CShellDlg::OnViewHyp() { ShowSideFile(kViewHyp); }
void CShellDlg::OnViewTree() { ShowSideFile(kViewTree); }
// clang-format on

void CShellDlg::OpenWithProgram(const ProgramFileAction& action) {
    UpdateData(true); // a path typed into the field counts
    if (action.role && !settings_.CurrentProfile())
        SelectFormatProfile();
    FileRoleConfig* role = action.role ? &(settings_.CurrentProfile()->*action.role) : nullptr;
    std::string& program = role ? role->*action.program : settings_.SourceEdi;
    const std::string& file = settings_.*action.file;

    // Choosing the program never launches: the next click does, with the new program.
    if (IsCtrlHeld() || (!file.empty() && program.empty())) {
        std::string chosen = program;
        if (!ChooseFile(chosen, action.chooserTitle, kProgramsFilter, "exe"))
            return;
        program = chosen;
        UpdateData(false);
        UpdateProgramCaptions();
        return;
    }
    if (file.empty()) {
        if (action.emptyMessage)
            ShowMessage(action.emptyMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!FileExists(file)) {
        if (!action.asksWhenMissing) {
            ShowMessage(action.missingText, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        if (ShowMessage(action.missingText, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    EnterDirectory(file); // a directory that cannot be entered does not stop the start
    const bool unixPath = action.unixPathOnRequest && role && role->Unix;
    LaunchProgram(OpenCommand(program, unixPath ? ToUnixPath(file) : file));
}

void CShellDlg::ShowSideFile(const ViewerAction& action) {
    UpdateData(true);
    const std::string& file = settings_.*action.file;
    if (file.empty())
        return; // no source chosen yet
    if (settings_.SourceEdi.empty()) {
        ReportNoEditor();
        return;
    }
    if (!FileExists(file)) {
        ShowMessage(WithPath(action.missingFormat, file), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EnterDirectory(file);
    LaunchProgram(OpenCommand(settings_.SourceEdi, file));
}

} // namespace durud::ui
