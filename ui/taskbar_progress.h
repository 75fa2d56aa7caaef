// The taskbar button's progress state, where the platform offers one (ITaskbarList3);
// elsewhere nothing happens.
#pragma once

#include "platform/unique_handle_win32.h"

#include <windows.h>

struct ITaskbarList3;

namespace durud::ui {

class TaskbarProgress {
  public:
    TaskbarProgress(); // defined where ITaskbarList3 is complete
    ~TaskbarProgress();
    TaskbarProgress(const TaskbarProgress&) = delete;
    TaskbarProgress& operator=(const TaskbarProgress&) = delete;

    // Busy: an indeterminate progress; else none.
    void Show(HWND window, bool busy);

  private:
    ComPtr<ITaskbarList3> taskbar_;
    bool tried_ = false;
    bool comStarted_ = false;
    void(WINAPI* uninitialize_)() = nullptr; // ole32 is loaded on first use
};

// Flashes the window's taskbar button until the user comes back to it, unless one of our
// windows is in the foreground already.
void DrawAttentionTo(HWND window);

} // namespace durud::ui
