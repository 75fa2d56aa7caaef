/*
 * Checks the format table for consistency: each row is found by its own id, switches and sections
 * are unique, and out-of-range ids share one fallback row that borrows the ASCII row's suffix and
 * slot. The hypertext and tree suffixes must derive from the log suffix, and the slots must follow
 * the order that stored profile files use.
 */
#include "core/format_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace durud {
namespace {

TEST(FormatTable, EachFormatIsTheConvertersOwnAndNamesItsProfileOnce) {
    std::set<std::string> switches, sections;
    for (const FormatRow& format : kFormatTable) {
        SCOPED_TRACE(format.Section);
        EXPECT_EQ(&FormatRowFor(format.Id), &format);
        EXPECT_TRUE(IsKnownFormat(format.Id));
        EXPECT_EQ(format.Switch[0], '-');
        EXPECT_EQ(std::string(format.Switch).find(' '), std::string::npos);
        EXPECT_EQ(format.OutputSuffix[0], '.');
        // Sets drop duplicates, so sizes equal to kFormatCount prove that every switch and every
        // section is unique.
        switches.insert(format.Switch);
        sections.insert(format.Section);
    }
    EXPECT_EQ(switches.size(), static_cast<size_t>(kFormatCount));
    EXPECT_EQ(sections.size(), static_cast<size_t>(kFormatCount));
}

TEST(FormatTable, OutOfRangeIdsAllGetTheFallbackRow) {
    // The -1 lookup fetches the fallback row. Every other out-of-range id must return that same
    // object, including one past the last id and both int extremes.
    const FormatRow& fallback = FormatRowFor(static_cast<FormatId>(-1));
    for (int id : {kFormatCount, 25, -3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(id);
        const auto format = static_cast<FormatId>(id);
        EXPECT_FALSE(IsKnownFormat(format));
        EXPECT_EQ(&FormatRowFor(format), &fallback);
    }
    EXPECT_STREQ(fallback.Switch, "");
    EXPECT_STREQ(fallback.OutputSuffix, FormatRowFor(FormatId::Ascii).OutputSuffix);
    EXPECT_EQ(fallback.Slot, FormatRowFor(FormatId::Ascii).Slot);
    EXPECT_STREQ(fallback.Section, "ASCII");
}

TEST(FormatTable, HypAndTreeSuffixesReplaceTheLetterLOfTheLogSuffix) {
    for (const FormatRow& format : kFormatTable) {
        SCOPED_TRACE(format.Section);
        const std::string log = format.LogSuffix;
        ASSERT_EQ(log.substr(0, 3), ".vl");
        EXPECT_EQ(GetLogSuffix(format.Id), log);
        // Only the third letter is swapped: a log suffix ".vlx" would give ".vhx" and ".vtx".
        EXPECT_EQ(GetHypSuffix(format.Id), ".vh" + log.substr(3));
        EXPECT_EQ(GetTreeSuffix(format.Id), ".vt" + log.substr(3));
    }
}

// The order of the sections in every stored profile file: RTF before HTML, nroff before LyX.
TEST(FormatTable, ProfileSectionsAreReadInTheOrderStoredFilesHaveThem) {
    const char* const order[] = {"ASCII",        "WinHelp",  "RTF",       "HTML",     "HTML-Help",
                                 "LaTeX",        "Texinfo",  "Manpage",   "ST-Guide", "Pure-C",
                                 "Turbo-Vision", "Linuxdoc", "QuickView", "DRC",      "IPF",
                                 "nroff",        "LyX",      "C",         "Pascal"};
    ASSERT_EQ(std::size(order), static_cast<size_t>(kFormatCount));
    for (int slot = 0; slot < kFormatCount; ++slot) {
        // FormatsInSlotOrder lists the formats by slot, and each row's Slot must equal its
        // position in that list.
        const FormatRow& format = FormatRowFor(FormatsInSlotOrder()[static_cast<size_t>(slot)]);
        EXPECT_STREQ(format.Section, order[slot]);
        EXPECT_EQ(format.Slot, slot);
    }
}

} // namespace
} // namespace durud
