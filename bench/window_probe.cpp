// Starts dialog programs and watches them from outside, as a user would feel them.
//
//   window_probe rounds <rounds> <profile|-> <edit 0|1> <program>...
//       runs every program once per round, in an order that rotates from round to round,
//       and prints one line per run: "round program shown ready hidden ended peak_kib"
//       (milliseconds from the start, or from the close request for hidden and ended).
//       <profile> is copied to "<program>.ini" beside each program before each start;
//       with edit 1, a check box is ticked the way a click does before the close.
//   window_probe modules <program> <profile|->
//       prints the lower-case names of the modules the program has loaded once ready.
//   window_probe exec <program> <profile> <bare> <bare arguments> <clicks> <idle seconds>
//       clicks Exec <clicks> times in the program and in the bare starter (bare_exec.cpp,
//       given the converter's command line), alternating; the converter records when it
//       started (bench/converter_clock.cpp). Prints "exec_ms <program ms> <bare ms>" per
//       round, and "idle_cpu_ms <ms> <seconds>": the program's CPU time while a converter
//       runs.
//   window_probe flood <program> <profile>
//       with the output in the shell's window, clicks Exec once on a converter printing
//       10 MB; prints "flood_cpu_ms" and "flood_longest_wait_ms" (a message's round trip).
//   window_probe show <program> <ready file> <close file> [argument text]
//       writes the window's screen rectangle "x y width height" to <ready file> once it
//       is ready, waits until <close file> exists, then closes the program.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include <windows.h>

#include <psapi.h> // needs windows.h first

#include "resources/resource.h"
#include "tests/support/window_search.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

// The converter stand-in (converter_clock.cpp) runs until told to stop.
constexpr wchar_t kConverterStopEvent[] = L"DurudBenchConverterStop";
constexpr wchar_t kConverterRunningEvent[] = L"DurudBenchConverterRunning";

BOOL CALLBACK FindUnpainted(HWND window, LPARAM param) {
    if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(param) = true;
        return FALSE;
    }
    return TRUE;
}

// True while the window or one of its controls still waits for its paint.
bool PaintPending(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE))
        return true;
    bool pending = false;
    EnumChildWindows(window, FindUnpainted, reinterpret_cast<LPARAM>(&pending));
    return pending;
}

struct Run {
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    Clock::time_point begin;
    double shownMs = 0;
    double readyMs = 0;
    size_t peakKib = 0;
};

void SamplePeak(Run& run) {
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(run.process.hProcess, &memory, sizeof(memory)))
        run.peakKib = std::max(run.peakKib, static_cast<size_t>(memory.PeakWorkingSetSize / 1024));
}

void Fail(const char* what) {
    std::fprintf(stderr, "window_probe: %s\n", what);
    std::fflush(stderr);
    ExitProcess(1);
}

// Until neither the window nor a control waits for its paint and the window answers a
// message; the paint is checked again after the answer, since a message handled
// meanwhile may have invalidated it again.
void WaitPainted(HWND window, Clock::time_point deadline) {
    for (;;) {
        DWORD_PTR answer = 0;
        if (!PaintPending(window) &&
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &answer) &&
            !PaintPending(window))
            break;
        if (Clock::now() > deadline)
            Fail("the program's window never became ready");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Shown: a visible top-level window of the process exists. Ready: the process has gone
// idle waiting for input and the window's first paint is done (WaitPainted).
void StartAndWaitReady(const std::wstring& program, const std::wstring& arguments, Run& run) {
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    run.begin = Clock::now();
    BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &run.process);
    if (!started && GetLastError() == 1359) // Wine's rare internal error: once more
        started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                 nullptr, &startup, &run.process);
    if (!started)
        Fail("the program did not start");
    const auto deadline = run.begin + std::chrono::seconds(30);
    while (!run.window) {
        // The program's own window, not one it owns (a message box).
        const HWND found = durud::test::FindVisibleWindowOf(
            run.process.dwProcessId, [](HWND window) { return !GetWindow(window, GW_OWNER); });
        if (found) {
            run.window = found;
            run.shownMs = MsSince(run.begin);
            break;
        }
        if (Clock::now() > deadline || WaitForSingleObject(run.process.hProcess, 0) == 0)
            Fail("the program's window did not appear");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    WaitForInputIdle(run.process.hProcess, 30000);
    WaitPainted(run.window, deadline);
    run.readyMs = MsSince(run.begin);
    SamplePeak(run);
}

