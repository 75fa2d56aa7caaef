// Functions of system libraries that only some actions need (the file chooser, the help),
// loaded when first used, so that start-up loads no more than a bare dialog does.
#pragma once

#include <initializer_list>
#include <string>
#include <windows.h>

namespace durud::ui {

// The address of `function` in the system library `library`, which is loaded from the
// system folder on first use and stays loaded. nullptr when the library or the function
// is missing.
FARPROC LoadSystemFunction(const wchar_t* library, const char* function);

// The same, typed: Function is the function's own type, e.g. decltype(GetOpenFileNameW).
template <typename Function>
Function* LoadSystemFunction(const wchar_t* library, const char* function) {
    // Through void*: the cast between unrelated function pointer types is what
    // GetProcAddress's contract asks for.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(LoadSystemFunction(library, function)));
}

// The German text the user is told when one of `functions` of `library` cannot be loaded:
// the library, or the first function it lacks. Empty when all of them load.
std::string MissingSystemFunctionText(const wchar_t* library,
                                      std::initializer_list<const char*> functions);

} // namespace durud::ui
