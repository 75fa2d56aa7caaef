#include "platform/module_path.h"

namespace durud {

std::wstring ModuleFileName(HMODULE module) {
    // The call cuts the name to the buffer and says so only by filling it: grow until it fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring ModuleDirectory(HMODULE module) {
    std::wstring directory = ModuleFileName(module);
    directory.erase(directory.find_last_of(L"\\/") + 1);
    return directory;
}

} // namespace durud
