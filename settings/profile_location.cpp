/*
 * Builds the per-user profile path from a folder and the program's file name, and picks which file
 * to load and which to save from the facts gathered about the two candidates.
 */
#include "settings/profile_location.h"

#include "core/paths.h"

namespace durud {

std::string PerUserProfileName(std::string_view programFile) {
    return SplitPath(programFile).Name + ".ini";
}

std::string PerUserProfilePath(std::string_view userData, std::string_view programFile) {
    std::string folder(userData);
    // A separator is added only when the folder lacks one; an empty folder gives the relative path
    // "durud32\" plus the name.
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder + "durud32\\" + PerUserProfileName(programFile);
}

ProfileFiles ChooseProfileFiles(const std::string& computed, const std::string& perUser,
                                const ProfileFacts& facts) {
    ProfileFiles files;
    files.SaveTo = facts.ComputedWritable ? computed : perUser;
    // For example, a per-user stamp of 200 against a computed one of 100 loads the per-user file,
    // while equal stamps load the computed file.
    const bool perUserIsNewer =
        facts.PerUserWritten &&
        (!facts.ComputedWritten || *facts.PerUserWritten > *facts.ComputedWritten);
    if (perUserIsNewer)
        files.LoadFrom = perUser;
    else if (facts.ComputedWritten)
        files.LoadFrom = computed;
    else
        files.LoadFrom = files.SaveTo;
    files.LoadsReadOnlyDefaults =
        facts.ComputedWritten && !facts.ComputedWritable && !facts.PerUserWritten;
    return files;
}

} // namespace durud
