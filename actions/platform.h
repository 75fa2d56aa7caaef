// What the actions need of the platform: files, directories and starting programs.
#pragma once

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
    // Starts a command line as an independent process; the start result (exec_error.h).
    virtual unsigned LaunchProgram(const std::string& commandLine) = 0;
};

// The real file system and process start. Windows only: elsewhere nothing is started.
Platform& SystemPlatform();

} // namespace durud
