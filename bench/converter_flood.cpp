// Stands in for a converter that prints a great deal: 10 MB of lines on its standard output,
// as fast as the pipe takes them, then it writes its destination and ends.
#include <cstdio>
#include <string>
#include <windows.h>

#include "bench/leave_destination.h"

int wmain() {
    std::string block;
    for (int i = 0; block.size() < 64 * 1024; ++i)
        block += "Seite " + std::to_string(i) + ": Absatz gesetzt, Verweise aufgel\xC3\xB6st\r\n";
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    for (size_t sent = 0; sent < 10 * 1024 * 1024; sent += block.size()) {
        DWORD written = 0;
        if (!WriteFile(out, block.data(), static_cast<DWORD>(block.size()), &written, nullptr))
            return 1;
    }
    LeaveDestination();
    return 0;
}
