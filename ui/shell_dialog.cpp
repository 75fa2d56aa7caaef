#include "ui/shell_dialog.h"

#include "convert/derive.h"
#include "convert/exec_error.h"
#include "convert/format_table.h"
#include "convert/launcher.h"
#include "convert/paths.h"
#include "platform/wide_text.h"
#include "resources/resource.h"
#include "settings/command_line.h"
#include "settings/profile_codec.h"
#include "settings/profile_store_win32.h"
#include "ui/file_chooser.h"
#include "ui/help_page.h"
#include "ui/info_dialog.h"

namespace durud::ui {

namespace {

constexpr int kSymbolCheckIds[kSymbolCount] = {IDC_USE_SYMBOL1, IDC_USE_SYMBOL2, IDC_USE_SYMBOL3,
                                               IDC_USE_SYMBOL4, IDC_USE_SYMBOL5, IDC_USE_SYMBOL6};
constexpr int kSymbolTextIds[kSymbolCount] = {IDC_SYMBOL1, IDC_SYMBOL2, IDC_SYMBOL3,
                                              IDC_SYMBOL4, IDC_SYMBOL5, IDC_SYMBOL6};

bool IsFormatButton(int id) {
    for (int formatId = 0; formatId < kFormatCount; ++formatId) {
        if (FormatRowFor(formatId).ControlId == id)
            return true;
    }
    return false;
}

} // namespace

CShellDlg::CShellDlg() : Dialog(IDD_DURUD32_DIALOG) {
    icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

CShellDlg::~CShellDlg() {
    // A modeless window still open ends here, while the saving hook is still ours.
    if (Handle())
        DestroyWindow(Handle());
}

// ---- creation, initialisation, destruction ----------------------------------------------

bool CShellDlg::OnCreate() {
    LoadSettings();
    loaded_ = true;
    return true;
}

bool CShellDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    AddInfoItemToSystemMenu(Handle());
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
    DeriveFromSource();
    UpdateProgramCaptions();
    return true;
}

void CShellDlg::OnDestroy() {
    if (loaded_)
        SaveSettings();
}

void CShellDlg::ComputeProfilePath() {
    if (settings_.ProfilePath.empty())
        settings_.ProfilePath = AnchorProfilePath(durud::ComputeProfilePath(ProcessCommandLine()));
}

std::string CShellDlg::ProcessCommandLine() {
    const wchar_t* commandLine = GetCommandLineW();
    return commandLine ? FromWide(commandLine) : std::string();
}

std::unique_ptr<ProfileStore> CShellDlg::OpenProfileStore(bool forWriting) {
    // The profile functions keep every character only in a UTF-16 file.
    if (forWriting)
        PrepareUnicodeProfileFile(settings_.ProfilePath);
    return std::make_unique<Win32ProfileStore>(settings_.ProfilePath);
}

void CShellDlg::LoadSettings() {
    ComputeProfilePath();
    durud::LoadSettings(settings_, *OpenProfileStore(false));
    if (auto source = SourceFromArgument(ArgumentText(ProcessCommandLine())))
        settings_.Source = *source;
}

void CShellDlg::SaveSettings() {
    UpdateData(true);
    ComputeProfilePath();
    durud::SaveSettings(settings_, *OpenProfileStore(true));
}

// ---- data exchange and dispatch ---------------------------------------------------------

void CShellDlg::DoDataExchange(DataExchange& dx) {
    DDX_Check(dx, IDC_USE_DIR, settings_.UseDir);
    DDX_Check(dx, IDC_USE_HYP, settings_.UseHyp);
    DDX_Check(dx, IDC_USE_LOG, settings_.UseLog);
    for (int row = 0; row < kSymbolCount; ++row)
        DDX_Check(dx, kSymbolCheckIds[row], settings_.UseSymbol[static_cast<size_t>(row)]);
    DDX_Check(dx, IDC_USE_TEST, settings_.UseTest);
    DDX_Check(dx, IDC_USE_TREE, settings_.UseTree);
    DDX_Check(dx, IDC_USE_VERBOSE, settings_.UseVerbose);
    for (int row = 0; row < kSymbolCount; ++row)
        DDX_Text(dx, kSymbolTextIds[row], settings_.Symbol[static_cast<size_t>(row)]);
    DDX_Text(dx, IDC_DESTINATION, settings_.Destination);
    DDX_Text(dx, IDC_FINALFILE, settings_.FinalFile);
    DDX_Text(dx, IDC_PARAMFILE, settings_.ParamFile);
    DDX_Text(dx, IDC_SOURCE, settings_.Source);
    DDX_Radio(dx, IDC_FMT_ASCII, settings_.Format);
    DDX_Check(dx, IDC_USE_HOLD, settings_.UseHold);
    DDX_Check(dx, IDC_USE_WARNINGS, settings_.UseWarnings);
}

bool CShellDlg::OnCommand(int id, int notifyCode) {
    if (notifyCode != BN_CLICKED)
        return false;
    if (IsFormatButton(id)) {
        OnFormatChanged();
        return true;
    }
    switch (id) {
    case IDC_USE_DIR:
        OnFormatChanged();
        return true;
    case IDC_BROWSE_SOURCE:
        OnBrowseSource();
        return true;
    case IDC_BROWSE_DEST:
        OnBrowseDestination();
        return true;
    case IDC_EXEC_SOURCE:
        RunConverter();
        return true;
    case IDC_EDIT_SOURCE:
        OnEditSource();
        return true;
    case IDC_EXEC_DEST:
        OnExecDestination();
        return true;
    case IDC_EDIT_DEST:
        OnEditDestination();
        return true;
    case IDC_EXEC_PARAM:
        OnExecParameter();
        return true;
    case IDC_EDIT_PARAM:
        OnEditParameter();
        return true;
    case IDC_EXEC_FINAL:
        OnExecResult();
        return true;
    case IDC_EDIT_FINAL:
        OnEditResult();
        return true;
    case IDC_VIEW_LOG:
        OnViewLog();
        return true;
    case IDC_VIEW_HYP:
        OnViewHyp();
        return true;
    case IDC_VIEW_TREE:
        OnViewTree();
        return true;
    case IDC_INFO:
        OnInfoButton();
        return true;
    case IDC_HELP_BUTTON:
        OnHelpButton();
        return true;
    case IDC_CONFIGURE:
        OnConfigureFormat();
        return true;
    default:
        return false;
    }
}

bool CShellDlg::OnMessage(UINT msg, WPARAM wParam, LPARAM, INT_PTR& result) {
    switch (msg) {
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

void CShellDlg::SelectFormatProfile() {
    durud::SelectFormatProfile(settings_);
}

void CShellDlg::DeriveFromSource() {
    UpdateData(true);
    durud::DeriveFromSource(settings_);
    UpdateData(false);
}

void CShellDlg::DeriveFromDestination() {
    UpdateData(true);
    durud::DeriveFromDestination(settings_);
    UpdateData(false);
}

void CShellDlg::UpdateProgramCaptions() {
    const ProgramCaptions captions = ComputeProgramCaptions(settings_);
    SetControlText(Item(IDC_EXEC_SOURCE), captions.SourceExec);
    SetControlText(Item(IDC_EDIT_SOURCE), captions.SourceEdit);
    SetControlText(Item(IDC_EXEC_DEST), captions.DestExec);
    SetControlText(Item(IDC_EDIT_DEST), captions.DestEdit);
    SetControlText(Item(IDC_EXEC_PARAM), captions.ParamExec);
    SetControlText(Item(IDC_EDIT_PARAM), captions.ParamEdit);
    SetControlText(Item(IDC_EXEC_FINAL), captions.FinalExec);
    SetControlText(Item(IDC_EDIT_FINAL), captions.FinalEdit);
}

void CShellDlg::OnFormatChanged() {
    DeriveFromSource();
    UpdateProgramCaptions();
}

// ---- file choosing ------------------------------------------------------------------------

bool CShellDlg::ChooseFile(std::string& path, const std::string& title, const wchar_t* filter,
                           const std::string& defaultExtension) {
    switch (ShowOpenDialog(Handle(), path, title, filter, defaultExtension)) {
    case ChooseResult::Chosen:
        return true;
    case ChooseResult::Failed:
        ShowMessage("CommDlgExtendedError()", MB_OK | MB_ICONSTOP);
        return false;
    case ChooseResult::Cancelled:
        break;
    }
    return false;
}

void CShellDlg::OnBrowseSource() {
    BrowseFor(settings_.Source, "VEK-Quelldatei wählen...", kVekSourcesFilter, "v*",
              &CShellDlg::DeriveFromSource);
}

void CShellDlg::OnBrowseDestination() {
    BrowseFor(settings_.Destination, "Zieldatei wählen...", kAllFilesFilter, "*",
              &CShellDlg::DeriveFromDestination);
}

void CShellDlg::BrowseFor(std::string& field, const std::string& title, const wchar_t* filter,
                          const std::string& defaultExtension, void (CShellDlg::*derive)()) {
    // Pick up what the user set elsewhere first, so that writing the members back below
    // does not undo a ticked box or a typed symbol.
    UpdateData(true);
    std::string path = field;
    if (!ChooseFile(path, title, filter, defaultExtension))
        return;
    field = path;
    UpdateData(false); // the derivation reads the new path back from its field
    (this->*derive)();
    UpdateProgramCaptions();
}

// ---- the converter run -------------------------------------------------------------------

void CShellDlg::RunConverter() {
    durud::RunConverter(settings_, *this);
}

bool CShellDlg::IsCtrlHeld() {
    return (GetKeyState(VK_CONTROL) & 0x80) != 0;
}

bool CShellDlg::ChooseConverter(std::string& path) {
    return ChooseFile(path, "VEK-Binary wählen...", kProgramsFilter, "exe");
}

PromptAnswer CShellDlg::Prompt(const std::string& text, PromptKind kind) {
    UINT style = MB_OK | MB_ICONEXCLAMATION;
    switch (kind) {
    case PromptKind::Warning:
        break;
    case PromptKind::Error:
        style = MB_OK | MB_ICONSTOP;
        break;
    case PromptKind::ConfirmOkCancel:
        style = MB_OKCANCEL | MB_ICONQUESTION;
        break;
    case PromptKind::AskYesNo:
        style = MB_YESNO | MB_ICONQUESTION;
        break;
    }
    switch (ShowMessage(text, style)) {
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

bool CShellDlg::FileExists(const std::string& path) {
    return durud::FileExists(path);
}

int CShellDlg::EnterDirectory(const std::string& filePath) {
    return durud::EnterDirectory(filePath);
}

int CShellDlg::MakeDirectory(const std::string& filePath) {
    return durud::MakeDirectory(filePath);
}

unsigned CShellDlg::LaunchProgram(const std::string& commandLine) {
    return durud::LaunchProgram(commandLine);
}

void CShellDlg::ReportExecError(unsigned startResult) {
    if (auto text = ExecErrorText(startResult))
        ShowMessage(*text, MB_OK | MB_ICONEXCLAMATION);
}

void CShellDlg::ReportNoEditor() {
    ShowMessage("Kein Editor für VEK-Dateien gesetzt!\nKlicken Sie (mit gedrückter Strg-Taste)\n"
                "auf die obere rechte Schaltfläche und\nwählen Sie einen Editor aus.",
                MB_OK | MB_ICONEXCLAMATION);
}

// ---- help -------------------------------------------------------------------------------

void CShellDlg::OnHelpButton() {
    OpenHelpPage(*this);
}

// ---- info box ------------------------------------------------------------------------------

void CShellDlg::OnInfoButton() {
    ShowInfoBox(Handle());
}

} // namespace durud::ui
