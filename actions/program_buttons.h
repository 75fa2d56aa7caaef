// The eight buttons that start a configured program: which program each starts, and the
// caption and tooltip that say so.
#pragma once

#include "core/shell_settings.h"

#include <string>

namespace durud {

enum class ProgramButton {
    ExecSource, // the converter
    EditSource, // the VEK editor
    ExecDestination,
    EditDestination,
    ExecParameter,
    EditParameter,
    ExecResult,
    EditResult,
};

inline constexpr ProgramButton kProgramButtons[] = {
    ProgramButton::ExecSource,      ProgramButton::EditSource,    ProgramButton::ExecDestination,
    ProgramButton::EditDestination, ProgramButton::ExecParameter, ProgramButton::EditParameter,
    ProgramButton::ExecResult,      ProgramButton::EditResult};

// The program a button starts; empty while unset, and for a file line's button while no
// format profile is selected.
std::string ProgramOf(const ShellSettings& settings, ProgramButton button);

// A button's caption: the program's base name, or "wählen…" while it is unset, so that no
// button is blank on a first start.
std::string ProgramCaption(const std::string& program);
// Its tooltip: the program's full path, or that a click chooses it; both tell that
// Ctrl+click chooses another.
std::string ProgramTooltip(const std::string& program);

} // namespace durud
