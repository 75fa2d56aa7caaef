// Saving the profile file at the main dialog's close when the world is not tidy: another
// process holds the file open for a moment or for good, killed saves left temporary files
// beside it, and settings saved per user are newer than the file beside the program. The
// decisions (the pauses, which names are a save's, which file is newer) are tested
// natively; here the real dialog saves through the real writer.
// The program's texts are German; the system's reasons are in Wine's language.
#include "tests/dialog/dialog_test_support.h"
#include "tests/support/file_holder.h"

#include "settings/held_file_retry.h"
#include "settings/profile_file_win32.h"
#include "settings/profile_temporaries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

namespace durud::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

const std::string kNotSaved = "Die Einstellungen konnten nicht gespeichert werden:\n";

// At the start of the save another process takes hold of the profile file, and lets go
// after `holdFor`, or never.
class HeldAtSaveDlg : public TestShellDlg {
  public:
    std::optional<milliseconds> holdFor;
    bool held = false;
    milliseconds saveTook{0};

  protected:
    unsigned long SaveProfileFile(const std::string& path, const std::string& bytes) override {
        FileHolder holder{fs::path(ToWide(path))};
        held = holder.Holds();
        if (holdFor && !holder.ReleaseAfter(*holdFor))
            return ERROR_INVALID_FUNCTION;
        const auto start = std::chrono::steady_clock::now();
        const unsigned long result = ui::CShellDlg::SaveProfileFile(path, bytes);
        saveTook =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - start);
        return result;
    }
};

// A process that runs until the test ends, or one that has ended. Its handle stays open,
// so that its id is not given to another process meanwhile.
class ChildProcess {
  public:
    explicit ChildProcess(bool running) {
        wchar_t system[MAX_PATH];
        const UINT length = GetSystemDirectoryW(system, MAX_PATH);
        std::wstring commandLine = std::wstring(system, length) + L"\\cmd.exe";
        STARTUPINFOW startup{sizeof(startup)};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                            CREATE_SUSPENDED | CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                            &process_))
            return;
        if (!running) {
            TerminateProcess(process_.hProcess, 0);
            WaitForSingleObject(process_.hProcess, INFINITE);
        }
    }
    ~ChildProcess() {
        if (!process_.hProcess)
            return;
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, INFINITE);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    DWORD Id() const { return process_.dwProcessId; }
    bool Runs() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

  private:
    PROCESS_INFORMATION process_{};
};

class ProfileSave : public ::testing::Test {
  protected:
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    fs::path ProfileFile() const { return folder.Path() / "durud32.ini"; }

    void WriteProfile(const std::string& section, const std::string& key, const std::string& value,
                      const fs::path& path) const {
        std::ofstream(path, std::ios::binary) << "\xFF\xFE";
        WritePrivateProfileStringW(ToWide(section).c_str(), ToWide(key).c_str(),
                                   ToWide(value).c_str(), path.wstring().c_str());
    }

    std::string ReadProfile(const char* section, const char* key, const fs::path& path = {}) const {
        wchar_t value[512] = L"";
        GetPrivateProfileStringW(ToWide(section).c_str(), ToWide(key).c_str(), L"(missing)", value,
                                 512, (path.empty() ? ProfileFile() : path).wstring().c_str());
        return FromWide(value);
    }

    bool Open(TestShellDlg& dlg) const {
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        return dlg.CreateModeless();
    }

    std::set<std::string> FilesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.insert(FromWide(entry.path().filename().wstring()));
        return names;
    }
};

TEST_F(ProfileSave, AFileHeldForAMomentIsSavedOnceItIsLetGo) {
    WriteProfile("Shell", "Symbol1", "alt", ProfileFile());
    HeldAtSaveDlg dlg;
    dlg.holdFor = milliseconds(300);
    ASSERT_TRUE(Open(dlg));
    dlg.SetItemText(IDC_SYMBOL1, "neu");
    dlg.Click(IDCANCEL);

    ASSERT_TRUE(dlg.held) << "the holder could not open the file";
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_EQ(ReadProfile("Shell", "Symbol1"), "neu");
    EXPECT_GE(dlg.saveTook, milliseconds(300)) << "it cannot be saved while held";
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"durud32.ini"});
}

