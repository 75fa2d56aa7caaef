// The path of the running program, or of one of its modules, however long.
#pragma once

#include <string>
#include <windows.h>

namespace durud {

// The module's full file name; the program's own for nullptr.
std::wstring ModuleFileName(HMODULE module = nullptr);
// The module's folder, with its trailing separator.
std::wstring ModuleDirectory(HMODULE module = nullptr);

} // namespace durud
