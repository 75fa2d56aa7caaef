#include "actions/converter_run.h"

#include "actions/exec_error.h"
#include "actions/program_choice.h"
#include "core/format_table.h"
#include "core/paths.h"
#include "core/texts.h"

namespace durud {

std::string ComposeCommandHead(const ShellSettings& settings) {
    // The program path is never quoted; the launcher finds it with blanks as it is.
    std::string head = settings.ConverterApp + " ";
    head += FormatRowFor(settings.Format).Switch;
    // Log, hyp and warnings are on unless switched off; tree, verbose and hold the opposite.
    if (!settings.UseLog)
        head += "-l ";
    if (!settings.UseHyp)
        head += "-y ";
    if (settings.UseTree)
        head += "--tree ";
    if (settings.UseVerbose)
        head += "--verbose ";
    if (settings.UseHold)
        head += "--hold ";
    if (!settings.UseWarnings)
        head += "-W ";
    for (int row = 0; row < kSymbolCount; ++row) {
        const std::string& symbol = settings.Symbol[static_cast<size_t>(row)];
        if (settings.UseSymbol[static_cast<size_t>(row)] && !symbol.empty())
            head += "-D " + symbol + " ";
    }
    return head;
}

std::string ComposeCommandTail(const ShellSettings& settings) {
    return "-o " + QuoteIfBlank(settings.Destination) + " " + QuoteIfBlank(settings.Source);
}

void RunConverter(ShellSettings& settings, UserInteraction& window, Platform& platform) {
    window.ReadControls();

    // Choosing the converter never starts a conversion, whatever the chooser answers.
    if (window.IsCtrlHeld() || (!settings.Source.empty() && settings.ConverterApp.empty())) {
        ChooseProgramInstead(settings.ConverterApp, TextId::ChooseConverter, window);
        return;
    }

    const auto warn = [&window](TextId text) { window.Ask(Text(text), PromptKind::Warning); };
    if (settings.Source.empty())
        return warn(TextId::NoSourceGiven);
    if (settings.Destination.empty())
        return warn(TextId::NoDestinationGiven);
    if (!platform.FileExists(settings.Source))
        return warn(TextId::SourceMissing);
    // The converter would write its output over its own source.
    if (SamePath(settings.Source, settings.Destination))
        return warn(TextId::SourceIsDestination);

    const std::string head = ComposeCommandHead(settings);

    // Entering the directory is also what makes the converter start in it.
    if (platform.EnterDirectory(settings.Destination) != 0) {
        const PromptAnswer answer =
            window.Ask(Text(TextId::CreateDestinationDirectory), PromptKind::ConfirmOkCancel);
        if (answer != PromptAnswer::Ok)
            return;
        if (platform.MakeDirectory(settings.Destination) != 0) {
            window.Ask(Text(TextId::DirectoryNotCreated), PromptKind::Error);
            return;
        }
    }
    if (platform.EnterDirectory(settings.Destination) != 0) {
        window.Ask(Text(TextId::DirectoryNotEntered), PromptKind::Error);
        return;
    }

    const unsigned result = platform.LaunchProgram(head + ComposeCommandTail(settings));
    if (auto text = ExecErrorText(result))
        window.Ask(*text, PromptKind::Warning);
}

} // namespace durud
