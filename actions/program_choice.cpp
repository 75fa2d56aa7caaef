#include "actions/program_choice.h"

#include "actions/same_file.h"

namespace durud {

void ChooseProgramInstead(std::string& program, TextId chooserTitle, ProgramRole role,
                          UserInteraction& window, Platform& platform) {
    // The chooser opens in the start value's folder: the last program of this role, or, for
    // the first choice, where programs are installed rather than the shell's own folder.
    std::string chosen = program.empty() ? platform.ProgramsFolder() : program;
    if (!window.ChooseProgram(chosen, Text(chooserTitle)))
        return;
    if (NameTheSameFile(chosen, platform.OwnProgram(), platform)) {
        window.Ask(Text(role == ProgramRole::Converter ? TextId::ChoseTheShellItself
                                                       : TextId::ChoseTheShellItselfForFiles),
                   PromptKind::Warning);
        return;
    }
    program = chosen;
    window.WriteControls();
    window.UpdateProgramCaptions();
}

} // namespace durud
