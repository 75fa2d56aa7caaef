// Loading and saving every key of the profile file: sections "Shell", "VEK" and the 19
// format sections, in the orders the program has always used, with their encodings.
#pragma once

#include "core/shell_settings.h"
#include "settings/profile_store.h"

#include <optional>
#include <string>
#include <string_view>

namespace durud {

// Flags: "TRUE" in any letter case is true; everything else is false.
bool DecodeFlag(std::string_view text);
const char* EncodeFlag(bool value);
// A window coordinate: an optional minus and decimal digits that fit an int, nothing else.
std::optional<int> DecodeCoordinate(std::string_view text);
// Format: the C atoi rule, then clamped to 0..18.
FormatId DecodeFormat(std::string_view text);

void LoadFormatProfile(FormatProfile& profile, const std::string& section, ProfileStore& store);
void SaveFormatProfile(const FormatProfile& profile, const std::string& section,
                       ProfileStore& store);

// Reads "Shell", selects the current profile, reads "VEK" and the 19 format sections.
void LoadSettings(ShellSettings& settings, ProfileStore& store);
// Writes all 310 keys: "Shell", "VEK", then the 19 format sections; then the window's
// position in "Shell" once it has one.
void SaveSettings(const ShellSettings& settings, ProfileStore& store);

} // namespace durud
