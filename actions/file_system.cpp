#include "actions/file_system.h"

#include "core/paths.h"

namespace durud {

bool FileExists(const std::string& path) {
    return fs::CanOpenForReading(path);
}

int EnterDirectory(const std::string& filePath) {
    const std::string dir = DirectoryOfFile(filePath);
    if (dir.empty())
        return 0; // a bare file name lives in the current directory
    return fs::ChangeDirectory(dir);
}

int MakeDirectory(const std::string& filePath) {
    const std::string dir = DirectoryOfFile(filePath);
    if (dir.empty())
        return 1; // nothing to create is a failure to the caller
    return fs::CreateOneDirectory(dir);
}

int RemoveEmptyDirectory(const std::string& directory) {
    // A directory that is the working directory cannot be removed: go to its parent first.
    const std::string full = fs::FullPath(directory);
    fs::ChangeDirectory(fs::FullPath(full + "\\.."));
    return fs::RemoveOneDirectory(full);
}

} // namespace durud
