// Deriving the destination, parameter, result, log, hyp and tree file names from the
// source (or a chosen destination), the format and the format's profile.
#pragma once

#include "core/shell_settings.h"

#include <array>
#include <string>

namespace durud {

// Selects the format's profile, then replaces Destination, ParamFile, FinalFile, LogFile,
// HypFile and TreeFile with names derived from Source (all empty when Source is empty).
void DeriveFromSource(ShellSettings& settings);
// Keeps Destination and derives the other five names from it, without "Verzeichnis".
void DeriveFromDestination(ShellSettings& settings);

// One text per program button: source Exec and Edit, then Exec and Edit of the destination,
// parameter and result lines.
struct ProgramButtonTexts {
    std::string SourceExec, SourceEdit;
    std::string DestExec, DestEdit;
    std::string ParamExec, ParamEdit;
    std::string FinalExec, FinalEdit;
};
using ProgramCaptions = ProgramButtonTexts;

// The captions: each program's base name, or "wählen…" while it is unset, so that no button
// is blank on a first start.
ProgramCaptions ComputeProgramCaptions(const ShellSettings& settings);
// The tooltips: the program's full path, or that a click chooses it; both tell that Ctrl+click
// chooses another.
ProgramButtonTexts ComputeProgramTooltips(const ShellSettings& settings);

// A single button's caption and tooltip for a configured program path (empty: unset).
std::string ProgramCaption(const std::string& program);
std::string ProgramTooltip(const std::string& program);

} // namespace durud
