// Stands in for the converter when the benchmark clicks Exec: records the performance
// counter at its start in "converter_started.txt" beside itself, then stays, idle, until
// the benchmark signals it to stop (or a minute has passed), then writes its destination.
#include <cstdio>
#include <string>
#include <windows.h>

#include <shellapi.h> // needs windows.h first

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
    // A converter that did its work leaves its destination (the argument after "-o"); the
    // shell would report a run without one.
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i + 1 < count; ++i) {
        if (std::wstring(arguments[i]) == L"-o") {
            if (FILE* destination = _wfopen(arguments[i + 1], L"w"))
                std::fclose(destination);
        }
    }
    LocalFree(arguments);
    CloseHandle(stop);
    CloseHandle(running);
    return 0;
}
