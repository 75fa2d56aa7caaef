// Reading a menu as a user sees it: an item's text and the letter that chooses it.
#pragma once

#include <cwctype>
#include <string>
#include <windows.h>

namespace durud::test {

// The text of the item at `position`, with its "&" marks.
inline std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[256] = L"";
    GetMenuStringW(menu, position, text, 256, MF_BYPOSITION);
    return text;
}

// The letter after a single "&", lower-cased; 0 when there is none.
inline wchar_t MnemonicOf(const std::wstring& text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'&' && text[i + 1] != L'&')
            return static_cast<wchar_t>(std::towlower(text[i + 1]));
        if (text[i] == L'&')
            ++i;
    }
    return 0;
}

} // namespace durud::test
