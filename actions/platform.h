// What the actions need of the platform: files, directories and starting programs.
#pragma once

#include "actions/file_identity.h"

#include <optional>
#include <string>

namespace durud {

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
};

// The real file system and process start. Windows only: elsewhere nothing is started.
Platform& SystemPlatform();

} // namespace durud
