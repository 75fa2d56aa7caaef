// The file system's clock: when a file was last written, and now. Windows only.
#pragma once

#include "actions/platform.h"

#include <optional>
#include <string>

namespace durud {

std::optional<FileStamp> LastWriteTime(const std::string& path);
FileStamp FileClockNow();

} // namespace durud
