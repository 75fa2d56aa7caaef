// The main window: the settings, their controls, and the actions of the buttons.
#pragma once

#include "convert/converter_run.h"
#include "settings/profile_store.h"
#include "settings/shell_settings.h"
#include "ui/dialog.h"

#include <memory>
#include <string>

namespace durud::ui {

struct ProgramFileAction;
struct ViewerAction;

class CShellDlg : public Dialog, protected ConverterRunHost {
  public:
    CShellDlg();
    ~CShellDlg() override;

    ShellSettings& Settings() { return settings_; }

    // Derive the file names from the source (or the chosen destination) and show them.
    virtual void SelectFormatProfile();
    virtual void DeriveFromSource();
    virtual void DeriveFromDestination();
    // Put the base names of the configured programs on the Exec and Edit buttons.
    void UpdateProgramCaptions() override;
    void ReportExecError(unsigned startResult) override;
    virtual void ReportNoEditor();
    virtual void ComputeProfilePath();
    // The open dialog for a file or program; true with the chosen path in `path`.
    virtual bool ChooseFile(std::string& path, const std::string& title, const wchar_t* filter,
                            const std::string& defaultExtension);

    // The command handlers, one per button.
    void RunConverter();
    void OnBrowseSource();
    void OnBrowseDestination();
    void OnFormatChanged();
    void OnHelpButton();
    void OnConfigureFormat();
    void OnInfoButton();
    // Open a line's file in its editor or application; with Ctrl, or while the program is
    // unset, choose that program instead.
    void OnEditSource();
    void OnEditDestination();
    void OnEditParameter();
    void OnEditResult();
    void OnExecDestination();
    void OnExecParameter();
    void OnExecResult();
    // Show a converter side file in the VEK editor.
    void OnViewLog();
    void OnViewHyp();
    void OnViewTree();

  protected:
    bool OnCreate() override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnCommand(int id, int notifyCode) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnDestroy() override;

    // Loading at creation and saving at destruction, through the profile file.
    virtual void LoadSettings();
    virtual void SaveSettings();
    // The process command line as UTF-8, where the profile path and the source come from.
    virtual std::string ProcessCommandLine();
    virtual std::unique_ptr<ProfileStore> OpenProfileStore(bool forWriting);

    // What the converter run needs of the window and the platform.
    void ReadControls() override { UpdateData(true); }
    void WriteControls() override { UpdateData(false); }
    bool IsCtrlHeld() override;
    bool ChooseConverter(std::string& path) override;
    PromptAnswer Prompt(const std::string& text, PromptKind kind) override;
    bool FileExists(const std::string& path) override;
    int EnterDirectory(const std::string& filePath) override;
    int MakeDirectory(const std::string& filePath) override;
    unsigned LaunchProgram(const std::string& commandLine) override;

  private:
    // A browse button: choose a file for `field`, show it, then derive from it.
    void BrowseFor(std::string& field, const std::string& title, const wchar_t* filter,
                   const std::string& defaultExtension, void (CShellDlg::*derive)());
    void PaintMinimisedIcon();
    void OpenWithProgram(const ProgramFileAction& action);
    void ShowSideFile(const ViewerAction& action);

    ShellSettings settings_;
    HICON icon_ = nullptr;
    bool loaded_ = false; // nothing is saved over the profile file unless it was loaded
};

} // namespace durud::ui
