// What the user is told when the platform's file chooser fails.
#pragma once

#include <cstdint>
#include <string>

namespace durud {

// "CommDlgExtendedError()", then what failed in words, with the chooser's error code.
std::string ChooserFailureText(std::uint32_t extendedError);

} // namespace durud
