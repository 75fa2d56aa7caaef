/*
 * Builds and parses the names of save temporaries. TemporarySuffix forms ".<pid>-<n>.tmp",
 * TemporaryOwner reads the pid back out of such a name, and LeftoverTemporaries keeps only the
 * names whose owner no longer runs. Parsing is strict and an empty profile name matches nothing,
 * so a name with any extra text is never picked.
 */
#include "settings/profile_temporaries.h"

#include "core/ascii_case.h"

#include <limits>

namespace durud {

namespace {

// Reads the decimal number at the front of `text` and removes it; none without a digit or
// beyond 32 bits.
std::optional<std::uint32_t> TakeNumber(std::string_view& text) {
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
        value = value * 10 + static_cast<unsigned>(text[digits] - '0');
        // The value is checked after each digit in 64 bits, so "4294967296" fails at its last
        // digit instead of wrapping around.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    text.remove_prefix(digits);
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::string TemporarySuffix(std::uint32_t processId, unsigned number) {
    return "." + std::to_string(processId) + "-" + std::to_string(number) + ".tmp";
}

std::optional<std::uint32_t> TemporaryOwner(std::string_view profileName,
                                            std::string_view fileName) {
    if (profileName.empty() || !StartsWithIgnoringAsciiCase(fileName, profileName))
        return std::nullopt;
    std::string_view rest = fileName.substr(profileName.size());
    if (!StartsWithIgnoringAsciiCase(rest, "."))
        return std::nullopt;
    rest.remove_prefix(1);
    const auto processId = TakeNumber(rest);
    if (!processId || !StartsWithIgnoringAsciiCase(rest, "-"))
        return std::nullopt;
    rest.remove_prefix(1);
    // After the number only ".tmp" may remain: "durud32.ini.12-3.tmp" gives 12, but
    // "durud32.ini.12-3.tmp.bak" gives none.
    if (!TakeNumber(rest) || rest.size() != 4 || !StartsWithIgnoringAsciiCase(rest, ".tmp"))
        return std::nullopt;
    return processId;
}

std::vector<std::string>
LeftoverTemporaries(std::string_view profileName, const std::vector<std::string>& fileNames,
                    const std::function<bool(std::uint32_t processId)>& processRuns) {
    std::vector<std::string> leftovers;
    for (const std::string& name : fileNames) {
        const auto owner = TemporaryOwner(profileName, name);
        // Names of another pattern are kept, and processRuns is asked only about names that
        // parsed.
        if (owner && !processRuns(*owner))
            leftovers.push_back(name);
    }
    return leftovers;
}

} // namespace durud
