#include "core/recent_sources.h"

#include "core/paths.h"
#include "core/shortening.h"

#include <algorithm>

namespace durud {

namespace {

// Long paths keep their drive and their file name readable in a menu.
constexpr size_t kMenuPathLength = 60;

} // namespace

void RememberSource(std::vector<std::string>& recent, const std::string& path) {
    if (path.empty())
        return;
    ForgetSource(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > kRecentSourceCount)
        recent.resize(kRecentSourceCount);
}

void ForgetSource(std::vector<std::string>& recent, const std::string& path) {
    std::erase_if(recent, [&path](const std::string& entry) { return SamePath(entry, path); });
}

std::string RecentSourceLabel(size_t index, const std::string& path) {
    const std::string number = std::to_string(index + 1);
    // The last digit is the mnemonic: "&1" to "&9", then "1&0".
    std::string label = number.substr(0, number.size() - 1) + "&" + number.back() + " ";
    for (const char c : ShortenInMiddle(path, kMenuPathLength)) {
        if (c == '&')
            label += '&';
        label += c;
    }
    return label;
}

} // namespace durud
