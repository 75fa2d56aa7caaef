// Stands in for the converter, an editor or an application: records the command line it
// was given and the directory it started in. The record goes to the file named by
// DURUD_STAND_IN_LOG, one block per start.
//
// Started as a converter (its command line has "-o <destination>"), it behaves as the file
// "stand_in.control" beside it says, one "key=value" a line:
//   release=<path>  keep running until that file exists
//   millis=<n>      then keep running n milliseconds more
//   write=0         leave the destination alone (by default it is written)
//   exit=<n>        end with exit code n (default 0)
//   exitfor=<name>  only when the source's file name is <name>; others end with 0
//   child=1         first start a child of its own that runs until released as well
//   print=1         print lines: UTF-8 and console-code-page umlauts, one on standard error
//                   and 200 KB more, then read standard input to its end
// and adds "source=<its first line>" and, when it ends, "end=<n>" to its record. Every start
// records "pid=<n>". Without the file it writes the destination and ends with 0, as a converter
// that did its work.
#include "platform/wide_text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <windows.h>

#include <shellapi.h> // needs windows.h first

namespace {

struct Control {
    std::wstring release;
    unsigned long millis = 0;
    bool write = true;
    int exitCode = 0;
    bool child = false;
    bool print = false;
    std::wstring exitFor;
};

Control ReadControl() {
    wchar_t self[32768] = L"";
    GetModuleFileNameW(nullptr, self, 32768);
    std::wstring path = self;
    path.erase(path.find_last_of(L"\\/") + 1);
    Control control;
    std::ifstream in(std::filesystem::path(path + L"stand_in.control"));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "release")
            control.release = durud::ToWide(value);
        else if (key == "millis")
            control.millis = std::stoul(value);
        else if (key == "write")
            control.write = value != "0";
        else if (key == "exit")
            control.exitCode = std::stoi(value);
        else if (key == "child")
            control.child = value == "1";
        else if (key == "print")
            control.print = value == "1";
        else if (key == "exitfor")
            control.exitFor = durud::ToWide(value);
    }
    return control;
}

// The path after "-o", as the converter reads it, and the source, its last argument;
// empty when there is none.
std::wstring DestinationArgument(std::wstring* source = nullptr) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::wstring destination;
    for (int i = 1; arguments && i + 1 < count; ++i) {
        if (std::wstring(arguments[i]) == L"-o")
            destination = arguments[i + 1];
    }
    if (source && arguments && count > 1)
        *source = arguments[count - 1];
    LocalFree(arguments);
    return destination;
}

void Append(const wchar_t* logPath, const std::string& text) {
    FILE* log = _wfopen(logPath, L"ab");
    if (!log)
        return;
    std::fputs(text.c_str(), log);
    std::fclose(log);
}

} // namespace

int wmain() {
    const wchar_t* logPath = _wgetenv(L"DURUD_STAND_IN_LOG");
    if (!logPath)
        return 1;
    wchar_t directory[32768] = L"";
    GetCurrentDirectoryW(32768, directory);
    Append(logPath, "cmd=" + durud::FromWide(GetCommandLineW()) +
                        "\ncwd=" + durud::FromWide(directory) +
                        "\npid=" + std::to_string(GetCurrentProcessId()) + "\n");

    std::wstring source;
    const std::wstring destination = DestinationArgument(&source);
    Control control = ReadControl();
    const bool isChild = std::wstring(GetCommandLineW()).find(L" --child") != std::wstring::npos;
    if (destination.empty() && !isChild)
        return 0; // an editor or application
    if (control.print && !isChild) {
        const auto put = [](DWORD stream, const std::string& bytes) {
            DWORD written = 0;
            WriteFile(GetStdHandle(stream), bytes.data(), static_cast<DWORD>(bytes.size()),
                      &written, nullptr);
        };
        put(STD_OUTPUT_HANDLE, "Seite 1\r\n");
        put(STD_OUTPUT_HANDLE, "UTF-8: Gr\xC3\xB6\xC3\x9F"
                               "e\r\n");
        put(STD_OUTPUT_HANDLE, "Konsole: Gr\x94\xE1"
                               "e\r\n"); // code pages 437 and 850
        put(STD_ERROR_HANDLE, "FEHLER: Bild fehlt\r\n");
        std::string many;
        for (int i = 1; i <= 20000; ++i)
            many += "Zeile " + std::to_string(i) + "\r\n";
        put(STD_OUTPUT_HANDLE, many);
        put(STD_OUTPUT_HANDLE, "Ende\r\n");
        char answer[16];
        DWORD read = 0;
        while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), answer, sizeof answer, &read, nullptr) &&
               read > 0) {
        }
    }
    if (!isChild) {
        std::string firstLine;
        std::getline(std::ifstream(std::filesystem::path(source)), firstLine);
        Append(logPath, "source=" + firstLine + "\n");
        const size_t slash = source.find_last_of(L"\\/");
        if (!control.exitFor.empty() &&
            source.substr(slash == std::wstring::npos ? 0 : slash + 1) != control.exitFor)
            control.exitCode = 0;
    }
    if (control.child && !isChild) {
        wchar_t self[MAX_PATH] = L"";
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        std::wstring line = L"\"" + std::wstring(self) + L"\" --child";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &started)) {
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
        }
    }
    // Waits on a state the test sets; the limit only ends a stand-in that was forgotten.
    for (int i = 0; !control.release.empty() && i < 6000; ++i) {
        if (GetFileAttributesW(control.release.c_str()) != INVALID_FILE_ATTRIBUTES)
            break;
        Sleep(10);
    }
    Sleep(control.millis);
    if (isChild)
        return 0;
    if (control.write)
        std::ofstream(std::filesystem::path(destination), std::ios::binary) << "converted\n";
    Append(logPath, "end=" + std::to_string(control.exitCode) + "\n");
    return control.exitCode;
}
