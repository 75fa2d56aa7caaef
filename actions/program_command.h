// The command line a program is started with: its token quoted when it is a path with a
// blank, every argument quoted by the platform's rules, and nothing a batch file's command
// interpreter could misread.
#pragma once

#include "actions/platform.h"

#include <optional>
#include <string>
#include <vector>

namespace durud {

// A configured program text, and whether it names an existing file (otherwise it may be a
// program followed by its own arguments).
struct ConfiguredProgram {
    std::string Text;
    bool NamesFile = false;
};
ConfiguredProgram LookUpProgram(const std::string& text, Platform& platform);

enum class PieceKind {
    Switch,   // the shell's own, passed as it is
    Typed,    // a "-D" symbol as the user typed it, passed as it is
    Argument, // a path: quoted as the platform's rules need
};

// One piece of a command line after the program token.
struct CommandPiece {
    std::string Text;
    PieceKind Kind = PieceKind::Argument;
};

// The line to start, or the piece that cannot be passed safely (then nothing may start).
struct ProgramCommand {
    std::string Line;
    std::optional<std::string> Unsafe;
};

// The program token, then each piece after a blank. For a batch file every argument is
// quoted, and a piece that the command interpreter would expand or obey is refused.
ProgramCommand ComposeProgramCommand(const ConfiguredProgram& program,
                                     const std::vector<CommandPiece>& pieces);

// The refusal's text for such a piece.
std::string BatchArgumentUnsafeText(const std::string& piece);

} // namespace durud
