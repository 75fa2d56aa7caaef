/*
 * Tests the file helpers against a real temporary directory: existence checks, entering and
 * creating the directory of a file path, resolving spellings to one full path, file identity
 * through hard links, and removing an empty directory. The fixture builds a small tree with ASCII
 * and non-ASCII names and makes it the working directory, so relative paths in the cases resolve
 * inside it. Each directory helper returns 0 on success and non-zero on failure, and the tests
 * also check where the working directory ends up afterwards.
 */
#include "actions/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace durud {
namespace {

namespace stdfs = std::filesystem;

// Goes through u8string so names like "Bücher" stay UTF-8 bytes whatever the platform's narrow
// path encoding is.
std::string Utf8(const stdfs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

stdfs::path FromUtf8(const std::string& text) {
    return stdfs::path(std::u8string(text.begin(), text.end()));
}

// Each test runs in a fresh directory of its own and gets its working directory back.
class FileSystemTest : public ::testing::Test {
  protected:
    // A random number names the base directory so runs do not collide; the tree holds a non-empty
    // file, an empty one, and one inside a non-ASCII folder.
    void SetUp() override {
        saved_ = stdfs::current_path();
        std::random_device random;
        base_ = stdfs::temp_directory_path() / ("durud-paths-" + std::to_string(random()));
        stdfs::create_directories(base_ / "sub");
        stdfs::create_directories(base_ / FromUtf8("Bücher"));
        std::ofstream(base_ / "sub" / "quelle.v") << "text";
        std::ofstream(base_ / FromUtf8("Bücher") / FromUtf8("Straße.v")) << "text";
        std::ofstream(base_ / "leer.v").flush();
        stdfs::current_path(base_);
    }
    void TearDown() override {
        // The old working directory is restored before the removal, so the tree is not the current
        // directory while it is deleted; removal errors are ignored.
        stdfs::current_path(saved_);
        std::error_code ignored;
        stdfs::remove_all(base_, ignored);
    }

    std::string Absolute(const std::string& relative) const {
        // Joins with the native separator, so absolute paths are spelled the way the platform
        // writes them.
        return Utf8(base_) + sep_ + relative;
    }
    bool IsCurrent(const stdfs::path& dir) const {
        // equivalent compares the directories themselves, so different spellings of the same
        // directory still match.
        return stdfs::equivalent(stdfs::current_path(), dir);
    }

    stdfs::path saved_;
    stdfs::path base_;
#ifdef _WIN32
    const std::string sep_ = "\\";
#else
    const std::string sep_ = "/";
#endif
};

TEST_F(FileSystemTest, FileExistsOnlyForReadableFiles) {
    const struct {
        std::string Path;
        bool Exists;
    } cases[] = {
        {"sub/quelle.v", true},
        {"leer.v", true},
        {Absolute("sub" + sep_ + "quelle.v"), true},
        {"Bücher/Straße.v", true},
        {"sub/fehlt.v", false},
        {"sub", false},
        {Absolute("sub"), false},
        {"", false},
    };
    // An empty file still counts as existing; directories, missing files and the empty path do
    // not.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(FileExists(c.Path), c.Exists);
    }
}

TEST_F(FileSystemTest, EnterDirectoryEntersTheFilesDirectory) {
    const struct {
        std::string Path;
        stdfs::path Expected;
    } cases[] = {
        {"sub/ziel.html", base_ / "sub"},
        {"sub\\ziel.html", base_ / "sub"},
        {"sub/", base_ / "sub"},
        {Absolute("sub" + sep_ + "ziel.html"), base_ / "sub"},
        {"Bücher/ziel.html", base_ / FromUtf8("Bücher")},
    };
    // The working directory is reset on each pass because a successful call moves it; backslashes
    // are accepted as separators on every platform.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        stdfs::current_path(base_);
        EXPECT_EQ(EnterDirectory(c.Path), 0);
        EXPECT_TRUE(IsCurrent(c.Expected));
    }
}

TEST_F(FileSystemTest, EnterDirectoryWithoutDirectoryStaysAndMissingOneFails) {
    // A bare file name has no directory part, so the call succeeds without moving; a missing
    // directory fails and leaves the working directory where it was.
    EXPECT_EQ(EnterDirectory("ziel.html"), 0);
    EXPECT_TRUE(IsCurrent(base_));
    EXPECT_NE(EnterDirectory("fehlt/ziel.html"), 0);
    EXPECT_NE(EnterDirectory(Absolute("fehlt" + sep_ + "ziel.html")), 0);
    EXPECT_TRUE(IsCurrent(base_));
}

