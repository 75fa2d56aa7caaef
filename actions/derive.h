// Deriving the destination, parameter, result, log, hyp and tree file names from the
// source (or a chosen destination), the format and the format's profile.
#pragma once

#include "core/shell_settings.h"

#include <array>
#include <string>

namespace durud {

enum class FileRole { Destination, Parameter, Result };

// What an empty suffix of a role means, shown greyed in the empty field: the format's own
// suffix for the destination; no file at all for the parameter and result files.
std::string DefaultSuffixCue(FormatId format, FileRole role);

// Selects the format's profile, then replaces Destination, ParamFile, FinalFile, LogFile,
// HypFile and TreeFile with names derived from Source (all empty when Source is empty).
void DeriveFromSource(ShellSettings& settings);
// Keeps Destination and derives the other five names from it, without "Verzeichnis".
void DeriveFromDestination(ShellSettings& settings);

} // namespace durud
