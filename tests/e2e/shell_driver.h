// Drives a running durud32.exe from outside, as a user would: finds its window, types into
// its fields, clicks its buttons, answers its message boxes and closes it.
#pragma once

#include "platform/wide_text.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

namespace durud::e2e {

// Looks every 15 ms until `ready` holds; false when it still does not after `timeoutMs`.
template <typename Predicate> bool WaitUntil(Predicate ready, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return ready();
}

class ShellProcess {
  public:
    ShellProcess() = default;
    ~ShellProcess();
    ShellProcess(const ShellProcess&) = delete;
    ShellProcess& operator=(const ShellProcess&) = delete;

    // Starts the program with the argument text, in `workingDirectory`, and waits until
    // its main window is shown and in the foreground. False when it did not appear.
    bool Start(const std::filesystem::path& program, const std::wstring& arguments,
               const std::filesystem::path& workingDirectory);
    // The same with the whole command line as given, program token included.
    bool StartCommandLine(const std::wstring& commandLine,
                          const std::filesystem::path& workingDirectory);

    // The title the main window is found by: German unless a test expects English.
    void ExpectMainTitle(std::wstring title) { mainTitle_ = std::move(title); }
    HWND MainWindow() const { return window_; }
    // The main window's title.
    std::string Title() const;
    // Waits until the title satisfies `ready`; false on timeout.
    bool WaitForTitle(const std::function<bool(const std::string&)>& ready,
                      int timeoutMs = 10000) const;
    // How many handles the program holds open.
    DWORD HandleCount() const;
    std::string Text(int id) const;
    void SetText(int id, const std::string& text) const;
    bool IsChecked(int id) const;
    // Sets a check box or radio button the way a click leaves it, then clicks it.
    void Check(int id, bool checked) const;
    // Posts a click, as the button itself would send it; returns at once.
    void Click(int id) const;
    // Drops the file on the window at `point` (client coordinates), as the system's drop
    // support hands it over; returns once the drop is posted. False when it could not be.
    bool DropFile(const std::wstring& path, POINT point) const;
    // The same with several files, in order.
    bool DropFiles(const std::vector<std::wstring>& paths, POINT point) const;

    // The message box (or other popup) the main window is waiting on, or nullptr after
    // the timeout.
    HWND WaitForPopup(int timeoutMs = 5000) const;
    // The text of a message box.
    static std::string MessageText(HWND messageBox);
    // Answers a popup with IDOK, IDCANCEL, IDYES or IDNO and waits until it is gone.
    static bool Answer(HWND popup, int buttonId);
    // Waits until nothing is pending: the main window is idle with no popup.
    void WaitIdle() const;

    // Closes the window with the given command (IDCANCEL for "Beenden", or a WM_CLOSE
    // when `viaCloseBox`) and waits for the process to end. False on timeout.
    bool Close(bool viaCloseBox = false);
    bool WaitForExit(int timeoutMs = 10000);
    DWORD ProcessId() const { return process_.dwProcessId; }

  private:
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    std::wstring mainTitle_ = L"VEK-Shell f\u00fcr Win32";
};

// The program's own conversions between UTF-8 and the UTF-16 of the Win32 calls.
inline std::string Utf8(const std::wstring& text) {
    return FromWide(text);
}
inline std::wstring Wide(const std::string& text) {
    return ToWide(text);
}

} // namespace durud::e2e
