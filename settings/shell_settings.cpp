/*
 * Sets the settings' current slot from their format through ProfileSlotFor.
 */
#include "settings/shell_settings.h"

#include "convert/format_table.h"

namespace durud {

void SelectFormatProfile(ShellSettings& settings) {
    settings.CurrentSlot = ProfileSlotFor(settings.Format);
}

} // namespace durud
