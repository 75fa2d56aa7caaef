#include "actions/program_choice.h"

namespace durud {

void ChooseProgramInstead(std::string& program, TextId chooserTitle, UserInteraction& window) {
    std::string chosen = program;
    if (!window.ChooseProgram(chosen, Text(chooserTitle)))
        return;
    program = chosen;
    window.WriteControls();
    window.UpdateProgramCaptions();
}

} // namespace durud
