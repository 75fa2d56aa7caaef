// The eight buttons that start a configured program: which program each starts, and the
// caption and tooltip that say what a click does.
#pragma once

#include "actions/default_opening.h"
#include "actions/platform.h"
#include "core/shell_settings.h"
#include "core/texts.h"

#include <optional>
#include <string>

namespace durud {

enum class ProgramButton {
    ExecSource, // the converter: "Umwandeln"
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
// The file of the button's line: the source for the source line's buttons.
std::string FileOf(const ShellSettings& settings, ProgramButton button);
// The label of the button's line ("Quelle", "Ziel", ...).
TextId LineOf(ProgramButton button);

// A button's caption: "&Umwandeln" for the converter's; for the others the program's base
// name (an "&" in it shown as itself), or "wählen…" while it is unset.
std::string ProgramCaption(ProgramButton button, const std::string& program);
// The caption as a message names it: without the mnemonic's marks.
std::string ProgramButtonName(ProgramButton button, const std::string& program);

// What a button's click does depends on these.
struct ProgramButtonState {
    std::string Program; // empty while unset
    bool FileGiven = false;
    // An Exec button of a file line without program, with a file: how Windows opens it.
    std::optional<DefaultOpening> Opening;
    std::string RegisteredProgram; // the program Windows opens it with, for Registered
};

// Reads the state; the file type is looked up only for an Exec button of a file line that
// has a file and no program.
ProgramButtonState StateOfProgramButton(const ShellSettings& settings, ProgramButton button,
                                        Platform& platform);
// The state without looking anything up: what is known before the file type is asked.
ProgramButtonState KnownStateOfProgramButton(const ShellSettings& settings, ProgramButton button);

// The tooltip: what a click does now, then what Ctrl+click does. Lines end in "\n" between
// them, never at the end, so that a caller may append a line after a "\n" of its own.
std::string ProgramTooltip(ProgramButton button, const ProgramButtonState& state);

} // namespace durud
