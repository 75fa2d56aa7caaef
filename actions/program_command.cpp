#include "actions/program_command.h"

#include "core/command_line_arguments.h"
#include "core/texts.h"

namespace durud {

namespace {

// The command interpreter expands "%NAME%" even inside quotes, a quote would end the
// quoting, and a line break ends the command.
bool ArgumentUnsafeForBatch(const std::string& argument) {
    return argument.find_first_of("%\"\r\n") != std::string::npos;
}

// Typed text goes out unquoted, where the interpreter also obeys its operators.
bool TypedUnsafeForBatch(const std::string& typed) {
    return typed.find_first_of("&|<>^%\"\r\n") != std::string::npos;
}

} // namespace

ConfiguredProgram LookUpProgram(const std::string& text, Platform& platform) {
    return {text, !text.empty() && platform.FileExists(text)};
}

ProgramCommand ComposeProgramCommand(const ConfiguredProgram& program,
                                     const std::vector<CommandPiece>& pieces) {
    const bool batch = IsBatchFile(ProgramFileOf(program.Text, program.NamesFile));
    ProgramCommand command;
    if (batch && ArgumentUnsafeForBatch(program.Text)) {
        command.Unsafe = program.Text;
        return command;
    }
    command.Line = QuoteProgram(program.Text, program.NamesFile);
    for (const CommandPiece& piece : pieces) {
        if (batch && (piece.Kind == PieceKind::Typed ? TypedUnsafeForBatch(piece.Text)
                                                     : ArgumentUnsafeForBatch(piece.Text))) {
            command.Unsafe = piece.Text;
            command.Line.clear();
            return command;
        }
        command.Line += ' ';
        command.Line +=
            piece.Kind == PieceKind::Argument ? QuoteArgument(piece.Text, batch) : piece.Text;
    }
    return command;
}

std::string BatchArgumentUnsafeText(const std::string& piece) {
    return FormatText(TextId::BatchArgumentUnsafe, {piece});
}

} // namespace durud
