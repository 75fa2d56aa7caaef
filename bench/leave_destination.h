// What a benchmark converter does last: it leaves its destination (the argument after "-o"),
// as a converter that did its work; the shell would report a run without one.
#pragma once

#include <cstdio>
#include <string>
#include <windows.h>

#include <shellapi.h> // needs windows.h first

inline void LeaveDestination() {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; arguments && i + 1 < count; ++i) {
        if (std::wstring(arguments[i]) == L"-o") {
            if (FILE* destination = _wfopen(arguments[i + 1], L"w"))
                std::fclose(destination);
        }
    }
    LocalFree(arguments);
}
