// The real platform under Windows: files, directories, the file clock and process starts.
#pragma once

#include "actions/platform.h"

namespace durud {

class Win32Platform : public Platform {
  public:
    bool FileExists(const std::string& path) override;
    int EnterDirectory(const std::string& filePath) override;
    int MakeDirectory(const std::string& filePath) override;
    int RemoveEmptyDirectory(const std::string& directory) override;
    std::string FullPath(const std::string& path) override;
    std::optional<FileIdentity> IdentityOf(const std::string& path) override;
    unsigned LaunchProgram(const std::string& commandLine) override;
    FollowedStart StartFollowed(const std::string& commandLine,
                                std::function<void(std::uint32_t exitCode)> onEnd) override;
    std::optional<FileStamp> LastWriteTime(const std::string& path) override;
    FileStamp FileClockNow() override;
};

} // namespace durud
