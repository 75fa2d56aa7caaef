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

} // namespace
} // namespace durud
