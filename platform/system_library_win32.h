// Functions of system libraries that only some actions need, loaded when first used, so that
// start-up loads no more than a bare dialog does.
#pragma once

#include <windows.h>

namespace durud {

// The address of `function` in the system library `library`, which is loaded from the
// system folder on first use and stays loaded. nullptr when the library or the function
// is missing.
FARPROC LoadSystemLibraryFunction(const wchar_t* library, const char* function);

// The same, typed: Function is the function's own type, e.g. decltype(ShellExecuteW).
template <typename Function>
Function* LoadSystemLibraryFunction(const wchar_t* library, const char* function) {
    // Through void*: the cast between unrelated function pointer types is what
    // GetProcAddress's contract asks for.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(LoadSystemLibraryFunction(library, function)));
}

// The library itself, loaded the same way; nullptr when it is missing.
HMODULE LoadSystemLibrary(const wchar_t* library);

} // namespace durud
