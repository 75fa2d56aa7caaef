#include "core/format_table.h"

namespace durud {

namespace {

// In the tab order of the radio buttons, which is not the order of their control ids.
constexpr FormatRow kRows[] = {
    {"-a ", ".txt", ".vla", "ascii"},      {"-w ", ".rtf", ".vlw", "winhelp"},
    {"-h ", ".html", ".vlh", "html"},      {"-hh ", ".html", ".vlh", "htmlhelp"},
    {"-r ", ".rtf", ".vlr", "rtf"},        {"-t ", ".tex", ".vlt", "latex"},
    {"-i ", ".texi", ".vli", "texinfo"},   {"-m ", ".1", ".vlm", "manpage"},
    {"-s ", ".stg", ".vls", "stguide"},    {"-p ", ".scr", ".vlp", "pchelp"},
    {"-v ", ".txt", ".vlt", "tvhelp"},     {"-x ", ".sgml", ".vls", "linuxdoc"},
    {"--aqv ", ".rtf", ".vlq", "quickvw"}, {"--drc ", ".drc", ".vld", "drc"},
    {"--ipf ", ".ipf", ".vli", "ipf"},     {"--lyx ", ".lyx", ".vll", "lyx"},
    {"-1 ", ".1", ".vln", "nroff"},        {"--c ", ".c", ".vlc", "c"},
    {"-P ", ".pas", ".vlp", "pascal"},
};
static_assert(sizeof kRows / sizeof kRows[0] == kFormatCount);

// An unknown format falls back to the ASCII names but asks the converter for nothing.
constexpr FormatRow kFallbackRow = {"", ".txt", ".vla", "ascii"};

bool InRange(int formatId) {
    return formatId >= 0 && formatId < kFormatCount;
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
const ProfileSection kProfileSections[kFormatCount] = {
    {"ASCII", 0},         {"WinHelp", 1},   {"RTF", 2},        {"HTML", 3},     {"HTML-Help", 4},
    {"LaTeX", 5},         {"Texinfo", 6},   {"Manpage", 7},    {"ST-Guide", 8}, {"Pure-C", 9},
    {"Turbo-Vision", 10}, {"Linuxdoc", 11}, {"QuickView", 12}, {"DRC", 13},     {"IPF", 14},
    {"nroff", 16},        {"LyX", 15},      {"C", 17},         {"Pascal", 18},
};

const char* ProfileSectionFor(int formatId) {
    const int slot = ProfileSlotFor(formatId);
    for (const ProfileSection& entry : kProfileSections) {
        if (entry.Slot == slot)
            return entry.Section;
    }
    return kProfileSections[0].Section;
}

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
