/*
 * Looks up functions in system libraries through the platform loader, and builds the user's
 * message naming the library or the first function that fails to load.
 */
#include "ui/system_function.h"

#include "core/texts.h"
#include "platform/system_library_win32.h"
#include "platform/wide_text.h"

namespace durud::ui {

FARPROC LoadSystemFunction(const wchar_t* library, const char* function) {
    return LoadSystemLibraryFunction(library, function);
}

std::string MissingSystemFunctionText(const wchar_t* library,
                                      std::initializer_list<const char*> functions) {
    const HMODULE module = LoadSystemLibrary(library);
    if (!module)
        return FormatText(TextId::SystemLibraryNotLoaded, {FromWide(library)});
    // Stops at the first missing name; with a loaded library, an empty list yields empty text.
    for (const char* function : functions) {
        if (!GetProcAddress(module, function))
            return FormatText(TextId::SystemFunctionNotLoaded, {function, FromWide(library)});
    }
    return {};
}

} // namespace durud::ui
