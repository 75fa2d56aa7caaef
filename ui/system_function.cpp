#include "ui/system_function.h"

#include "core/texts.h"
#include "platform/wide_text.h"

namespace durud::ui {

FARPROC LoadSystemFunction(const wchar_t* library, const char* function, std::string& failure) {
    // Only the system folder: a library of the same name beside the program or in the
    // current directory is never picked up.
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module) {
        failure = FormatText(TextId::SystemLibraryNotLoaded, {FromWide(library)});
        return nullptr;
    }
    FARPROC address = GetProcAddress(module, function);
    if (!address)
        failure = FormatText(TextId::SystemFunctionNotLoaded, {function, FromWide(library)});
    return address;
}

} // namespace durud::ui
