#include "actions/system_platform_win32.h"

#include "actions/file_clock.h"
#include "actions/file_system.h"
#include "actions/launcher.h"

namespace durud {

bool Win32Platform::FileExists(const std::string& path) {
    return durud::FileExists(path);
}

int Win32Platform::EnterDirectory(const std::string& filePath) {
    return durud::EnterDirectory(filePath);
}

int Win32Platform::MakeDirectory(const std::string& filePath) {
    return durud::MakeDirectory(filePath);
}

int Win32Platform::RemoveEmptyDirectory(const std::string& directory) {
    return durud::RemoveEmptyDirectory(directory);
}

std::string Win32Platform::FullPath(const std::string& path) {
    return fs::FullPath(path);
}

std::optional<FileIdentity> Win32Platform::IdentityOf(const std::string& path) {
    return fs::IdentityOf(path);
}

unsigned Win32Platform::LaunchProgram(const std::string& commandLine) {
    return durud::LaunchProgram(commandLine);
}

FollowedStart Win32Platform::StartFollowed(const std::string& commandLine,
                                           std::function<void(std::uint32_t exitCode)> onEnd) {
    return LaunchFollowed(commandLine, std::move(onEnd));
}

std::optional<FileStamp> Win32Platform::LastWriteTime(const std::string& path) {
    return durud::LastWriteTime(path);
}

FileStamp Win32Platform::FileClockNow() {
    return durud::FileClockNow();
}

Platform& SystemPlatform() {
    static Win32Platform platform;
    return platform;
}

} // namespace durud
