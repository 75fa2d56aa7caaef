// Stands in for the converter when the benchmark clicks Exec: records the performance
// counter at its start in "converter_started.txt" beside itself, then stays, idle, until
// the benchmark signals it to stop (or a minute has passed), then writes its destination.
#include <cstdio>
#include <string>
#include <windows.h>

#include "bench/leave_destination.h"

int wmain() {
    LARGE_INTEGER started;
    QueryPerformanceCounter(&started);
    // Announced while alive: the benchmark waits for it to go before the next click.
    HANDLE running = CreateEventW(nullptr, TRUE, FALSE, L"DurudBenchConverterRunning");
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, L"DurudBenchConverterStop");

    wchar_t self[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring folder = self;
    folder.erase(folder.find_last_of(L"\\/") + 1);
    const std::wstring partial = folder + L"converter_started.tmp";
    const std::wstring record = folder + L"converter_started.txt";
    // Written aside and renamed, so that the benchmark never reads half a number.
    if (FILE* file = _wfopen(partial.c_str(), L"w")) {
        std::fprintf(file, "%lld\n", started.QuadPart);
        std::fclose(file);
        MoveFileExW(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING);
    }
    WaitForSingleObject(stop, 60000);
    LeaveDestination();
    CloseHandle(stop);
    CloseHandle(running);
    return 0;
}
