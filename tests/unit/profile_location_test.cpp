// Which profile file is loaded and which is saved, from what the platform found.
#include "settings/profile_location.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

TEST(ProfileLocation, PerUserNameComesFromTheProgramsRealName) {
    EXPECT_EQ(PerUserProfileName("C:\\Program Files\\VEK\\durud32.exe"), "durud32.ini");
    EXPECT_EQ(PerUserProfileName("C:\\Tools\\my.shell.exe"), "my.ini");
    EXPECT_EQ(PerUserProfilePath("C:\\Users\\eva\\AppData\\Roaming", "D:\\x\\durud32.exe"),
              "C:\\Users\\eva\\AppData\\Roaming\\durud32\\durud32.ini");
    EXPECT_EQ(PerUserProfilePath("C:\\Data\\", "my.shell.exe"), "C:\\Data\\durud32\\my.ini");
}

TEST(ProfileLocation, ComputedFileWheneverItCanBeWritten) {
    const std::string computed = "C:\\Tools\\durud32.ini";
    const std::string perUser = "C:\\Users\\eva\\durud32\\durud32.ini";
    struct Case {
        bool computedExists, computedWritable, perUserExists;
        std::string load, save;
    };
    const Case cases[] = {
        // A portable copy in a user's folder behaves as always, per-user file or not.
        {true, true, false, computed, computed},
        {true, true, true, computed, computed},
        {false, true, true, computed, computed},
        {false, true, false, computed, computed},
        // Not writable: the per-user file once it exists.
        {true, false, true, perUser, perUser},
        {false, false, true, perUser, perUser},
        // An administrator's read-only defaults: loaded, saved per user.
        {true, false, false, computed, perUser},
        // Nothing anywhere, and nowhere to write beside the program.
        {false, false, false, perUser, perUser},
    };
    for (const Case& c : cases) {
        const ProfileFiles files = ChooseProfileFiles(
            computed, perUser, {c.computedExists, c.computedWritable, c.perUserExists});
        EXPECT_EQ(files.LoadFrom, c.load)
            << c.computedExists << c.computedWritable << c.perUserExists;
        EXPECT_EQ(files.SaveTo, c.save)
            << c.computedExists << c.computedWritable << c.perUserExists;
    }
}

} // namespace
} // namespace durud
