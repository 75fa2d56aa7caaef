// Win32Platform's process starts: an independent process in a given folder, and one the
// shell follows until it ends.
#include "actions/exec_error.h"
#include "actions/system_platform_win32.h"
#include "platform/unique_handle_win32.h"
#include "platform/wide_text.h"

#include <windows.h>

#include <vector>

namespace durud {

namespace {

struct StartedProcess {
    std::optional<StartFailure> Failure;
    UniqueHandle Process; // held only when the start succeeded
};

StartedProcess CreateIndependentProcess(const std::string& commandLine,
                                        const std::string& directory) {
    const std::wstring wide = ToWide(commandLine);
    if (wide.size() >= kMaxCommandLine)
        return {StartFailureFromSystemError(ERROR_FILENAME_EXCED_RANGE), {}};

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
        return {StartFailureFromSystemError(GetLastError()), {}};
    const UniqueHandle thread(started.hThread); // never needed
    return {std::nullopt, UniqueHandle(started.hProcess)};
}

// A process followed by a thread-pool wait. The wait ends before the handle closes, and
// both with the object.
class WaitedProcess final : public FollowedProcess {
  public:
    WaitedProcess(UniqueHandle process, std::function<void(std::uint32_t)> onEnd)
        : process_(std::move(process)), onEnd_(std::move(onEnd)) {}
    WaitedProcess(const WaitedProcess&) = delete;
    WaitedProcess& operator=(const WaitedProcess&) = delete;

    bool Watch() {
        if (RegisterWaitForSingleObject(wait_.Receive(), process_.Get(), &WaitedProcess::Ended,
                                        this, INFINITE, WT_EXECUTEONLYONCE))
            return true;
        // What a failed registration left there is no wait: nothing to unregister.
        static_cast<void>(wait_.Detach());
        return false;
    }

  private:
    static void CALLBACK Ended(void* context, BOOLEAN /*timedOut*/) {
        auto* self = static_cast<WaitedProcess*>(context);
        DWORD code = 0;
        if (!GetExitCodeProcess(self->process_.Get(), &code))
            code = static_cast<DWORD>(-1);
        if (self->onEnd_)
            self->onEnd_(code);
    }

    // Declared first, destroyed last: the wait must be gone before the handle it waits on.
    UniqueHandle process_;
    std::function<void(std::uint32_t)> onEnd_;
    UniqueWait wait_;
};

} // namespace

std::optional<StartFailure> Win32Platform::LaunchProgram(const std::string& commandLine,
                                                         const std::string& directory) {
    // The shell never follows an editor or application it started: the handle just closes.
    return CreateIndependentProcess(commandLine, directory).Failure;
}

FollowedStart Win32Platform::StartFollowed(const std::string& commandLine,
                                           const std::string& directory,
                                           std::function<void(std::uint32_t exitCode)> onEnd) {
    StartedProcess started = CreateIndependentProcess(commandLine, directory);
    FollowedStart start{started.Failure, nullptr};
    if (start.Failure)
        return start;
    auto waited = std::make_unique<WaitedProcess>(std::move(started.Process), std::move(onEnd));
    if (waited->Watch())
        start.Process = std::move(waited);
    return start;
}

} // namespace durud
