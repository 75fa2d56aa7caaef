// The 19 output formats of the converter and everything that depends on the format.
#pragma once

#include <string>

namespace durud {

struct FormatRow {
    const char* RadioLabel;   // caption of the format's radio button
    int ControlId;            // the radio button's control id (0 for the fallback row)
    const char* Section;      // profile-file section of the format's profile
    const char* Switch;       // converter switch with its trailing blank ("" for the fallback)
    const char* OutputSuffix; // default suffix of the destination file
    const char* LogSuffix;    // suffix of the converter's log file
    const char* DirKeyword;   // sub-directory name used with "Verzeichnis"
};

// The row of a FormatId; out-of-range ids get the fallback row (ASCII suffixes, no switch).
const FormatRow& FormatRowFor(int formatId);

// Profile slot of a FormatId: HTML, HTML Help and RTF are stored at 3, 4 and 2;
// out of range gives slot 0.
int ProfileSlotFor(int formatId);

// The format sections in the order they are read and written ("nroff" before "LyX").
struct ProfileSection {
    const char* Section;
    int Slot;
};
inline constexpr int kProfileSectionCount = 19;
extern const ProfileSection kProfileSections[kProfileSectionCount];

std::string GetLogSuffix(int formatId);
std::string GetHypSuffix(int formatId);  // log suffix with 'l' replaced by 'h'
std::string GetTreeSuffix(int formatId); // log suffix with 'l' replaced by 't'

} // namespace durud
