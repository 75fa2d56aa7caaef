// The platform's open dialog for exactly one file, existing or, where asked, yet to be made.
#pragma once

#include "core/texts.h"

#include <string>
#include <vector>
#include <windows.h>

namespace durud::ui {

// A filter list as the open dialog takes it: pairs of display text and pattern, each
// NUL-terminated, ending in a second NUL. The texts keep them with '|' for each NUL.
std::wstring FilterList(TextId filter);

// Unavailable: the platform's open dialog could not be loaded. TooMany: more files were
// chosen than the answer has room for.
enum class ChooseResult { Chosen, Cancelled, Failed, Unavailable, TooMany };

// What the chosen name must be: an existing file, any name in an existing folder, or a file
// to write (the save dialog, which asks before replacing one).
enum class ChooseWhat { ExistingFile, NewOrExistingFile, FileToSave };

// `path` holds the current value, which only steers the starting directory; on Chosen it
// holds the chosen file's full path. On Failed, `failure` (when given) gets the chooser's
// extended error code.
ChooseResult ShowOpenDialog(HWND owner, std::string& path, const std::string& title,
                            const std::wstring& filter, const std::string& defaultExtension,
                            ChooseWhat what = ChooseWhat::ExistingFile, DWORD* failure = nullptr);

// The open dialog for one or more existing files. `paths` holds the current value first,
// which steers the starting directory; on Chosen it holds the full path of each chosen file
// in the order the dialog lists them.
ChooseResult ShowOpenDialogForFiles(HWND owner, std::vector<std::string>& paths,
                                    const std::string& title, const std::wstring& filter,
                                    const std::string& defaultExtension);

// The answer of a dialog that allows several files: one full path, or a folder followed by
// names in it, each ended by a NUL, the list ended by a second NUL.
std::vector<std::string> ReadChosenFiles(const std::vector<wchar_t>& answer);

// What the user is told when ShowOpenDialog answered Unavailable: what is missing.
std::string OpenDialogUnavailableText();

} // namespace durud::ui
