#include "convert/format_table.h"

namespace durud {

namespace {

// In the tab order of the radio buttons, which is not the order of their control ids.
constexpr FormatRow kRows[] = {
    {"ASCII", 1007, "ASCII", "-a ", ".txt", ".vla", "ascii"},
    {"WinHelp", 1008, "WinHelp", "-w ", ".rtf", ".vlw", "winhelp"},
    {"HTML", 1010, "HTML", "-h ", ".html", ".vlh", "html"},
    {"HTML Help", 1057, "HTML-Help", "-hh ", ".html", ".vlh", "htmlhelp"},
    {"RTF", 1009, "RTF", "-r ", ".rtf", ".vlr", "rtf"},
    {"LaTeX", 1011, "LaTeX", "-t ", ".tex", ".vlt", "latex"},
    {"Texinfo", 1012, "Texinfo", "-i ", ".texi", ".vli", "texinfo"},
    {"Manpage", 1013, "Manpage", "-m ", ".1", ".vlm", "manpage"},
    {"ST-Guide", 1014, "ST-Guide", "-s ", ".stg", ".vls", "stguide"},
    {"Pure-C", 1015, "Pure-C", "-p ", ".scr", ".vlp", "pchelp"},
    {"Turbo-Vision", 1016, "Turbo-Vision", "-v ", ".txt", ".vlt", "tvhelp"},
    {"Linuxdoc", 1017, "Linuxdoc", "-x ", ".sgml", ".vls", "linuxdoc"},
    {"Quickview", 1018, "QuickView", "--aqv ", ".rtf", ".vlq", "quickvw"},
    {"DRC", 1019, "DRC", "--drc ", ".drc", ".vld", "drc"},
    {"OS/2 IPF", 1020, "IPF", "--ipf ", ".ipf", ".vli", "ipf"},
    {"LyX", 1021, "LyX", "--lyx ", ".lyx", ".vll", "lyx"},
    {"NROFF", 1022, "nroff", "-1 ", ".1", ".vln", "nroff"},
    {"C", 1023, "C", "--c ", ".c", ".vlc", "c"},
    {"Pascal", 1024, "Pascal", "-P ", ".pas", ".vlp", "pascal"},
};
static_assert(sizeof kRows / sizeof kRows[0] == kProfileSectionCount);

// An unknown format falls back to the ASCII names but asks the converter for nothing.
constexpr FormatRow kFallbackRow = {"", 0, "ASCII", "", ".txt", ".vla", "ascii"};

bool InRange(int formatId) {
    return formatId >= 0 && formatId < kProfileSectionCount;
}

// Overwrites the 'l' of ".vlX" to name the hyp and tree files beside the log.
std::string SiblingSuffix(int formatId, char letter) {
    std::string suffix = FormatRowFor(formatId).LogSuffix;
    suffix[2] = letter;
    return suffix;
}

} // namespace

const FormatRow& FormatRowFor(int formatId) {
    return InRange(formatId) ? kRows[formatId] : kFallbackRow;
}

int ProfileSlotFor(int formatId) {
    switch (formatId) {
    case 2: // HTML
        return 3;
    case 3: // HTML Help
        return 4;
    case 4: // RTF
        return 2;
    default:
        return InRange(formatId) ? formatId : 0;
    }
}

// RTF is read before HTML, and nroff before LyX, as the profile file has always had them.
const ProfileSection kProfileSections[kProfileSectionCount] = {
    {"ASCII", 0},         {"WinHelp", 1},   {"RTF", 2},        {"HTML", 3},     {"HTML-Help", 4},
    {"LaTeX", 5},         {"Texinfo", 6},   {"Manpage", 7},    {"ST-Guide", 8}, {"Pure-C", 9},
    {"Turbo-Vision", 10}, {"Linuxdoc", 11}, {"QuickView", 12}, {"DRC", 13},     {"IPF", 14},
    {"nroff", 16},        {"LyX", 15},      {"C", 17},         {"Pascal", 18},
};

std::string GetLogSuffix(int formatId) {
    return FormatRowFor(formatId).LogSuffix;
}

std::string GetHypSuffix(int formatId) {
    return SiblingSuffix(formatId, 'h');
}

std::string GetTreeSuffix(int formatId) {
    return SiblingSuffix(formatId, 't');
}

} // namespace durud
