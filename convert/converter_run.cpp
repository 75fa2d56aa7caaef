#include "convert/converter_run.h"

#include "convert/format_table.h"
#include "convert/paths.h"

namespace durud {

std::string QuoteIfBlank(const std::string& path) {
    return HasBlank(path) ? "\"" + path + "\"" : path;
}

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

void RunConverter(ShellSettings& settings, ConverterRunHost& host) {
    host.ReadControls();

    // Choosing the converter never starts a conversion, whatever the chooser answers.
    if (host.IsCtrlHeld() || (!settings.Source.empty() && settings.ConverterApp.empty())) {
        std::string chosen = settings.ConverterApp;
        if (host.ChooseConverter(chosen)) {
            settings.ConverterApp = chosen;
            host.WriteControls();
            host.UpdateProgramCaptions();
        }
        return;
    }

    if (settings.Source.empty()) {
        host.Prompt("Keine Quelldatei angegeben!", PromptKind::Warning);
        return;
    }
    if (settings.Destination.empty()) {
        host.Prompt("Keine Zieldatei angegeben!", PromptKind::Warning);
        return;
    }
    if (!host.FileExists(settings.Source)) {
        host.Prompt("Die Quelldatei existiert nicht!", PromptKind::Warning);
        return;
    }
    // The converter would write its output over its own source.
    if (SamePath(settings.Source, settings.Destination)) {
        host.Prompt("Quelldatei und Zieldatei sind dieselbe Datei!\n"
                    "VEK würde die Quelldatei überschreiben.",
                    PromptKind::Warning);
        return;
    }

    const std::string head = ComposeCommandHead(settings);

    // Entering the directory is also what makes the converter start in it.
    if (host.EnterDirectory(settings.Destination) != 0) {
        const PromptAnswer answer =
            host.Prompt("Das Ziel-Verzeichnis existiert nicht.\nDamit VEK keinen Fehler "
                        "liefert, muß es\nangelegt werden.\nSoll es jetzt angelegt werden?",
                        PromptKind::ConfirmOkCancel);
        if (answer != PromptAnswer::Ok)
            return;
        if (host.MakeDirectory(settings.Destination) != 0) {
            host.Prompt("Verzeichnis konnte nicht angelegt werden!", PromptKind::Error);
            return;
        }
    }
    if (host.EnterDirectory(settings.Destination) != 0) {
        host.Prompt("Verzeichnis nicht vorhanden!?", PromptKind::Error);
        return;
    }

    const unsigned result = host.LaunchProgram(head + ComposeCommandTail(settings));
    host.ReportExecError(result);
}

} // namespace durud
