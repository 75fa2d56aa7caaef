// The profile file on Windows: where it is, what can be done with it, reading its bytes
// and saving a whole document in one step.
#pragma once

#include "platform/system_error_win32.h" // SystemErrorText, which the profile messages use
#include "settings/profile_document.h"
#include "settings/profile_location.h"

#include <string>
#include <string_view>

namespace durud {

// A relative path with a directory is made absolute once: the shell changes the current
// directory before it starts a program, and loading and saving must use the same file. A
// bare name stays as it is.
std::string AnchorProfilePath(const std::string& path);

// A bare name lives in the Windows directory, as the system's profile functions keep it.
std::string ResolveBareProfileName(const std::string& path);

// The document of the file; an empty one when the file is missing. `error` is 0, or the
// system's error code when the file is there but could not be read whole: nothing may then
// be saved over it.
ProfileDocument LoadProfileDocument(const std::string& path, unsigned long& error);

// Which of the computed file and the per-user file are there and can be written; no file
// is changed by looking.
ProfileFacts ProbeProfileFiles(const std::string& computed, const std::string& perUser);

// The per-user file of this program: %APPDATA%\durud32\ and the name from the program's
// real file name. Empty when the user has no application data folder.
std::string ThisProgramsPerUserProfile();

// Saves whole or not at all: the bytes go to a temporary file in the same folder, are
// flushed to disk, and the temporary file then replaces the original in one step. While
// another process holds the original open, the replace is tried again for a while. A
// successful save removes the temporary files that killed saves left beside the original.
// Each step can be made to fail, to see that the original stays as it was.
class ProfileFileWriter {
  public:
    virtual ~ProfileFileWriter() = default;
    // 0 on success, otherwise the system's error code; the original is then untouched and
    // the temporary file gone.
    unsigned long Save(const std::string& path, std::string_view bytes);

  protected:
    // `file` is the open temporary file's handle.
    virtual bool WriteTemporary(void* file, std::string_view bytes);
    // One try; the system's last error says why it failed.
    virtual bool ReplaceOriginal(const std::wstring& temporary, const std::wstring& original);

  private:
    bool ReplaceHeldOriginal(const std::wstring& temporary, const std::wstring& original,
                             unsigned long& error);
};

} // namespace durud
