#include "actions/program_buttons.h"

#include "core/paths.h"
#include "core/texts.h"

namespace durud {

std::string ProgramOf(const ShellSettings& settings, ProgramButton button) {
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

std::string ProgramCaption(const std::string& program) {
    const std::string name = SplitPath(program).Name;
    return name.empty() ? Text(TextId::ProgramPlaceholder) : name;
}

std::string ProgramTooltip(const std::string& program) {
    if (program.empty())
        return Text(TextId::ProgramTipUnset);
    return FormatText(TextId::ProgramTipSet, {program});
}

} // namespace durud
