// The converter run kept as a batch file: running it converts exactly as Exec does.
#pragma once

#include <string>

namespace durud {

// The text of a ".cmd" file that starts `commandLine` in `directory`: "@echo off", the UTF-8
// code page, "cd /d" to the folder, then the line, each ending in CRLF. The command
// interpreter expands "%" even inside quotes and obeys "^ & | < >" outside them, so those
// are escaped: the started program receives the line unchanged.
std::string BatchFileText(const std::string& commandLine, const std::string& directory);

// The default name of that file: the source's name with ".cmd", in the source's folder.
std::string DefaultBatchFilePath(const std::string& source);

} // namespace durud
