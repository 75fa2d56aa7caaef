// Whether two paths name one file, however each is spelled.
#pragma once

#include "actions/platform.h"

#include <optional>
#include <string>

namespace durud {

// True when both paths resolve to the same full path (separators, dots and the case of
// A to Z aside), or when both files exist and are one file on the volume: a short name,
// another case of an umlaut or a link to it.
bool NameTheSameFile(const std::string& a, const std::string& b, Platform& platform);

// One file compared with several: its identity is read once.
class SameFileCheck {
  public:
    SameFileCheck(const std::string& file, Platform& platform);
    // True when `other` names the file, as NameTheSameFile tells.
    bool Names(const std::string& other) const;

  private:
    std::string full_;
    std::optional<FileIdentity> identity_;
    Platform& platform_;
};

} // namespace durud
