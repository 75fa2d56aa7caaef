#include "settings/profile_store_win32.h"

#include "platform/wide_text.h"
#include "settings/profile_codec.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

namespace durud {
namespace {

std::string ReadBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool StartsWithUnicodeMark(const std::string& bytes) {
    return bytes.starts_with("\xFF\xFE");
}

// A profile file of its own in the temporary directory, removed afterwards.
class Win32ProfileFile : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t directory[MAX_PATH];
        const DWORD length = GetTempPathW(MAX_PATH, directory);
        ASSERT_GT(length, 0u);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        widePath_ = std::wstring(directory, length) + L"durud32-" +
                    std::to_wstring(GetCurrentProcessId()) + L"-" + ToWide(info->name()) + L".ini";
        DeleteFileW(widePath_.c_str());
        path_ = FromWide(widePath_);
    }
    void TearDown() override { DeleteFileW(widePath_.c_str()); }

    std::wstring widePath_;
    std::string path_;
};

TEST_F(Win32ProfileFile, NewFileKeepsCharactersOutsideTheAnsiCodePage) {
    PrepareUnicodeProfileFile(path_);
    EXPECT_EQ(ReadBytes(widePath_), "\xFF\xFE");

    const std::string source = "C:\\Dokumente\\čΩ.v";
    Win32ProfileStore(path_).Write("Shell", "Source", source);
    EXPECT_TRUE(StartsWithUnicodeMark(ReadBytes(widePath_)));
    EXPECT_EQ(Win32ProfileStore(path_).Read("Shell", "Source", "missing"), source);
    EXPECT_EQ(Win32ProfileStore(path_).Read("Shell", "Other", "missing"), "missing");
    EXPECT_EQ(Win32ProfileStore(path_).Read("Other", "Source", ""), "");
}

TEST_F(Win32ProfileFile, LongValueComesBackCutTo511Characters) {
    PrepareUnicodeProfileFile(path_);
    const std::string value = std::string(300, 'a') + std::string(300, 'b');
    Win32ProfileStore store(path_);
    store.Write("Shell", "Source", value);
    EXPECT_EQ(store.Read("Shell", "Source", ""), value.substr(0, kMaxProfileValue));
}

// The store reads a section at once; every value must still come back exactly as the
// profile function returns it key by key, whatever a hand-edited file holds.
TEST_F(Win32ProfileFile, ReadsEveryKeyAsTheKeyWiseProfileFunctionDoes) {
    const std::string longQuoted = "\"" + std::string(600, 'q') + "\"";
    const std::string text = "[Shell]\r\n"
                             "  Source =  \"C:\\My Docs\\a.v\"  \r\n"
                             "source=second\r\n"
                             "Symbol1='single'\r\n"
                             "Symbol2=\"half\r\n"
                             "Symbol3=\"\r\n"
                             "Symbol4=a=b=c\r\n"
                             "Symbol5=\r\n"
                             "noequals\r\n"
                             "Symbol6=  inner  blanks  \r\n"
                             "Destination=" +
                             longQuoted +
                             "\r\n"
                             "[VEK]\r\n"
                             "App=C:\\Tools\\\xC4\\conv.exe\r\n"
                             "[shell]\r\n"
                             "Format=7\r\n";
    WriteBytes(widePath_, text);
    PrepareUnicodeProfileFile(path_); // as after the first save: UTF-16 with the same text

    const char* const sections[] = {"Shell", "SHELL", "VEK", "vek", "Missing"};
    const char* const keys[] = {"Source",  "SOURCE",  "Symbol1", "Symbol2",  "Symbol3",
                                "Symbol4", "Symbol5", "Symbol6", "noequals", "Destination",
                                "App",     "Format",  "Absent"};
    Win32ProfileStore store(path_);
    for (const char* section : sections) {
        for (const char* key : keys) {
            wchar_t expected[kMaxProfileValue + 1];
            const DWORD length = GetPrivateProfileStringW(
                ToWide(section).c_str(), ToWide(key).c_str(), L"<default>", expected,
                static_cast<DWORD>(kMaxProfileValue + 1), widePath_.c_str());
            EXPECT_EQ(store.Read(section, key, "<default>"),
                      FromWide(std::wstring_view(expected, length)))
                << "[" << section << "] " << key;
        }
    }
    // A few of them spelled out, so that the comparison above cannot pass vacuously.
    EXPECT_EQ(store.Read("Shell", "Source", ""), "C:\\My Docs\\a.v");
    EXPECT_EQ(store.Read("Shell", "Symbol1", ""), "single");
    EXPECT_EQ(store.Read("Shell", "Symbol4", ""), "a=b=c");
    EXPECT_EQ(store.Read("Shell", "Destination", "").size(), kMaxProfileValue);
    EXPECT_EQ(store.Read("VEK", "App", ""), "C:\\Tools\\Ä\\conv.exe");
}

