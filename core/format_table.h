// The 19 output formats of the converter and everything that depends on the format.
#pragma once

#include <string>

namespace durud {

// FormatId: the position of a format's radio button in the format group, 0 to 18.
inline constexpr int kFormatCount = 19;

struct FormatRow {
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
extern const ProfileSection kProfileSections[kFormatCount];
// The profile-file section of a FormatId's profile ("ASCII" when out of range).
const char* ProfileSectionFor(int formatId);

std::string GetLogSuffix(int formatId);
std::string GetHypSuffix(int formatId);  // log suffix with 'l' replaced by 'h'
std::string GetTreeSuffix(int formatId); // log suffix with 'l' replaced by 't'

} // namespace durud
