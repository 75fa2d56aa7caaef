// The yardsticks: the least a Win32 dialog program can be. One modal dialog from a
// template, nothing loaded, nothing saved. Built twice: with a one-button template, and
// with durud32's own main template, icons and manifest, so that the second one shows what
// the window itself costs and durud32's difference to it is the program's own work.
#include <windows.h>

#ifndef BARE_TEMPLATE_ID
#define BARE_TEMPLATE_ID 1
#endif

static INT_PTR CALLBACK BareDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG)
        return TRUE;
    if (msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    DialogBoxParamW(instance, MAKEINTRESOURCEW(BARE_TEMPLATE_ID), nullptr, BareDialogProc, 0);
    return 0;
}
