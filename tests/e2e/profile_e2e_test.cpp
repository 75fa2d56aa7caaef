// The profile file across a start and a close: files in other encodings keep every line,
// a folder that refuses writes sends the settings to the per-user file, a save that
// cannot be done is reported, and one that meets a reader waits for it.
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/file_holder.h"

#include "resources/resource.h"
#include "settings/profile_temporaries.h"

namespace durud::e2e {
namespace {

// The lines of a saved file, which the program writes as UTF-16LE with byte-order mark.
std::vector<std::wstring> SavedLines(const fs::path& path) {
    const std::string bytes = test::ReadBytes(path);
    EXPECT_TRUE(bytes.starts_with("\xFF\xFE"));
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    std::vector<std::wstring> lines;
    std::wstring line;
    for (wchar_t c : text) {
        if (c == L'\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

class ProfileEndToEnd : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        wchar_t saved[MAX_PATH] = L"";
        hadAppData_ = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH) > 0;
        savedAppData_ = saved;
        fs::create_directories(UserData());
        SetEnvironmentVariableW(L"APPDATA", UserData().wstring().c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"APPDATA", hadAppData_ ? savedAppData_.c_str() : nullptr);
        ShellEndToEnd::TearDown();
    }
    fs::path UserData() const { return root_ / "appdata"; }
    fs::path PerUserProfile() const { return UserData() / "durud32" / "durud32.ini"; }

    bool hadAppData_ = false;
    std::wstring savedAppData_;
};

TEST_F(ProfileEndToEnd, FilesWithoutByteOrderMarkKeepEveryLine) {
    const std::wstring lines[] = {
        L"; Notizen von Hand: Straße, Größe",
        L"[Anderes Programm]",
        L"Pfad=C:\\Grüße\\čΩ",
        L"",
        L"[Shell]",
        L"Source=C:\\Straße\\buch.v",
        L"Eigenes=bleibt",
        L"[]",
        L"kaputt ohne Gleichheitszeichen",
    };
    std::wstring text;
    for (const std::wstring& line : lines)
        text += line + L"\r\n";
    struct Encoding {
        const char* name;
        std::string bytes;
    };
    const Encoding encodings[] = {
        {"UTF-16LE", std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2)},
        {"UTF-8", Utf8(text)},
    };
    for (const Encoding& encoding : encodings) {
        SCOPED_TRACE(encoding.name);
        WriteFile(ProfilePath(), encoding.bytes);
        ShellProcess shell;
        StartShell(shell);
        EXPECT_EQ(shell.Text(IDC_SOURCE), "C:\\Straße\\buch.v");
        shell.SetText(IDC_SYMBOL1, "neu");
        ASSERT_TRUE(shell.Close());

        // Every line is still there, in its order; the program's keys were added.
        const std::vector<std::wstring> saved = SavedLines(ProfilePath());
        size_t found = 0;
        for (const std::wstring& line : saved) {
            if (found < std::size(lines) && line == lines[found] + L"\r")
                ++found;
        }
        EXPECT_EQ(found, std::size(lines));
        const Profile profile = ReadProfile(ProfilePath());
        EXPECT_EQ(profile.values.at("Shell/Source"), "C:\\Straße\\buch.v");
        EXPECT_EQ(profile.values.at("Shell/Symbol1"), "neu");
        EXPECT_EQ(profile.values.at("Anderes Programm/Pfad"), "C:\\Grüße\\čΩ");
    }
}

TEST_F(ProfileEndToEnd, AFolderThatRefusesWritesSendsTheSettingsToThePerUserFile) {
    fs::create_directory(ProfilePath()); // stands where the file should be
    ShellProcess first;
    StartShell(first);
    first.SetText(IDC_SYMBOL2, "für mich");
    ASSERT_TRUE(first.Close());
    ASSERT_TRUE(fs::is_regular_file(PerUserProfile()));
    EXPECT_EQ(ReadProfile(PerUserProfile()).values.at("Shell/Symbol2"), "für mich");

    ShellProcess second;
    StartShell(second);
    EXPECT_EQ(second.Text(IDC_SYMBOL2), "für mich");
    ASSERT_TRUE(second.Close());
}

TEST_F(ProfileEndToEnd, ASaveThatCannotBeDoneIsReportedAtExit) {
    fs::create_directory(ProfilePath());
    WriteFile(UserData() / "durud32", "a file where the folder should be");
    ShellProcess shell;
    StartShell(shell);
    shell.SetText(IDC_SYMBOL3, "geht verloren");
    shell.Click(IDCANCEL);
    const HWND box = shell.WaitForPopup();
    ASSERT_NE(box, nullptr);
    const std::string text = ShellProcess::MessageText(box);
    EXPECT_TRUE(text.starts_with("Die Einstellungen konnten nicht gespeichert werden:\n" +
                                 Path(PerUserProfile()) + "\n"))
        << text;
    EXPECT_GT(text.size(), 60u + Path(PerUserProfile()).size()) << "the system's reason follows";
    EXPECT_TRUE(ShellProcess::Answer(box, IDOK));
    EXPECT_TRUE(shell.WaitForExit());
}

// A virus scanner, indexer or sync client reads the profile file while the shell closes:
// the save waits until it lets go, and the change is kept.
TEST_F(ProfileEndToEnd, AReaderHoldingTheFileDuringTheCloseDelaysTheSaveAndLosesNothing) {
    WriteProfile(ProfilePath(), "[Shell]\r\nSymbol4=alt\r\n");
    ShellProcess shell;
    StartShell(shell);
    shell.SetText(IDC_SYMBOL4, "neu");

    test::FileHolder reader(ProfilePath());
    ASSERT_TRUE(reader.Holds());
    shell.Click(IDCANCEL);
    // The save has begun once the shell's temporary file is beside the profile file.
    const auto saving = [&] {
        for (const auto& entry : fs::directory_iterator(ProfilePath().parent_path())) {
            if (TemporaryOwner("durud32.ini", Utf8(entry.path().filename().wstring())) ==
                shell.ProcessId())
                return true;
        }
        return false;
    };
    bool began = false;
    for (const DWORD deadline = GetTickCount() + 10000; !began && GetTickCount() < deadline;
         Sleep(10))
        began = saving();
    ASSERT_TRUE(began) << "no save began";
    // While the reader holds the file, nothing is reported: the save waits.
    EXPECT_EQ(shell.WaitForPopup(300), nullptr);
    reader.Release();

    ASSERT_TRUE(shell.WaitForExit());
    EXPECT_EQ(ReadProfile(ProfilePath()).values.at("Shell/Symbol4"), "neu");
    EXPECT_FALSE(saving()) << "the temporary file is gone";
}

} // namespace
} // namespace durud::e2e
