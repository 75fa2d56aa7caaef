/*
 * Checks the path helpers on text alone: splitting a path into drive, directory, name and
 * extension, lowering and comparing ASCII letters only, handling separators, joining relative
 * paths to a folder, taking a file's directory, and counting UTF-16 units against the
 * working-directory limit. Backslash and slash both count as separators throughout. SamePath, for
 * one, does not resolve different spellings of the same file.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace durud {
namespace {

// One expected split; the four parts, joined in order, give back the path.
struct SplitCase {
    const char* Path;
    const char* Drive;
    const char* Directory;
    const char* Name;
    const char* Extension;
};

TEST(SplitPath, SeparatesDriveDirectoryNameAndExtension) {
    // The extension starts at the first dot of the last component, so "bericht.tar.gz" keeps
    // ".tar.gz" and ".profile" is all extension. Dots in directories, as in "v1.2", are ignored.
    // Only a leading letter and colon make a drive, so in "a:b:c.v" the name is "b:c", and a UNC
    // path has no drive.
    const SplitCase cases[] = {
        {"", "", "", "", ""},
        {"C:", "C:", "", "", ""},
        {"x", "", "", "x", ""},
        {"C:a.v", "C:", "", "a", ".v"},
        {"c:\\Texte\\a.v", "c:", "\\Texte\\", "a", ".v"},
        {"a/b\\c.d.e", "", "a/b\\", "c", ".d.e"},
        {"bericht.tar.gz", "", "", "bericht", ".tar.gz"},
        {".profile", "", "", "", ".profile"},
        {"C:\\Texte\\", "C:", "\\Texte\\", "", ""},
        {"\\\\server\\share\\v1.2\\doc", "", "\\\\server\\share\\v1.2\\", "doc", ""},
        {"D:/Bücher/Straße.v", "D:", "/Bücher/", "Straße", ".v"},
        {"a:b:c.v", "a:", "", "b:c", ".v"},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.Path);
        const PathParts parts = SplitPath(c.Path);
        EXPECT_EQ(parts.Drive, c.Drive);
        EXPECT_EQ(parts.Directory, c.Directory);
        EXPECT_EQ(parts.Name, c.Name);
        EXPECT_EQ(parts.Extension, c.Extension);
    }
}

TEST(SplitPath, LongPathsSplitWithoutLoss) {
    // The directory grows past 32000 characters, with dots in every component, to show that
    // neither length nor those dots changes the split.
    std::string dir = "\\";
    while (dir.size() < 32000)
        dir += "Verzeichnis.mit.Punkt\\";
    const std::string name(2000, 'n');
    const PathParts parts = SplitPath("C:" + dir + name + ".v");
    EXPECT_EQ(parts.Drive, "C:");
    EXPECT_EQ(parts.Directory, dir);
    EXPECT_EQ(parts.Name, name);
    EXPECT_EQ(parts.Extension, ".v");
}

TEST(PathText, LowerAsciiChangesOnlyAToZ) {
    // Only A to Z change; the UTF-8 bytes of Ä, Ö, Ü and ß pass through as they are.
    EXPECT_EQ(LowerAscii("HANDBUCH Äpfel ÖL ÜBER STRAßE [@Z]"),
              "handbuch Äpfel Öl Über straße [@z]");
    EXPECT_EQ(LowerAscii(""), "");
}

TEST(PathText, SamePathIgnoresSeparatorsAndAsciiCaseOnly) {
    EXPECT_TRUE(SamePath("C:\\Texte\\a.txt", "c:/texte/A.TXT"));
    EXPECT_TRUE(SamePath("x.txt", "X.txt"));
    EXPECT_FALSE(SamePath("C:\\Texte\\a.txt", "C:\\Texte\\a.txt.bak"));
    EXPECT_FALSE(SamePath("a.txt", "C:\\Texte\\a.txt")); // spellings are not resolved
    // A space is part of the path, so "a b" and "ab" differ.
    EXPECT_FALSE(SamePath("C:\\a b\\x.v", "C:\\ab\\x.v"));
}

TEST(PathText, ToUnixPathAndEndsWithSeparator) {
    // Each backslash becomes a slash and spaces stay. EndsWithSeparator accepts either separator
    // and is false for empty text.
    EXPECT_EQ(ToUnixPath("C:\\Out Dir\\sub/x.html"), "C:/Out Dir/sub/x.html");
    EXPECT_TRUE(EndsWithSeparator("C:\\w\\sub\\"));
    EXPECT_TRUE(EndsWithSeparator("C:/w/sub/"));
    EXPECT_FALSE(EndsWithSeparator("C:\\w\\sub"));
    EXPECT_FALSE(EndsWithSeparator(""));
}

// The folder "C:\\w" has no trailing separator, so one backslash is put between. Relative paths
// keep "..", "-" and "@" as written. A drive-relative path on the folder's drive, in either letter
// case, continues from the folder, while another drive starts at its root. A path starting at a
// root gets only the folder's drive. Absolute paths, UNC paths and empty text come back unchanged.
TEST(JoinToFolder, EveryKindOfRelativePathIsSeenFromTheFolder) {
    const struct {
        const char* Path;
        const char* Joined;
    } cases[] = {
        {"a.v", "C:\\w\\a.v"},
        {"sub\\a.txt", "C:\\w\\sub\\a.txt"},
        {"..\\a.v", "C:\\w\\..\\a.v"},
        {"../a.v", "C:\\w\\../a.v"},
        {"-x.v", "C:\\w\\-x.v"},         // no longer read as an option
        {"@x.v", "C:\\w\\@x.v"},         // nor as a response file
        {"C:..\\a.v", "C:\\w\\..\\a.v"}, // the folder's own drive goes on from it
        {"c:a.v", "C:\\w\\a.v"},
        {"D:a.v", "D:\\a.v"}, // another drive starts at its root
        {"\\x\\a.v", "C:\\x\\a.v"},
        {"/x/a.v", "C:/x/a.v"},
        {"D:\\x\\a.v", "D:\\x\\a.v"},
        {"C:/x/a.v", "C:/x/a.v"},
        {"\\\\server\\share\\a.v", "\\\\server\\share\\a.v"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(JoinToFolder("C:\\w", c.Path), c.Joined);
    }
    // A folder given with its separator, as a drive's root is.
    EXPECT_EQ(JoinToFolder("C:\\", "a.v"), "C:\\a.v");
    // Against the root "C:\\", the drive-relative "C:a.v" continues from it without doubling the
    // separator.
    EXPECT_EQ(JoinToFolder("C:\\", "C:a.v"), "C:\\a.v");
}

// The directory is cut at the last separator. A trailing separator is dropped, but a root keeps
// its own, and a name without any separator gives empty text.
TEST(DirectoryOfFile, DropsOneSeparatorButKeepsARoot) {
    const struct {
        const char* Path;
        const char* Directory;
    } cases[] = {
        {"C:\\Texte\\x.txt", "C:\\Texte"},
        {"C:\\Texte\\", "C:\\Texte"},
        {"a/b/x", "a/b"},
        {"C:\\x.txt", "C:\\"}, // "C:" alone would be the drive's current directory
        {"C:/x.txt", "C:/"},
        {"\\x.txt", "\\"},
        {"C:x.txt", "C:"}, // relative to the drive's current directory, as written
        {"x.txt", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(DirectoryOfFile(c.Path), c.Directory);
    }
}

TEST(WorkingDirectory, CountsUtf16UnitsAndTheSeparatorAgainstTheLimit) {
    // Characters of up to three UTF-8 bytes count as one unit; four-byte ones count as a pair.
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("Stra\xC3\x9F"
                          "e"),
              6u);                                    // ß: two bytes, one unit
    EXPECT_EQ(Utf16Length("\xE2\x82\xAC"), 1u);       // €: three bytes
    EXPECT_EQ(Utf16Length("\xF0\x9F\x93\x84.v"), 4u); // beyond the basic plane: a pair

    // "C:\\" plus 254 characters plus the added separator make 258 units and fit, while 259 do
    // not. A directory that already ends in a separator gets no second one, so the same limit
    // holds.
    const std::string drive = "C:\\";
    const struct {
        const char* What;
        std::string Directory;
        bool Fits;
    } cases[] = {
        {"at the limit with the separator added", drive + std::string(254, 'd'), true},
        {"one over", drive + std::string(255, 'd'), false},
        {"at the limit with its own separator", drive + std::string(254, 'd') + "\\", true},
        {"one over with its own separator", drive + std::string(255, 'd') + "\\", false},
        // 254 umlauts are 508 bytes but 254 characters.
        {"umlauts count once",
         drive +
             [] {
                 // 254 two-byte "ä" characters: 508 bytes but only 254 units.
                 std::string u;
                 for (int i = 0; i < 254; ++i)
                     u += "\xC3\xA4";
                 return u;
             }(),
         true},
        {"a root", "C:\\", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(FitsAsWorkingDirectory(c.Directory), c.Fits);
    }
}

} // namespace
} // namespace durud
