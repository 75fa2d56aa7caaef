// The settings file's life: saved whole when a setting changed, to the file chosen for
// saving, and never over a file that could not be read.
#include "settings/settings_file.h"

#include "settings/profile_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

// Records one call of the writer passed to Save: the path it was given and the bytes to put there.
struct Written {
    std::string path;
    std::string bytes;
};

TEST(SettingsFile, SavesChangesOnlyAndNeverOverAFileThatCouldNotBeRead) {
    // A file as the program writes it, with every setting in it.
    ShellSettings before;
    before.Symbol[0] = "alt";
    ProfileDocument full;
    SaveSettings(before, full);
    const std::string stored = full.Serialize();
    // ReadError is handed to Open as the code of a failed read and WriteError is what the writer
    // returns. Failure is what Save must return, and Writes says whether the writer was called at
    // all. A read error blocks saving unless the third field of Files is true.
    const struct {
        const char* Name;
        ProfileFiles Files;
        unsigned long ReadError;
        bool Change;
        unsigned long WriteError;
        std::optional<unsigned long> Failure;
        bool Writes;
    } cases[] = {
        {"nothing changed: nothing written",
         {"C:\\p\\a.ini", "C:\\p\\a.ini", false},
         0,
         false,
         0,
         std::nullopt,
         false},
        {"a change is saved to the file chosen for saving",
         {"C:\\p\\a.ini", "C:\\u\\a.ini", false},
         0,
         true,
         0,
         std::nullopt,
         true},
        {"the file could not be read: never saved over",
         {"C:\\p\\a.ini", "C:\\p\\a.ini", false},
         32,
         true,
         0,
         32ul,
         false},
        {"an unreadable newer per-user file is not replaced by defaults either",
         {"C:\\u\\a.ini", "C:\\p\\a.ini", false},
         5,
         true,
         0,
         5ul,
         false},
        {"an administrator's unreadable defaults hold nothing to lose",
         {"C:\\p\\a.ini", "C:\\u\\a.ini", true},
         5,
         true,
         0,
         std::nullopt,
         true},
        {"the write fails: its error is told",
         {"C:\\p\\a.ini", "C:\\p\\a.ini", false},
         0,
         true,
         112,
         112ul,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SettingsFile file;
        ShellSettings settings;
        file.Open(c.Files, ProfileDocument(stored), c.ReadError, settings);
        // Even with a read error, Open fills the settings from the document it was given.
        EXPECT_EQ(settings.Symbol[0], "alt");
        if (c.Change)
            settings.Symbol[0] = "neu";
        std::vector<Written> written;
        const auto failure =
            file.Save(settings, [&](const std::string& path, const std::string& bytes) {
                written.push_back({path, bytes});
                return c.WriteError;
            });
        EXPECT_EQ(failure, c.Failure);
        ASSERT_EQ(written.size(), c.Writes ? 1u : 0u);
        if (c.Writes) {
            EXPECT_EQ(written[0].path, c.Files.SaveTo);
            ShellSettings reread;
            // Opening the written bytes with a fresh SettingsFile shows that the changed setting
            // survives a full round trip.
            SettingsFile().Open(c.Files, ProfileDocument(written[0].bytes), 0, reread);
            EXPECT_EQ(reread.Symbol[0], "neu");
        }
        // SavePath reports SaveTo whether or not anything was written.
        EXPECT_EQ(file.SavePath(), c.Files.SaveTo);
    }
}

} // namespace
} // namespace durud
