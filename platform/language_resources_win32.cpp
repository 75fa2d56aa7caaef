#include "platform/language_resources_win32.h"

namespace durud {

const void* FindLanguageResource(const wchar_t* type, int id, std::uint16_t language, DWORD* size) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    if (!found)
        return nullptr;
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded)
        return nullptr;
    if (size)
        *size = SizeofResource(module, found);
    return LockResource(loaded);
}

bool LoadLanguageString(std::uint16_t language, int id, std::wstring& text) {
    // Strings are stored sixteen to a block: block n holds ids 16(n-1) to 16(n-1)+15, each
    // as a length followed by that many UTF-16 units.
    DWORD size = 0;
    const auto* block =
        static_cast<const WCHAR*>(FindLanguageResource(RT_STRING, (id >> 4) + 1, language, &size));
    if (!block)
        return false;
    const WCHAR* end = block + size / sizeof(WCHAR);
    for (int index = 0; index < (id & 15); ++index) {
        if (block >= end)
            return false;
        block += 1 + *block;
    }
    if (block >= end || *block == 0 || block + 1 + *block > end)
        return false;
    text.assign(block + 1, *block);
    return true;
}

} // namespace durud
