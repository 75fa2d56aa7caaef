// UTF-8 inside the program, UTF-16 at the Win32 boundary.
#pragma once

#include <string>
#include <string_view>

namespace durud {

std::wstring ToWide(std::string_view utf8);
std::string FromWide(std::wstring_view utf16);

} // namespace durud
