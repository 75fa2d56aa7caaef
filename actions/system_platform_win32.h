// The real platform under Windows: files, directories and process starts, each a direct
// system call.
#pragma once

#include "actions/platform.h"

namespace durud {

// The Platform interface answered by direct Win32 calls on wide paths; a failing call hands back
// the system's error code as SystemFailure or StartFailure.
class Win32Platform : public Platform {
  public:
    bool FileExists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    std::optional<SystemFailure> MakeDirectory(const std::string& directory) override;
    std::optional<SystemFailure> RemoveEmptyDirectory(const std::string& directory) override;
    std::string StartFolder() override;
    std::string FullPath(const std::string& path) override;
    std::optional<FileIdentity> IdentityOf(const std::string& path) override;
    std::optional<StartFailure> LaunchProgram(const std::string& commandLine,
                                              const std::string& directory) override;
    // Starts a program whose end and captured output come back through callbacks called on another
    // thread.
    FollowedStart StartFollowed(const std::string& commandLine, const std::string& directory,
                                std::function<void(std::uint32_t exitCode)> onEnd,
                                OutputSink output) override;
    std::optional<SystemFailure> RemoveFile(const std::string& path) override;
    std::optional<SystemFailure> WriteFile(const std::string& path,
                                           const std::string& bytes) override;
    // The last write time and size of a file, the state a source watch compares.
    std::optional<FileState> StateOf(const std::string& path) override;
    std::optional<std::string> RegisteredProgramFor(const std::string& file) override;
    bool IsRunnableType(const std::string& file) override;
    std::optional<StartFailure> OpenWithRegisteredProgram(const std::string& file,
                                                          const std::string& directory) override;
    // The system's message for an error code.
    std::string ErrorText(std::uint32_t code) override;
    std::string OwnProgram() override;
    std::string ProgramsFolder() override;
};

} // namespace durud
