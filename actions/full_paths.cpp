/*
 * Makes relative paths full: the source against the start folder, every other file against the
 * source's folder, and the platform resolves the joined path. MakeFilePathsFull treats the source
 * first because the other files are placed beside the source once it is already full.
 */
#include "actions/full_paths.h"

#include "core/paths.h"

namespace durud {

namespace {

std::string FullPathIn(const std::string& folder, const std::string& path, Platform& platform) {
    // An empty path stays empty, so an unset field never turns into a folder name.
    if (path.empty())
        return path;
    return platform.FullPath(JoinToFolder(folder, path));
}

} // namespace

std::string FullSourcePath(const std::string& source, Platform& platform) {
    return FullPathIn(platform.StartFolder(), source, platform);
}

std::string FullPathBesideSource(const std::string& path, const std::string& fullSource,
                                 Platform& platform) {
    const std::string folder =
        fullSource.empty() ? platform.StartFolder() : DirectoryOfFile(fullSource);
    return FullPathIn(folder, path, platform);
}

bool MakeFilePathsFull(ShellSettings& settings, Platform& platform) {
    bool changed = false;
    const auto makeFull = [&changed](std::string& path, std::string full) {
        // Only a real difference counts, so paths that are already full leave changed false and
        // callers can skip rewriting the controls.
        if (full != path) {
            path = std::move(full);
            changed = true;
        }
    };
    makeFull(settings.Source, FullSourcePath(settings.Source, platform));
    // These read settings.Source after it was made full, so their folder does not depend on the
    // start folder a second time.
    for (std::string* path : {&settings.Destination, &settings.ParamFile, &settings.FinalFile,
                              &settings.LogFile, &settings.HypFile, &settings.TreeFile})
        makeFull(*path, FullPathBesideSource(*path, settings.Source, platform));
    return changed;
}

} // namespace durud
