/*
 * Maps each program button to its program and its line's file in the settings, and builds captions
 * and tooltips from them. KnownStateOfProgramButton reads the program and whether the file is set.
 * StateOfProgramButton adds how the platform would open the file, but only for a file line's Exec
 * button that has a file and no program. ProgramTooltip turns that state into lines, so callers
 * read the state first. The converter's button has texts of its own.
 */
#include "actions/program_buttons.h"

#include "core/paths.h"

#include <vector>

namespace durud {

namespace {

// Only these three buttons may fall back to opening their file by its type when no program is set.
bool IsExecOfFileLine(ProgramButton button) {
    return button == ProgramButton::ExecDestination || button == ProgramButton::ExecParameter ||
           button == ProgramButton::ExecResult;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    // Each line after the first is preceded by "\n": {"a", "b"} gives "a\nb", and no line ends in
    // one.
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

std::string ConverterTooltip(const ProgramButtonState& state) {
    // With neither converter nor source, two fixed lines stand alone and no Ctrl line follows.
    if (state.Program.empty() && !state.FileGiven)
        return JoinLines(
            {Text(TextId::ConverterTipUnsetNoSource), Text(TextId::ConverterTipNoSource)});
    std::vector<std::string> lines;
    lines.push_back(state.Program.empty() ? Text(TextId::ConverterTipUnset)
                                          : FormatText(TextId::ConverterTipSet, {state.Program}));
    if (!state.FileGiven)
        lines.push_back(Text(TextId::ConverterTipNoSource));
    lines.push_back(Text(TextId::ConverterTipCtrl));
    return JoinLines(lines);
}

std::string UnsetExecTooltip(const ProgramButtonState& state) {
    // A missing Opening, as KnownStateOfProgramButton leaves it, is treated as NoneRegistered.
    switch (state.Opening.value_or(DefaultOpening::NoneRegistered)) {
    case DefaultOpening::Registered:
        return JoinLines({FormatText(TextId::ProgramTipRegistered, {state.RegisteredProgram}),
                          Text(TextId::ProgramTipCtrlOwn)});
    case DefaultOpening::Runnable:
        return Text(TextId::ProgramTipRunnable);
    case DefaultOpening::NoneRegistered:
        break;
    }
    return Text(TextId::ProgramTipNoneRegistered);
}

} // namespace

std::string ProgramOf(const ShellSettings& settings, ProgramButton button) {
    // The source line's buttons read top-level settings and need no profile. Every other button
    // reads the current format profile, and without one it has no program.
    switch (button) {
    case ProgramButton::ExecSource:
        return settings.ConverterApp;
    case ProgramButton::EditSource:
        return settings.SourceEdi;
    default:
        break;
    }
    const FormatProfile* profile = settings.CurrentProfile();
    if (!profile)
        return {};
    switch (button) {
    case ProgramButton::ExecDestination:
        return profile->Dest.App;
    case ProgramButton::EditDestination:
        return profile->Dest.Edi;
    case ProgramButton::ExecParameter:
        return profile->Param.App;
    case ProgramButton::EditParameter:
        return profile->Param.Edi;
    case ProgramButton::ExecResult:
        return profile->Final.App;
    case ProgramButton::EditResult:
        return profile->Final.Edi;
    default:
        return {};
    }
}

std::string FileOf(const ShellSettings& settings, ProgramButton button) {
    switch (button) {
    case ProgramButton::ExecSource:
    case ProgramButton::EditSource:
        return settings.Source;
    case ProgramButton::ExecDestination:
    case ProgramButton::EditDestination:
        return settings.Destination;
    case ProgramButton::ExecParameter:
    case ProgramButton::EditParameter:
        return settings.ParamFile;
    case ProgramButton::ExecResult:
    case ProgramButton::EditResult:
        return settings.FinalFile;
    }
    return {};
}

TextId LineOf(ProgramButton button) {
    switch (button) {
    case ProgramButton::ExecSource:
    case ProgramButton::EditSource:
        return TextId::LineSource;
    case ProgramButton::ExecDestination:
    case ProgramButton::EditDestination:
        return TextId::LineDestination;
    case ProgramButton::ExecParameter:
    case ProgramButton::EditParameter:
        return TextId::LineParameter;
    case ProgramButton::ExecResult:
    case ProgramButton::EditResult:
        break;
    }
    // The result buttons fall through to here, as would any value outside the enumeration.
    return TextId::LineResult;
}

std::string ProgramButtonName(ProgramButton button, const std::string& program) {
    if (button == ProgramButton::ExecSource) {
        std::string name = Text(TextId::ConvertButtonCaption);
        // Messages name the button without the mnemonic's marks: "&Umwandeln" becomes "Umwandeln".
        std::erase(name, '&');
        return name;
    }
    // The caption is the program's name without folder or extension. An unset program gives the
    // placeholder.
    const std::string name = SplitPath(program).Name;
    return name.empty() ? Text(TextId::ProgramPlaceholder) : name;
}

std::string ProgramCaption(ProgramButton button, const std::string& program) {
    if (button == ProgramButton::ExecSource)
        return Text(TextId::ConvertButtonCaption);
    // A program's own "&" must not become a mnemonic that another control already has.
    std::string caption;
    // Each "&" is doubled so that it shows literally: "A&B" becomes "A&&B".
    for (const char c : ProgramButtonName(button, program))
        caption += c == '&' ? std::string("&&") : std::string(1, c);
    return caption;
}

ProgramButtonState KnownStateOfProgramButton(const ShellSettings& settings, ProgramButton button) {
    ProgramButtonState state;
    state.Program = ProgramOf(settings, button);
    // Only whether the line's file is set matters here; nothing is looked up.
    state.FileGiven = !FileOf(settings, button).empty();
    return state;
}

ProgramButtonState StateOfProgramButton(const ShellSettings& settings, ProgramButton button,
                                        Platform& platform) {
    ProgramButtonState state = KnownStateOfProgramButton(settings, button);
    // The platform is asked only for a file line's Exec button that has a file and no program, the
    // one case UnsetExecTooltip describes.
    if (!IsExecOfFileLine(button) || !state.Program.empty() || !state.FileGiven)
        return state;
    const std::string file = FileOf(settings, button);
    const std::optional<std::string> registered = platform.RegisteredProgramFor(file);
    state.Opening = DecideDefaultOpening(file, platform.IsRunnableType(file), registered);
    // RegisteredProgram stays empty unless Registered was chosen.
    if (state.Opening == DefaultOpening::Registered)
        state.RegisteredProgram = *registered;
    return state;
}

std::string ProgramTooltip(ProgramButton button, const ProgramButtonState& state) {
    if (button == ProgramButton::ExecSource)
        return ConverterTooltip(state);
    // Without a program, a missing file gets its own text. A file line's Exec button gets the text
    // for its file's default opening, and any other button the general unset text.
    if (state.Program.empty()) {
        if (!state.FileGiven)
            return Text(TextId::ProgramTipUnsetNoFile);
        if (IsExecOfFileLine(button))
            return UnsetExecTooltip(state);
        return Text(TextId::ProgramTipUnset);
    }
    // With a program, the tooltip has the program line, a note when the file is missing, and the
    // Ctrl line last.
    std::vector<std::string> lines = {FormatText(TextId::ProgramTipSet, {state.Program})};
    if (!state.FileGiven)
        lines.push_back(Text(TextId::ProgramTipNoFile));
    lines.push_back(Text(TextId::ProgramTipCtrl));
    return JoinLines(lines);
}

} // namespace durud
