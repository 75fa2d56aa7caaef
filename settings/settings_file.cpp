#include "settings/settings_file.h"

#include "settings/profile_codec.h"

namespace durud {

void SettingsFile::Open(const ProfileFiles& files, ProfileDocument document,
                        unsigned long readError, ShellSettings& settings) {
    document_ = std::move(document);
    savePath_ = files.SaveTo;
    // An administrator's read-only defaults hold no user's settings to lose.
    readError_ = files.LoadsReadOnlyDefaults ? 0 : readError;
    LoadSettings(settings, document_);
}

std::optional<unsigned long> SettingsFile::Save(const ShellSettings& settings,
                                                const Writer& write) {
    SaveSettings(settings, document_);
    if (!document_.Changed())
        return std::nullopt;
    // The file is replaced whole or not at all, and never when it could not be read.
    const unsigned long error = readError_ ? readError_ : write(savePath_, document_.Serialize());
    if (error)
        return error;
    return std::nullopt;
}

} // namespace durud