#ifdef _WIN32
TEST_F(FileSystemTest, FileInADriveRootEntersThatRootNotTheDrivesCurrentDirectory) {
    const std::string drive = Utf8(base_).substr(0, 2);
    ASSERT_EQ(drive[1], ':');
    // "C:\x.txt" must enter "C:\" itself, not the per-drive current directory that a bare "C:"
    // would name.
    EXPECT_EQ(EnterDirectory(drive + "\\x.txt"), 0);
    EXPECT_TRUE(IsCurrent(FromUtf8(drive + "\\")));
}
#endif

TEST_F(FileSystemTest, MakeDirectoryCreatesOneLevel) {
    const struct {
        std::string Path;
        stdfs::path Created;
    } cases[] = {
        {"neu/ziel.html", base_ / "neu"},
        {"sub\\neu\\", base_ / "sub" / "neu"},
        {Absolute("absolut" + sep_ + "ziel.html"), base_ / "absolut"},
        {"Größe/ziel.html", base_ / FromUtf8("Größe")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        // Only the file's own directory is created, one level deep, and the working directory
        // stays at base_.
        EXPECT_EQ(MakeDirectory(c.Path), 0);
        EXPECT_TRUE(stdfs::is_directory(c.Created));
        EXPECT_TRUE(IsCurrent(base_));
    }
}

TEST_F(FileSystemTest, MakeDirectoryFailsWithoutParentExistingOrWithoutDirectory) {
    // A missing parent makes the call fail without creating anything; an existing directory and a
    // name with no directory part also fail.
    EXPECT_NE(MakeDirectory("fehlt/tiefer/ziel.html"), 0);
    EXPECT_FALSE(stdfs::exists(base_ / "fehlt"));
    EXPECT_NE(MakeDirectory("sub/ziel.html"), 0); // already there
    EXPECT_NE(MakeDirectory("ziel.html"), 0);
}

TEST_F(FileSystemTest, FullPathResolvesEverySpellingToOne) {
    const std::string full = fs::FullPath(Absolute("sub" + sep_ + "quelle.v"));
    const std::string spellings[] = {
        "sub/quelle.v",
        "./sub/quelle.v",
        "sub/./quelle.v",
        "sub/../sub/quelle.v",
        Absolute("sub" + sep_ + "." + sep_ + "quelle.v"),
#ifdef _WIN32
        "sub\\\\quelle.v", // repeated separators
#else
        "sub//quelle.v",
#endif
    };
    for (const std::string& spelling : spellings) {
        SCOPED_TRACE(spelling);
        // Dot segments, parent steps and doubled separators all collapse to the same string; a
        // different file gives a different one.
        EXPECT_EQ(fs::FullPath(spelling), full);
    }
    EXPECT_NE(fs::FullPath("sub/fehlt.v"), full);
}

TEST_F(FileSystemTest, IdentityIsTheFilesNotTheNames) {
    // A hard link shares the file, so it shares the identity even under another name; a missing
    // file has no identity at all.
    stdfs::create_hard_link(base_ / "sub" / "quelle.v", base_ / "verweis.v");
    const auto source = fs::IdentityOf("sub/quelle.v");
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(fs::IdentityOf(Absolute("sub" + sep_ + "quelle.v")), source);
    EXPECT_EQ(fs::IdentityOf("verweis.v"), source);
    EXPECT_NE(fs::IdentityOf("leer.v"), source);
    EXPECT_FALSE(fs::IdentityOf("sub/fehlt.v").has_value());
}

TEST_F(FileSystemTest, RemoveEmptyDirectoryLeavesItFirstAndKeepsOneWithContent) {
    stdfs::create_directories(base_ / "neu");
    ASSERT_EQ(EnterDirectory("neu/ziel.html"), 0); // as after a run that created it
    // The directory removed is the current one, so the helper first leaves it and ends in its
    // parent, base_.
    EXPECT_EQ(RemoveEmptyDirectory(Absolute("neu")), 0);
    EXPECT_FALSE(stdfs::exists(base_ / "neu"));
    EXPECT_TRUE(IsCurrent(base_));

    // A directory that still holds a file is kept, and a missing one cannot be removed; both
    // report failure.
    EXPECT_NE(RemoveEmptyDirectory("sub"), 0);
    EXPECT_TRUE(stdfs::exists(base_ / "sub" / "quelle.v"));
    EXPECT_NE(RemoveEmptyDirectory("fehlt"), 0);
}

} // namespace
} // namespace durud
