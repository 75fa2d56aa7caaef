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

} // namespace durud
