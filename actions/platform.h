// What the actions need of the platform: files, directories and starting programs.
#pragma once

#include "actions/file_identity.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace durud {

// A point on the file system's clock, in its units (100 ns since 1601 on Windows).
using FileStamp = std::int64_t;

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
    // Makes the file's drive and directory the working directory; 0 on success.
    virtual int EnterDirectory(const std::string& filePath) = 0;
    // Creates the file's directory, one level; 0 on success.
    virtual int MakeDirectory(const std::string& filePath) = 0;
    // Removes a directory again when it is empty; 0 on success.
    virtual int RemoveEmptyDirectory(const std::string& directory) = 0;
    // The absolute path the platform makes of `path` (GetFullPathNameW): relative to the
    // working directory, "." and ".." and repeated separators resolved.
    virtual std::string FullPath(const std::string& path) = 0;
    // Volume and index of an existing file; nothing when it is missing.
    virtual std::optional<FileIdentity> IdentityOf(const std::string& path) = 0;
    // Starts a command line as an independent process; the start result (exec_error.h).
    virtual unsigned LaunchProgram(const std::string& commandLine) = 0;
    // Starts a command line exactly as LaunchProgram does and follows the process: `onEnd`
    // is called once, on another thread, with its exit code, unless following stopped first.
    virtual FollowedStart StartFollowed(const std::string& commandLine,
                                        std::function<void(std::uint32_t exitCode)> onEnd) = 0;
    // When the file was last written; nothing when it does not exist.
    virtual std::optional<FileStamp> LastWriteTime(const std::string& path) = 0;
    // Now, on the file system's clock.
    virtual FileStamp FileClockNow() = 0;
};

// The real file system and process start. Windows only: elsewhere nothing is started.
Platform& SystemPlatform();

} // namespace durud
