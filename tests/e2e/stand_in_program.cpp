// Stands in for the converter, an editor or an application: records the command line it
// was given and the directory it started in, then ends. The record goes to the file named
// by DURUD_STAND_IN_LOG, one block per start.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

static std::string Utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

int wmain() {
    const wchar_t* logPath = _wgetenv(L"DURUD_STAND_IN_LOG");
    if (!logPath)
        return 1;
    wchar_t directory[32768] = L"";
    GetCurrentDirectoryW(32768, directory);
    FILE* log = _wfopen(logPath, L"ab");
    if (!log)
        return 1;
    std::fprintf(log, "cmd=%s\ncwd=%s\n", Utf8(GetCommandLineW()).c_str(), Utf8(directory).c_str());
    std::fclose(log);
    return 0;
}
