#include "platform/module_path.h"

#include <windows.h>

namespace durud {

std::wstring ModuleFileName() {
    // The call cuts the name to the buffer and says so only by filling it: grow until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring ModuleDirectory() {
    std::wstring directory = ModuleFileName();
    directory.erase(directory.find_last_of(L"\\/") + 1);
    return directory;
}

} // namespace durud
