#include "actions/file_system.h"

#include "platform/wide_text.h"

#include <cstdio>
#include <direct.h>

namespace durud::fs {

// The wide C-runtime calls keep characters outside the ANSI code page.

bool CanOpenForReading(const std::string& path) {
    std::FILE* file = _wfopen(ToWide(path).c_str(), L"rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

int ChangeDirectory(const std::string& dir) {
    return _wchdir(ToWide(dir).c_str()) == 0 ? 0 : -1;
}

int CreateOneDirectory(const std::string& dir) {
    return _wmkdir(ToWide(dir).c_str()) == 0 ? 0 : -1;
}

} // namespace durud::fs
