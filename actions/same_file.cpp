#include "actions/same_file.h"

#include "core/paths.h"

namespace durud {

bool NameTheSameFile(const std::string& a, const std::string& b, Platform& platform) {
    return SameFileCheck(a, platform).Names(b);
}

SameFileCheck::SameFileCheck(const std::string& file, Platform& platform)
    : full_(platform.FullPath(file)), identity_(platform.IdentityOf(file)), platform_(platform) {}

bool SameFileCheck::Names(const std::string& other) const {
    if (SamePath(full_, platform_.FullPath(other)))
        return true;
    // Only the volume knows every other name of a file, and only of one that exists.
    if (!identity_)
        return false;
    const auto identity = platform_.IdentityOf(other);
    return identity && *identity_ == *identity;
}

} // namespace durud
