#include "core/texts.h"

#include "platform/wide_text.h"

#include <windows.h>

namespace durud {

bool LoadResourceText(int id, std::string& text) {
    // With a zero length, LoadStringW hands out a pointer into the resource itself.
    const wchar_t* resource = nullptr;
    const int length = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id),
                                   reinterpret_cast<wchar_t*>(&resource), 0);
    if (length <= 0 || resource == nullptr)
        return false;
    text = FromWide(std::wstring(resource, static_cast<size_t>(length)));
    return true;
}

} // namespace durud
