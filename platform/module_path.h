// The running program's own path, however long.
#pragma once

#include <string>

namespace durud {

std::wstring ModuleFileName();
// The program's folder, with its trailing separator.
std::wstring ModuleDirectory();

} // namespace durud
