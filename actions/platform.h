// What the actions need of the platform: files, directories and starting programs.
//
// One convention for every call: a query returns its answer, in a std::optional when there
// may be none; an action that can fail returns a std::optional of its failure, empty when
// it did what was asked.
#pragma once

#include "actions/file_identity.h"
#include "actions/start_failure.h"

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
    // Ends the program and every program it started; its end is then reported as any end.
    virtual void Stop() = 0;
};

struct FollowedStart {
    std::optional<StartFailure> Failure;      // empty: the program started
    std::unique_ptr<FollowedProcess> Process; // none when the start failed or cannot be followed
};

// Where a followed program's output goes, read by read, on another thread; empty: the
// program gets a console of its own.
using OutputSink = std::function<void(std::string bytes)>;

// Why a file or directory change failed: the system's own error code.
struct SystemFailure {
    std::uint32_t Code = 0;
    bool operator==(const SystemFailure&) const = default;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // True when the file can be opened for reading (directories and missing files: false).
    virtual bool FileExists(const std::string& path) = 0;
    // True for an existing directory.
    virtual bool DirectoryExists(const std::string& path) = 0;
    // Creates a directory, one level.
    [[nodiscard]] virtual std::optional<SystemFailure>
    MakeDirectory(const std::string& directory) = 0;
    // Removes a directory again when it is empty. A clean-up: callers may ignore a failure.
    virtual std::optional<SystemFailure> RemoveEmptyDirectory(const std::string& directory) = 0;
    // The folder the program was started in: relative paths given to it mean this folder.
    virtual std::string StartFolder() = 0;
    // The absolute path the platform makes of `path` (GetFullPathNameW): relative to the
    // working directory, "." and ".." and repeated separators resolved.
    virtual std::string FullPath(const std::string& path) = 0;
    // Volume and index of an existing file; nothing when it is missing.
    virtual std::optional<FileIdentity> IdentityOf(const std::string& path) = 0;
    // Starts a command line as an independent process in `directory` (the shell's own
    // working directory when empty).
    [[nodiscard]] virtual std::optional<StartFailure>
    LaunchProgram(const std::string& commandLine, const std::string& directory) = 0;
    // Starts a command line exactly as LaunchProgram does and follows the process: `onEnd`
    // is called once, on another thread, with its exit code, unless following stopped first.
    // With `output`, the program has no console: its standard output and error go there,
    // and its standard input is empty.
    [[nodiscard]] virtual FollowedStart
    StartFollowed(const std::string& commandLine, const std::string& directory,
                  std::function<void(std::uint32_t exitCode)> onEnd, OutputSink output) = 0;
    // Deletes a file.
    virtual std::optional<SystemFailure> RemoveFile(const std::string& path) = 0;
    // Writes a whole file, replacing one that is there.
    [[nodiscard]] virtual std::optional<SystemFailure> WriteFile(const std::string& path,
                                                                 const std::string& bytes) = 0;
    // The file's last write and size; nothing when it is missing or a directory.
    virtual std::optional<FileState> StateOf(const std::string& path) = 0;

    // The name of the program Windows opens files of `file`'s type with; nothing when it
    // has none.
    virtual std::optional<std::string> RegisteredProgramFor(const std::string& file) = 0;
    // True for a type Windows runs rather than opens (.exe, .bat, .js, ...: AssocIsDangerous).
    virtual bool IsRunnableType(const std::string& file) = 0;
    // Opens `file` with the program registered for its type, in `directory`.
    [[nodiscard]] virtual std::optional<StartFailure>
    OpenWithRegisteredProgram(const std::string& file, const std::string& directory) = 0;
    // The system's own words for an error code.
    virtual std::string ErrorText(std::uint32_t code) = 0;
    // The running program's own file.
    virtual std::string OwnProgram() = 0;
    // The folder programs are installed in (%ProgramFiles%), with a trailing separator.
    virtual std::string ProgramsFolder() = 0;
};

// The real file system and process start. Windows only: elsewhere nothing is started.
Platform& SystemPlatform();

} // namespace durud
