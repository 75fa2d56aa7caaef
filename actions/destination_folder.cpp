/*
 * Opens the destination's folder after reading the controls. An empty destination or a missing
 * folder only gives a warning, and the file is selected only when it exists.
 */
#include "actions/destination_folder.h"

#include "actions/full_paths.h"
#include "core/paths.h"
#include "core/texts.h"

namespace durud {

void OpenDestinationFolder(ShellSettings& settings, UserInteraction& window, Platform& platform) {
    window.ReadControls();
    if (settings.Destination.empty()) {
        window.Ask(Text(TextId::NoDestinationGiven), PromptKind::Warning);
        return;
    }
    // The controls are rewritten only when MakeFilePathsFull returns true, so the shown paths
    // match the ones used.
    if (MakeFilePathsFull(settings, platform))
        window.WriteControls();
    const std::string folder = DirectoryOfFile(settings.Destination);
    if (!platform.DirectoryExists(folder)) {
        window.Ask(FormatText(TextId::FolderDoesNotExist, {folder}), PromptKind::Warning);
        return;
    }
    const std::string selected =
        platform.FileExists(settings.Destination) ? settings.Destination : std::string();
    if (!window.ShowInFolder(folder, selected))
        window.Ask(FormatText(TextId::FolderNotOpened, {folder}), PromptKind::Warning);
}

} // namespace durud
