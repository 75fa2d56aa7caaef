// The tooltips of the converter's options and of the side-file buttons: what each makes VEK
// do, with its switch.
#pragma once

#include "core/format_table.h"
#include "core/shell_settings.h"

#include <string>

namespace durud {

enum class OptionControl {
    UseLog,  // the unlabelled box left of "Logfile"
    UseHyp,  // ... of "Hypfile"
    UseTree, // ... of "Treefile"
    UseTest,
    UseVerbose,
    UseHold,
    UseDir,
    UseWarnings,
    UseSymbol, // a "-D" box
    Symbol,    // the field beside it
    ViewLog,   // the "Logfile" button
    ViewHyp,
    ViewTree,
};

// The option's tooltip for the present settings: side files are named as they would be
// written ("Buch.vla", or "<Name>.vla" before a source is chosen).
std::string OptionTooltip(OptionControl option, const ShellSettings& settings);

// A format button's tooltip: the format, its switch and the destination's suffix.
std::string FormatTooltip(FormatId format);

} // namespace durud
