#include "actions/program_buttons.h"

#include "core/paths.h"
#include "core/texts.h"

namespace durud {

std::string ProgramOf(const ShellSettings& settings, ProgramButton button) {
    switch (button) {
    case ProgramButton::SourceExec:
        return settings.ConverterApp;
    case ProgramButton::SourceEdit:
        return settings.SourceEdi;
    default:
        break;
    }
    const FormatProfile* profile = settings.CurrentProfile();
    if (!profile)
        return {};
    switch (button) {
    case ProgramButton::DestinationExec:
        return profile->Dest.App;
    case ProgramButton::DestinationEdit:
        return profile->Dest.Edi;
    case ProgramButton::ParameterExec:
        return profile->Param.App;
    case ProgramButton::ParameterEdit:
        return profile->Param.Edi;
    case ProgramButton::ResultExec:
        return profile->Final.App;
    case ProgramButton::ResultEdit:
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
