/*
 * Fills the destination and side file names in ShellSettings from the source, or from a chosen
 * destination. It uses the format's row for the output suffix, folder keyword and log, hyp and
 * tree suffixes, and the selected profile for the destination, parameter and result rules. Both
 * entry points select the profile and clear the side names first, so no name from an earlier
 * derivation survives.
 */
#include "actions/derive.h"

#include "core/format_table.h"
#include "core/paths.h"
#include "core/texts.h"

namespace durud {

namespace {

void ClearSideFiles(ShellSettings& settings) {
    settings.ParamFile.clear();
    settings.FinalFile.clear();
    settings.LogFile.clear();
    settings.HypFile.clear();
    settings.TreeFile.clear();
}

// Log, hyp and tree files sit beside the destination and keep the name's own case.
void DeriveConverterFiles(ShellSettings& settings, const std::string& base) {
    settings.LogFile = base + GetLogSuffix(settings.Format);
    settings.HypFile = base + GetHypSuffix(settings.Format);
    settings.TreeFile = base + GetTreeSuffix(settings.Format);
}

// A parameter or result file exists only for a role with a configured suffix.
std::string RoleFile(const FileRoleConfig& role, const std::string& folder,
                     const std::string& name) {
    // An empty suffix means no file, shown by an empty name.
    if (role.Suf.empty())
        return {};
    // Example: folder C:\t\, name Brief, Lower set and Suf .par give C:\t\brief.par.
    return folder + (role.Lower ? LowerAscii(name) : name) + role.Suf;
}

void DeriveRoleFiles(ShellSettings& settings, const std::string& folder, const std::string& name) {
    const FormatProfile& profile = *settings.CurrentProfile();
    settings.ParamFile = RoleFile(profile.Param, folder, name);
    settings.FinalFile = RoleFile(profile.Final, folder, name);
}

} // namespace

std::string DefaultSuffixCue(FormatId format, FileRole role) {
    if (role == FileRole::Destination)
        return FormatRowFor(format).OutputSuffix;
    return Text(TextId::SuffixCueNone);
}

void DeriveFromSource(ShellSettings& settings) {
    SelectFormatProfile(settings);
    settings.Destination.clear();
    ClearSideFiles(settings);
    if (settings.Source.empty())
        return;

    const PathParts source = SplitPath(settings.Source);
    const FormatRow& row = FormatRowFor(settings.Format);
    std::string folder = source.Drive + source.Directory;
    // With UseDir, the format's keyword and a backslash are added after the source's folder, and
    // every derived name lands in that folder.
    if (settings.UseDir)
        folder += std::string(row.DirKeyword) + "\\";

    const FileRoleConfig& dest = settings.CurrentProfile()->Dest;
    const std::string name = dest.Lower ? LowerAscii(source.Name) : source.Name;
    const std::string suffix = dest.Suf.empty() ? std::string(row.OutputSuffix) : dest.Suf;
    settings.Destination = folder + name + suffix;

    // The side files take the unlowered name even when the destination name is lowered.
    DeriveConverterFiles(settings, folder + source.Name);
    DeriveRoleFiles(settings, folder, source.Name);
}

void DeriveFromDestination(ShellSettings& settings) {
    SelectFormatProfile(settings);
    ClearSideFiles(settings);

    const PathParts dest = SplitPath(settings.Destination);
    const std::string folder = dest.Drive + dest.Directory;
    DeriveConverterFiles(settings, folder + dest.Name);
    DeriveRoleFiles(settings, folder, dest.Name);
}

} // namespace durud
