#include "actions/launcher.h"

#include "actions/exec_error.h"
#include "platform/wide_text.h"

#include <windows.h>

#include <vector>

namespace durud {

namespace {

// Starts the command line; the process handle is the caller's to close.
unsigned CreateIndependentProcess(const std::string& commandLine, const std::string& directory,
                                  HANDLE& process) {
    const std::wstring wide = ToWide(commandLine);
    if (wide.size() >= kMaxCommandLine)
        return StartResultFromWin32Error(ERROR_FILENAME_EXCED_RANGE);

    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::vector<wchar_t> buffer(wide.begin(), wide.end());
    buffer.push_back(L'\0');

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};

    // No application name: the program is the command line's first token, searched
    // like WinExec does. The process starts in `directory`; the shell stays where it is.
    const std::wstring wideDirectory = ToWide(directory);
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        directory.empty() ? nullptr : wideDirectory.c_str(), &startup, &started))
        return StartResultFromWin32Error(GetLastError());
    CloseHandle(started.hThread);
    process = started.hProcess;
    return kStartSucceeded;
}

// A process followed by a thread-pool wait. The wait and the handle end with the object.
class WaitedProcess final : public FollowedProcess {
  public:
    WaitedProcess(HANDLE process, std::function<void(std::uint32_t)> onEnd)
        : process_(process), onEnd_(std::move(onEnd)) {}
    ~WaitedProcess() override {
        // Returns only once a callback already running has finished, so none outlives us.
        if (wait_)
            UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
        CloseHandle(process_);
    }
    WaitedProcess(const WaitedProcess&) = delete;
    WaitedProcess& operator=(const WaitedProcess&) = delete;

    bool Watch() {
        if (RegisterWaitForSingleObject(&wait_, process_, &WaitedProcess::Ended, this, INFINITE,
                                        WT_EXECUTEONLYONCE))
            return true;
        wait_ = nullptr;
        return false;
    }

  private:
    static void CALLBACK Ended(void* context, BOOLEAN /*timedOut*/) {
        auto* self = static_cast<WaitedProcess*>(context);
        DWORD code = 0;
        if (!GetExitCodeProcess(self->process_, &code))
            code = static_cast<DWORD>(-1);
        if (self->onEnd_)
            self->onEnd_(code);
    }

    HANDLE process_;
    HANDLE wait_ = nullptr;
    std::function<void(std::uint32_t)> onEnd_;
};

} // namespace

unsigned LaunchProgram(const std::string& commandLine, const std::string& directory) {
    HANDLE process = nullptr;
    const unsigned result = CreateIndependentProcess(commandLine, directory, process);
    // The shell never follows an editor or application it started.
    if (result == kStartSucceeded)
        CloseHandle(process);
    return result;
}

FollowedStart LaunchFollowed(const std::string& commandLine, const std::string& directory,
                             std::function<void(std::uint32_t exitCode)> onEnd) {
    FollowedStart start;
    HANDLE process = nullptr;
    start.Result = CreateIndependentProcess(commandLine, directory, process);
    if (start.Result != kStartSucceeded)
        return start;
    auto waited = std::make_unique<WaitedProcess>(process, std::move(onEnd));
    if (waited->Watch())
        start.Process = std::move(waited);
    return start;
}

} // namespace durud
