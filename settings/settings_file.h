// The settings file's life: the settings read from the located file, and saved back whole
// when one of them changed, never over a file that could not be read.
#pragma once

#include "core/shell_settings.h"
#include "settings/profile_document.h"
#include "settings/profile_location.h"

#include <functional>
#include <optional>
#include <string>

namespace durud {

class SettingsFile {
  public:
    // Writes a whole file; 0 on success, otherwise the system's error code.
    using Writer = std::function<unsigned long(const std::string& path, const std::string& bytes)>;

    // Reads `settings` from `document`, the file `files.LoadFrom`; `readError` is the
    // system's error when that file is there but could not be read whole.
    void Open(const ProfileFiles& files, ProfileDocument document, unsigned long readError,
              ShellSettings& settings);
    // Saves when a setting changed; the system's error when the file could not be saved.
    std::optional<unsigned long> Save(const ShellSettings& settings, const Writer& write);
    const std::string& SavePath() const { return savePath_; }

  private:
    ProfileDocument document_; // the file as read, changed by saving
    std::string savePath_;
    unsigned long readError_ = 0; // saving over an unreadable file would lose it
};

} // namespace durud
