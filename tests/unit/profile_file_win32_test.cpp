/*
 * Tests the Windows side of profile storage on real files in a temporary folder made for each
 * test. LoadProfileDocument turns a file into a ProfileDocument and reports an error code, and
 * GetPrivateProfileStringW serves as the reference for every lookup. ProfileFileWriter, and
 * FailingProfileWriter for failed saves, check that a save replaces the file whole or leaves it as
 * it was, with no temporary file left over. ProbeProfileFiles reports write times and writability,
 * and the path helpers are checked for the per-user file, relative anchoring and bare names. Each
 * fixture test depends on SetUp having made the folder and paths.
 */
#include "settings/profile_file_win32.h"

#include "platform/wide_text.h"
#include "settings/profile_codec.h"
#include "tests/support/failing_profile_writer.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace durud {
namespace {

using test::FailingProfileWriter;

std::string ReadBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// trunc makes shorter content replace longer old content entirely.
void WriteBytes(const std::wstring& path, const std::string& bytes) {
    std::ofstream out(path.c_str(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Converts UTF-8 to wchar_t text, which on Windows holds UTF-16 units, and lays the units out in
// memory order, little-endian on Windows, after the FF FE mark.
std::string Utf16LeMarked(const std::string& utf8) {
    const std::wstring text = ToWide(utf8);
    return std::string("\xFF\xFE") +
           std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// Every line end (CRLF, LF or a lone CR) replaced by `end`.
std::string WithLineEnds(const std::string& text, const std::string& end) {
    // A CR LF pair counts as one end: "a\r\nb" with end "\n" gives "a\nb", not two ends.
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            result += end;
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// A folder of its own in the temporary directory, removed afterwards.
class Win32ProfileFile : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t directory[MAX_PATH];
        // GetTempPathW returns the length without its terminator, and 0 on failure.
        const DWORD length = GetTempPathW(MAX_PATH, directory);
        ASSERT_GT(length, 0u);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            std::filesystem::path(std::wstring(directory, length)) /
            (L"durud32-" + std::to_wstring(GetCurrentProcessId()) + L"-" + ToWide(info->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        widePath_ = (folder_ / L"durud32.ini").wstring();
        // Narrow form for the program's functions, wide form for direct Win32 and stream calls.
        path_ = FromWide(widePath_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Counting entries shows whether a save left a temporary file behind.
    size_t FilesInFolder() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder_),
                                                 std::filesystem::directory_iterator()));
    }

    std::filesystem::path folder_;
    std::wstring widePath_;
    std::string path_;
};

// The document must read every value exactly as the system's key-wise profile function
// does, whatever a hand-edited file holds and in each encoding the system reads. Two
// differences are deliberate and tested natively: a "[]" line starts a section of its own
// (the system adds its keys to the section before), and the 511-unit cut never splits a
// surrogate pair.
TEST_F(Win32ProfileFile, ReadsEveryKeyAsTheProfileFunctionDoes) {
    // 600 q's inside quotes, longer than one value may be.
    const std::string longQuoted = "\"" + std::string(600, 'q') + "\"";
    const std::string text = "; comment\r\n"
                             "[Shell]\r\n"
                             "  Source =  \"C:\\My Docs\\a.v\"  \r\n"
                             "source=second\r\n"
                             "Symbol1='single'\r\n"
                             "Symbol2=\"half\r\n"
                             "Symbol3=\"\r\n"
                             "Symbol4=a=b=c\r\n"
                             "Symbol5=\r\n"
                             "noequals\r\n"
                             "Symbol6=\t inner  blanks \t\r\n"
                             "UseLog='mixed\"\r\n"
                             "UseHyp  =  TRUE\r\n"
                             "Destination=" +
                             longQuoted +
                             "\r\n"
                             "\r\n"
                             "[VEK]\n"
                             "App=C:\\Tools\\Äß\\conv.exe\n"
                             "[shell]\r\n"
                             "Format=7\r\n"
                             "[Other]  words after\r\n"
                             "Edi=other\r\n"
                             "[ Spaced ]\r\n"
                             "Edi=spaced";
    // "Äß" in each encoding: UTF-16LE and UTF-8 after their marks, Windows-1252 without.
    std::string ansi = text;
    // "Äß" takes four bytes in UTF-8, two each; they become the two single bytes of Windows-1252.
    ansi.replace(ansi.find("Äß"), 4, "\xC4\xDF");
    // Then the same lines ending in CR only and in LF only.
    struct File {
        const char* name;
        std::string bytes;
    };
    // Five forms of the same text: three encodings, then CR-only and LF-only ends in UTF-16LE.
    const File files[] = {
        {"UTF-16LE", Utf16LeMarked(text)},
        {"UTF-8", "\xEF\xBB\xBF" + text},
        {"ANSI", ansi},
        {"CR only", Utf16LeMarked(WithLineEnds(text, "\r"))},
        {"LF only", Utf16LeMarked(WithLineEnds(text, "\n"))},
    };

    // Sections in other cases and with blanks, plus a missing one, so the comparison covers case
    // folding, trimming and defaults.
    const char* const sections[] = {"Shell", "SHELL",  "VEK",      "vek",
                                    "Other", "Spaced", " Spaced ", "Missing"};
    const char* const keys[] = {
        "Source",   "SOURCE", "Symbol1", "Symbol2",     "Symbol3", "Symbol4", "Symbol5", "Symbol6",
        "noequals", "UseLog", "UseHyp",  "Destination", "App",     "Format",  "Edi",     "Absent"};
    for (const auto& [name, bytes] : files) {
        WriteBytes(widePath_, bytes);
        // The error starts at 1 so that 0 afterwards shows the loader set it.
        unsigned long error = 1;
        ProfileDocument document = LoadProfileDocument(path_, error);
        EXPECT_EQ(error, 0u);
        for (const char* section : sections) {
            for (const char* key : keys) {
                // One more than kMaxProfileValue for the terminator; the returned length excludes
                // it, so the view holds exactly the value.
                wchar_t expected[kMaxProfileValue + 1];
                const DWORD length = GetPrivateProfileStringW(
                    ToWide(section).c_str(), ToWide(key).c_str(), L"<default>", expected,
                    static_cast<DWORD>(kMaxProfileValue + 1), widePath_.c_str());
                EXPECT_EQ(document.Read(section, key, "<default>"),
                          FromWide(std::wstring_view(expected, length)))
                    << "[" << section << "] " << key << " in " << name;
            }
        }
        // A few of them spelled out, so that the comparison cannot pass vacuously.
        EXPECT_EQ(document.Read("Shell", "Source", ""), "C:\\My Docs\\a.v") << name;
        EXPECT_EQ(document.Read("Shell", "Symbol4", ""), "a=b=c");
        // The quoted 600 q's must come back at exactly kMaxProfileValue characters.
        EXPECT_EQ(document.Read("Shell", "Destination", "").size(), kMaxProfileValue);
        EXPECT_EQ(document.Read("VEK", "App", ""), "C:\\Tools\\Äß\\conv.exe");
    }
}

TEST_F(Win32ProfileFile, MissingFileIsAnEmptyDocumentAnUnreadableOneAnError) {
    unsigned long error = 1;
    ProfileDocument document = LoadProfileDocument(path_, error);
    EXPECT_EQ(error, 0u);
    EXPECT_EQ(document.Read("Shell", "Source", "missing"), "missing");
    // An empty document serializes to the UTF-16LE mark alone.
    EXPECT_EQ(document.Serialize(), "\xFF\xFE");

    // Another program holds the file open without sharing: nothing may be saved over it.
    WriteBytes(widePath_, "[Shell]\r\nSource=a.v\r\n");
    // Share mode 0 denies every other open while the handle is held, so the load fails with
    // ERROR_SHARING_VIOLATION.
    const HANDLE held = CreateFileW(widePath_.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    document = LoadProfileDocument(path_, error);
    CloseHandle(held);
    EXPECT_EQ(error, static_cast<unsigned long>(ERROR_SHARING_VIOLATION));
    // The failed load keeps nothing from the file, so the read falls back to its default.
    EXPECT_EQ(document.Read("Shell", "Source", "missing"), "missing");
}

TEST_F(Win32ProfileFile, SavedSettingsLoadBackWithEveryCharacter) {
    ShellSettings saved;
    saved.Source = "C:\\Dokumente\\čΩ.v";
    saved.Symbol[2] = "ÄÖÜß";
    saved.UseSymbol[2] = true;
    saved.Format = FormatId::Rtf;
    saved.ConverterApp = "C:\\Programme\\VEK\\udo.exe";
    saved.Profiles[2].Dest.Edi = "C:\\Editoren\\ω.exe";
    saved.Profiles[15].Final.Suf = ".lyx";
    saved.Profiles[16].Final.Suf = ".1";

    unsigned long error = 1;
    ProfileDocument document = LoadProfileDocument(path_, error);
    EXPECT_EQ(error, 0u);
    SaveSettings(saved, document);
    // Save returns 0 on success.
    ASSERT_EQ(ProfileFileWriter().Save(path_, document.Serialize()), 0u);
    EXPECT_TRUE(ReadBytes(widePath_).starts_with("\xFF\xFE"));
    EXPECT_EQ(FilesInFolder(), 1u); // no temporary file left behind

    ProfileDocument reloaded = LoadProfileDocument(path_, error);
    ShellSettings loaded;
    LoadSettings(loaded, reloaded);
    EXPECT_EQ(loaded.Source, saved.Source);
    EXPECT_EQ(loaded.Symbol[2], saved.Symbol[2]);
    EXPECT_TRUE(loaded.UseSymbol[2]);
    EXPECT_EQ(loaded.ConverterApp, saved.ConverterApp);
    EXPECT_EQ(loaded.Profiles[15].Final.Suf, ".lyx");
    EXPECT_EQ(loaded.Profiles[16].Final.Suf, ".1");
    // The loaded settings must have a current profile, and it is expected to carry the editor set
    // on Profiles[2].
    ASSERT_NE(loaded.CurrentProfile(), nullptr);
    EXPECT_EQ(loaded.CurrentProfile()->Dest.Edi, "C:\\Editoren\\ω.exe");
    // The system's own reader agrees.
    wchar_t value[512];
    GetPrivateProfileStringW(L"Shell", L"Source", L"", value, 512, widePath_.c_str());
    EXPECT_EQ(FromWide(value), saved.Source);
}

// A writer whose temporary file or whose replacing step fails as a full disk would.
TEST_F(Win32ProfileFile, FailedSaveLeavesTheOriginalAsItWas) {
    const std::string original = "[Shell]\r\nSource=keep.v\r\n[Other]\r\nx=y\r\n";
    // First the write of the temporary file fails, then the replacing step; either way the
    // original bytes stay and no extra file remains.
    for (const bool atReplace : {false, true}) {
        WriteBytes(widePath_, original);
        FailingProfileWriter writer(atReplace);
        EXPECT_EQ(writer.Save(path_, Utf16LeMarked("[Shell]\r\nSource=new.v\r\n")),
                  atReplace ? FailingProfileWriter::kReplaceError
                            : FailingProfileWriter::kWriteError);
        EXPECT_EQ(ReadBytes(widePath_), original) << atReplace;
        EXPECT_EQ(FilesInFolder(), 1u) << atReplace;
    }
    // The message for the full-disk code is expected to be non-empty and not to end in a newline.
    EXPECT_FALSE(SystemErrorText(ERROR_DISK_FULL).empty());
    EXPECT_NE(SystemErrorText(ERROR_DISK_FULL).back(), '\n');
}

TEST_F(Win32ProfileFile, SaveIntoAPlaceThatRefusesFilesFails) {
    // A directory standing where the file should be: nothing can replace it.
    std::filesystem::create_directory(widePath_);
    EXPECT_NE(ProfileFileWriter().Save(path_, "\xFF\xFE"), 0u);
    EXPECT_TRUE(std::filesystem::is_directory(widePath_));
    EXPECT_EQ(FilesInFolder(), 1u);
    // A missing per-user folder is made at the first save.
    const std::string nested = FromWide((folder_ / L"durud32" / L"my.ini").wstring());
    // The intermediate folder does not exist yet; Save is expected to create it.
    EXPECT_EQ(ProfileFileWriter().Save(nested, "\xFF\xFE"), 0u);
    EXPECT_EQ(ReadBytes(ToWide(nested)), "\xFF\xFE");
}

TEST_F(Win32ProfileFile, ProbeTellsWhatExistsAndWhatCanBeWritten) {
    const std::string perUser = FromWide((folder_ / L"user.ini").wstring());
    // Neither file exists yet: no write times, but the folder accepts a new file, so the first
    // path counts as writable.
    ProfileFacts facts = ProbeProfileFiles(path_, perUser);
    EXPECT_FALSE(facts.ComputedWritten);
    EXPECT_TRUE(facts.ComputedWritable);
    EXPECT_FALSE(facts.PerUserWritten);

    WriteBytes(widePath_, "x");
    WriteBytes(ToWide(perUser), "y");
    // The per-user file an hour older, then an hour newer than the one beside the program.
    const auto written = std::filesystem::last_write_time(widePath_);
    // Each pass resets the first file's time so only the per-user time moves; differences come in
    // 100-nanosecond units, so one hour, 3,600,000,000,000 ns, gives 36,000,000,000.
    for (const auto shift : {-std::chrono::hours(1), std::chrono::hours(1)}) {
        std::filesystem::last_write_time(widePath_, written);
        std::filesystem::last_write_time(ToWide(perUser), written + shift);
        facts = ProbeProfileFiles(path_, perUser);
        ASSERT_TRUE(facts.ComputedWritten);
        EXPECT_TRUE(facts.ComputedWritable);
        ASSERT_TRUE(facts.PerUserWritten);
        EXPECT_EQ(*facts.PerUserWritten > *facts.ComputedWritten, shift.count() > 0);
        EXPECT_EQ(*facts.PerUserWritten - *facts.ComputedWritten,
                  std::chrono::duration_cast<std::chrono::nanoseconds>(shift).count() / 100);
    }
    EXPECT_EQ(ReadBytes(widePath_), "x"); // looking changes nothing
    EXPECT_EQ(FilesInFolder(), 2u);

    // With a directory standing at the path there is no file time and nothing can be written
    // there.
    DeleteFileW(widePath_.c_str());
    std::filesystem::create_directory(widePath_);
    facts = ProbeProfileFiles(path_, perUser);
    EXPECT_FALSE(facts.ComputedWritten);
    EXPECT_FALSE(facts.ComputedWritable);
}

// The per-user path is APPDATA, a fixed folder and the running executable's base name with .ini;
// with APPDATA unset the result is empty. The old value is put back at the end for later tests.
TEST(Win32ProfilePerUser, IsNamedAfterTheRunningProgramInApplicationData) {
    wchar_t saved[MAX_PATH] = L"";
    const bool had = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH) > 0;
    SetEnvironmentVariableW(L"APPDATA", L"C:\\users\\eva\\AppData\\Roaming");
    EXPECT_EQ(ThisProgramsPerUserProfile(),
              "C:\\users\\eva\\AppData\\Roaming\\durud32\\unit_tests.ini");
    SetEnvironmentVariableW(L"APPDATA", nullptr);
    EXPECT_EQ(ThisProgramsPerUserProfile(), "");
    SetEnvironmentVariableW(L"APPDATA", had ? saved : nullptr);
}

TEST(Win32ProfilePath, RelativePathsAreAnchoredOnceBareNamesStay) {
    wchar_t current[MAX_PATH];
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    ASSERT_GT(length, 0u);
    std::string here = FromWide(std::wstring(current, length));
    // GetCurrentDirectoryW ends in a backslash only at a drive root, so one is added otherwise
    // before joining.
    if (here.back() != '\\')
        here += '\\';
    struct Case {
        std::string given;
        std::string expected;
    };
    // Names without a folder part, "" and ".ini" included, come back unchanged; a relative path is
    // joined to the current directory once, forward slashes become backslashes, and ".." is
    // collapsed.
    const Case cases[] = {
        {"durud32.ini", "durud32.ini"}, // resolved in the Windows directory instead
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

// The profile functions kept a bare name in the Windows directory; so does the program.
TEST(Win32ProfilePath, BareNameLivesInTheWindowsDirectory) {
    // A bare name is expected joined to the Windows directory with one backslash; a full path
    // passes through unchanged.
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(ResolveBareProfileName("durud32.ini"),
              FromWide(std::wstring(windows, length)) + "\\durud32.ini");
    EXPECT_EQ(ResolveBareProfileName("C:\\Tools\\durud32.ini"), "C:\\Tools\\durud32.ini");
}

} // namespace
} // namespace durud
