// Where the settings are loaded from and saved to: saved beside the program when its
// profile file can be written there, otherwise in a per-user file; loaded from the one
// written last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace durud {

// When a file was last written, in the file system's clock (100 ns ticks).
using ProfileStamp = std::int64_t;

// What the platform finds out about the two candidate files.
struct ProfileFacts {
    std::optional<ProfileStamp> ComputedWritten; // the file beside the program; none: missing
    bool ComputedWritable = false;               // it can be written, or created when missing
    std::optional<ProfileStamp> PerUserWritten;  // the per-user file; none: missing
};

struct ProfileFiles {
    std::string LoadFrom;
    std::string SaveTo;
    // LoadFrom is a read-only file beside the program, an administrator's defaults, and
    // no per-user file exists yet. Only then may the settings be saved when LoadFrom
    // cannot be read: otherwise defaults would be saved over, or newer than, a user's
    // settings.
    bool LoadsReadOnlyDefaults = false;
};

// The per-user file's name, by the rule of the profile file beside the program but from the
// program's real file name: "durud32.ini" for "C:\Tools\durud32.exe", "my.ini" for
// "my.shell.exe".
std::string PerUserProfileName(std::string_view programFile);

// The per-user file in the folder `userData` (the user's application data): its own
// "durud32" folder, then the name above.
std::string PerUserProfilePath(std::string_view userData, std::string_view programFile);

// Saved: the computed file whenever it can be written, otherwise the per-user file.
// Loaded: of the files that exist, the one written last, so that settings saved per user
// while the program's folder refused writes are not lost once it takes them again; on a
// tie the computed file. With neither, the file that will be saved.
ProfileFiles ChooseProfileFiles(const std::string& computed, const std::string& perUser,
                                const ProfileFacts& facts);

} // namespace durud
