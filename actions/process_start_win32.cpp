// Win32Platform's process starts: an independent process in a given folder, and one the
// shell follows until it ends.
#include "actions/exec_error.h"
#include "actions/system_platform_win32.h"
#include "platform/unique_handle_win32.h"
#include "platform/wide_text.h"

#include <windows.h>

#include <thread>
#include <vector>

namespace durud {

namespace {

struct StartedProcess {
    std::optional<StartFailure> Failure;
    UniqueHandle Process; // held only when the start succeeded
    UniqueHandle Job;     // the job it runs in, when asked for and one could be made
};

// A job holds the process and every process it starts, so that a stop ends them all. It
// does not end them when the shell closes: no kill-on-close limit is set.
UniqueHandle JobFor(HANDLE process) {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    if (job && !AssignProcessToJobObject(job.Get(), process))
        job = UniqueHandle();
    return job;
}

// Where a captured program's output and input go: one pipe for its standard output and
// error, the null device for its input, so that a question it asks ends it.
struct CapturedStreams {
    UniqueHandle Read;  // the shell's end
    UniqueHandle Write; // the program's end, inherited
    UniqueHandle Input; // the null device, inherited
};

std::optional<CapturedStreams> OpenCapturedStreams() {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    CapturedStreams streams;
    if (!CreatePipe(streams.Read.Receive(), streams.Write.Receive(), &inherited, 0))
        return std::nullopt;
    SetHandleInformation(streams.Read.Get(), HANDLE_FLAG_INHERIT, 0);
    streams.Input =
        UniqueHandle(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherited, OPEN_EXISTING, 0, nullptr));
    if (!streams.Input)
        return std::nullopt;
    return streams;
}

// Reads the output until every holder of the pipe's other end has gone, handing each read to
// the sink. It runs on after the shell stops following the run: it ends with the pipe.
void ReadOutputUntilItEnds(UniqueHandle pipe, OutputSink sink) {
    std::thread([pipe = std::move(pipe), sink = std::move(sink)]() {
        std::string buffer(64 * 1024, '\0');
        DWORD read = 0;
        while (ReadFile(pipe.Get(), buffer.data(), static_cast<DWORD>(buffer.size()), &read,
                        nullptr) &&
               read > 0)
            sink(buffer.substr(0, read));
    }).detach();
}

StartedProcess CreateIndependentProcess(const std::string& commandLine,
                                        const std::string& directory, bool inJob,
                                        CapturedStreams* captured = nullptr) {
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
    if (captured) {
        startup.dwFlags |= STARTF_USESTDHANDLES;
        startup.hStdInput = captured->Input.Get();
        startup.hStdOutput = captured->Write.Get();
        startup.hStdError = captured->Write.Get();
    }
    PROCESS_INFORMATION started{};

    // No application name: the program is the command line's first token, searched
    // like WinExec does. The process starts in `directory`; the shell stays where it is.
    const std::wstring wideDirectory = ToWide(directory);
    // One that goes into a job waits there until it is in, so that its children are too.
    DWORD flags = inJob ? CREATE_SUSPENDED : 0;
    if (captured)
        flags |= CREATE_NO_WINDOW; // its output goes to the shell, not to a console
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, captured != nullptr, flags,
                        nullptr, directory.empty() ? nullptr : wideDirectory.c_str(), &startup,
                        &started))
        return {StartFailureFromSystemError(GetLastError()), {}, {}};
    const UniqueHandle thread(started.hThread);
    StartedProcess result{std::nullopt, UniqueHandle(started.hProcess), {}};
    if (inJob) {
        result.Job = JobFor(result.Process.Get());
        ResumeThread(thread.Get());
    }
    return result;
}

// A process followed by a thread-pool wait. The wait ends before the handle closes, and
// both with the object.
class WaitedProcess final : public FollowedProcess {
  public:
    WaitedProcess(UniqueHandle process, UniqueHandle job, std::function<void(std::uint32_t)> onEnd)
        : process_(std::move(process)), job_(std::move(job)), onEnd_(std::move(onEnd)) {}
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

    void Stop() override {
        // Without a job the program alone is ended; what it started runs on.
        if (!job_ || !TerminateJobObject(job_.Get(), kStoppedExitCode))
            TerminateProcess(process_.Get(), kStoppedExitCode);
    }

  private:
    static constexpr UINT kStoppedExitCode = 1;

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
    UniqueHandle job_;
    std::function<void(std::uint32_t)> onEnd_;
    UniqueWait wait_;
};

} // namespace

std::optional<StartFailure> Win32Platform::LaunchProgram(const std::string& commandLine,
                                                         const std::string& directory) {
    // The shell never follows an editor or application it started: the handle just closes.
    return CreateIndependentProcess(commandLine, directory, false).Failure;
}

FollowedStart Win32Platform::StartFollowed(const std::string& commandLine,
                                           const std::string& directory,
                                           std::function<void(std::uint32_t exitCode)> onEnd,
                                           OutputSink output) {
    std::optional<CapturedStreams> streams;
    if (output) {
        streams = OpenCapturedStreams();
        if (!streams)
            return {StartFailureFromSystemError(GetLastError()), nullptr};
    }
    StartedProcess started =
        CreateIndependentProcess(commandLine, directory, true, streams ? &*streams : nullptr);
    FollowedStart start{started.Failure, nullptr};
    if (start.Failure)
        return start;
    if (streams) {
        // Only the program holds the writing end now: the pipe ends when it (and whatever it
        // started) has gone.
        streams->Write = UniqueHandle();
        streams->Input = UniqueHandle();
        ReadOutputUntilItEnds(std::move(streams->Read), std::move(output));
    }
    auto waited = std::make_unique<WaitedProcess>(std::move(started.Process),
                                                  std::move(started.Job), std::move(onEnd));
    if (waited->Watch())
        start.Process = std::move(waited);
    return start;
}

} // namespace durud
