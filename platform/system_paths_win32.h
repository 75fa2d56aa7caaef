// The system's answers about paths that come in two calls (size, then text).
#pragma once

#include <optional>
#include <string>

namespace durud {

// The absolute path the system makes of `path` (GetFullPathNameW): relative to the working
// directory, "." and ".." and repeated separators resolved. Nothing when it cannot.
std::optional<std::wstring> FullPathName(const std::wstring& path);

// The process's working directory, as a full path; empty when the system gives none.
std::wstring CurrentDirectory();

} // namespace durud
