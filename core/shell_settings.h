// The shell's whole settings state: file lines, derived names, format, converter
// options, the six "-D" symbols, the programs and the 19 per-format profiles.
#pragma once

#include "core/format_table.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace durud {

// One file role of a format (destination, parameter or result file).
struct FileRoleConfig {
    std::string Edi;    // editor started by the line's "Edit" button
    std::string App;    // application started by the line's "Exec" button
    std::string Suf;    // extension of the role's derived file, dot included
    bool Lower = false; // lower-case the derived file's name part
    bool Unix = false;  // hand the application a path with forward slashes
};

struct FormatProfile {
    FileRoleConfig Dest;
    FileRoleConfig Param;
    FileRoleConfig Final;
};

inline constexpr int kSymbolCount = 6;

struct ShellSettings {
    bool UseDir = false;
    bool UseHyp = false;
    bool UseLog = false;
    // UseSymbol1 .. UseSymbol6 and Symbol1 .. Symbol6 are rows 0 .. 5, top to bottom.
    std::array<bool, kSymbolCount> UseSymbol{};
    bool UseTest = false;
    bool UseTree = false;
    bool UseVerbose = false;
    std::array<std::string, kSymbolCount> Symbol;
    std::string Destination;
    std::string FinalFile;
    std::string ParamFile;
    std::string Source;
    FormatId Format = FormatId::Ascii;
    bool UseHold = false;
    bool UseWarnings = false;
    bool OutputInWindow = false;   // the converter's output in the shell's window, not a console
    std::string OutputWindowPlace; // "x,y,width,height" of that window; empty: not yet placed
    std::string Language; // "de" or "en" when chosen (core/language.h); empty: Windows decides
    std::string LogFile;
    std::string HypFile;
    std::string TreeFile;
    std::string ConverterApp;
    std::string SourceEdi;
    std::array<FormatProfile, kFormatCount> Profiles; // indexed by the formats' slots
    int CurrentSlot = -1; // profile slot of CurrentProfile(); -1 before the first selection
    std::string ProfilePath;
    std::vector<std::string> RecentSources; // most recent first (core/recent_sources.h)
    // Where the main window was closed (screen coordinates of its top-left corner); nothing
    // before it was ever closed.
    std::optional<int> WindowX;
    std::optional<int> WindowY;
    bool WatchSource = false;               // "Bei Änderung neu umwandeln"

    // The profile of the selected format, or nullptr before SelectFormatProfile ran.
    // Kept as a slot so that copies of the settings stay consistent.
    FormatProfile* CurrentProfile() {
        return CurrentSlot < 0 ? nullptr : &Profiles[static_cast<size_t>(CurrentSlot)];
    }
    const FormatProfile* CurrentProfile() const {
        return CurrentSlot < 0 ? nullptr : &Profiles[static_cast<size_t>(CurrentSlot)];
    }
};

// Binds CurrentProfile to the profile of Format (the ASCII profile when out of range).
void SelectFormatProfile(ShellSettings& settings);

} // namespace durud
