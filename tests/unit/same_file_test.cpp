#include "actions/same_file.h"

#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace durud {
namespace {

// The platform resolves the spellings to full paths and tells the identity of the files
// that exist; the rule decides from those facts alone.
TEST(SameFile, EverySpellingOfOneFileIsRefusedAndOnlyThat) {
    const std::string source = "C:\\Texte\\bericht.txt";
    const FileIdentity sourceId{7, 42};
    const struct {
        const char* What;
        std::string Destination;
        std::string FullDestination; // what the platform makes of it
        std::optional<FileIdentity> DestinationId;
        bool Same;
    } cases[] = {
        {"a dot directory", "C:\\Texte\\.\\bericht.txt", source, sourceId, true},
        {"up and down again", "C:\\Texte\\..\\Texte\\bericht.txt", source, sourceId, true},
        {"repeated separators", "C:\\Texte\\\\bericht.txt", source, sourceId, true},
        {"relative to the working directory", "bericht.txt", source, sourceId, true},
        {"slashes and ASCII case, the file not there", "c:/texte/BERICHT.TXT",
         "c:\\texte\\BERICHT.TXT", std::nullopt, true},
        {"a short name", "C:\\TEXTE~1\\BERICH~1.TXT", "C:\\TEXTE~1\\BERICH~1.TXT", sourceId, true},
        {"a link to it", "D:\\Link\\b.txt", "D:\\Link\\b.txt", sourceId, true},
        {"another file", "C:\\Texte\\bericht2.txt", "C:\\Texte\\bericht2.txt", FileIdentity{7, 43},
         false},
        {"the same index on another volume", "D:\\bericht.txt", "D:\\bericht.txt",
         FileIdentity{8, 42}, false},
        {"a destination not there yet", "C:\\Texte\\.\\neu.txt", "C:\\Texte\\neu.txt", std::nullopt,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ShellSettings unused;
        test::RecordingHost platform(unused);
        platform.FullPaths[c.Destination] = c.FullDestination;
        platform.Identities[source] = sourceId;
        if (c.DestinationId)
            platform.Identities[c.Destination] = *c.DestinationId;
        EXPECT_EQ(NameTheSameFile(source, c.Destination, platform), c.Same);
        EXPECT_EQ(NameTheSameFile(c.Destination, source, platform), c.Same);
    }
}

TEST(SameFile, UmlautCaseIsLeftToTheVolume) {
    // Only A to Z are compared without case: "Ä" and "ä" are one file when the volume says so.
    ShellSettings unused;
    test::RecordingHost platform(unused);
    const std::string upper = "C:\\\xC3\x84rger.txt", lower = "C:\\\xC3\xA4rger.txt";
    EXPECT_FALSE(NameTheSameFile(upper, lower, platform));
    platform.Identities[upper] = platform.Identities[lower] = FileIdentity{1, 5};
    EXPECT_TRUE(NameTheSameFile(upper, lower, platform));
}

} // namespace
} // namespace durud
