// Choosing a program for a button instead of starting it: with Ctrl held, or while the
// button has no program yet.
#pragma once

#include "actions/user_interaction.h"
#include "core/texts.h"

#include <string>

namespace durud {

// Opens the program chooser at `program`; a chosen program replaces it and is shown.
// Never starts anything: the next click does, with the new program.
void ChooseProgramInstead(std::string& program, TextId chooserTitle, UserInteraction& window);

} // namespace durud
