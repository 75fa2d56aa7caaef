#include "platform/system_library_win32.h"

namespace durud {

HMODULE LoadSystemLibrary(const wchar_t* library) {
    // Only the system folder: a library of the same name beside the program or in the
    // current directory is never picked up.
    HMODULE module = GetModuleHandleW(library);
    return module ? module : LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

FARPROC LoadSystemLibraryFunction(const wchar_t* library, const char* function) {
    const HMODULE module = LoadSystemLibrary(library);
    return module ? GetProcAddress(module, function) : nullptr;
}

} // namespace durud
