// Which profile file is loaded and which is saved, from what the platform found.
#include "settings/profile_location.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace durud {
namespace {

TEST(ProfileLocation, PerUserNameComesFromTheProgramsRealName) {
    EXPECT_EQ(PerUserProfileName("C:\\Program Files\\VEK\\durud32.exe"), "durud32.ini");
    EXPECT_EQ(PerUserProfileName("C:\\Tools\\my.shell.exe"), "my.ini");
    EXPECT_EQ(PerUserProfilePath("C:\\Users\\eva\\AppData\\Roaming", "D:\\x\\durud32.exe"),
              "C:\\Users\\eva\\AppData\\Roaming\\durud32\\durud32.ini");
    EXPECT_EQ(PerUserProfilePath("C:\\Data\\", "my.shell.exe"), "C:\\Data\\durud32\\my.ini");
}

// Saved beside the program whenever it can be written there; loaded from the file written
// last.
TEST(ProfileLocation, SavedBesideTheProgramWhereItCanBeLoadedFromTheNewer) {
    const std::string computed = "C:\\Tools\\durud32.ini";
    const std::string perUser = "C:\\Users\\eva\\durud32\\durud32.ini";
    const std::optional<ProfileStamp> missing;
    const std::optional<ProfileStamp> older = 100;
    const std::optional<ProfileStamp> newer = 200;
    struct Case {
        const char* name;
        std::optional<ProfileStamp> computedWritten;
        bool computedWritable;
        std::optional<ProfileStamp> perUserWritten;
        std::string load, save;
        bool readOnlyDefaults;
    };
    const Case cases[] = {
        // A portable copy in a user's folder, with or without a per-user file.
        {"only beside", older, true, missing, computed, computed, false},
        {"beside newer", newer, true, older, computed, computed, false},
        {"same time", older, true, older, computed, computed, false},
        {"nothing yet", missing, true, missing, computed, computed, false},
        // The folder takes writes again after settings were saved per user.
        {"per user newer", older, true, newer, perUser, computed, false},
        {"per user only", missing, true, older, perUser, computed, false},
        // Not writable: saved per user, loaded from the newer.
        {"unwritable, per user newer", older, false, newer, perUser, perUser, false},
        {"unwritable, beside newer", newer, false, older, computed, perUser, false},
        {"unwritable, per user only", missing, false, older, perUser, perUser, false},
        // An administrator's read-only defaults: loaded, saved per user.
        {"unwritable, defaults only", older, false, missing, computed, perUser, true},
        // Nothing anywhere, and nowhere to write beside the program.
        {"nothing, unwritable", missing, false, missing, perUser, perUser, false},
    };
    for (const Case& c : cases) {
        const ProfileFiles files = ChooseProfileFiles(
            computed, perUser, {c.computedWritten, c.computedWritable, c.perUserWritten});
        EXPECT_EQ(files.LoadFrom, c.load) << c.name;
        EXPECT_EQ(files.SaveTo, c.save) << c.name;
        EXPECT_EQ(files.LoadsReadOnlyDefaults, c.readOnlyDefaults) << c.name;
    }
}

} // namespace
} // namespace durud
