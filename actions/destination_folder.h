// "Zielordner öffnen": the destination's folder in the file manager, the destination selected
// when it exists.
#pragma once

#include "actions/platform.h"
#include "actions/user_interaction.h"
#include "core/shell_settings.h"

namespace durud {

void OpenDestinationFolder(ShellSettings& settings, UserInteraction& window, Platform& platform);

} // namespace durud
