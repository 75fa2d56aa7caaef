// The system's own words for an error code.
#pragma once

#include <string>

namespace durud {

// The system's text for an error code, without its trailing line end.
std::string SystemErrorText(unsigned long code);

} // namespace durud
