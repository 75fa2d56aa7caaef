// The platform's open dialog for exactly one existing file.
#pragma once

#include <string>
#include <windows.h>

namespace durud::ui {

// Filter lists: pairs of display text and pattern, each NUL-terminated, ending in a
// second NUL (the literal's own).
inline constexpr wchar_t kVekSourcesFilter[] =
    L"VEK-Dateien (*.v*)\0*.v*\0Alle Dateien (*.*)\0*.*\0";
inline constexpr wchar_t kAllFilesFilter[] = L"Alle Dateien (*.*)\0*.*\0";
inline constexpr wchar_t kProgramsFilter[] =
    L"Programme (*.exe;*.bat)\0*.exe;*.bat\0Alle Dateien (*.*)\0*.*\0";

enum class ChooseResult { Chosen, Cancelled, Failed };

// `path` holds the current value, which only steers the starting directory; on Chosen it
// holds the chosen file's full path.
ChooseResult ShowOpenDialog(HWND owner, std::string& path, const std::string& title,
                            const wchar_t* filter, const std::string& defaultExtension);

} // namespace durud::ui
