// The temporary files a save writes beside the profile file, and which of them a save
// that was killed left behind. Each is named after the profile file and the process
// that writes it: "durud32.ini.<process id>-<number>.tmp".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace durud {

// What a save appends to the profile file's path for its temporary file.
std::string TemporarySuffix(std::uint32_t processId, unsigned number);

// The process whose save named `fileName` after the profile file `profileName` (both names
// without folder; letter case of A to Z does not count, as in file names). None for a
// name of any other pattern.
std::optional<std::uint32_t> TemporaryOwner(std::string_view profileName,
                                            std::string_view fileName);

// Those of `fileNames` that are temporary files of `profileName` whose process no longer
// runs. One whose process runs stays: that may be another shell saving at this moment.
std::vector<std::string>
LeftoverTemporaries(std::string_view profileName, const std::vector<std::string>& fileNames,
                    const std::function<bool(std::uint32_t processId)>& processRuns);

} // namespace durud
