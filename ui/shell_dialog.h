// The main window: the settings, their controls, and the buttons that act on them.
#pragma once

#include "actions/converter_run.h"
#include "actions/converter_runs.h"
#include "actions/converter_series.h"
#include "actions/file_actions.h"
#include "actions/name_origin.h"
#include "actions/platform.h"
#include "actions/source_watch.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"
#include "core/texts.h"
#include "settings/profile_document.h"
#include "settings/profile_location.h"
#include "settings/settings_file.h"
#include "ui/dialog.h"
#include "ui/dropped_files.h"
#include "ui/file_chooser.h"
#include "ui/output_relay.h"
#include "ui/output_window.h"
#include "ui/shortcut_hook.h"
#include "ui/task_choice.h"
#include "ui/taskbar_progress.h"
#include "ui/tooltips.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace durud::ui {

class CShellDlg : public Dialog, private UserInteraction {
  public:
    CShellDlg();
    ~CShellDlg() override;

    // Derive the file names from the source (or the chosen destination) and show them.
    void UpdateNamesFromSource();
    void UpdateNamesFromDestination();
    // Put the base names of the configured programs on the Exec and Edit buttons ("wählen…"
    // while unset), with their full paths in the tooltips.
    void UpdateProgramCaptions() override;
    // A key typed into the window: true when it was one of the menu's shortcuts and became
    // its command.
    bool TranslateShortcut(MSG& message);
    // The program buttons' and the options' tooltips, for the present settings.
    void UpdateProgramTooltips();
    // Reads the profile before the window exists, so that the language it names can choose
    // the templates; the window then shows what was read.
    void LoadProfileBeforeWindow();
    // The profile's language ("de", "en" or empty: the user's Windows language decides).
    const std::string& LanguageSetting() const { return settings_.Language; }

  protected:
    // What a test replaces: the process command line (UTF-8, where the profile path and
    // the source come from), the file chooser, the Ctrl key and the platform.
    virtual std::string ProcessCommandLine();
    // The open dialog for a file or program; true with the chosen path in `path`.
    virtual bool ChooseFile(std::string& path, const std::string& title, const std::wstring& filter,
                            const std::string& defaultExtension, ChooseWhat what);
    // The open dialog for one or more existing files; true with the chosen paths in
    // `paths`, which holds the current value when it opens.
    virtual bool ChooseFiles(std::vector<std::string>& paths, const std::string& title,
                             const std::wstring& filter, const std::string& defaultExtension);
    bool IsCtrlHeld() override;
    virtual Platform& System() { return SystemPlatform(); }
    // Which file to load and which to save, after looking at both candidates.
    virtual ProfileFiles LocateProfileFiles();
    // Writes the whole file; 0 on success, otherwise the system's error code.
    virtual unsigned long SaveProfileFile(const std::string& path, const std::string& bytes);
    bool OnCreate() override; // loads the settings
    // A question with buttons of its own; nothing where the platform has no such dialog.
    virtual std::optional<int> ShowChoice(const std::string& text,
                                          const std::vector<ChoiceButton>& buttons, int defaultId);
    bool ShowInFolder(const std::string& folder, const std::string& file) override;

    ShellSettings settings_;
    Tooltips tooltips_;

  private:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnButtonClicked(int id) override;
    bool OnCommand(int id, int notifyCode) override;
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;
    void OnDestroy() override;

    // Loading at creation and saving at destruction, through the profile file.
    void ResolveProfilePath();
    void LoadProfile();
    void SaveProfile();

    // A relative source or destination in its field becomes the full path it means.
    void MakePathsFull();
    // Names derived from a source no longer in its field are derived again before use.
    void RefreshStaleNames();

    // The command handlers.
    void OnRunConverter();
    void OnFileAction(FileAction action);
    void OnBrowseSource();
    void OnBrowseDestination();
    void OnFormatChanged();
    void OnConfigureFormat();
    void OnHelpButton();
    void OnInfoButton();
    void OnDropFiles(HDROP drop);
    void OnStopRun();
    void OnCopyCommandLine();
    void OnSaveBatchFile();
    void OnOpenDestinationFolder();
    void OnRecentSource(size_t index);
    void OnOutputInWindow();
    // Keeps the language for the next start and says so in that language.
    void OnChooseLanguage(Language language);
    void OnChooseGerman();
    void OnChooseEnglish();
    OutputWindow& Output();
    // Hands the output window one piece of what run `runId` printed; true when more waits.
    bool RelayOutputPiece(int runId);
    void OnToggleWatch();
    // The first file becomes the source; several are offered as a series.
    void AcceptSources(const std::vector<SeriesItem>& items);
    // The series a start with several paths on the command line offers, once shown.
    void OfferStartSeries();
    // The watch's look at the source; a run when one is due.
    void OnWatchCheck();
    void StartWatch();
    void StopWatch();
    // The format as its button shows it ("HTML").
    std::string FormatName();
    // What Exec would start now; false, after saying why, when it would not start.
    bool PlanOrExplain(ConverterPlan& plan);
    void UpdateConverterTooltip();
    // A menu of the bar opens: its greyed items and the sources used last.
    void UpdateMenu(HMENU menu);

    // What the actions need of the window.
    PromptAnswer Ask(const std::string& text, PromptKind kind) override;
    SecondStart AskSecondStart(const std::string& runningName) override;
    std::function<void(std::string bytes)> RunOutputReporter(int runId) override;
    void BeginRunOutput(int runId, const std::string& runName, bool continuesSeries) override;
    bool IsRunOutputShown() override;
    void ShowRunOutput() override;
    bool ChooseProgram(std::string& path, const std::string& title) override;
    void ReadControls() override { UpdateData(true); }
    void WriteControls() override;
    std::function<void(std::uint32_t exitCode)> RunEndReporter(int runId) override;
    void ShowRunState(const std::string& title, bool running) override;
    void DrawAttention() override;

    // A browse button: choose a file for `field`, show it, then derive from it.
    void BrowseFor(std::string& field, TextId title, TextId filter,
                   const std::string& defaultExtension, ChooseWhat what,
                   void (CShellDlg::*derive)());
    // The new path in `field`, shown, then derived from.
    void AcceptPath(std::string& field, const std::string& path, void (CShellDlg::*derive)());
    // Every file field shows the end of its path (the file name) and has it whole as tooltip.
    void ShowFileFieldEnds();
    // The window's place: restored when it opens, remembered when it closes.
    void RestoreWindowPosition();
    void RememberWindowPosition();
    void PaintMinimisedIcon();

    NameOrigin origin_; // the source the shown names were derived from
    ShortcutHook shortcuts_;
    std::unique_ptr<OutputWindow> output_;               // made when a run's output is first shown
    std::map<int, std::shared_ptr<OutputRelay>> relays_; // by run id
    HWND hovered_ = nullptr;                             // the control the mouse was last over
    ConverterRuns runs_;
    ConverterSeries series_;
    SourceWatch watch_;
    std::vector<std::string> startSources_; // several sources on the command line
    bool tooManyStartSources_ = false;
    bool tooltipsDue_ = false; // the tooltip timer runs
    TaskbarProgress taskbar_;
    HICON icon_ = nullptr;
    bool loaded_ = false; // nothing is saved over the profile file unless it was loaded
    SettingsFile settingsFile_;
};

} // namespace durud::ui
