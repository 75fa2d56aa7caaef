// Where the settings are loaded from and saved to: beside the program when its profile
// file can be written there, otherwise in a per-user file.
#pragma once

#include <string>
#include <string_view>

namespace durud {

// What the platform finds out about the two candidate files.
struct ProfileFacts {
    bool ComputedExists = false;   // the file beside the program is there
    bool ComputedWritable = false; // it can be written, or created when missing
    bool PerUserExists = false;    // the per-user file is there
};

struct ProfileFiles {
    std::string LoadFrom;
    std::string SaveTo;
};

// The per-user file's name, by the rule of the profile file beside the program but from the
// program's real file name: "durud32.ini" for "C:\Tools\durud32.exe", "my.ini" for
// "my.shell.exe".
std::string PerUserProfileName(std::string_view programFile);

// The per-user file in the folder `userData` (the user's application data): its own
// "durud32" folder, then the name above.
std::string PerUserProfilePath(std::string_view userData, std::string_view programFile);

// The computed file whenever it can be written. Otherwise the per-user file, which is also
// loaded when it exists; when it does not, the computed file (read-only defaults an
// administrator put there) is loaded and the per-user file saved.
ProfileFiles ChooseProfileFiles(const std::string& computed, const std::string& perUser,
                                const ProfileFacts& facts);

} // namespace durud
