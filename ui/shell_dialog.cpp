#include "ui/shell_dialog.h"

#include "actions/batch_file.h"
#include "actions/chooser_failure.h"
#include "actions/converter_run.h"
#include "actions/derive.h"
#include "actions/destination_folder.h"
#include "actions/full_paths.h"
#include "actions/option_tips.h"
#include "actions/program_buttons.h"
#include "actions/window_position.h"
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

#include <algorithm>
#include <iterator>

namespace durud::ui {

namespace {

// The buttons of the question a second start asks.
constexpr int kStartAgainButton = 101;
constexpr int kStopRunningButton = 102;
constexpr int kNothingButton = 103;

// Posted by a followed converter run that ended: wParam its id, lParam its exit code.
constexpr UINT kRunEnded = WM_APP + 1;
// Posted by the reader of a run's output when it has gathered some: wParam the run's id.
constexpr UINT kRunOutput = WM_APP + 2;
// How much of it the window takes per message: a few milliseconds of work.
constexpr size_t kOutputPiece = 256 * 1024;

// The taskbar shows a run a moment after its start: its first use loads COM, which would
// otherwise compete with the converter's own start.
constexpr UINT_PTR kTaskbarTimer = 1;
constexpr UINT kTaskbarDelayMs = 100;

// The watched source is looked at on this timer.
constexpr UINT_PTR kWatchTimer = 2;

// The tooltips are set up a moment after the mouse first comes over the window: a window
// that appears under the mouse answers its user first, and no tip shows that soon anyway.
constexpr UINT_PTR kTooltipTimer = 3;
constexpr UINT kTooltipDelayMs = 100;

// Posted once the window is shown, so that the question has a visible owner: the series
// several sources on the command line offer.
constexpr UINT kOfferStartSeries = WM_APP + 3;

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
    case PromptKind::Information:
        return MB_OK | MB_ICONINFORMATION;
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

// The options' controls and what their tooltips describe.
struct OptionTipBinding {
    int Id;
    OptionControl Option;
};
constexpr OptionTipBinding kOptionTipBindings[] = {
    {IDC_USE_LOG, OptionControl::UseLog},           {IDC_USE_HYP, OptionControl::UseHyp},
    {IDC_USE_TREE, OptionControl::UseTree},         {IDC_VIEW_LOG, OptionControl::ViewLog},
    {IDC_VIEW_HYP, OptionControl::ViewHyp},         {IDC_VIEW_TREE, OptionControl::ViewTree},
    {IDC_USE_TEST, OptionControl::UseTest},         {IDC_USE_VERBOSE, OptionControl::UseVerbose},
    {IDC_USE_HOLD, OptionControl::UseHold},         {IDC_USE_DIR, OptionControl::UseDir},
    {IDC_USE_WARNINGS, OptionControl::UseWarnings}, {IDC_USE_SYMBOL1, OptionControl::UseSymbol},
    {IDC_USE_SYMBOL2, OptionControl::UseSymbol},    {IDC_USE_SYMBOL3, OptionControl::UseSymbol},
    {IDC_USE_SYMBOL4, OptionControl::UseSymbol},    {IDC_USE_SYMBOL5, OptionControl::UseSymbol},
    {IDC_USE_SYMBOL6, OptionControl::UseSymbol},    {IDC_SYMBOL1, OptionControl::Symbol},
    {IDC_SYMBOL2, OptionControl::Symbol},           {IDC_SYMBOL3, OptionControl::Symbol},
    {IDC_SYMBOL4, OptionControl::Symbol},           {IDC_SYMBOL5, OptionControl::Symbol},
    {IDC_SYMBOL6, OptionControl::Symbol},
};

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info))
        reinterpret_cast<std::vector<ScreenRect>*>(list)->push_back(
            {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
    return TRUE;
}

std::vector<ScreenRect> MonitorWorkAreas() {
    std::vector<ScreenRect> areas;
    EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
    return areas;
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
    for (size_t format = 0; format < std::size(kFormatButtonIds); ++format)
        tooltips_.Set(Item(kFormatButtonIds[format]), FormatTooltip(static_cast<FormatId>(format)));
    RestoreWindowPosition();
    if (settings_.WatchSource)
        StartWatch();
    return true;
}

void CShellDlg::RestoreWindowPosition() {
    // The window opened centred; it moves to where it was closed when that is on a monitor.
    RECT window{};
    GetWindowRect(Handle(), &window);
    std::optional<ScreenPoint> saved;
    if (settings_.WindowX && settings_.WindowY)
        saved = ScreenPoint{*settings_.WindowX, *settings_.WindowY};
    const int titleBar = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFIXEDFRAME);
    if (const auto place =
            RestoredWindowPosition(saved, window.right - window.left, titleBar, MonitorWorkAreas()))
        SetWindowPos(Handle(), nullptr, place->X, place->Y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CShellDlg::RememberWindowPosition() {
    // A minimised window is remembered where it stood before.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    RECT window{};
    if (IsIconic(Handle()) && GetWindowPlacement(Handle(), &placement))
        window = placement.rcNormalPosition;
    else if (!GetWindowRect(Handle(), &window))
        return;
    settings_.WindowX = window.left;
    settings_.WindowY = window.top;
}

void CShellDlg::OnDestroy() {
    shortcuts_.Remove();
    output_.reset(); // its place is kept with the settings below
    KillTimer(Handle(), kWatchTimer);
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
    unsigned long readError = 0;
    ProfileDocument document = LoadProfileDocument(files.LoadFrom, readError);
    settingsFile_.Open(files, std::move(document), readError, settings_);
    const std::string storedSource = settings_.Source;
    // "Senden an" hands a whole selection over as several paths.
    std::vector<std::string> sources =
        SourcesFromArgument(ArgumentText(ProcessCommandLine()), [this](const std::string& path) {
            return System().FileExists(FullSourcePath(path, System()));
        });
    if (sources.size() > kMaxSeriesSources) {
        tooManyStartSources_ = true;
        sources.clear();
    }
    if (!sources.empty()) {
        settings_.Source = FullSourcePath(sources.front(), System());
        RememberSource(settings_.RecentSources, settings_.Source);
    }
    if (sources.size() > 1) {
        for (const std::string& source : sources)
            startSources_.push_back(FullSourcePath(source, System()));
    }
    settings_.WatchSource = WatchResumes(settings_.WatchSource, storedSource, settings_.Source,
                                         System().FileExists(settings_.Source));
}

void CShellDlg::SaveProfile() {
    UpdateData(true);
    settings_.WatchSource = watch_.IsOn();
    RememberWindowPosition();
    // A failure is the one message at exit.
    const auto failed =
        settingsFile_.Save(settings_, [this](const std::string& path, const std::string& bytes) {
            return SaveProfileFile(path, bytes);
        });
    if (failed)
        ShowMessage(FormatText(TextId::SettingsNotSaved,
                               {settingsFile_.SavePath(), SystemErrorText(*failed)}),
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
        {IDM_RUN_WATCH, &CShellDlg::OnToggleWatch},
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
        UpdateProgramTooltips(); // a typed destination may be of another type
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
        UpdateProgramTooltips(); // whether a source is given changes what a click does
        // A source typed in its place ends the watch of the old one.
        if (watch_.IsOn() && FullSourcePath(ItemText(IDC_SOURCE), System()) != watch_.Path())
            StopWatch();
        return true;
    default:
        return false;
    }
}

bool CShellDlg::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (msg) {
    case WM_SETCURSOR:
        // The mouse is over the window: soon its tooltips can show, and the Exec buttons'
        // tips may ask which program Windows has for a file's type.
        if (!tooltips_.Handle() && !tooltipsDue_) {
            tooltipsDue_ = true;
            SetTimer(Handle(), kTooltipTimer, kTooltipDelayMs, nullptr);
        }
        // Coming onto the converter's button: its tooltip shows the line a click starts now.
        if (reinterpret_cast<HWND>(wParam) == Item(IDC_EXEC_SOURCE) &&
            hovered_ != reinterpret_cast<HWND>(wParam))
            UpdateConverterTooltip();
        hovered_ = reinterpret_cast<HWND>(wParam);
        return false;
    case WM_INITMENUPOPUP:
        UpdateMenu(reinterpret_cast<HMENU>(wParam));
        return false;
    case kRunOutput:
        if (RelayOutputPiece(static_cast<int>(wParam)))
            PostMessageW(Handle(), kRunOutput, wParam, 0);
        result = 0;
        return true;
    case kRunEnded:
        // What was read before the end is shown before the end is, a piece at a time.
        if (RelayOutputPiece(static_cast<int>(wParam))) {
            PostMessageW(Handle(), kRunEnded, wParam, lParam);
            result = 0;
            return true;
        }
        if (output_)
            output_->EndRun(static_cast<int>(wParam), static_cast<std::uint32_t>(lParam));
        if (!FinishSeriesRun(static_cast<ConverterRuns::Id>(wParam),
                             static_cast<std::uint32_t>(lParam), settings_, series_, runs_, *this,
                             System()))
            FinishConverterRun(static_cast<ConverterRuns::Id>(wParam),
                               static_cast<std::uint32_t>(lParam), settings_, runs_, *this,
                               System());
        result = 0;
        return true;
    case WM_SHOWWINDOW:
        if (wParam && (!startSources_.empty() || tooManyStartSources_))
            PostMessageW(Handle(), kOfferStartSeries, 0, 0);
        return false;
    case kOfferStartSeries:
        OfferStartSeries();
        result = 0;
        return true;
    case WM_TIMER:
        if (wParam == kWatchTimer) {
            OnWatchCheck();
            result = 0;
            return true;
        }
        if (wParam == kTooltipTimer) {
            KillTimer(Handle(), kTooltipTimer);
            tooltips_.Activate();
            UpdateProgramCaptions();
            result = 0;
            return true;
        }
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
    UpdateProgramTooltips();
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
    for (const ProgramButtonBinding& binding : kProgramButtonBindings)
        SetItemText(binding.Id,
                    ProgramCaption(binding.Button, ProgramOf(settings_, binding.Button)));
    UpdateProgramTooltips();
}

void CShellDlg::UpdateProgramTooltips() {
    // File types are asked only once tooltips can show: start-up loads no library for them.
    const bool askFileTypes = tooltips_.Handle() != nullptr;
    for (const ProgramButtonBinding& binding : kProgramButtonBindings) {
        const ProgramButtonState state =
            askFileTypes ? StateOfProgramButton(settings_, binding.Button, System())
                         : KnownStateOfProgramButton(settings_, binding.Button);
        tooltips_.Set(Item(binding.Id), ProgramTooltip(binding.Button, state));
    }
    for (const OptionTipBinding& binding : kOptionTipBindings)
        tooltips_.Set(Item(binding.Id), OptionTooltip(binding.Option, settings_));
    hovered_ = nullptr; // the converter's line is shown again at the next hover
}

void CShellDlg::UpdateConverterTooltip() {
    UpdateData(true);
    const ConverterPlan plan = PlanConverterRun(settings_, System());
    std::string text =
        ProgramTooltip(ProgramButton::ExecSource,
                       StateOfProgramButton(settings_, ProgramButton::ExecSource, System()));
    if (!plan.Refusal)
        text += "\n" + ConverterLineTip(plan);
    tooltips_.Set(Item(IDC_EXEC_SOURCE), text);
}

void CShellDlg::UpdateMenu(HMENU menu) {
    HMENU bar = GetMenu(Handle());
    EnableMenuItem(bar, IDM_RUN_STOP, runs_.IsRunning() ? MF_ENABLED : MF_GRAYED);
    CheckMenuItem(bar, IDM_OUTPUT_IN_WINDOW, settings_.OutputInWindow ? MF_CHECKED : MF_UNCHECKED);
    CheckMenuItem(bar, IDM_RUN_WATCH, watch_.IsOn() ? MF_CHECKED : MF_UNCHECKED);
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
    DWORD failure = 0;
    switch (ShowOpenDialog(Handle(), path, title, filter, defaultExtension, what, &failure)) {
    case ChooseResult::Chosen:
        return true;
    case ChooseResult::Failed:
        ShowMessage(ChooserFailureText(failure), MB_OK | MB_ICONSTOP);
        return false;
    case ChooseResult::Unavailable:
        ShowMessage(OpenDialogUnavailableText(), MB_OK | MB_ICONSTOP);
        return false;
    case ChooseResult::TooMany:
    case ChooseResult::Cancelled:
        break;
    }
    return false;
}

bool CShellDlg::ChooseFiles(std::vector<std::string>& paths, const std::string& title,
                            const std::wstring& filter, const std::string& defaultExtension) {
    switch (ShowOpenDialogForFiles(Handle(), paths, title, filter, defaultExtension)) {
    case ChooseResult::Chosen:
        return true;
    case ChooseResult::TooMany:
        ShowMessage(Text(TextId::TooManySources), MB_OK | MB_ICONEXCLAMATION);
        return false;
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
    // What the user set elsewhere stays, as with the other browse button.
    UpdateData(true);
    std::vector<std::string> paths{settings_.Source};
    if (!ChooseFiles(paths, Text(TextId::ChooseSourceFile), FilterList(TextId::FilterVekSources),
                     "v*") ||
        paths.empty())
        return;
    if (paths.size() > kMaxSeriesSources) {
        ShowMessage(Text(TextId::TooManySources), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::vector<SeriesItem> items;
    for (const std::string& path : paths)
        items.push_back({path, false});
    AcceptSources(items);
}

void CShellDlg::AcceptSources(const std::vector<SeriesItem>& items) {
    const auto first = std::find_if(items.begin(), items.end(),
                                    [](const SeriesItem& item) { return !item.IsFolder; });
    if (first == items.end())
        return;
    AcceptPath(settings_.Source, first->Path, &CShellDlg::UpdateNamesFromSource);
    if (items.size() > 1)
        OfferSeries(items, FormatName(), settings_, series_, runs_, *this, System());
}

void CShellDlg::OfferStartSeries() {
    if (tooManyStartSources_) {
        tooManyStartSources_ = false;
        ShowMessage(Text(TextId::TooManySources), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::vector<SeriesItem> items;
    for (const std::string& path : startSources_)
        items.push_back({path, false});
    startSources_.clear();
    UpdateData(true);
    OfferSeries(items, FormatName(), settings_, series_, runs_, *this, System());
}

std::string CShellDlg::FormatName() {
    if (!IsKnownFormat(settings_.Format))
        return {};
    return ItemText(kFormatButtonIds[static_cast<size_t>(settings_.Format)]);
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
    if (&field == &settings_.Source) {
        RememberSource(settings_.RecentSources, path);
        if (watch_.IsOn() && path != watch_.Path())
            StopWatch();
    }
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
    case DropDecision::Kind::OfferSeries: {
        std::vector<SeriesItem> items;
        for (const DroppedItem& item : decision.Series)
            items.push_back({item.Path, item.IsFolder});
        AcceptSources(items);
        break;
    }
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
    dialog.SuffixCues = {DefaultSuffixCue(settings_.Format, FileRole::Destination),
                         DefaultSuffixCue(settings_.Format, FileRole::Parameter),
                         DefaultSuffixCue(settings_.Format, FileRole::Result)};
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

void CShellDlg::OnToggleWatch() {
    if (watch_.IsOn()) {
        StopWatch();
        return;
    }
    MakePathsFull();
    RefreshStaleNames();
    UpdateData(true);
    StartWatch();
}

void CShellDlg::StartWatch() {
    if (settings_.Source.empty())
        return;
    const std::string source = FullSourcePath(settings_.Source, System());
    watch_.Start(source, System().StateOf(source));
    runs_.Watching(RunName(settings_.Source));
    SetTimer(Handle(), kWatchTimer, static_cast<UINT>(SourceWatch::kCheckInterval.count()),
             nullptr);
    CheckMenuItem(GetMenu(Handle()), IDM_RUN_WATCH, MF_CHECKED);
    ShowRunState(runs_.Title(), runs_.IsRunning());
}

void CShellDlg::StopWatch() {
    watch_.Stop();
    runs_.Watching({});
    KillTimer(Handle(), kWatchTimer);
    CheckMenuItem(GetMenu(Handle()), IDM_RUN_WATCH, MF_UNCHECKED);
    ShowRunState(runs_.Title(), runs_.IsRunning());
}

void CShellDlg::OnWatchCheck() {
    // While a message box is open (it disables the window) or a series goes, the run waits.
    if (!IsWindowEnabled(Handle()) || series_.IsActive())
        return;
    if (!watch_.Check(System().StateOf(watch_.Path()), SourceWatch::Clock::now(),
                      runs_.IsRunning()))
        return;
    UpdateData(true);
    if (FullSourcePath(settings_.Source, System()) != watch_.Path()) {
        StopWatch(); // another source was typed meanwhile
        return;
    }
    if (settings_.ConverterApp.empty())
        return;
    StartConverterRun(settings_, runs_, *this, System());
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

bool CShellDlg::RelayOutputPiece(int runId) {
    const auto relay = relays_.find(runId);
    if (relay == relays_.end() || !output_)
        return false;
    bool more = false;
    output_->Append(runId, relay->second->Take(kOutputPiece, more));
    return more;
}

std::function<void(std::string)> CShellDlg::RunOutputReporter(int runId) {
    HWND window = Handle();
    auto relay = std::make_shared<OutputRelay>();
    relays_[runId] = relay;
    return [window, runId, relay](std::string bytes) {
        if (relay->Add(bytes))
            PostMessageW(window, kRunOutput, static_cast<WPARAM>(runId), 0);
    };
}

OutputWindow& CShellDlg::Output() {
    if (!output_)
        output_ = std::make_unique<OutputWindow>(
            Handle(), settings_.OutputWindowPlace, [this] { OnStopRun(); }, System());
    return *output_;
}

void CShellDlg::BeginRunOutput(int runId, const std::string& runName, bool continuesSeries) {
    // Only the shown run's output is wanted; an older run's reader keeps its own relay.
    std::erase_if(relays_, [runId](const auto& entry) { return entry.first != runId; });
    Output().BeginRun(runId, runName, continuesSeries);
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
