#include "ui/shell_dialog.h"

#include "actions/batch_file.h"
#include "actions/converter_run.h"
#include "actions/derive.h"
#include "actions/destination_folder.h"
#include "actions/full_paths.h"
#include "actions/program_buttons.h"
#include "core/recent_sources.h"
#include "core/texts.h"
#include "platform/wide_text.h"
#include "resources/resource.h"
#include "settings/command_line.h"
#include "settings/profile_codec.h"
#include "settings/profile_file_win32.h"
#include "ui/clipboard.h"
#include "ui/folder_view.h"
#include "ui/format_config_dialog.h"
#include "ui/help_page.h"
#include "ui/info_dialog.h"
#include "ui/shell_bindings.h"

#include <iterator>

namespace durud::ui {

namespace {

// The buttons of the question a second start asks.
constexpr int kStartAgainButton = 101;
constexpr int kStopRunningButton = 102;
constexpr int kNothingButton = 103;

// Posted by a followed converter run that ended: wParam its id, lParam its exit code.
constexpr UINT kRunEnded = WM_APP + 1;
// Posted by the reader of a run's output: wParam the run's id, lParam a std::string* with
// the bytes read, which the window then owns.
constexpr UINT kRunOutput = WM_APP + 2;

// The taskbar shows a run a moment after its start: its first use loads COM, which would
// otherwise compete with the converter's own start.
constexpr UINT_PTR kTaskbarTimer = 1;
constexpr UINT kTaskbarDelayMs = 100;

bool IsFormatButton(int id) {
    for (int buttonId : kFormatButtonIds) {
        if (buttonId == id)
            return true;
    }
    return false;
}

UINT MessageStyle(PromptKind kind) {
    switch (kind) {
    case PromptKind::Warning:
        break;
    case PromptKind::Error:
        return MB_OK | MB_ICONSTOP;
    case PromptKind::ConfirmOkCancel:
        return MB_OKCANCEL | MB_ICONQUESTION;
    case PromptKind::AskYesNo:
        return MB_YESNO | MB_ICONQUESTION;
    case PromptKind::AskYesNoRefuse:
        return MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    case PromptKind::WarningYesNo:
        return MB_YESNO | MB_ICONEXCLAMATION;
    }
    return MB_OK | MB_ICONEXCLAMATION;
}

PromptAnswer AnswerOf(int button) {
    switch (button) {
    case IDOK:
        return PromptAnswer::Ok;
    case IDYES:
        return PromptAnswer::Yes;
    case IDNO:
        return PromptAnswer::No;
    default:
        return PromptAnswer::Cancel;
    }
}

bool IsFilePathField(int id) {
    for (const TextBinding& binding : kTextBindings) {
        if (binding.Id == id)
            return binding.Kind == FieldKind::FilePath;
    }
    return false;
}

RoleOptions OptionsOf(const FileRoleConfig& role) {
    return {role.Unix, role.Lower, role.Suf};
}

void Apply(const RoleOptions& options, FileRoleConfig& role) {
    role.Unix = options.Unix;
    role.Lower = options.Lower;
    role.Suf = options.Suf;
}

} // namespace

CShellDlg::CShellDlg() : Dialog(IDD_DURUD32_DIALOG) {
    icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CShellDlg::~CShellDlg() {
    // A modeless window still open ends here, while the saving hook is still ours.
    Close();
}

// ---- creation, initialisation, destruction ----------------------------------------------

void CShellDlg::LoadProfileBeforeWindow() {
    LoadProfile();
    loaded_ = true;
}

bool CShellDlg::OnCreate() {
    if (!loaded_)
        LoadProfileBeforeWindow();
    return true;
}

bool CShellDlg::OnInitDialog() {
    // The derivation works on the loaded settings before the controls are filled, so that
    // each control is written once; the result is the same as deriving from the controls.
    durud::DeriveFromSource(settings_);
    origin_.Remember(settings_);
    Dialog::OnInitDialog();
    UseMenuInUse();
    AddInfoItemToSystemMenu(Handle());
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    tooltips_.Attach(Handle());
    // What DragAcceptFiles does, without loading shell32 at start-up.
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE,
                      GetWindowLongPtrW(Handle(), GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
    ShowFileFieldEnds();
    UpdateProgramCaptions();
    shortcuts_.Install(Handle(), LoadAcceleratorsW(GetModuleHandleW(nullptr),
                                                   MAKEINTRESOURCEW(IDR_MAIN_SHORTCUTS)));
    return true;
}

void CShellDlg::OnDestroy() {
    shortcuts_.Remove();
    output_.reset(); // its place is kept with the settings below
    // The converter runs on; only the shell stops following it.
    runs_.Abandon();
    if (loaded_)
        SaveProfile();
}

void CShellDlg::ResolveProfilePath() {
    if (settings_.ProfilePath.empty())
        settings_.ProfilePath = AnchorProfilePath(ComputeProfilePath(ProcessCommandLine()));
}

std::string CShellDlg::ProcessCommandLine() {
    const wchar_t* commandLine = GetCommandLineW();
    return commandLine ? FromWide(commandLine) : std::string();
}

ProfileFiles CShellDlg::LocateProfileFiles() {
    const std::string computed = ResolveBareProfileName(settings_.ProfilePath);
    std::string perUser = ThisProgramsPerUserProfile();
    if (perUser.empty())
        perUser = computed;
    return ChooseProfileFiles(computed, perUser, ProbeProfileFiles(computed, perUser));
}

unsigned long CShellDlg::SaveProfileFile(const std::string& path, const std::string& bytes) {
    return ProfileFileWriter().Save(path, bytes);
}

void CShellDlg::LoadProfile() {
    ResolveProfilePath();
    const ProfileFiles files = LocateProfileFiles();
    profile_ = LoadProfileDocument(files.LoadFrom, profileLoadError_);
    profileSavePath_ = files.SaveTo;
    if (files.LoadsReadOnlyDefaults)
        profileLoadError_ = 0; // no user's settings are lost by saving without them
    LoadSettings(settings_, profile_);
    if (auto source = SourceFromArgument(ArgumentText(ProcessCommandLine()))) {
        settings_.Source = FullSourcePath(*source, System());
        RememberSource(settings_.RecentSources, settings_.Source);
    }
}

void CShellDlg::SaveProfile() {
    UpdateData(true);
    SaveSettings(settings_, profile_);
    if (!profile_.Changed())
        return;
    // The file is replaced whole or not at all, and never when it could not be read; a
    // failure is the one message at exit.
    unsigned long error = profileLoadError_;
    if (!error)
        error = SaveProfileFile(profileSavePath_, profile_.Serialize());
    if (error)
        ShowMessage(
            FormatText(TextId::SettingsNotSaved, {profileSavePath_, SystemErrorText(error)}),
            MB_ICONEXCLAMATION | MB_OK);
}

// ---- data exchange and dispatch ---------------------------------------------------------

void CShellDlg::DoDataExchange(DataExchange& dx) {
    for (const CheckBinding& binding : kCheckBindings)
        DDX_Check(dx, binding.Id, binding.Value(settings_));
    for (const TextBinding& binding : kTextBindings)
        DDX_Text(dx, binding.Id, binding.Value(settings_));
    int format = static_cast<int>(settings_.Format);
    DDX_Radio(dx, kFormatButtonIds[0], format);
    settings_.Format = static_cast<FormatId>(format);
}

bool CShellDlg::OnButtonClicked(int id) {
    // Any command ends the announcement of the last run's end.
    if (runs_.CommandGiven())
        ShowRunState(runs_.Title(), runs_.IsRunning());
    if (IsFormatButton(id) || id == IDC_USE_DIR) {
        OnFormatChanged();
        return true;
    }
    for (const FileActionBinding& button : kFileActionBindings) {
        if (button.Id == id) {
            OnFileAction(button.Action);
            return true;
        }
    }
    static constexpr struct {
        int id;
        void (CShellDlg::*handler)();
    } kCommands[] = {
        {IDC_EXEC_SOURCE, &CShellDlg::OnRunConverter},
        {IDC_BROWSE_SOURCE, &CShellDlg::OnBrowseSource},
        {IDC_BROWSE_DEST, &CShellDlg::OnBrowseDestination},
        {IDC_CONFIGURE, &CShellDlg::OnConfigureFormat},
        {IDC_HELP_BUTTON, &CShellDlg::OnHelpButton},
        {IDC_INFO, &CShellDlg::OnInfoButton},
        {IDM_RUN_STOP, &CShellDlg::OnStopRun},
        {IDM_COPY_COMMAND, &CShellDlg::OnCopyCommandLine},
        {IDM_SAVE_BATCH, &CShellDlg::OnSaveBatchFile},
        {IDM_OPEN_FOLDER, &CShellDlg::OnOpenDestinationFolder},
        {IDM_OUTPUT_IN_WINDOW, &CShellDlg::OnOutputInWindow},
        {IDM_LANGUAGE_GERMAN, &CShellDlg::OnChooseGerman},
        {IDM_LANGUAGE_ENGLISH, &CShellDlg::OnChooseEnglish},
    };
    for (const auto& command : kCommands) {
        if (command.id == id) {
            (this->*command.handler)();
            return true;
        }
    }
    if (id >= IDM_RECENT_FIRST && id < IDM_RECENT_FIRST + static_cast<int>(kRecentSourceCount)) {
        OnRecentSource(static_cast<size_t>(id - IDM_RECENT_FIRST));
        return true;
    }
    return false;
}

bool CShellDlg::OnCommand(int id, int notifyCode) {
    // A typed path gets its tooltip too (a path set by the program has it already).
    if (notifyCode == EN_CHANGE && GetFocus() == Item(id) && IsFilePathField(id))
        tooltips_.Set(Item(id), ItemText(id));
    if (id == IDC_DESTINATION && notifyCode == EN_KILLFOCUS) {
        MakePathsFull();
        return true;
    }
    if (id != IDC_SOURCE)
        return false;
    switch (notifyCode) {
    case EN_CHANGE:
        // Only what the user typed: writing the settings into the field clears the flag.
        if (SendMessageW(Item(IDC_SOURCE), EM_GETMODIFY, 0, 0))
            origin_.SourceEdited(ItemText(IDC_DESTINATION));
        return true;
    case EN_KILLFOCUS:
        MakePathsFull();
        RefreshStaleNames();
        return true;
    default:
        return false;
    }
}

bool CShellDlg::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (msg) {
    case WM_SETCURSOR:
        // The mouse is over the window: from now on its tooltips can show.
        tooltips_.Activate();
        // Coming onto the converter's button: its tooltip shows the line a click starts now.
        if (reinterpret_cast<HWND>(wParam) == Item(IDC_EXEC_SOURCE) &&
            hovered_ != reinterpret_cast<HWND>(wParam))
            UpdateConverterTooltip();
        hovered_ = reinterpret_cast<HWND>(wParam);
        return false;
    case WM_INITMENUPOPUP:
        UpdateMenu(reinterpret_cast<HMENU>(wParam));
        return false;
    case kRunOutput: {
        const std::unique_ptr<std::string> bytes(reinterpret_cast<std::string*>(lParam));
        if (output_)
            output_->Append(static_cast<int>(wParam), *bytes);
        result = 0;
        return true;
    }
    case kRunEnded:
        if (output_)
            output_->EndRun(static_cast<int>(wParam), static_cast<std::uint32_t>(lParam));
        FinishConverterRun(static_cast<ConverterRuns::Id>(wParam),
                           static_cast<std::uint32_t>(lParam), settings_, runs_, *this, System());
        result = 0;
        return true;
    case WM_TIMER:
        if (wParam != kTaskbarTimer)
            return false;
        KillTimer(Handle(), kTaskbarTimer);
        taskbar_.Show(Handle(), runs_.IsRunning());
        result = 0;
        return true;
    case WM_SYSCOMMAND:
        // The low four bits of a system command belong to the system.
        if ((wParam & 0xFFF0) != IDM_INFOBOX)
            return false;
        ShowInfoBox(Handle());
        result = 0;
        return true;
    case WM_PAINT:
        if (!IsIconic(Handle()))
            return false;
        PaintMinimisedIcon();
        result = 0;
        return true;
    case WM_QUERYDRAGICON:
        result = reinterpret_cast<INT_PTR>(icon_);
        return true;
    case WM_DROPFILES:
        OnDropFiles(reinterpret_cast<HDROP>(wParam));
        result = 0;
        return true;
    case WM_HELP: // F1
        OpenHelpPage(*this);
        result = TRUE;
        return true;
    default:
        return false;
    }
}

void CShellDlg::PaintMinimisedIcon() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    SendMessageW(Handle(), WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const int iconWidth = GetSystemMetrics(SM_CXICON);
    const int iconHeight = GetSystemMetrics(SM_CYICON);
    RECT client;
    GetClientRect(Handle(), &client);
    const int x = (client.right - client.left - iconWidth + 1) / 2;
    const int y = (client.bottom - client.top - iconHeight + 1) / 2;
    DrawIcon(dc, x, y, icon_);
    EndPaint(Handle(), &paint);
}

// ---- derivation and captions -----------------------------------------------------------

void CShellDlg::UpdateNamesFromSource() {
    UpdateData(true);
    DeriveFromSource(settings_);
    WriteControls();
    origin_.Remember(settings_);
}

void CShellDlg::UpdateNamesFromDestination() {
    UpdateData(true);
    DeriveFromDestination(settings_);
    WriteControls();
    origin_.Remember(settings_);
}

void CShellDlg::WriteControls() {
    UpdateData(false);
    ShowFileFieldEnds();
}

void CShellDlg::MakePathsFull() {
    // Leaving a field happens often: the whole dialog is read only for a path not yet full.
    const std::string source = ItemText(IDC_SOURCE);
    const std::string destination = ItemText(IDC_DESTINATION);
    const std::string fullSource = FullSourcePath(source, System());
    if (fullSource == source &&
        FullPathBesideSource(destination, fullSource, System()) == destination)
        return;
    UpdateData(true);
    if (MakeFilePathsFull(settings_, System()))
        WriteControls();
}

void CShellDlg::RefreshStaleNames() {
    // Leaving the field happens often, closing the window among them: the whole dialog is
    // read only when its source is not the one the names came from.
    if (!origin_.IsStaleSource(ItemText(IDC_SOURCE)))
        return;
    UpdateData(true);
    if (origin_.Refresh(settings_))
        WriteControls();
}

void CShellDlg::ShowFileFieldEnds() {
    // From the settings the fields were just filled with: nothing is read back.
    for (const TextBinding& binding : kTextBindings) {
        if (binding.Kind != FieldKind::FilePath)
            continue;
        const std::string& path = binding.Value(settings_);
        const auto end = static_cast<WPARAM>(ToWide(path).size());
        SendMessageW(Item(binding.Id), EM_SETSEL, end, static_cast<LPARAM>(end));
        SendMessageW(Item(binding.Id), EM_SCROLLCARET, 0, 0);
        tooltips_.Set(Item(binding.Id), path);
    }
}

void CShellDlg::UpdateProgramCaptions() {
    for (const ProgramButtonBinding& binding : kProgramButtonBindings) {
        const std::string program = ProgramOf(settings_, binding.Button);
        SetItemText(binding.Id, ProgramCaption(program));
        tooltips_.Set(Item(binding.Id), ProgramTooltip(program));
    }
    hovered_ = nullptr; // the converter's line is shown again at the next hover
}

void CShellDlg::UpdateConverterTooltip() {
    UpdateData(true);
    const ConverterPlan plan = PlanConverterRun(settings_, System());
    std::string text = ProgramTooltip(settings_.ConverterApp);
    if (!plan.Refusal)
        text += "\n" + ConverterLineTip(plan);
    tooltips_.Set(Item(IDC_EXEC_SOURCE), text);
}

void CShellDlg::UpdateMenu(HMENU menu) {
    HMENU bar = GetMenu(Handle());
    EnableMenuItem(bar, IDM_RUN_STOP, runs_.IsRunning() ? MF_ENABLED : MF_GRAYED);
    CheckMenuItem(bar, IDM_OUTPUT_IN_WINDOW, settings_.OutputInWindow ? MF_CHECKED : MF_UNCHECKED);
    // The language of the next start: the chosen one, else the one Windows chose now.
    const Language next = LanguageOfSetting(settings_.Language).value_or(LanguageInUse());
    CheckMenuRadioItem(bar, IDM_LANGUAGE_GERMAN, IDM_LANGUAGE_ENGLISH,
                       next == Language::German ? IDM_LANGUAGE_GERMAN : IDM_LANGUAGE_ENGLISH,
                       MF_BYCOMMAND);
    // The "Zuletzt verwendet" list is made anew each time it opens.
    if (menu != GetSubMenu(GetSubMenu(bar, 0), 1))
        return;
    while (GetMenuItemCount(menu) > 0)
        DeleteMenu(menu, 0, MF_BYPOSITION);
    const std::vector<std::string>& recent = settings_.RecentSources;
    if (recent.empty())
        AppendMenuW(menu, MF_STRING | MF_GRAYED, IDM_RECENT_EMPTY,
                    ToWide(Text(TextId::RecentSourcesEmpty)).c_str());
    for (size_t i = 0; i < recent.size(); ++i)
        AppendMenuW(menu, MF_STRING, IDM_RECENT_FIRST + static_cast<UINT>(i),
                    ToWide(RecentSourceLabel(i, recent[i])).c_str());
}

void CShellDlg::OnFormatChanged() {
    UpdateNamesFromSource();
    UpdateProgramCaptions();
}

// ---- file choosing ------------------------------------------------------------------------

bool CShellDlg::ChooseFile(std::string& path, const std::string& title, const std::wstring& filter,
                           const std::string& defaultExtension, ChooseWhat what) {
    switch (ShowOpenDialog(Handle(), path, title, filter, defaultExtension, what)) {
    case ChooseResult::Chosen:
        return true;
    case ChooseResult::Failed:
        ShowMessage(Text(TextId::ChooserFailed), MB_OK | MB_ICONSTOP);
        return false;
    case ChooseResult::Unavailable:
        ShowMessage(OpenDialogUnavailableText(), MB_OK | MB_ICONSTOP);
        return false;
    case ChooseResult::Cancelled:
        break;
    }
    return false;
}

void CShellDlg::OnBrowseSource() {
    BrowseFor(settings_.Source, TextId::ChooseSourceFile, TextId::FilterVekSources, "v*",
              ChooseWhat::ExistingFile, &CShellDlg::UpdateNamesFromSource);
}

void CShellDlg::OnBrowseDestination() {
    // The converter makes the destination: only its folder has to exist.
    BrowseFor(settings_.Destination, TextId::ChooseDestinationFile, TextId::FilterAllFiles, "*",
              ChooseWhat::NewOrExistingFile, &CShellDlg::UpdateNamesFromDestination);
}

void CShellDlg::BrowseFor(std::string& field, TextId title, TextId filter,
                          const std::string& defaultExtension, ChooseWhat what,
                          void (CShellDlg::*derive)()) {
    // Pick up what the user set elsewhere first, so that writing the members back below
    // does not undo a ticked box or a typed symbol.
    UpdateData(true);
    std::string path = field;
    if (!ChooseFile(path, Text(title), FilterList(filter), defaultExtension, what))
        return;
    AcceptPath(field, path, derive);
}

void CShellDlg::AcceptPath(std::string& field, const std::string& path,
                           void (CShellDlg::*derive)()) {
    field = path;
    if (&field == &settings_.Source)
        RememberSource(settings_.RecentSources, path);
    UpdateData(false); // the derivation reads the new path back from its field
    (this->*derive)();
    UpdateProgramCaptions();
}

void CShellDlg::OnDropFiles(HDROP handle) {
    const std::optional<Drop> drop = ReadDrop(handle);
    if (!drop) {
        ShowMessage(DropUnreadableText(), MB_OK | MB_ICONSTOP);
        return;
    }
    const HWND target = ChildWindowFromPointEx(Handle(), drop->Point, CWP_SKIPINVISIBLE);
    const DropPlace place =
        target == Item(IDC_DESTINATION) ? DropPlace::DestinationField : DropPlace::Window;
    const DropDecision decision = DecideDrop(drop->Items, place);

    UpdateData(true); // what the user set elsewhere stays, as with the browse buttons
    switch (decision.Action) {
    case DropDecision::Kind::SetSource:
        AcceptPath(settings_.Source, decision.Path, &CShellDlg::UpdateNamesFromSource);
        break;
    case DropDecision::Kind::SetDestination:
        AcceptPath(settings_.Destination, decision.Path, &CShellDlg::UpdateNamesFromDestination);
        break;
    case DropDecision::Kind::Refuse:
        ShowMessage(Text(decision.Message), MB_OK | MB_ICONEXCLAMATION);
        break;
    }
}

// ---- the actions ----------------------------------------------------------------------------

void CShellDlg::OnRunConverter() {
    MakePathsFull();
    RefreshStaleNames();
    RunConverter(settings_, runs_, *this, System());
}

std::function<void(std::uint32_t)> CShellDlg::RunEndReporter(int runId) {
    HWND window = Handle();
    return [window, runId](std::uint32_t exitCode) {
        PostMessageW(window, kRunEnded, static_cast<WPARAM>(runId), static_cast<LPARAM>(exitCode));
    };
}

void CShellDlg::ShowRunState(const std::string& title, bool running) {
    SetControlText(Handle(), title);
    EnableMenuItem(GetMenu(Handle()), IDM_RUN_STOP, running ? MF_ENABLED : MF_GRAYED);
    if (running) {
        SetTimer(Handle(), kTaskbarTimer, kTaskbarDelayMs, nullptr);
        return;
    }
    KillTimer(Handle(), kTaskbarTimer);
    taskbar_.Show(Handle(), false);
}

void CShellDlg::DrawAttention() {
    DrawAttentionTo(Handle());
}

void CShellDlg::OnFileAction(FileAction action) {
    MakePathsFull();
    // Every file but the source itself is named after the source.
    if (action != FileAction::EditSource)
        RefreshStaleNames();
    RunFileAction(action, settings_, *this, System());
}

void CShellDlg::OnConfigureFormat() {
    // The controls are not read first: the profile is the one of the last derivation, which
    // every format click performs.
    if (!settings_.CurrentProfile())
        SelectFormatProfile(settings_);
    FormatProfile& profile = *settings_.CurrentProfile();

    CFormatConfigDlg dialog;
    if (IsKnownFormat(settings_.Format))
        dialog.FormatName = ItemText(kFormatButtonIds[static_cast<size_t>(settings_.Format)]);
    dialog.Dest = OptionsOf(profile.Dest);
    dialog.Param = OptionsOf(profile.Param);
    dialog.Final = OptionsOf(profile.Final);
    if (dialog.DoModal(Handle()) != IDOK)
        return;
    Apply(dialog.Dest, profile.Dest);
    Apply(dialog.Param, profile.Param);
    Apply(dialog.Final, profile.Final);
    UpdateNamesFromSource(); // no program changed, so the captions stay
}

bool CShellDlg::IsCtrlHeld() {
    return (GetKeyState(VK_CONTROL) & 0x80) != 0;
}

PromptAnswer CShellDlg::Ask(const std::string& text, PromptKind kind) {
    return AnswerOf(ShowMessage(text, MessageStyle(kind)));
}

bool CShellDlg::ChooseProgram(std::string& path, const std::string& title) {
    return ChooseFile(path, title, FilterList(TextId::FilterPrograms), "exe",
                      ChooseWhat::ExistingFile);
}

// ---- the run menu ------------------------------------------------------------------------

void CShellDlg::OnStopRun() {
    StopConverterRun(settings_, runs_, *this);
}

bool CShellDlg::PlanOrExplain(ConverterPlan& plan) {
    MakePathsFull();
    RefreshStaleNames();
    UpdateData(true);
    plan = PlanConverterRun(settings_, System());
    if (plan.Refusal)
        Ask(*plan.Refusal, plan.RefusalKind);
    return !plan.Refusal;
}

void CShellDlg::OnCopyCommandLine() {
    ConverterPlan plan;
    if (PlanOrExplain(plan) && !CopyToClipboard(Handle(), plan.Command.Line))
        ShowMessage(Text(TextId::ClipboardNotFilled), MB_OK | MB_ICONEXCLAMATION);
}

void CShellDlg::OnSaveBatchFile() {
    ConverterPlan plan;
    if (!PlanOrExplain(plan))
        return;
    std::string path = DefaultBatchFilePath(settings_.Source);
    if (!ChooseFile(path, Text(TextId::ChooseBatchFile), FilterList(TextId::FilterBatchFiles),
                    "cmd", ChooseWhat::FileToSave))
        return;
    if (const auto failed =
            System().WriteFile(path, BatchFileText(plan.Command.Line, plan.Directory)))
        ShowMessage(FormatText(TextId::BatchFileNotSaved, {path, SystemErrorText(failed->Code)}),
                    MB_OK | MB_ICONEXCLAMATION);
}

void CShellDlg::OnOpenDestinationFolder() {
    MakePathsFull();
    RefreshStaleNames();
    OpenDestinationFolder(settings_, *this, System());
}

bool CShellDlg::ShowInFolder(const std::string& folder, const std::string& file) {
    return ShowFolderWithFile(folder, file);
}

void CShellDlg::OnRecentSource(size_t index) {
    if (index >= settings_.RecentSources.size())
        return;
    const std::string path = settings_.RecentSources[index];
    if (!System().FileExists(path)) {
        if (Ask(FormatText(TextId::RecentSourceMissing, {path}), PromptKind::AskYesNo) ==
            PromptAnswer::Yes)
            ForgetSource(settings_.RecentSources, path);
        return;
    }
    UpdateData(true); // what the user set elsewhere stays, as with the browse buttons
    AcceptPath(settings_.Source, path, &CShellDlg::UpdateNamesFromSource);
}

SecondStart CShellDlg::AskSecondStart(const std::string& runningName) {
    const std::string question = FormatText(TextId::StillRunningStartAgain, {runningName});
    const std::optional<int> chosen =
        ShowChoice(question,
                   {{kStartAgainButton, Text(TextId::SecondStartAgain)},
                    {kStopRunningButton, Text(TextId::SecondStartStopRunning)},
                    {kNothingButton, Text(TextId::SecondStartNothing)}},
                   kNothingButton);
    if (!chosen) // no task dialogs here: the plain question
        return Ask(question, PromptKind::AskYesNoRefuse) == PromptAnswer::Yes
                   ? SecondStart::StartAgain
                   : SecondStart::Nothing;
    switch (*chosen) {
    case kStartAgainButton:
        return SecondStart::StartAgain;
    case kStopRunningButton:
        return SecondStart::StopRunning;
    default:
        return SecondStart::Nothing;
    }
}

std::optional<int> CShellDlg::ShowChoice(const std::string& text,
                                         const std::vector<ChoiceButton>& buttons, int defaultId) {
    return ShowTaskChoice(Handle(), text, buttons, defaultId);
}

void CShellDlg::OnOutputInWindow() {
    settings_.OutputInWindow = !settings_.OutputInWindow;
    CheckMenuItem(GetMenu(Handle()), IDM_OUTPUT_IN_WINDOW,
                  settings_.OutputInWindow ? MF_CHECKED : MF_UNCHECKED);
}

void CShellDlg::OnChooseGerman() {
    OnChooseLanguage(Language::German);
}

void CShellDlg::OnChooseEnglish() {
    OnChooseLanguage(Language::English);
}

void CShellDlg::OnChooseLanguage(Language language) {
    // The templates in use stay until the next start: the window is not built anew.
    settings_.Language = SettingOfLanguage(language);
    ShowMessage(TextIn(language, TextId::LanguageAtNextStart), MB_OK | MB_ICONINFORMATION);
}

void CShellDlg::UseMenuInUse() {
    // The template's menu is the one the system picked; the bar shows the language in use.
    HMENU menu = LoadMenuInUse(IDR_MAIN_MENU);
    if (!menu)
        return;
    HMENU old = GetMenu(Handle());
    SetMenu(Handle(), menu);
    if (old)
        DestroyMenu(old);
}

std::function<void(std::string)> CShellDlg::RunOutputReporter(int runId) {
    HWND window = Handle();
    return [window, runId](std::string bytes) {
        auto owned = std::make_unique<std::string>(std::move(bytes));
        if (PostMessageW(window, kRunOutput, static_cast<WPARAM>(runId),
                         reinterpret_cast<LPARAM>(owned.get())))
            static_cast<void>(owned.release()); // the window owns it now
    };
}

OutputWindow& CShellDlg::Output() {
    if (!output_)
        output_ = std::make_unique<OutputWindow>(
            Handle(), settings_.OutputWindowPlace, [this] { OnStopRun(); }, System());
    return *output_;
}

void CShellDlg::BeginRunOutput(int runId, const std::string& runName) {
    Output().BeginRun(runId, runName);
    shortcuts_.AlsoServe(Output().Handle());
}

bool CShellDlg::IsRunOutputShown() {
    return output_ && output_->IsShown();
}

void CShellDlg::ShowRunOutput() {
    Output().Show();
}

bool CShellDlg::TranslateShortcut(MSG& message) {
    return shortcuts_.Translate(message);
}

// ---- help and info box ----------------------------------------------------------------------

void CShellDlg::OnHelpButton() {
    OpenHelpPage(*this);
}

void CShellDlg::OnInfoButton() {
    ShowInfoBox(Handle());
}

} // namespace durud::ui
