/*
 * Builds the tooltip texts for the converter's option controls and format buttons from text ids
 * and the format table. Side-file options name their file without its folder, and view buttons
 * name the full path, so both read the present settings. The other options get fixed texts.
 */
#include "actions/option_tips.h"

#include "core/paths.h"
#include "core/texts.h"

namespace durud {

namespace {

// The side file's name without its folder; before a source is chosen, a placeholder name
// with the format's suffix.
std::string SideFileName(const std::string& path, const std::string& suffix) {
    // An empty path means no source is chosen yet. The tip then names the placeholder followed by
    // the format's suffix, for example the placeholder and ".vla".
    if (path.empty())
        return Text(TextId::SideFileNamePlaceholder) + suffix;
    const PathParts parts = SplitPath(path);
    // The folder is dropped: name and extension are joined again, so a path ending in "Buch.vla"
    // gives "Buch.vla".
    return parts.Name + parts.Extension;
}

std::string ViewerTip(const std::string& path) {
    // Without a side file the viewer tip cannot name one and uses its own text.
    return path.empty() ? Text(TextId::ViewerTipNoFile) : FormatText(TextId::ViewerTip, {path});
}

} // namespace

std::string OptionTooltip(OptionControl option, const ShellSettings& settings) {
    const FormatId format = settings.Format;
    switch (option) {
    case OptionControl::UseLog:
        return FormatText(TextId::OptionTipLog,
                          {SideFileName(settings.LogFile, GetLogSuffix(format))});
    case OptionControl::UseHyp:
        return FormatText(TextId::OptionTipHyp,
                          {SideFileName(settings.HypFile, GetHypSuffix(format))});
    case OptionControl::UseTree:
        return FormatText(TextId::OptionTipTree,
                          {SideFileName(settings.TreeFile, GetTreeSuffix(format))});
    case OptionControl::UseTest:
        return Text(TextId::OptionTipTest);
    case OptionControl::UseVerbose:
        return Text(TextId::OptionTipVerbose);
    case OptionControl::UseHold:
        return Text(TextId::OptionTipHold);
    case OptionControl::UseDir:
        // The tip names the keyword that the current format's row gives for the directory option.
        return FormatText(TextId::OptionTipDir, {FormatRowFor(format).DirKeyword});
    case OptionControl::UseWarnings:
        return Text(TextId::OptionTipWarnings);
    case OptionControl::UseSymbol:
        return Text(TextId::OptionTipSymbol);
    case OptionControl::Symbol:
        return Text(TextId::OptionTipSymbolName);
    case OptionControl::ViewLog:
        return ViewerTip(settings.LogFile);
    case OptionControl::ViewHyp:
        return ViewerTip(settings.HypFile);
    case OptionControl::ViewTree:
        return ViewerTip(settings.TreeFile);
    }
    // Reached only for a value outside the enumeration, which gives an empty tooltip.
    return {};
}

std::string FormatTooltip(FormatId format) {
    const FormatRow& row = FormatRowFor(format);
    return FormatText(TextId::OptionTipFormat, {row.Section, row.Switch, row.OutputSuffix});
}

} // namespace durud
