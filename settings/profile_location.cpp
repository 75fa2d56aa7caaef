#include "settings/profile_location.h"

#include "core/paths.h"

namespace durud {

std::string PerUserProfileName(std::string_view programFile) {
    return SplitPath(programFile).Name + ".ini";
}

std::string PerUserProfilePath(std::string_view userData, std::string_view programFile) {
    std::string folder(userData);
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + "durud32\\" + PerUserProfileName(programFile);
}

ProfileFiles ChooseProfileFiles(const std::string& computed, const std::string& perUser,
                                const ProfileFacts& facts) {
    if (facts.ComputedWritable)
        return {computed, computed};
    if (facts.PerUserExists || !facts.ComputedExists)
        return {perUser, perUser};
    return {computed, perUser};
}

} // namespace durud
