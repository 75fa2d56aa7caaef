// One meaning for every path: a relative path is made full once, and every check and
// every command line use that full path.
#pragma once

#include "actions/platform.h"
#include "core/shell_settings.h"

#include <string>

namespace durud {

// The source, full: a relative one is in the folder the program was started in.
std::string FullSourcePath(const std::string& source, Platform& platform);
// A destination or side file, full: a relative one is in the source's folder (the start
// folder while there is no source).
std::string FullPathBesideSource(const std::string& path, const std::string& fullSource,
                                 Platform& platform);

// Makes the source and every name beside it full; true when one of them changed.
bool MakeFilePathsFull(ShellSettings& settings, Platform& platform);

} // namespace durud