// What a click on a check box does: its state changes, then the dialog hears of it.
void ClickCheckBox(HWND window, int id) {
    HWND box = GetDlgItem(window, id);
    if (!box)
        return; // the one-button dialog has none: it gets the same messages, unheard
    const LRESULT state = SendMessageW(box, BM_GETCHECK, 0, 0);
    SendMessageW(box, BM_SETCHECK, state == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(box));
}

// Asks the window to close, as the close box does. Hidden: the window is no longer
// visible (or gone); ended: the process has ended.
void CloseAndWait(Run& run, double& hiddenMs, double& endedMs) {
    const auto begin = Clock::now();
    PostMessageW(run.window, WM_CLOSE, 0, 0);
    hiddenMs = -1;
    for (;;) {
        const DWORD wait = WaitForSingleObject(run.process.hProcess, 1);
        if (hiddenMs < 0 && (!IsWindow(run.window) || !IsWindowVisible(run.window)))
            hiddenMs = MsSince(begin);
        if (wait == WAIT_OBJECT_0)
            break;
        SamplePeak(run);
        if (MsSince(begin) > 60000)
            Fail("the program did not end after the close request");
    }
    endedMs = MsSince(begin);
    if (hiddenMs < 0)
        hiddenMs = endedMs;
}

void Release(Run& run) {
    if (WaitForSingleObject(run.process.hProcess, 0) == WAIT_TIMEOUT)
        TerminateProcess(run.process.hProcess, 1);
    CloseHandle(run.process.hProcess);
    CloseHandle(run.process.hThread);
}

std::wstring Stem(const std::wstring& program) {
    std::wstring name = program.substr(program.find_last_of(L"\\/") + 1);
    return name.substr(0, name.rfind(L'.'));
}

// The program reads "<its name>.ini" beside itself: a fresh copy before every start.
void PlaceProfile(const std::wstring& program, const std::wstring& profile) {
    if (profile == L"-")
        return;
    const std::wstring target = program.substr(0, program.rfind(L'.')) + L".ini";
    if (!CopyFileW(profile.c_str(), target.c_str(), FALSE))
        Fail("the profile could not be copied beside the program");
}

int Rounds(int rounds, const std::wstring& profile, bool edit,
           const std::vector<std::wstring>& programs) {
    const size_t count = programs.size();
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < count; ++i) {
            const std::wstring& program = programs[(static_cast<size_t>(round) + i) % count];
            PlaceProfile(program, profile);
            Run run;
            StartAndWaitReady(program, L"", run);
            if (edit) {
                ClickCheckBox(run.window, IDC_USE_VERBOSE); // changes a setting, nothing else
                // The close is timed, not the check box's repaint.
                WaitPainted(run.window, Clock::now() + std::chrono::seconds(30));
            }
            double hiddenMs = 0, endedMs = 0;
            CloseAndWait(run, hiddenMs, endedMs);
            std::printf("%d %ls %.2f %.2f %.2f %.2f %zu\n", round, Stem(program).c_str(),
                        run.shownMs, run.readyMs, hiddenMs, endedMs, run.peakKib);
            std::fflush(stdout);
            Release(run);
        }
    }
    return 0;
}

int Modules(const std::wstring& program, const std::wstring& profile) {
    PlaceProfile(program, profile);
    Run run;
    StartAndWaitReady(program, L"", run);
    HMODULE modules[1024];
    DWORD needed = 0;
    if (!EnumProcessModules(run.process.hProcess, modules, sizeof(modules), &needed))
        Fail("the program's modules could not be listed");
    std::vector<std::wstring> names;
    for (DWORD i = 0; i < needed / sizeof(HMODULE) && i < 1024; ++i) {
        wchar_t name[MAX_PATH] = L"";
        if (GetModuleBaseNameW(run.process.hProcess, modules[i], name, MAX_PATH)) {
            CharLowerW(name);
            names.push_back(name);
        }
    }
    double hiddenMs = 0, endedMs = 0;
    CloseAndWait(run, hiddenMs, endedMs);
    Release(run);
    std::sort(names.begin(), names.end());
    for (const std::wstring& name : names)
        std::printf("%ls\n", name.c_str());
    return 0;
}

