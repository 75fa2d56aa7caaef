// A library that stands for one a web page could drop into the Downloads folder: copied
// beside the program under the name of a system library, it notes every process that loads
// it in "<its own path>.loaded", one line each: the program's file name, then "start-up"
// when it came in as an import while the process started, or "later" when it was loaded
// by name afterwards. Under its own name it is what the dependent-load probe imports.
#include <windows.h>

namespace {

void NoteLoad(HINSTANCE self, bool atStartUp) {
    wchar_t marker[MAX_PATH + 16] = L"";
    const DWORD length = GetModuleFileNameW(self, marker, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return;
    lstrcpyW(marker + length, L".loaded");

    wchar_t program[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    const wchar_t* name = program;
    for (const wchar_t* c = program; *c; ++c) {
        if (*c == L'\\' || *c == L'/')
            name = c + 1;
    }
    char line[MAX_PATH * 3 + 32];
    int used = WideCharToMultiByte(CP_UTF8, 0, name, -1, line, MAX_PATH * 3, nullptr, nullptr);
    if (used <= 0)
        return;
    lstrcpyA(line + used - 1, atStartUp ? " start-up\n" : " later\n");

    HANDLE file = CreateFileW(marker, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, line, static_cast<DWORD>(lstrlenA(line)), &written, nullptr);
    CloseHandle(file);
}

} // namespace

// What the dependent-load probe calls: it starts only if the loader took this library from
// the probe's folder.
extern "C" int PlantedLibraryAnswer() {
    return 0;
}

// The loader hands a library that comes in as an import a non-null `reserved`, one loaded
// by name a null one.
BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH)
        NoteLoad(self, reserved != nullptr);
    return TRUE;
}
