#include "ui/dialog.h"

#include "core/texts.h"
#include "platform/language_resources_win32.h"
#include "platform/module_path.h"
#include "platform/wide_text.h"

#include <algorithm>
#include <exception>

namespace durud::ui {

Dialog::Dialog(int templateId) : templateId_(templateId) {}

Dialog::~Dialog() {
    // A modeless dialog still open when its object goes; only this class's hooks run now.
    Close();
}

void Dialog::Close() {
    if (hwnd_ && !modal_)
        DestroyWindow(hwnd_);
}

namespace {

// The template in the language in use, asked for by that language: the system's own choice
// follows rules that differ between Windows versions.
const DLGTEMPLATE* TemplateInUse(int templateId) {
    return static_cast<const DLGTEMPLATE*>(
        FindLanguageResource(RT_DIALOG, templateId, ResourceLanguageId(LanguageInUse())));
}

} // namespace

INT_PTR Dialog::DoModal(HWND owner) {
    const DLGTEMPLATE* dialogTemplate = TemplateInUse(templateId_);
    if (!dialogTemplate)
        return -1;
    modal_ = true;
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate, owner,
                                &Dialog::DialogProc, reinterpret_cast<LPARAM>(this));
    modal_ = false;
    return result;
}

bool Dialog::CreateModeless(HWND owner) {
    const DLGTEMPLATE* dialogTemplate = TemplateInUse(templateId_);
    if (!dialogTemplate)
        return false;
    modal_ = false;
    HWND created = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate, owner,
                                              &Dialog::DialogProc, reinterpret_cast<LPARAM>(this));
    // A creation refused in OnCreate destroys the window, yet the call may still return
    // its stale handle.
    return created != nullptr && hwnd_ == created;
}

void Dialog::EndDialog(INT_PTR code) {
    if (!hwnd_)
        return;
    if (modal_)
        ::EndDialog(hwnd_, code);
    else
        Close();
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx{*this, saveAndValidate};
    DoDataExchange(dx);
    return !dx.failed;
}

int Dialog::ShowMessage(const std::string& text, UINT style) {
    return ShowMessageBox(hwnd_, text, style);
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel() {
    EndDialog(IDCANCEL);
}

INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Dialog* self = nullptr;
    if (msg == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lParam);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    } else {
        self = reinterpret_cast<Dialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    if (!self)
        return FALSE;
    try {
        return self->HandleMessage(msg, wParam, lParam);
    } catch (const std::exception& error) {
        self->ReportUnexpected(error.what());
    } catch (...) {
        self->ReportUnexpected("?");
    }
    return FALSE;
}

void Dialog::ReportUnexpected(const char* what) {
    // Reporting must not throw again: a failure to build the text leaves the bare message.
    try {
        ShowMessage(FormatText(TextId::UnexpectedError, {what}), MB_OK | MB_ICONSTOP);
    } catch (...) {
        MessageBoxW(hwnd_, L"?", L"VEK-Shell f\u00FCr Win32", MB_OK | MB_ICONSTOP);
    }
}

INT_PTR Dialog::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
        // Creation-time work (loading the settings) runs before the dialog initialises.
        if (!OnCreate()) {
            SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
            EndDialog(-1);
            hwnd_ = nullptr;
            return FALSE;
        }
        CentreOnOwner();
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        // A shortcut (notification 1, no control) does what its menu item does.
        if (HIWORD(wParam) == 1 && lParam == 0)
            return HandleCommand(LOWORD(wParam), BN_CLICKED);
        return HandleCommand(LOWORD(wParam), HIWORD(wParam));
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd_, DWLP_USER, 0);
        hwnd_ = nullptr;
        return FALSE;
    default: {
        INT_PTR result = 0;
        if (!OnMessage(msg, wParam, lParam, result))
            return FALSE;
        // These few messages answer through the dialog procedure's own result.
        if (msg == WM_QUERYDRAGICON || (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC))
            return result;
        SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
        return TRUE;
    }
    }
}

INT_PTR Dialog::HandleCommand(int id, int notifyCode) {
    if (notifyCode != BN_CLICKED)
        return OnCommand(id, notifyCode) ? TRUE : FALSE;
    if (OnButtonClicked(id))
        return TRUE;
    switch (id) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}

void Dialog::CentreOnOwner() {
    // The templates carry no position of their own: a dialog opens in the middle of its
    // owner, or of the screen's work area when it has none, and stays on that screen.
    RECT window;
    GetWindowRect(hwnd_, &window);
    HWND owner = GetWindow(hwnd_, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : hwnd_, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT area = monitor.rcWork;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &area);
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    LONG x = area.left + (area.right - area.left - width) / 2;
    LONG y = area.top + (area.bottom - area.top - height) / 2;
    x = std::max(monitor.rcWork.left, std::min(x, monitor.rcWork.right - width));
    y = std::max(monitor.rcWork.top, std::min(y, monitor.rcWork.bottom - height));
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring ApplicationTitle() {
    return ToWide(Text(TextId::MainTitle));
}

int ShowMessageBox(HWND owner, const std::string& text, UINT style) {
    return MessageBoxW(owner, ToWide(text).c_str(), ApplicationTitle().c_str(), style);
}

std::string Dialog::ItemText(int id) const {
    return GetControlText(Item(id));
}

void Dialog::SetItemText(int id, const std::string& text) const {
    SetControlText(Item(id), text);
}

bool Dialog::IsItemChecked(int id) const {
    return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Dialog::SetItemChecked(int id, bool checked) const {
    SendMessageW(Item(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

} // namespace durud::ui
