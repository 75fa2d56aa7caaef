// Choosing a program for a button instead of starting it: with Ctrl held, or while the
// button has no program yet.
#pragma once

#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/texts.h"

#include <string>

namespace durud {

// What the chosen program is for: the converter, or a file line's editor or application.
enum class ProgramRole { Converter, FileProgram };

// Opens the program chooser in the folder of `program`, or in the programs folder while it
// is unset; a chosen program replaces it and is shown. The shell itself is refused: it
// cannot convert or open anything. Never starts anything: the next click does.
void ChooseProgramInstead(std::string& program, TextId chooserTitle, ProgramRole role,
                          UserInteraction& window, Platform& platform);

} // namespace durud
