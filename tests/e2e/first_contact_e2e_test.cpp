// End to end, as a new user meets the program: a result opened by the program Windows has
// for its type, and the one version in the info box and the version record.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace durud::e2e;

namespace {

constexpr wchar_t kType[] = L"Software\\Classes\\.vekziel";
constexpr wchar_t kClass[] = L"Software\\Classes\\DurudTest.Ziel";

// The stand-in registered for files of type ".vekziel", and gone afterwards. In the machine's
// classes: Wine 8 does not merge a user's own classes into HKEY_CLASSES_ROOT.
class FirstContactEndToEnd : public ShellEndToEnd {
  protected:
    void TearDown() override {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kType);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kClass);
        ShellEndToEnd::TearDown();
    }
    static void SetDefault(const std::wstring& key, const std::wstring& value) {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &handle, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        RegCloseKey(handle);
    }
    void RegisterStandIn() {
        SetDefault(kType, L"DurudTest.Ziel");
        SetDefault(std::wstring(kClass) + L"\\shell\\open\\command",
                   L"\"" + StandIn().wstring() + L"\" \"%1\"");
    }
};

TEST_F(FirstContactEndToEnd, ADestinationWithoutApplicationOpensWithItsRegisteredProgram) {
    RegisterStandIn();
    fs::create_directories(root_ / "Texte");
    const fs::path source = root_ / "Texte" / "handbuch.v";
    const fs::path destination = root_ / "Texte" / "handbuch.vekziel";
    WriteFile(source, "x");
    WriteFile(destination, "ergebnis");
    WriteProfile(ProfilePath(), "[ASCII]\r\nDestSuf=.vekziel\r\n");
    ShellProcess shell;
    StartShell(shell, source.wstring());
    ASSERT_EQ(shell.Text(IDC_DESTINATION), Path(destination));

    shell.Click(IDC_EXEC_DEST);

    const auto records = WaitForStandIn(1);
    ASSERT_EQ(records.size(), 1u) << "no chooser: the registered program opened the file";
    EXPECT_NE(records[0].commandLine.find(Path(destination)), std::string::npos)
        << records[0].commandLine;
    EXPECT_EQ(records[0].directory, Path(root_ / "Texte"));
    EXPECT_TRUE(shell.Close());
}

// The version CMake has (project(VERSION)), handed to this test by the build.
TEST_F(FirstContactEndToEnd, TheInfoBoxAndTheVersionRecordShowTheProjectsVersion) {
    ShellProcess shell;
    StartShell(shell);
    shell.Click(IDC_INFO);
    HWND box = shell.WaitForPopup();
    ASSERT_NE(box, nullptr);
    wchar_t line[64] = L"";
    GetDlgItemTextW(box, IDC_INFO_VERSION, line, 64);
    EXPECT_EQ(Utf8(line), "Version " DURUD_PROJECT_VERSION);
    ASSERT_TRUE(ShellProcess::Answer(box, IDOK));
    EXPECT_TRUE(shell.Close());

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(Program().c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(Program().c_str(), 0, size, record.data()));
    // The record of the language Windows picked, named by its own translation entry.
    void* translation = nullptr;
    UINT translationLength = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &translation,
                               &translationLength));
    ASSERT_GE(translationLength, 4u);
    const auto* pair = static_cast<const WORD*>(translation);
    wchar_t block[32];
    swprintf(block, 32, L"\\StringFileInfo\\%04X%04X\\", pair[0], pair[1]);
    for (const wchar_t* name : {L"FileVersion", L"ProductVersion"}) {
        const std::wstring key = std::wstring(block) + name;
        void* text = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(record.data(), key.c_str(), &text, &length)) << Utf8(key);
        EXPECT_EQ(Utf8(static_cast<const wchar_t*>(text)), DURUD_PROJECT_VERSION) << Utf8(key);
    }
    void* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", &fixed, &length));
    const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
    const std::string numbers = std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(info->dwFileVersionMS));
    EXPECT_EQ(numbers, DURUD_PROJECT_VERSION);
    EXPECT_EQ(info->dwProductVersionMS, info->dwFileVersionMS);
    EXPECT_EQ(info->dwFileVersionLS, 0u);
}

} // namespace
