// End to end: the program started from a Downloads folder into which a web page has dropped
// libraries named like those the system's own libraries load by name. The user chooses a
// file, opens the help, drops a file and closes the program: none of them is ever loaded.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/e2e/stand_in_browser.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

using namespace durud::e2e;

namespace {

// The names the planted library is copied under, without ".dll" as Wine's overrides name
// them.
constexpr const wchar_t* kPlantedNames[] = {L"uxtheme", L"version", L"dwmapi"};

std::wstring FileName(const wchar_t* name) {
    return std::wstring(name) + L".dll";
}

// Wine prefers its built-in libraries to files it finds; for the planted names the program
// is made to look for files first, as Windows does. This is what WINEDLLOVERRIDES=
// "uxtheme,version,dwmapi=n,b" says for a whole Wine session (the variable set here would
// not reach the program: Wine hands a new process the session's own), kept to the one
// program. Puts the previous state back.
class PreferFilesForPlantedNames {
  public:
    explicit PreferFilesForPlantedNames(const std::wstring& program)
        : programKey_(L"Software\\Wine\\AppDefaults\\" + program),
          overridesKey_(programKey_ + L"\\DllOverrides") {
        programKeyExisted_ = Exists(programKey_);
        overridesKeyExisted_ = Exists(overridesKey_);
        RegCreateKeyExW(HKEY_CURRENT_USER, overridesKey_.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &overrides_, nullptr);
        const std::wstring order = L"native,builtin";
        for (const wchar_t* name : kPlantedNames)
            RegSetValueExW(overrides_, name, 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(order.c_str()),
                           static_cast<DWORD>((order.size() + 1) * sizeof(wchar_t)));
    }
    ~PreferFilesForPlantedNames() {
        for (const wchar_t* name : kPlantedNames)
            RegDeleteValueW(overrides_, name);
        RegCloseKey(overrides_);
        if (!overridesKeyExisted_)
            RegDeleteKeyW(HKEY_CURRENT_USER, overridesKey_.c_str());
        if (!programKeyExisted_)
            RegDeleteKeyW(HKEY_CURRENT_USER, programKey_.c_str());
    }
    PreferFilesForPlantedNames(const PreferFilesForPlantedNames&) = delete;
    PreferFilesForPlantedNames& operator=(const PreferFilesForPlantedNames&) = delete;

  private:
    static bool Exists(const std::wstring& key) {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return false;
        RegCloseKey(opened);
        return true;
    }
    std::wstring programKey_;
    std::wstring overridesKey_;
    bool programKeyExisted_ = false;
    bool overridesKeyExisted_ = false;
    HKEY overrides_ = nullptr;
};

// One load of a planted library, as the library noted it.
struct PlantedLoad {
    std::string program;
    bool atStartUp; // as an import while the process started, not by name afterwards
};

std::vector<PlantedLoad> LoadsOf(const fs::path& planted) {
    std::vector<PlantedLoad> loads;
    std::istringstream lines(durud::test::ReadBytes(planted.wstring() + L".loaded"));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t blank = line.rfind(' ');
        if (blank != std::string::npos)
            loads.push_back({line.substr(0, blank), line.substr(blank + 1) == "start-up"});
    }
    return loads;
}

// Whether this loader takes a program's imports from beside it although the program's
// dependent-load flags ask for the system folder only: then no program can keep a library
// planted beside it out while it starts, and the PE-header check is what holds the flags.
bool LoaderIgnoresDependentLoadFlags(const fs::path& folder) {
    fs::create_directories(folder);
    fs::copy_file(ProgramFolder() / "dependent_load_probe.exe", folder / "probe.exe");
    fs::copy_file(ProgramFolder() / "planted_library.dll", folder / "planted_library.dll");
    std::wstring commandLine = L"\"" + (folder / "probe.exe").wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Windows would tell the user about the missing library in a box; the exit code says it.
    const UINT previousErrorMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    const bool started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                       nullptr, folder.wstring().c_str(), &startup, &process);
    SetErrorMode(previousErrorMode);
    if (!started)
        return false;
    DWORD exitCode = 1;
    if (WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode == 0;
}

// A copy of the program in a Downloads folder, the planted library beside it under each
// planted name.
class PlantedLibraries : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        fs::create_directories(Downloads());
        fs::copy_file(Program(), Downloads() / "durud32.exe");
        fs::copy_file(ProgramFolder() / "durud32.html", Downloads() / "durud32.html");
        for (const wchar_t* name : kPlantedNames)
            fs::copy_file(ProgramFolder() / "planted_library.dll", Downloads() / FileName(name));
    }

    fs::path Downloads() const { return root_ / "Downloads"; }

    // Starts the program in its folder, opens the file chooser and cancels it, opens the
    // help (in the stand-in browser), drops a file on the window and closes the program.
    void UseTheProgram() {
        fs::create_directories(root_ / "Texte");
        const fs::path dropped = root_ / "Texte" / "Gezogen.v";
        WriteFile(dropped, "x");
        StandInBrowser browser(StandIn());
        ShellProcess shell;
        ASSERT_TRUE(shell.Start(Downloads() / "durud32.exe", L"", Downloads()))
            << "the main window did not appear";

        shell.Click(IDC_BROWSE_SOURCE);
        const HWND chooser = shell.WaitForPopup();
        ASSERT_NE(chooser, nullptr) << "the file chooser did not open";
        // The chooser's file name field; a message box has none.
        EXPECT_NE(GetDlgItem(chooser, 0x47C), nullptr)
            << "a message instead of the chooser: " << ShellProcess::MessageText(chooser);
        ASSERT_TRUE(ShellProcess::Answer(chooser, IDCANCEL));

        shell.Click(IDC_HELP_BUTTON);
        ASSERT_EQ(WaitForStandIn().size(), 1u) << "the help did not open in the browser";

        ASSERT_TRUE(shell.DropFile(dropped.wstring(), POINT{20, 150}));
        for (int i = 0; i < 400 && shell.Text(IDC_SOURCE) != Path(dropped); ++i)
            Sleep(25);
        EXPECT_EQ(shell.Text(IDC_SOURCE), Path(dropped)) << "the drop did not arrive";
        EXPECT_TRUE(shell.Close());
    }
};

TEST_F(PlantedLibraries, AreNeverLoadedWhileTheProgramIsUsed) {
    const bool importsComeFromBeside = LoaderIgnoresDependentLoadFlags(root_ / "probe");
    {
        PreferFilesForPlantedNames filesFirst(L"durud32.exe");
        UseTheProgram();
    } // the program has ended: every load is noted

    for (const wchar_t* name : kPlantedNames) {
        const std::string file = Utf8(FileName(name));
        for (const PlantedLoad& load : LoadsOf(Downloads() / FileName(name))) {
            if (load.atStartUp && importsComeFromBeside) {
                std::printf("Note: this loader ignores dependent-load flags; it took %s from the "
                            "program's folder as an import while %s started.\n",
                            file.c_str(), load.program.c_str());
                continue;
            }
            ADD_FAILURE() << file << " was loaded from the program's folder by " << load.program
                          << (load.atStartUp ? ", as an import while it started"
                                             : ", by name after it started");
        }
    }
}

} // namespace
