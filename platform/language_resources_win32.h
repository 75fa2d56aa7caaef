// The program's own resources in one language, asked for by that language explicitly, so
// that no system's fallback rules pick another.
#pragma once

#include <cstdint>
#include <string>
#include <windows.h>

namespace durud {

// The resource's bytes, or nullptr when the program has none of that type, id and language.
const void* FindLanguageResource(const wchar_t* type, int id, std::uint16_t language,
                                 DWORD* size = nullptr);

// One string of the string table of `language`; false when there is none.
bool LoadLanguageString(std::uint16_t language, int id, std::wstring& text);

} // namespace durud
