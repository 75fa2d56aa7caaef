// A folder shown in the file manager, with one file selected.
#pragma once

#include <string>

namespace durud::ui {

// Opens `folder` in the file manager and selects `file` in it (none when empty). False when
// the shell libraries or the folder could not be reached.
bool ShowFolderWithFile(const std::string& folder, const std::string& file);

} // namespace durud::ui
