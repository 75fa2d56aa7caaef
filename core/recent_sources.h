// The sources used last, most recent first: what the "Zuletzt verwendet" menu lists and the
// profile keeps.
#pragma once

#include <string>
#include <vector>

namespace durud {

inline constexpr size_t kRecentSourceCount = 10;

// `path` (a full path) was chosen, dropped, given on the command line or converted: it
// moves to the front. Another spelling of it (other case of A to Z, other separators) is
// the same entry; the list keeps at most kRecentSourceCount.
void RememberSource(std::vector<std::string>& recent, const std::string& path);
// Takes `path`, in any spelling, out of the list.
void ForgetSource(std::vector<std::string>& recent, const std::string& path);

// The menu item of entry `index` (0 for the first): "&1 C:\…\a.v" to "1&0 …", the path
// shortened in the middle and its ampersands doubled so that none becomes a mnemonic.
std::string RecentSourceLabel(size_t index, const std::string& path);

} // namespace durud
