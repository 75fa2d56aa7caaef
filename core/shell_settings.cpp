/*
 * Binds the settings to their format's profile slot through the format table.
 */
#include "core/shell_settings.h"

#include "core/format_table.h"

namespace durud {

void SelectFormatProfile(ShellSettings& settings) {
    settings.CurrentSlot = FormatRowFor(settings.Format).Slot;
}

} // namespace durud
