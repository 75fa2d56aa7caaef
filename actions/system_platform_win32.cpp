#include "actions/platform.h"

#include "actions/file_clock.h"
#include "actions/file_system.h"
#include "actions/launcher.h"

namespace durud {

namespace {

class Win32Platform final : public Platform {
  public:
    bool FileExists(const std::string& path) override { return durud::FileExists(path); }
    int EnterDirectory(const std::string& filePath) override {
        return durud::EnterDirectory(filePath);
    }
    int MakeDirectory(const std::string& filePath) override {
        return durud::MakeDirectory(filePath);
    }
    int RemoveEmptyDirectory(const std::string& directory) override {
        return durud::RemoveEmptyDirectory(directory);
    }
    std::string FullPath(const std::string& path) override { return fs::FullPath(path); }
    std::optional<FileIdentity> IdentityOf(const std::string& path) override {
        return fs::IdentityOf(path);
    }
    unsigned LaunchProgram(const std::string& commandLine) override {
        return durud::LaunchProgram(commandLine);
    }
    FollowedStart StartFollowed(const std::string& commandLine,
                                std::function<void(std::uint32_t exitCode)> onEnd) override {
        return LaunchFollowed(commandLine, std::move(onEnd));
    }
    std::optional<FileStamp> LastWriteTime(const std::string& path) override {
        return durud::LastWriteTime(path);
    }
    FileStamp FileClockNow() override { return durud::FileClockNow(); }
};

} // namespace

Platform& SystemPlatform() {
    static Win32Platform platform;
    return platform;
}

} // namespace durud
