// Which files beside the profile file are temporary files of its saves, and which of them
// a killed save left behind.
#include "settings/profile_temporaries.h"

#include <gtest/gtest.h>

#include <set>

namespace durud {
namespace {

// Each name is checked against the profile name "durud32.ini". A match needs that name, in any
// letter case, then a dot, a decimal owner that fits in 32 bits, a dash, a decimal count and
// ".tmp", with nothing before or after. Leading zeros are read as digits, so "0012-0003" gives
// owner 12. The TemporarySuffix rows check that a name a save builds reads back to its own owner,
// up to 4294967295.
TEST(ProfileTemporaries, OnlyTheSavesOwnNamesHaveAnOwner) {
    struct Case {
        std::string fileName;
        std::optional<std::uint32_t> owner;
    };
    const Case cases[] = {
        {"durud32.ini" + TemporarySuffix(1234, 2), 1234},
        {"durud32.ini" + TemporarySuffix(4294967295u, 7), 4294967295u},
        {"durud32.ini.1234-2.tmp", 1234},
        {"DURUD32.INI.56-1.TMP", 56}, // file names ignore letter case
        {"durud32.ini.0012-0003.tmp", 12},
        {"durud32.ini.4294967296-1.tmp", std::nullopt}, // no process has that number
        {"durud32.ini", std::nullopt},
        {"durud32.ini.tmp", std::nullopt},
        {"durud32.ini.-1.tmp", std::nullopt},
        {"durud32.ini.12-.tmp", std::nullopt},
        {"durud32.ini.12.tmp", std::nullopt},
        {"durud32.ini.12-1.tmp.bak", std::nullopt},
        {"durud32.ini.12-1.tm", std::nullopt},
        {"durud32.ini.12-1-3.tmp", std::nullopt},
        {"durud32.ini.1a-1.tmp", std::nullopt},
        {"durud32.ini 12-1.tmp", std::nullopt},
        {"durud32.ini.bak.12-1.tmp", std::nullopt},
        {"my.ini.12-1.tmp", std::nullopt}, // another profile file's
        {"xdurud32.ini.12-1.tmp", std::nullopt},
        {"durud32.ini.12-1.tmp ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TemporaryOwner("durud32.ini", c.fileName), c.owner) << c.fileName;
    // An empty profile name must not turn a bare ".12-1.tmp" into a temporary with an owner.
    EXPECT_EQ(TemporaryOwner("", ".12-1.tmp"), std::nullopt);
}

// Of the eight names, only well-formed temporaries of durud32.ini can be leftovers, and only those
// whose owner, here 77 or 90, is not running; the profile itself, another profile's temporary and
// names with extra text drop out.
TEST(ProfileTemporaries, LeftoversAreThoseWhoseProcessEnded) {
    const std::set<std::uint32_t> running = {8, 1234};
    const std::vector<std::string> files = {
        "durud32.ini",
        "durud32.ini.8-1.tmp",
        "durud32.ini.1234-5.tmp",
        "durud32.ini.77-2.tmp",
        "Durud32.Ini.90-14.tmp",
        "other.ini.77-1.tmp",
        "notes.tmp",
        "durud32.ini.77-2.tmp.x",
    };
    std::vector<std::uint32_t> asked;
    // The callback records every owner it is asked about, so the test can check which owners are
    // asked and in what order.
    const auto leftovers = LeftoverTemporaries("durud32.ini", files, [&](std::uint32_t id) {
        asked.push_back(id);
        return running.contains(id);
    });
    // Leftovers keep their spelling and their order in the list, "Durud32.Ini" included.
    EXPECT_EQ(leftovers,
              (std::vector<std::string>{"durud32.ini.77-2.tmp", "Durud32.Ini.90-14.tmp"}));
    // Owners 8 and 1234 are asked too, although they run: every temporary's owner is asked, in
    // list order, and no other name causes a question.
    EXPECT_EQ(asked, (std::vector<std::uint32_t>{8, 1234, 77, 90})) << "only owners are asked";
}

} // namespace
} // namespace durud
