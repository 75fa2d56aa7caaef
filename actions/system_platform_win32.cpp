#include "actions/system_platform_win32.h"

#include "actions/file_system.h"
#include "actions/launcher.h"

namespace durud {

namespace {

// Read before anything runs: the shell never changes its working directory, but a library
// might, and a relative path must keep meaning the folder the program was started in.
const std::string kStartFolder = fs::CurrentDirectory();

} // namespace

bool Win32Platform::FileExists(const std::string& path) {
    return fs::CanOpenForReading(path);
}

bool Win32Platform::DirectoryExists(const std::string& path) {
    return fs::IsDirectory(path);
}

int Win32Platform::MakeDirectory(const std::string& directory) {
    return fs::CreateOneDirectory(directory);
}

int Win32Platform::RemoveEmptyDirectory(const std::string& directory) {
    return fs::RemoveOneDirectory(directory);
}

std::string Win32Platform::StartFolder() {
    return kStartFolder;
}

std::string Win32Platform::FullPath(const std::string& path) {
    return fs::FullPath(path);
}

std::optional<FileIdentity> Win32Platform::IdentityOf(const std::string& path) {
    return fs::IdentityOf(path);
}

unsigned Win32Platform::LaunchProgram(const std::string& commandLine,
                                      const std::string& directory) {
    return durud::LaunchProgram(commandLine, directory);
}

FollowedStart Win32Platform::StartFollowed(const std::string& commandLine,
                                           const std::string& directory,
                                           std::function<void(std::uint32_t exitCode)> onEnd) {
    return LaunchFollowed(commandLine, directory, std::move(onEnd));
}

std::optional<FileState> Win32Platform::StateOf(const std::string& path) {
    return fs::StateOf(path);
}

Platform& SystemPlatform() {
    static Win32Platform platform;
    return platform;
}

} // namespace durud
