// What the actions need of the platform: files, directories and starting programs.
#pragma once

#include "actions/file_identity.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace durud {

// A file's last write (on the file system's clock, 100 ns units since 1601 on Windows) and
// size: a run wrote its destination when either changed.
struct FileState {
    std::int64_t LastWrite = 0;
    std::uint64_t Size = 0;
    bool operator==(const FileState&) const = default;
};

// A started program the shell follows until it ends. Destroying it stops following: the
// wait ends and the handle closes; the program itself runs on.
class FollowedProcess {
  public:
    virtual ~FollowedProcess() = default;
};

struct FollowedStart {
    unsigned Result = 0;                      // the start result (exec_error.h)
    std::unique_ptr<FollowedProcess> Process; // none when the start failed or cannot be followed
};

class Platform {
  public:
    virtual ~Platform() = default;
    // True when the file can be opened for reading (directories and missing files: false).
    virtual bool FileExists(const std::string& path) = 0;
    // True for an existing directory.
    virtual bool DirectoryExists(const std::string& path) = 0;
    // Creates a directory, one level; 0 on success.
    virtual int MakeDirectory(const std::string& directory) = 0;
    // Removes a directory again when it is empty; 0 on success.
    virtual int RemoveEmptyDirectory(const std::string& directory) = 0;
    // The folder the program was started in: relative paths given to it mean this folder.
    virtual std::string StartFolder() = 0;
    // The absolute path the platform makes of `path` (GetFullPathNameW): relative to the
    // working directory, "." and ".." and repeated separators resolved.
    virtual std::string FullPath(const std::string& path) = 0;
    // Volume and index of an existing file; nothing when it is missing.
    virtual std::optional<FileIdentity> IdentityOf(const std::string& path) = 0;
    // Starts a command line as an independent process in `directory` (the shell's own
    // working directory when empty); the start result (exec_error.h).
    virtual unsigned LaunchProgram(const std::string& commandLine,
                                   const std::string& directory) = 0;
    // Starts a command line exactly as LaunchProgram does and follows the process: `onEnd`
    // is called once, on another thread, with its exit code, unless following stopped first.
    virtual FollowedStart StartFollowed(const std::string& commandLine,
                                        const std::string& directory,
                                        std::function<void(std::uint32_t exitCode)> onEnd) = 0;
    // The file's last write and size; nothing when it is missing or a directory.
    virtual std::optional<FileState> StateOf(const std::string& path) = 0;
};

// The real file system and process start. Windows only: elsewhere nothing is started.
Platform& SystemPlatform();

} // namespace durud