TEST_F(Win32ProfileFile, HandWrittenAnsiFileStillReadsTheSameAfterPreparing) {
    // "ä" in the ANSI code page, as an older version or a plain editor wrote it.
    const std::string ansi = "[Shell]\r\nSource=C:\\B\xE4r\\a.v\r\nFormat=4\r\n";
    WriteBytes(widePath_, ansi);
    EXPECT_EQ(Win32ProfileStore(path_).Read("Shell", "Source", ""), "C:\\Bär\\a.v");

    PrepareUnicodeProfileFile(path_);
    const std::string prepared = ReadBytes(widePath_);
    EXPECT_TRUE(StartsWithUnicodeMark(prepared));
    Win32ProfileStore store(path_);
    EXPECT_EQ(store.Read("Shell", "Source", ""), "C:\\Bär\\a.v");
    EXPECT_EQ(store.Read("Shell", "Format", ""), "4");

    // Converted once: a second call leaves the file alone.
    PrepareUnicodeProfileFile(path_);
    EXPECT_EQ(ReadBytes(widePath_), prepared);

    store.Write("Shell", "Destination", "C:\\čΩ\\a.txt");
    EXPECT_EQ(store.Read("Shell", "Destination", ""), "C:\\čΩ\\a.txt");
    EXPECT_EQ(store.Read("Shell", "Source", ""), "C:\\Bär\\a.v");
}

TEST_F(Win32ProfileFile, Utf8FileWithMarkKeepsItsCharacters) {
    WriteBytes(widePath_, "\xEF\xBB\xBF[VEK]\r\nApp=C:\\Tools\\čΩ.exe\r\n");
    const std::string before = Win32ProfileStore(path_).Read("VEK", "App", "");

    PrepareUnicodeProfileFile(path_);
    EXPECT_TRUE(StartsWithUnicodeMark(ReadBytes(widePath_)));
    EXPECT_EQ(Win32ProfileStore(path_).Read("VEK", "App", ""), before);
    EXPECT_EQ(before, "C:\\Tools\\čΩ.exe");
}

TEST_F(Win32ProfileFile, SavedSettingsLoadBackWithEveryCharacter) {
    ShellSettings saved;
    saved.Source = "C:\\Dokumente\\čΩ.v";
    saved.Symbol[2] = "ÄÖÜß";
    saved.UseSymbol[2] = true;
    saved.Format = 4;
    saved.ConverterApp = "C:\\Programme\\VEK\\udo.exe";
    saved.Profiles[2].Dest.Edi = "C:\\Editoren\\ω.exe";
    saved.Profiles[15].Final.Suf = ".lyx";
    saved.Profiles[16].Final.Suf = ".1";

    PrepareUnicodeProfileFile(path_);
    Win32ProfileStore store(path_);
    SaveSettings(saved, store);

    ShellSettings loaded;
    LoadSettings(loaded, store);
    EXPECT_EQ(loaded.Source, saved.Source);
    EXPECT_EQ(loaded.Symbol[2], saved.Symbol[2]);
    EXPECT_TRUE(loaded.UseSymbol[2]);
    EXPECT_EQ(loaded.ConverterApp, saved.ConverterApp);
    EXPECT_EQ(loaded.Profiles[15].Final.Suf, ".lyx");
    EXPECT_EQ(loaded.Profiles[16].Final.Suf, ".1");
    ASSERT_NE(loaded.CurrentProfile(), nullptr);
    EXPECT_EQ(loaded.CurrentProfile()->Dest.Edi, "C:\\Editoren\\ω.exe");
}

// The profile functions put a bare name into the Windows directory; preparing must
// reach the same file, or the first save would fall back to the ANSI code page.
TEST(Win32ProfilePath, RelativePathsAreAnchoredOnceBareNamesStay) {
    wchar_t current[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    ASSERT_GT(length, 0u);
    std::string here = FromWide(std::wstring(current, length));
    if (here.back() != '\\')
        here += '\\';
    struct Case {
        std::string given;
        std::string expected;
    };
    const Case cases[] = {
        {"durud32.ini", "durud32.ini"}, // the profile functions' own rule applies
        {".ini", ".ini"},
        {"", ""},
        {"bin\\durud32.ini", here + "bin\\durud32.ini"},
        {"bin/durud32.ini", here + "bin\\durud32.ini"},
        {"C:\\Tools\\durud32.ini", "C:\\Tools\\durud32.ini"},
        {"C:\\Tools\\..\\durud32.ini", "C:\\durud32.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnchorProfilePath(c.given), c.expected) << c.given;
}

TEST(Win32ProfileBareName, IsPreparedInTheWindowsDirectory) {
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    ASSERT_GT(length, 0u);
    const std::string name = "durud32-bare-" + std::to_string(GetCurrentProcessId()) + ".ini";
    const std::wstring file = std::wstring(windows, length) + L"\\" + ToWide(name);
    DeleteFileW(file.c_str());

    const HANDLE probe = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE)
        GTEST_SKIP() << "the Windows directory is not writable here";
    CloseHandle(probe);
    DeleteFileW(file.c_str());

    PrepareUnicodeProfileFile(name);
    EXPECT_EQ(ReadBytes(file), "\xFF\xFE");
    Win32ProfileStore(name).Write("Shell", "Source", "čΩ.v");
    EXPECT_EQ(Win32ProfileStore(name).Read("Shell", "Source", ""), "čΩ.v");
    EXPECT_TRUE(StartsWithUnicodeMark(ReadBytes(file)));
    DeleteFileW(file.c_str());
}

} // namespace
} // namespace durud