double CpuMs(HANDLE process) {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    auto value = [](const FILETIME& time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(value(kernel) + value(user)) / 10000.0;
}

// Whether the window's title holds `words` (the shell's German: its profile says so).
bool TitleSays(HWND window, const wchar_t* words) {
    wchar_t title[256] = L"";
    GetWindowTextW(window, title, 256);
    return std::wcsstr(title, words) != nullptr;
}

// The converter's record: the performance counter at its start, one number.
bool ReadStarted(const std::wstring& record, long long& counter) {
    FILE* file = _wfopen(record.c_str(), L"r");
    if (!file)
        return false;
    const bool read = std::fscanf(file, "%lld", &counter) == 1;
    std::fclose(file);
    return read;
}

// Clicks Exec in `run` and returns the milliseconds until the converter runs; then stops the
// converter and returns once it has gone and the shell, if it follows runs, heard of it.
double TimeExecClick(const Run& run, const std::wstring& record, HANDLE stop,
                     const std::function<void()>& whileRunning = {}) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    DeleteFileW(record.c_str());
    ResetEvent(stop);
    HWND exec = GetDlgItem(run.window, IDC_EXEC_SOURCE);
    LARGE_INTEGER clicked;
    QueryPerformanceCounter(&clicked);
    PostMessageW(run.window, WM_COMMAND, MAKEWPARAM(IDC_EXEC_SOURCE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(exec));
    long long started = 0;
    const auto begin = Clock::now();
    while (!ReadStarted(record, started)) {
        // A message box instead of a run: say what it says.
        HWND popup = GetLastActivePopup(run.window);
        if (popup && popup != run.window) {
            wchar_t text[1024] = L"";
            GetDlgItemTextW(popup, 0xFFFF, text, 1024);
            wchar_t title[256] = L"";
            GetWindowTextW(popup, title, 256);
            std::fprintf(stderr, "window_probe: the Exec click showed \"%ls\": %ls\n", title, text);
            Fail("the converter did not start after the Exec click");
        }
        if (MsSince(begin) > 30000)
            Fail("the converter did not start after the Exec click");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double ms = static_cast<double>(started - clicked.QuadPart) * 1000.0 /
                      static_cast<double>(frequency.QuadPart);
    if (whileRunning)
        whileRunning();
    SetEvent(stop);
    // The next click only after this converter has gone.
    for (;;) {
        HANDLE running = OpenEventW(SYNCHRONIZE, FALSE, kConverterRunningEvent);
        if (!running)
            break;
        CloseHandle(running);
        if (MsSince(begin) > 60000)
            Fail("the converter did not end when told to");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A shell that follows its runs says so in its title; the next click only once it has
    // heard of this run's end, or it would ask whether to start a second one.
    while (TitleSays(run.window, L"VEK l\u00e4uft")) {
        if (MsSince(begin) > 60000)
            Fail("the shell did not hear of the converter's end");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return ms;
}

// Rounds of one Exec click in the shell and one in the bare starter, alternating which
// goes first; prints "exec_ms <shell> <bare>" per round.
int Exec(const std::wstring& program, const std::wstring& profile, const std::wstring& bare,
         const std::wstring& bareArguments, int clicks, int idleSeconds) {
    // The converter's record lands beside the programs; all sit in one folder.
    const std::wstring record =
        program.substr(0, program.find_last_of(L"\\/") + 1) + L"converter_started.txt";
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, kConverterStopEvent);
    PlaceProfile(program, profile);
    Run shell, floor;
    StartAndWaitReady(program, L"", shell);
    StartAndWaitReady(bare, bareArguments, floor);
    for (int click = 0; click < clicks; ++click) {
        // The shell's CPU time while its last converter runs: it has nothing to do.
        std::function<void()> idle;
        if (click + 1 == clicks) {
            idle = [&] {
                const double before = CpuMs(shell.process.hProcess);
                std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
                std::printf("idle_cpu_ms %.1f %d %.1f\n", CpuMs(shell.process.hProcess) - before,
                            idleSeconds, before);
            };
        }
        double shellMs = 0, bareMs = 0;
        if (click % 2 == 0) {
            shellMs = TimeExecClick(shell, record, stop, idle);
            bareMs = TimeExecClick(floor, record, stop);
        } else {
            bareMs = TimeExecClick(floor, record, stop);
            shellMs = TimeExecClick(shell, record, stop, idle);
        }
        std::printf("exec_ms %.2f %.2f\n", shellMs, bareMs);
        std::fflush(stdout);
    }
    double hiddenMs = 0, endedMs = 0;
    CloseAndWait(shell, hiddenMs, endedMs);
    CloseAndWait(floor, hiddenMs, endedMs);
    Release(shell);
    Release(floor);
    CloseHandle(stop);
    return 0;
}

// Exec with the output in the shell's window and a converter that prints 10 MB: the shell's
// CPU time until the run is over, and the longest a message waited meanwhile.
int Flood(const std::wstring& program, const std::wstring& profile) {
    PlaceProfile(program, profile);
    Run shell;
    StartAndWaitReady(program, L"", shell);
    const double before = CpuMs(shell.process.hProcess);
    PostMessageW(shell.window, WM_COMMAND, MAKEWPARAM(IDC_EXEC_SOURCE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(shell.window, IDC_EXEC_SOURCE)));
    double longest = 0;
    const auto begin = Clock::now();
    for (;;) {
        const auto asked = Clock::now();
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(shell.window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &answer);
        longest = std::max(longest, MsSince(asked));
        if (TitleSays(shell.window, L"fertig"))
            break;
        if (MsSince(begin) > 120000)
            Fail("the flood did not end");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("flood_cpu_ms %.1f\nflood_longest_wait_ms %.1f\n",
                CpuMs(shell.process.hProcess) - before, longest);
    double hiddenMs = 0, endedMs = 0;
    CloseAndWait(shell, hiddenMs, endedMs);
    Release(shell);
    return 0;
}

// The shell's CPU time while it watches its source for `seconds` and nothing changes;
// prints "watch_cpu_ms <ms> <seconds>".
int Watch(const std::wstring& program, const std::wstring& profile, int seconds) {
    PlaceProfile(program, profile);
    Run shell;
    StartAndWaitReady(program, L"", shell);
    const auto begin = Clock::now();
    for (;;) {
        if (TitleSays(shell.window, L"beobachtet"))
            break;
        if (MsSince(begin) > 10000)
            Fail("the shell does not watch its source");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double before = CpuMs(shell.process.hProcess);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    std::printf("watch_cpu_ms %.1f %d\n", CpuMs(shell.process.hProcess) - before, seconds);
    std::fflush(stdout);
    double hiddenMs = 0, endedMs = 0;
    CloseAndWait(shell, hiddenMs, endedMs);
    Release(shell);
    return 0;
}

int Show(const std::wstring& program, const std::wstring& readyFile, const std::wstring& closeFile,
         const std::wstring& arguments) {
    Run run;
    StartAndWaitReady(program, arguments, run);
    RECT rect{};
    GetWindowRect(run.window, &rect);
    if (FILE* ready = _wfopen(readyFile.c_str(), L"w")) {
        std::fprintf(ready, "%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
                     rect.bottom - rect.top);
        std::fclose(ready);
    }
    while (GetFileAttributesW(closeFile.c_str()) == INVALID_FILE_ATTRIBUTES)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    double hiddenMs = 0, endedMs = 0;
    CloseAndWait(run, hiddenMs, endedMs);
    Release(run);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"rounds" && argc >= 6)
        return Rounds(_wtoi(argv[2]), argv[3], _wtoi(argv[4]) != 0,
                      std::vector<std::wstring>(argv + 5, argv + argc));
    if (mode == L"modules" && argc == 4)
        return Modules(argv[2], argv[3]);
    if (mode == L"exec" && argc == 8)
        return Exec(argv[2], argv[3], argv[4], argv[5], _wtoi(argv[6]), _wtoi(argv[7]));
    if (mode == L"flood" && argc == 4)
        return Flood(argv[2], argv[3]);
    if (mode == L"show" && argc >= 5)
        return Show(argv[2], argv[3], argv[4], argc > 5 ? argv[5] : L"");
    if (mode == L"watch" && argc == 5)
        return Watch(argv[2], argv[3], _wtoi(argv[4]));
    std::fprintf(stderr, "usage: window_probe rounds <rounds> <profile|-> <edit 0|1> <program>...\n"
                         "       window_probe modules <program> <profile|->\n"
                         "       window_probe exec <program> <profile> <bare> <bare arguments> "
                         "<clicks> <idle seconds>\n"
                         "       window_probe show <program> <ready> <close> [arguments]\n"
                         "       window_probe watch <program> <profile> <seconds>\n");
    return 2;
}
