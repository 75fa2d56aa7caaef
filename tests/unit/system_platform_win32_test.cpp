// The Win32 platform's files and directories, on a real file system under Wine.
#include "actions/system_platform_win32.h"
#include "platform/system_paths_win32.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <windows.h>

namespace durud {
namespace {

namespace stdfs = std::filesystem;

// Copies the UTF-8 form of the path byte for byte, because the tests hand the platform UTF-8
// strings.
std::string Utf8(const stdfs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Going through u8string keeps names such as "Bücher" from being read in the narrow code page.
stdfs::path FromUtf8(const std::string& text) {
    return stdfs::path(std::u8string(text.begin(), text.end()));
}

// Each test runs in a fresh directory of its own and gets its working directory back.
class FileSystemTest : public ::testing::Test {
  protected:
    // Each test gets a directory with a random number in its name. It holds sub/quelle.v and a
    // file under a non-ASCII folder, both containing "text", and an empty leer.v. The working
    // directory is then moved there so that relative paths resolve inside it.
    void SetUp() override {
        saved_ = stdfs::current_path();
        std::random_device random;
        base_ = stdfs::temp_directory_path() / ("durud-paths-" + std::to_string(random()));
        stdfs::create_directories(base_ / "sub");
        stdfs::create_directories(base_ / FromUtf8("Bücher"));
        std::ofstream(base_ / "sub" / "quelle.v") << "text";
        std::ofstream(base_ / FromUtf8("Bücher") / FromUtf8("Straße.v")) << "text";
        // Creating the stream makes the file and nothing is written, so leer.v has size 0, as the
        // state test expects.
        std::ofstream(base_ / "leer.v").flush();
        stdfs::current_path(base_);
    }
    void TearDown() override {
        // The old working directory is restored before removal, since a directory in use as the
        // current one cannot be removed on Windows. The error code keeps a failed clean-up from
        // throwing.
        stdfs::current_path(saved_);
        std::error_code ignored;
        stdfs::remove_all(base_, ignored);
    }

    // Joins with a backslash onto base_, so the result mixes separators the way real input may.
    std::string Absolute(const std::string& relative) const {
        return Utf8(base_) + "\\" + relative;
    }
    bool IsCurrent(const stdfs::path& dir) const {
        // equivalent compares the directories themselves, so differing spellings of base_ still
        // count as the same.
        return stdfs::equivalent(stdfs::current_path(), dir);
    }

    stdfs::path saved_;
    stdfs::path base_;
    Win32Platform platform_;
};

// Forward slashes, absolute paths and non-ASCII names must all be recognised. A missing file and
// the empty string are neither a file nor a directory.
TEST_F(FileSystemTest, FilesAndDirectoriesAreToldApart) {
    const struct {
        std::string Path;
        bool File;
        bool Directory;
    } cases[] = {
        {"sub/quelle.v", true, false},
        {"leer.v", true, false},
        {Absolute("sub\\quelle.v"), true, false},
        {"Bücher/Straße.v", true, false},
        {"sub/fehlt.v", false, false},
        {"sub", false, true},
        {Absolute("sub"), false, true},
        {"Bücher", false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(platform_.FileExists(c.Path), c.File);
        EXPECT_EQ(platform_.DirectoryExists(c.Path), c.Directory);
    }
}

// Creating and removing never move the working directory: relative paths keep their meaning.
TEST_F(FileSystemTest, DirectoriesAreMadeAndRemovedOneLevelWhereverTheShellIs) {
    for (const std::string& dir :
         {std::string("neu"), Absolute("absolut"), std::string("Größe"), std::string("sub/neu")}) {
        SCOPED_TRACE(dir);
        // MakeDirectory returns nullopt on success and an error value on failure.
        EXPECT_EQ(platform_.MakeDirectory(dir), std::nullopt);
        EXPECT_TRUE(platform_.DirectoryExists(dir));
        EXPECT_TRUE(IsCurrent(base_));
    }
    // Only one level is made: with the parent missing the call fails and creates nothing.
    EXPECT_TRUE(platform_.MakeDirectory("fehlt/tiefer").has_value());
    EXPECT_FALSE(stdfs::exists(base_ / "fehlt"));
    // A directory that already exists counts as a failure.
    EXPECT_TRUE(platform_.MakeDirectory("sub").has_value()); // already there

    EXPECT_EQ(platform_.RemoveEmptyDirectory(Absolute("neu")), std::nullopt);
    EXPECT_FALSE(stdfs::exists(base_ / "neu"));
    // A directory that is not empty is refused, and its contents stay.
    EXPECT_TRUE(platform_.RemoveEmptyDirectory("sub").has_value()); // not empty
    EXPECT_TRUE(stdfs::exists(base_ / "sub" / "quelle.v"));
    EXPECT_TRUE(platform_.RemoveEmptyDirectory("fehlt").has_value());
    EXPECT_TRUE(IsCurrent(base_));
    // CurrentDirectory agrees with std::filesystem after all the calls.
    EXPECT_TRUE(stdfs::equivalent(CurrentDirectory(), base_));
}

// A run wrote its destination when its last write or its size changed.
TEST_F(FileSystemTest, AFilesStateChangesWithItsSizeAndLastWrite) {
    const auto before = platform_.StateOf("leer.v");
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->Size, 0u);
    // StateOf gives a state only for files, not for directories or missing paths.
    EXPECT_FALSE(platform_.StateOf("sub").has_value());
    EXPECT_FALSE(platform_.StateOf("fehlt.v").has_value());

    // 400 days ahead makes the new time later than the file's creation, whatever the clock's
    // resolution.
    const auto future = stdfs::file_time_type::clock::now() + std::chrono::hours(24 * 400);
    stdfs::last_write_time(base_ / "leer.v", future);
    const auto dated = platform_.StateOf("leer.v");
    ASSERT_TRUE(dated.has_value());
    EXPECT_GT(dated->LastWrite, before->LastWrite);

    std::ofstream(base_ / "leer.v") << "neu";
    const auto written = platform_.StateOf("leer.v");
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->Size, 3u);
    // Three bytes written change the size, so the whole state differs from the dated one.
    EXPECT_NE(*written, *dated);
}

// The absolute spelling is the reference. Each relative spelling resolves against base_, the
// working directory.
TEST_F(FileSystemTest, FullPathResolvesEverySpellingToOne) {
    const std::string full = platform_.FullPath(Absolute("sub\\quelle.v"));
    const std::string spellings[] = {
        "sub/quelle.v",
        "./sub/quelle.v",
        "sub/./quelle.v",
        "sub/../sub/quelle.v",
        Absolute("sub\\.\\quelle.v"),
        "sub\\\\quelle.v", // repeated separators
    };
    for (const std::string& spelling : spellings) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(platform_.FullPath(spelling), full);
    }
    // A missing file still gets a full path, but a different one.
    EXPECT_NE(platform_.FullPath("sub/fehlt.v"), full);
}

TEST_F(FileSystemTest, IdentityIsTheFilesNotTheNames) {
    // A hard link is a second name for the same file, so its identity must match the source's.
    stdfs::create_hard_link(base_ / "sub" / "quelle.v", base_ / "verweis.v");
    const auto source = platform_.IdentityOf("sub/quelle.v");
    ASSERT_TRUE(source.has_value());
    EXPECT_EQ(platform_.IdentityOf(Absolute("sub\\quelle.v")), source);
    EXPECT_EQ(platform_.IdentityOf("verweis.v"), source);
    EXPECT_NE(platform_.IdentityOf("leer.v"), source);
    EXPECT_FALSE(platform_.IdentityOf("sub/fehlt.v").has_value());
}

} // namespace
} // namespace durud

