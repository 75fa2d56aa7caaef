// The floor of an Exec click: durud32's own main template, and a click on its converter
// button that does nothing but CreateProcessW on the command line this program was given.
// What durud32 takes beyond it is the shell's own work.
#include "resources/resource.h"

#include <string>
#include <windows.h>

namespace {

std::wstring converterLine;

INT_PTR CALLBACK BareExecProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
    if (msg == WM_INITDIALOG)
        return TRUE;
    if (msg != WM_COMMAND)
        return FALSE;
    if (LOWORD(wParam) == IDC_EXEC_SOURCE) {
        std::wstring line = converterLine; // CreateProcessW may write into it
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &started)) {
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
        }
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int) {
    converterLine = arguments;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_DURUD32_DIALOG), nullptr, BareExecProc, 0);
    return 0;
}
