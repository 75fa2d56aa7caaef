/*
 * Converts text in UTF-8 or the system's ANSI or OEM code page to UTF-16 and back; each direction
 * sizes the result with a first call and fills it with a second.
 */
#include "platform/wide_text.h"

#include <windows.h>

namespace durud {

namespace {

// The one place text of a code page becomes UTF-16: the first call measures, the second
// converts.
std::wstring WideFromCodePage(UINT codePage, std::string_view bytes) {
    // Empty input returns at once, since the conversion calls fail for a zero size.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    // A failed measuring call gives 0, so the result is then empty rather than an error.
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

} // namespace

std::wstring ToWide(std::string_view utf8) {
    return WideFromCodePage(CP_UTF8, utf8);
}

std::wstring WideFromAnsiCodePage(std::string_view bytes) {
    return WideFromCodePage(CP_ACP, bytes);
}

std::wstring WideFromOemCodePage(std::string_view bytes) {
    return WideFromCodePage(CP_OEMCP, bytes);
}

std::string FromWide(std::wstring_view utf16) {
    if (utf16.empty())
        return {};
    const int size = static_cast<int>(utf16.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    // The same two steps in the other direction; no default character is passed, as CP_UTF8 takes
    // none.
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace durud
