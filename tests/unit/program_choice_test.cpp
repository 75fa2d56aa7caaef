// Choosing a program: the chooser opens where the last one of its role is, or where programs
// are installed; the shell itself is never taken as a program.
#include "actions/program_choice.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

using test::RecordingHost;

// The chooser starts at the current program's path, or at the programs folder when there is none.
// Choosing the shell's own program is refused with a warning that depends on the role, and the old
// program stays. This also holds when the path is spelled with other letter case and forward
// slashes. Any other pick is kept, and the controls and program captions are refreshed.
TEST(ProgramChoice, StartsAtTheLastProgramOrTheProgramsFolderAndRefusesTheShell) {
    const struct {
        const char* name;
        std::string before;
        std::string pick;
        ProgramRole role;
        std::vector<std::string> calls; // after the chooser
        std::string after;
    } cases[] = {
        {"first choice: in the programs folder",
         "",
         "C:\\VEK\\vek.exe",
         ProgramRole::Converter,
         {"WriteControls", "UpdateProgramCaptions"},
         "C:\\VEK\\vek.exe"},
        {"later: in the last program's folder",
         "D:\\Alt\\vek.exe",
         "C:\\VEK\\vek.exe",
         ProgramRole::Converter,
         {"WriteControls", "UpdateProgramCaptions"},
         "C:\\VEK\\vek.exe"},
        {"the shell as converter: refused, the old one stays",
         "D:\\Alt\\vek.exe",
         "C:\\Shell\\durud32.exe",
         ProgramRole::Converter,
         {"Prompt Warning: Das ist die VEK-Shell selbst. Wählen Sie das VEK-Programm."},
         "D:\\Alt\\vek.exe"},
        {"the shell in another spelling",
         "",
         "c:/shell/DURUD32.EXE",
         ProgramRole::Converter,
         {"Prompt Warning: Das ist die VEK-Shell selbst. Wählen Sie das VEK-Programm."},
         ""},
        {"the shell as an editor",
         "",
         "C:\\Shell\\durud32.exe",
         ProgramRole::FileProgram,
         {"Prompt Warning: Das ist die VEK-Shell selbst. Wählen Sie ein Programm, das diese "
          "Datei öffnet."},
         ""},
        {"another program beside the shell is fine",
         "",
         "C:\\Shell\\vek.exe",
         ProgramRole::FileProgram,
         {"WriteControls", "UpdateProgramCaptions"},
         "C:\\Shell\\vek.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellSettings s;
        RecordingHost host(s);
        // With ChooserConfirms, the chooser returns true and writes ChooserPick into the path it
        // was given.
        host.ChooserConfirms = true;
        host.ChooserPick = c.pick;
        std::string program = c.before;

        // Every row uses TextId::ChooseConverter, so the chooser title stays the same; only the
        // refusal text follows the role.
        ChooseProgramInstead(program, TextId::ChooseConverter, c.role, host, host);

        // The expected calls start with the chooser, whose start is the old program or
        // "C:\\Programme\\", followed by the row's own calls.
        std::vector<std::string> expected = {"ChooseProgram VEK-Binary wählen... start=" +
                                             (c.before.empty() ? "C:\\Programme\\" : c.before)};
        expected.insert(expected.end(), c.calls.begin(), c.calls.end());
        EXPECT_EQ(host.Calls, expected);
        // The program ends as the pick when it is accepted, and unchanged when it is refused.
        EXPECT_EQ(program, c.after);
    }
}

} // namespace
} // namespace durud
