#include "actions/same_file.h"

#include "core/paths.h"

namespace durud {

bool NameTheSameFile(const std::string& a, const std::string& b, Platform& platform) {
    if (SamePath(platform.FullPath(a), platform.FullPath(b)))
        return true;
    // Only the volume knows every other name of a file, and only of one that exists.
    const auto identityA = platform.IdentityOf(a);
    if (!identityA)
        return false;
    const auto identityB = platform.IdentityOf(b);
    return identityB && *identityA == *identityB;
}

} // namespace durud
