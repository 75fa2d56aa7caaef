// Our thin dialog class over the Win32 dialog manager: runs a template modally (or
// modeless, for tests), routes messages and control commands to virtual members, and
// offers the creation, initialisation, OK, cancel and destruction hooks the program needs.
#pragma once

#include "ui/data_exchange.h"

#include <string>
#include <windows.h>

namespace durud::ui {

class Dialog {
  public:
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog until it ends; returns the end code, or -1 when it could not be
    // created.
    INT_PTR DoModal(HWND owner = nullptr);
    // Creates the dialog without a modal loop (the caller pumps messages); false on failure.
    bool CreateModeless(HWND owner = nullptr);
    // Ends the dialog: the modal loop returns `code`; a modeless dialog is destroyed.
    void EndDialog(INT_PTR code);
    // Destroys a modeless window that is still open, running every hook of the object as
    // it is now; the one place a window of ours is destroyed. A class with an OnDestroy hook
    // calls it from its destructor, since the base class's destructor no longer reaches it.
    void Close();

    HWND Handle() const { return hwnd_; }
    HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
    // A control's text, and whether a check box or radio button is checked.
    std::string ItemText(int id) const;
    void SetItemText(int id, const std::string& text) const;
    bool IsItemChecked(int id) const;
    void SetItemChecked(int id, bool checked) const;

    // One exchange over all bindings: controls into members (true) or back (false).
    // False when a validation failed; the members after the failing one keep their values.
    bool UpdateData(bool saveAndValidate = true);

    // A message box owned by this dialog, with the application's name as caption.
    virtual int ShowMessage(const std::string& text, UINT style);

  protected:
    // Before the dialog's own initialisation; false makes the creation fail.
    virtual bool OnCreate() { return true; }
    // Writes the members into the controls; return true to let the focus go to the first
    // tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange&) {}
    // A button was clicked; return true when handled (else OK and Cancel get their default).
    virtual bool OnButtonClicked(int /*id*/) { return false; }
    // Any other notification of a control; return true when handled.
    virtual bool OnCommand(int /*id*/, int /*notifyCode*/) { return false; }
    // Any other message; return true when handled (then `result` is the answer).
    virtual bool OnMessage(UINT /*msg*/, WPARAM, LPARAM, INT_PTR& /*result*/) { return false; }
    virtual void OnOK();     // IDOK: read the controls, end with 1 when they validate
    virtual void OnCancel(); // IDCANCEL, Esc, the close box: end with 2
    // While the controls still exist, on every way the dialog ends.
    virtual void OnDestroy() {}

  private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleCommand(int id, int notifyCode);
    // An exception must not cross the window system: it is reported and the message ends.
    void ReportUnexpected(const char* what);
    void CentreOnOwner();

    int templateId_;
    HWND hwnd_ = nullptr;
    bool modal_ = false;
};

// The caption of every message box: the product's name.
std::wstring ApplicationTitle();

// A message box with the application's title as caption; the one way the program shows
// a message.
int ShowMessageBox(HWND owner, const std::string& text, UINT style);

} // namespace durud::ui