TEST_F(ProfileSave, AFileHeldForGoodIsReportedAfterTheWaitAndLeftAsItWas) {
    WriteProfile("Shell", "Symbol1", "alt", ProfileFile());
    const std::string before = ReadBytes(ProfileFile());
    HeldAtSaveDlg dlg;
    ASSERT_TRUE(Open(dlg));
    dlg.SetItemText(IDC_SYMBOL1, "neu");
    dlg.Click(IDCANCEL);

    ASSERT_TRUE(dlg.held) << "the holder could not open the file";
    EXPECT_GE(dlg.saveTook, kHeldFileWait - milliseconds(20));
    EXPECT_LT(dlg.saveTook, kHeldFileWait * 3) << "about the wait, not much more";
    ASSERT_EQ(dlg.messages.size(), 1u);
    const std::string& text = dlg.messages[0].text;
    const std::string heading = kNotSaved + folder.Utf8("durud32.ini") + "\n";
    EXPECT_TRUE(text.starts_with(heading)) << text;
    // The reason is the system's for a file another process has open.
    const std::set<std::string> heldReasons = {SystemErrorText(ERROR_ACCESS_DENIED),
                                               SystemErrorText(ERROR_SHARING_VIOLATION),
                                               SystemErrorText(ERROR_LOCK_VIOLATION)};
    EXPECT_TRUE(heldReasons.contains(text.substr(std::min(heading.size(), text.size())))) << text;
    EXPECT_EQ(ReadBytes(ProfileFile()), before);
    EXPECT_EQ(FilesInFolder(), std::set<std::string>{"durud32.ini"}) << "the temporary file goes";
}

TEST_F(ProfileSave, ASaveRemovesTheTemporaryFilesOfEndedSavesOnly) {
    { // a profile file that holds every key, so that a close without change saves nothing
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.Click(IDCANCEL);
    }
    ASSERT_TRUE(fs::exists(ProfileFile()));
    const ChildProcess ended(false);
    const ChildProcess running(true);
    ASSERT_NE(ended.Id(), 0u);
    ASSERT_FALSE(ended.Runs());
    ASSERT_TRUE(running.Runs());
    struct Leftover {
        std::string name;
        bool kept;
    };
    const Leftover leftovers[] = {
        {"durud32.ini" + TemporarySuffix(ended.Id(), 2), false},
        {"DURUD32.INI" + TemporarySuffix(ended.Id(), 17), false},
        {"durud32.ini" + TemporarySuffix(running.Id(), 1), true}, // another shell saving
        {"durud32.ini" + TemporarySuffix(GetCurrentProcessId(), 999), true},
        {"notes.tmp", true},
        {"durud32.ini.bak", true},
        {"other.ini" + TemporarySuffix(ended.Id(), 1), true},
    };
    for (const Leftover& leftover : leftovers)
        std::ofstream(folder.Path() / ToWide(leftover.name), std::ios::binary) << "half a save";

    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.Click(IDCANCEL); // no change: nothing is saved, nothing removed
    }
    EXPECT_EQ(FilesInFolder().size(), std::size(leftovers) + 1);
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.SetItemText(IDC_SYMBOL1, "neu");
        dlg.Click(IDCANCEL);
        EXPECT_TRUE(dlg.messages.empty());
    }
    EXPECT_EQ(ReadProfile("Shell", "Symbol1"), "neu");
    const std::set<std::string> files = FilesInFolder();
    for (const Leftover& leftover : leftovers) {
        // Names that differ in letter case only are one file.
        const bool there = fs::exists(folder.Path() / ToWide(leftover.name));
        EXPECT_EQ(there, leftover.kept) << leftover.name;
    }
    EXPECT_TRUE(files.contains("durud32.ini"));
}

// The program's folder refused writes, so the settings went to the per-user file; once the
// folder takes them again, those settings are the ones shown and saved beside the program.
TEST_F(ProfileSave, SettingsSavedPerUserAreTheOnesLoadedOnceTheFolderTakesWritesAgain) {
    const fs::path userData = folder.Path() / "appdata";
    fs::create_directories(userData / "durud32");
    const fs::path perUser = userData / "durud32" / "dialog_tests.ini";
    wchar_t saved[MAX_PATH] = L"";
    const bool had = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH) > 0;
    SetEnvironmentVariableW(L"APPDATA", userData.wstring().c_str());

    struct Case {
        const char* name;
        bool besideExists;
    };
    for (const Case& c : {Case{"no file beside the program", false},
                          Case{"an older file beside the program", true}}) {
        SCOPED_TRACE(c.name);
        fs::remove(ProfileFile());
        if (c.besideExists) {
            WriteProfile("Shell", "Symbol2", "daneben, älter", ProfileFile());
            fs::last_write_time(ProfileFile(),
                                fs::file_time_type::clock::now() - std::chrono::hours(24));
        }
        WriteProfile("Shell", "Symbol2", "pro Benutzer", perUser);
        {
            TestShellDlg dlg;
            ASSERT_TRUE(Open(dlg));
            EXPECT_EQ(dlg.ItemText(IDC_SYMBOL2), "pro Benutzer");
            dlg.SetItemText(IDC_SYMBOL3, "danach");
            dlg.Click(IDCANCEL);
            EXPECT_TRUE(dlg.messages.empty());
        }
        EXPECT_EQ(ReadProfile("Shell", "Symbol2"), "pro Benutzer");
        EXPECT_EQ(ReadProfile("Shell", "Symbol3"), "danach");
        EXPECT_EQ(ReadProfile("Shell", "Symbol3", perUser), "(missing)") << "saved beside";
    }
    SetEnvironmentVariableW(L"APPDATA", had ? saved : nullptr);
}

} // namespace
} // namespace durud::test
