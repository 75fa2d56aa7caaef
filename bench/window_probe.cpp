// Starts a dialog program and watches it from outside: how long until its window is
// shown, how long from a close request until the process has ended, and its peak memory.
//
//   window_probe measure <program> <rounds> [argument text]
//       prints one line per round: "start_ms close_ms peak_kib"
//   window_probe show <program> <ready file> <close file> [argument text]
//       writes the window's screen rectangle "x y width height" to <ready file> once it
//       is shown, waits until <close file> exists, then closes the program.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <windows.h>

#include <psapi.h> // needs windows.h first

namespace {

using Clock = std::chrono::steady_clock;

struct Search {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && IsWindowVisible(window) && !GetWindow(window, GW_OWNER)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

struct Started {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    double startMs = 0;
};

bool StartAndWait(const std::wstring& program, const std::wstring& arguments, Started& started) {
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    const auto begin = Clock::now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started.process))
        return false;
    const auto deadline = begin + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        Search search{started.process.dwProcessId, nullptr};
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            started.window = search.found;
            started.startMs =
                std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

// Asks the window to close, as the close box does, and waits for the process to end.
double CloseAndWait(const Started& started) {
    const auto begin = Clock::now();
    PostMessageW(started.window, WM_CLOSE, 0, 0);
    WaitForSingleObject(started.process.hProcess, 30000);
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

void Release(Started& started) {
    if (WaitForSingleObject(started.process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(started.process.hProcess, 1);
    CloseHandle(started.process.hProcess);
    CloseHandle(started.process.hThread);
}

int Measure(const std::wstring& program, int rounds, const std::wstring& arguments) {
    for (int round = 0; round < rounds; ++round) {
        Started started;
        if (!StartAndWait(program, arguments, started)) {
            std::fprintf(stderr, "the program's window did not appear\n");
            return 1;
        }
        // Let the window finish its first paint before it is asked to close.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof(memory);
        GetProcessMemoryInfo(started.process.hProcess, &memory, sizeof(memory));
        const double closeMs = CloseAndWait(started);
        std::printf("%.1f %.1f %zu\n", started.startMs, closeMs,
                    static_cast<size_t>(memory.PeakWorkingSetSize / 1024));
        std::fflush(stdout);
        Release(started);
    }
    return 0;
}

int Show(const std::wstring& program, const std::wstring& readyFile, const std::wstring& closeFile,
         const std::wstring& arguments) {
    Started started;
    if (!StartAndWait(program, arguments, started))
        return 1;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    RECT rect{};
    GetWindowRect(started.window, &rect);
    if (FILE* ready = _wfopen(readyFile.c_str(), L"w")) {
        std::fprintf(ready, "%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top);
        std::fclose(ready);
    }
    while (GetFileAttributesW(closeFile.c_str()) == INVALID_FILE_ATTRIBUTES)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    CloseAndWait(started);
    Release(started);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"measure" && argc >= 4)
        return Measure(argv[2], _wtoi(argv[3]), argc > 4 ? argv[4] : L"");
    if (mode == L"show" && argc >= 5)
        return Show(argv[2], argv[3], argv[4], argc > 5 ? argv[5] : L"");
    std::fprintf(stderr, "usage: window_probe measure <program> <rounds> [arguments]\n"
                         "       window_probe show <program> <ready> <close> [arguments]\n");
    return 2;
}