namespace durud {
namespace {

// A type registered in the machine's classes (Wine 8 does not merge a user's own classes into
// HKEY_CLASSES_ROOT), removed again.
class RegisteredType : public ::testing::Test {
  protected:
    static constexpr wchar_t kType[] = L"Software\\Classes\\.durudtyp";
    static constexpr wchar_t kClass[] = L"Software\\Classes\\DurudTest.Typ";
    void SetUp() override {
        // The extension key's default value names the class, and the class's open command names
        // the program.
        Set(kType, L"DurudTest.Typ");
        Set(std::wstring(kClass) + L"\\shell\\open\\command",
            L"\"C:\\windows\\notepad.exe\" \"%1\"");
    }
    void TearDown() override {
        // RegDeleteTreeW removes each key together with its subkeys.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kType);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kClass);
    }
    static void Set(const std::wstring& key, const std::wstring& value) {
        HKEY handle = nullptr;
        // RegCreateKeyExW also creates the missing keys along the way, and the null value name
        // sets the key's default value.
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &handle, nullptr);
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    Win32Platform platform_;
};

// A registered extension yields a program name. An unknown extension, or no extension at all,
// yields none, and a registered document type is still not runnable.
TEST_F(RegisteredType, TheSystemNamesTheProgramOfARegisteredTypeAndNoneOfAnUnknownOne) {
    const std::optional<std::string> registered =
        platform_.RegisteredProgramFor("C:\\a\\b.durudtyp");
    ASSERT_TRUE(registered.has_value());
    EXPECT_NE(registered->find("notepad"), std::string::npos) << *registered;
    EXPECT_EQ(platform_.RegisteredProgramFor("C:\\a\\b.durudunbekannt"), std::nullopt);
    EXPECT_EQ(platform_.RegisteredProgramFor("C:\\a\\ohne"), std::nullopt);
    EXPECT_FALSE(platform_.IsRunnableType("C:\\a\\b.durudtyp"));
}

} // namespace
} // namespace durud
