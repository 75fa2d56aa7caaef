// The converter's output formats and everything that depends on the format: one row each.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace durud {

// A format, numbered by the position of its radio button in the format group. A value
// outside the table (no button checked, a damaged profile) is possible and means "none".
enum class FormatId : int {
    Ascii,
    WinHelp,
    Html,
    HtmlHelp,
    Rtf,
    Latex,
    Texinfo,
    Manpage,
    StGuide,
    PureC,
    TurboVision,
    Linuxdoc,
    QuickView,
    Drc,
    Ipf,
    Lyx,
    Nroff,
    C,
    Pascal,
};

struct FormatRow {
    FormatId Id;
    const char* Switch;       // converter switch ("" for the fallback)
    const char* OutputSuffix; // default suffix of the destination file
    const char* LogSuffix;    // suffix of the converter's log file (".vlX")
    const char* DirKeyword;   // sub-directory name used with "Verzeichnis"
    const char* Section;      // profile-file section of the format's profile
    int Slot;                 // its profile's place: sections are read and written in this order
};

// clang-format off
inline constexpr FormatRow kFormatTable[] = {
    {FormatId::Ascii,       "-a",    ".txt",  ".vla", "ascii",    "ASCII",        0},
    {FormatId::WinHelp,     "-w",    ".rtf",  ".vlw", "winhelp",  "WinHelp",      1},
    {FormatId::Html,        "-h",    ".html", ".vlh", "html",     "HTML",         3},
    {FormatId::HtmlHelp,    "-hh",   ".html", ".vlh", "htmlhelp", "HTML-Help",    4},
    {FormatId::Rtf,         "-r",    ".rtf",  ".vlr", "rtf",      "RTF",          2},
    {FormatId::Latex,       "-t",    ".tex",  ".vlt", "latex",    "LaTeX",        5},
    {FormatId::Texinfo,     "-i",    ".texi", ".vli", "texinfo",  "Texinfo",      6},
    {FormatId::Manpage,     "-m",    ".1",    ".vlm", "manpage",  "Manpage",      7},
    {FormatId::StGuide,     "-s",    ".stg",  ".vls", "stguide",  "ST-Guide",     8},
    {FormatId::PureC,       "-p",    ".scr",  ".vlp", "pchelp",   "Pure-C",       9},
    {FormatId::TurboVision, "-v",    ".txt",  ".vlt", "tvhelp",   "Turbo-Vision", 10},
    {FormatId::Linuxdoc,    "-x",    ".sgml", ".vls", "linuxdoc", "Linuxdoc",     11},
    {FormatId::QuickView,   "--aqv", ".rtf",  ".vlq", "quickvw",  "QuickView",    12},
    {FormatId::Drc,         "--drc", ".drc",  ".vld", "drc",      "DRC",          13},
    {FormatId::Ipf,         "--ipf", ".ipf",  ".vli", "ipf",      "IPF",          14},
    {FormatId::Lyx,         "--lyx", ".lyx",  ".vll", "lyx",      "LyX",          16},
    {FormatId::Nroff,       "-1",    ".1",    ".vln", "nroff",    "nroff",        15},
    {FormatId::C,           "--c",   ".c",    ".vlc", "c",        "C",            17},
    {FormatId::Pascal,      "-P",    ".pas",  ".vlp", "pascal",   "Pascal",       18},
};
// clang-format on

inline constexpr int kFormatCount = static_cast<int>(std::size(kFormatTable));

// Every row stands at its id, and every slot is taken once.
constexpr bool FormatTableIsConsistent() {
    for (int i = 0; i < kFormatCount; ++i) {
        if (static_cast<int>(kFormatTable[i].Id) != i || kFormatTable[i].Slot < 0 ||
            kFormatTable[i].Slot >= kFormatCount)
            return false;
        for (int j = 0; j < i; ++j) {
            if (kFormatTable[j].Slot == kFormatTable[i].Slot)
                return false;
        }
    }
    return true;
}
static_assert(FormatTableIsConsistent());

bool IsKnownFormat(FormatId format);
// The row of a format; one outside the table gets the fallback row (ASCII's suffixes, no
// switch, ASCII's profile).
const FormatRow& FormatRowFor(FormatId format);

// The formats in slot order: the order their profile sections are read and written.
const std::array<FormatId, kFormatCount>& FormatsInSlotOrder();

std::string GetLogSuffix(FormatId format);
std::string GetHypSuffix(FormatId format);  // log suffix with 'l' replaced by 'h'
std::string GetTreeSuffix(FormatId format); // log suffix with 'l' replaced by 't'

} // namespace durud
