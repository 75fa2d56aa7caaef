#include "actions/launcher.h"

#include "actions/exec_error.h"
#include "platform/wide_text.h"

#include <windows.h>

#include <vector>

namespace durud {

unsigned LaunchProgram(const std::string& commandLine) {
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
    PROCESS_INFORMATION process{};

    // No application name: the program is the command line's first token, searched
    // like WinExec does, and it inherits the current working directory.
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return StartResultFromWin32Error(GetLastError());

    // The shell never follows a started program.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return kStartSucceeded;
}

} // namespace durud
