#include "core/paths.h"

#include <gtest/gtest.h>

#include <string>

namespace durud {
namespace {

struct SplitCase {
    const char* Path;
    const char* Drive;
    const char* Directory;
    const char* Name;
    const char* Extension;
};

TEST(SplitPath, SeparatesDriveDirectoryNameAndExtension) {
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
    EXPECT_EQ(LowerAscii("HANDBUCH Äpfel ÖL ÜBER STRAßE [@Z]"),
              "handbuch Äpfel Öl Über straße [@z]");
    EXPECT_EQ(LowerAscii(""), "");
}

TEST(PathText, SamePathIgnoresSeparatorsAndAsciiCaseOnly) {
    EXPECT_TRUE(SamePath("C:\\Texte\\a.txt", "c:/texte/A.TXT"));
    EXPECT_TRUE(SamePath("x.txt", "X.txt"));
    EXPECT_FALSE(SamePath("C:\\Texte\\a.txt", "C:\\Texte\\a.txt.bak"));
    EXPECT_FALSE(SamePath("a.txt", "C:\\Texte\\a.txt")); // spellings are not resolved
    EXPECT_FALSE(SamePath("C:\\a b\\x.v", "C:\\ab\\x.v"));
}

TEST(PathText, ToUnixPathAndHasBlank) {
    EXPECT_EQ(ToUnixPath("C:\\Out Dir\\sub/x.html"), "C:/Out Dir/sub/x.html");
    EXPECT_TRUE(HasBlank("C:\\Out Dir\\x"));
    EXPECT_FALSE(HasBlank("C:\\Out\tDir\\x"));
    EXPECT_FALSE(HasBlank(""));
}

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
    EXPECT_EQ(Utf16Length(""), 0u);
    EXPECT_EQ(Utf16Length("Stra\xC3\x9F"
                          "e"),
              6u);                                    // ß: two bytes, one unit
    EXPECT_EQ(Utf16Length("\xE2\x82\xAC"), 1u);       // €: three bytes
    EXPECT_EQ(Utf16Length("\xF0\x9F\x93\x84.v"), 4u); // beyond the basic plane: a pair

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
