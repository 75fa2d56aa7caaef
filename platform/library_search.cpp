#include "platform/library_search.h"

#include <windows.h>

namespace durud {

bool SearchSystemFolderOnlyForLibraries() {
    // Looked up, not imported: without it the program still starts. kernel32 is always
    // loaded, so the look-up itself loads nothing.
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    const auto setDefaultDllDirectories =
        reinterpret_cast<SetDefaultDllDirectoriesFunction>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    return setDefaultDllDirectories &&
           setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}

} // namespace durud
