// UTF-8 inside the program, UTF-16 at the Win32 boundary.
#pragma once

#include <string>
#include <string_view>

namespace durud {

std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view utf16);
// Bytes in the system's ANSI code page, as UTF-16.
std::wstring WideFromAnsiCodePage(std::string_view bytes);
// Bytes in the console's (OEM) code page, as UTF-16: what console programs print.
std::wstring WideFromOemCodePage(std::string_view bytes);

} // namespace durud
