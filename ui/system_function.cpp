#include "ui/system_function.h"

#include "core/texts.h"
#include "platform/wide_text.h"

namespace durud::ui {

namespace {

HMODULE LoadSystemLibrary(const wchar_t* library) {
    // Only the system folder: a library of the same name beside the program or in the
    // current directory is never picked up.
    HMODULE module = GetModuleHandleW(library);
    return module ? module : LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

} // namespace

FARPROC LoadSystemFunction(const wchar_t* library, const char* function) {
    const HMODULE module = LoadSystemLibrary(library);
    return module ? GetProcAddress(module, function) : nullptr;
}

std::string MissingSystemFunctionText(const wchar_t* library,
                                      std::initializer_list<const char*> functions) {
    const HMODULE module = LoadSystemLibrary(library);
    if (!module)
        return FormatText(TextId::SystemLibraryNotLoaded, {FromWide(library)});
    for (const char* function : functions) {
        if (!GetProcAddress(module, function))
            return FormatText(TextId::SystemFunctionNotLoaded, {function, FromWide(library)});
    }
    return {};
}

} // namespace durud::ui
