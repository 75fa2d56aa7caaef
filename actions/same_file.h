// Whether two paths name one file, however each is spelled.
#pragma once

#include "actions/platform.h"

#include <string>

namespace durud {

// True when both paths resolve to the same full path (separators, dots and the case of
// A to Z aside), or when both files exist and are one file on the volume: a short name,
// another case of an umlaut or a link to it.
bool NameTheSameFile(const std::string& a, const std::string& b, Platform& platform);

} // namespace durud
