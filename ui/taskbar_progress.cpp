#include "ui/taskbar_progress.h"

#include "ui/system_function.h"

#include <objbase.h>
#include <shobjidl.h>

namespace durud::ui {

TaskbarProgress::TaskbarProgress() = default;

TaskbarProgress::~TaskbarProgress() {
    taskbar_.Reset(); // before COM ends
    if (comStarted_)
        uninitialize_();
}

void TaskbarProgress::Show(HWND window, bool busy) {
    // Created at the first run only: a shell that never runs the converter never loads COM.
    if (!tried_ && !busy)
        return; // nothing was shown yet
    if (!tried_) {
        tried_ = true;
        // A taskbar without progress is no failure to report.
        const auto initialize =
            LoadSystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        const auto create =
            LoadSystemFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
        uninitialize_ =
            LoadSystemFunction<decltype(CoUninitialize)>(L"ole32.dll", "CoUninitialize");
        if (!initialize || !create || !uninitialize_)
            return;
        comStarted_ = SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED));
        if (comStarted_ &&
            SUCCEEDED(create(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                             taskbar_.ReceiveVoid())) &&
            FAILED(taskbar_->HrInit()))
            taskbar_.Reset();
    }
    if (taskbar_)
        taskbar_->SetProgressState(window, busy ? TBPF_INDETERMINATE : TBPF_NOPROGRESS);
}

void DrawAttentionTo(HWND window) {
    DWORD foregroundProcess = 0;
    GetWindowThreadProcessId(GetForegroundWindow(), &foregroundProcess);
    if (foregroundProcess == GetCurrentProcessId())
        return;
    FLASHWINFO flash{};
    flash.cbSize = sizeof flash;
    flash.hwnd = window;
    flash.dwFlags = FLASHW_TRAY | FLASHW_TIMERNOFG;
    FlashWindowEx(&flash);
}

} // namespace durud::ui
