// The platform's open dialog for exactly one existing file.
#pragma once

#include "core/texts.h"

#include <string>
#include <windows.h>

namespace durud::ui {

// A filter list as the open dialog takes it: pairs of display text and pattern, each
// NUL-terminated, ending in a second NUL. The texts keep them with '|' for each NUL.
std::wstring FilterList(TextId filter);

enum class ChooseResult { Chosen, Cancelled, Failed };

// `path` holds the current value, which only steers the starting directory; on Chosen it
// holds the chosen file's full path.
ChooseResult ShowOpenDialog(HWND owner, std::string& path, const std::string& title,
                            const std::wstring& filter, const std::string& defaultExtension);

} // namespace durud::ui
