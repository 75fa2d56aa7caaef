#include "core/format_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace durud {
namespace {

struct ExpectedRow {
    int Id;
    const char* Section;
    const char* Switch;
    const char* Output;
    const char* Log;
    const char* Keyword;
    int Slot;
};

// The format table as the converter and the profile file know it (switches, suffixes,
// profile sections); -1 stands for every
// out-of-range id.
const ExpectedRow kExpected[] = {
    {0, "ASCII", "-a ", ".txt", ".vla", "ascii", 0},
    {1, "WinHelp", "-w ", ".rtf", ".vlw", "winhelp", 1},
    {2, "HTML", "-h ", ".html", ".vlh", "html", 3},
    {3, "HTML-Help", "-hh ", ".html", ".vlh", "htmlhelp", 4},
    {4, "RTF", "-r ", ".rtf", ".vlr", "rtf", 2},
    {5, "LaTeX", "-t ", ".tex", ".vlt", "latex", 5},
    {6, "Texinfo", "-i ", ".texi", ".vli", "texinfo", 6},
    {7, "Manpage", "-m ", ".1", ".vlm", "manpage", 7},
    {8, "ST-Guide", "-s ", ".stg", ".vls", "stguide", 8},
    {9, "Pure-C", "-p ", ".scr", ".vlp", "pchelp", 9},
    {10, "Turbo-Vision", "-v ", ".txt", ".vlt", "tvhelp", 10},
    {11, "Linuxdoc", "-x ", ".sgml", ".vls", "linuxdoc", 11},
    {12, "QuickView", "--aqv ", ".rtf", ".vlq", "quickvw", 12},
    {13, "DRC", "--drc ", ".drc", ".vld", "drc", 13},
    {14, "IPF", "--ipf ", ".ipf", ".vli", "ipf", 14},
    {15, "LyX", "--lyx ", ".lyx", ".vll", "lyx", 15},
    {16, "nroff", "-1 ", ".1", ".vln", "nroff", 16},
    {17, "C", "--c ", ".c", ".vlc", "c", 17},
    {18, "Pascal", "-P ", ".pas", ".vlp", "pascal", 18},
    {-1, "ASCII", "", ".txt", ".vla", "ascii", 0},
};

TEST(FormatTable, EveryRowAndTheFallbackMatchTheConverterTable) {
    for (const ExpectedRow& e : kExpected) {
        SCOPED_TRACE("FormatId " + std::to_string(e.Id));
        const FormatRow& row = FormatRowFor(e.Id);
        EXPECT_STREQ(ProfileSectionFor(e.Id), e.Section);
        EXPECT_STREQ(row.Switch, e.Switch);
        EXPECT_STREQ(row.OutputSuffix, e.Output);
        EXPECT_STREQ(row.LogSuffix, e.Log);
        EXPECT_STREQ(row.DirKeyword, e.Keyword);
        EXPECT_EQ(ProfileSlotFor(e.Id), e.Slot);
        EXPECT_EQ(GetLogSuffix(e.Id), e.Log);
    }
}

TEST(FormatTable, OutOfRangeIdsAllGetTheFallbackRow) {
    const FormatRow& fallback = FormatRowFor(-1);
    for (int id : {19, 25, -3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(&FormatRowFor(id), &fallback);
        EXPECT_EQ(ProfileSlotFor(id), 0);
    }
    EXPECT_STREQ(fallback.Switch, "");
}

TEST(FormatTable, HypAndTreeSuffixesReplaceTheLetterLOfTheLogSuffix) {
    for (const ExpectedRow& e : kExpected) {
        SCOPED_TRACE("FormatId " + std::to_string(e.Id));
        const char formatLetter = e.Log[3];
        EXPECT_EQ(GetHypSuffix(e.Id), std::string(".vh") + formatLetter);
        EXPECT_EQ(GetTreeSuffix(e.Id), std::string(".vt") + formatLetter);
    }
}

TEST(FormatTable, ProfileSectionsAreReadInFileOrderEachIntoItsOwnSlot) {
    const char* const order[] = {"ASCII",        "WinHelp",  "RTF",       "HTML",     "HTML-Help",
                                 "LaTeX",        "Texinfo",  "Manpage",   "ST-Guide", "Pure-C",
                                 "Turbo-Vision", "Linuxdoc", "QuickView", "DRC",      "IPF",
                                 "nroff",        "LyX",      "C",         "Pascal"};
    std::set<int> slots;
    for (int i = 0; i < kFormatCount; ++i) {
        const ProfileSection& entry = kProfileSections[i];
        SCOPED_TRACE(entry.Section);
        EXPECT_STREQ(entry.Section, order[i]);
        slots.insert(entry.Slot);
        // The format whose profile lives in this slot must name this very section.
        int owners = 0;
        for (int id = 0; id < kFormatCount; ++id) {
            if (ProfileSlotFor(id) == entry.Slot) {
                ++owners;
                EXPECT_STREQ(ProfileSectionFor(id), entry.Section);
            }
        }
        EXPECT_EQ(owners, 1);
    }
    EXPECT_EQ(slots.size(), static_cast<size_t>(kFormatCount));
    EXPECT_EQ(*slots.begin(), 0);
    EXPECT_EQ(*slots.rbegin(), kFormatCount - 1);
}

} // namespace
} // namespace durud
