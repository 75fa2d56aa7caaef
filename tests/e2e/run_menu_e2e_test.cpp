// End to end: the run menu as a user meets it. A stop ends the converter and what it
// started; a saved batch file starts the same line in the same folder; the sources used
// last survive a restart; the output folder reaches the file manager.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/window_search.h"

#include <gtest/gtest.h>

#include <shellapi.h> // needs windows.h first

using namespace durud::e2e;

namespace {

const std::string kTitle = "VEK-Shell f\xC3\xBCr Win32";

std::vector<std::string> ArgumentsAfterProgram(const std::string& commandLine) {
    int count = 0;
    wchar_t** read = CommandLineToArgvW(Wide(commandLine).c_str(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; read && i < count; ++i)
        arguments.push_back(Utf8(read[i]));
    LocalFree(read);
    return arguments;
}

bool HasEnded(DWORD processId, DWORD timeoutMs) {
    const HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process)
        return true; // gone already
    const bool ended = WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// A visible top-level window of another process whose title names `folder`.
HWND FileManagerShowing(const std::wstring& folder, DWORD notProcess) {
    return durud::test::FindVisibleWindow([&](HWND window, DWORD owner) {
        wchar_t title[512] = L"";
        GetWindowTextW(window, title, 512);
        return owner != notProcess && owner != GetCurrentProcessId() &&
               std::wstring(title).find(folder) != std::wstring::npos;
    });
}

class RunMenuEndToEnd : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        fs::create_directories(root_ / "Texte");
        WriteFile(Source(), "!begin_document\n");
        WriteProfile(ProfilePath(), "[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    }
    void TearDown() override {
        WriteFile(root_ / "release", ""); // no held stand-in outlives the test
        for (DWORD pid : Pids())
            HasEnded(pid, 5000);
        ShellEndToEnd::TearDown();
    }
    fs::path Source() const { return root_ / "Texte" / "handbuch.v"; }
    void Hold(const std::string& more = "") const {
        WriteFile(StandIn().parent_path() / "stand_in.control",
                  "write=0\nrelease=" + Path(root_ / "release") + "\n" + more);
    }
    // Every stand-in started so far, converters and their children.
    std::vector<DWORD> Pids(size_t atLeast = 0) const {
        std::vector<DWORD> pids;
        for (const std::string& pid : WaitForStandInValues("pid", atLeast))
            pids.push_back(static_cast<DWORD>(std::stoul(pid)));
        return pids;
    }
};

TEST_F(RunMenuEndToEnd, AStopEndsTheConverterAndEveryProgramItStarted) {
    Hold("child=1\n");
    ShellProcess shell;
    StartShell(shell, Source().wstring());
    shell.Click(IDC_EXEC_SOURCE);
    const std::vector<DWORD> pids = Pids(2); // the converter and its child
    ASSERT_EQ(pids.size(), 2u);

    shell.Click(IDM_RUN_STOP);
    EXPECT_EQ(AnswerAndRead(shell.WaitForPopup(), IDYES), "VEK abbrechen (handbuch.v)?");
    EXPECT_TRUE(shell.WaitForTitle([](const std::string& t) {
        return t.rfind(kTitle + " \xE2\x80\x93 abgebrochen: handbuch.v (", 0) == 0;
    })) << shell.Title();
    for (DWORD pid : pids)
        EXPECT_TRUE(HasEnded(pid, 5000)) << pid;
    shell.WaitIdle();
    EXPECT_EQ(GetLastActivePopup(shell.MainWindow()), shell.MainWindow()) << "no exit code told";
    EXPECT_TRUE(shell.Close());
}

TEST_F(RunMenuEndToEnd, ASavedBatchFileStartsTheSameLineInTheSameFolder) {
    ShellProcess shell;
    StartShell(shell, Source().wstring());
    shell.SetText(IDC_DESTINATION, Path(root_ / "Aus gabe" / "handbuch.txt"));
    fs::create_directories(root_ / "Aus gabe");
    shell.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(WaitForStandIn(1).size(), 1u);
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));

    // The save dialog proposes a name; the user types another and confirms.
    const fs::path batch = root_ / "lauf.cmd";
    shell.Click(IDM_SAVE_BATCH);
    HWND chooser = shell.WaitForPopup();
    ASSERT_NE(chooser, nullptr);
    // The name field: a combo box in the explorer-style dialog, an edit in the older one.
    HWND field = nullptr;
    for (int i = 0; i < 200 && !field; ++i) {
        field =
            GetDlgItem(chooser, 0x47C) ? GetDlgItem(chooser, 0x47C) : GetDlgItem(chooser, 0x480);
        if (!field)
            Sleep(25);
    }
    ASSERT_NE(field, nullptr);
    SetWindowTextW(field, batch.wstring().c_str());
    PostMessageW(chooser, WM_COMMAND, IDOK, 0);
    // The file is written once the chooser has closed.
    for (int i = 0; i < 200 && !fs::exists(batch); ++i)
        Sleep(25);
    ASSERT_TRUE(fs::exists(batch));
    shell.WaitIdle();
    EXPECT_EQ(durud::test::ReadBytes(batch).substr(0, 11), "@echo off\r\n");

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    std::wstring line = L"cmd.exe /c \"" + batch.wstring() + L"\"";
    ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               root_.wstring().c_str(), &startup, &started));
    WaitForSingleObject(started.hProcess, 20000);
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    const auto records = WaitForStandIn(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(ArgumentsAfterProgram(records[1].commandLine),
              ArgumentsAfterProgram(records[0].commandLine));
    EXPECT_EQ(records[1].directory, records[0].directory);
    EXPECT_TRUE(shell.Close());
}

TEST_F(RunMenuEndToEnd, TheSourcesUsedLastSurviveARestart) {
    const fs::path second = root_ / "Texte" / "kapitel2.v";
    WriteFile(second, "x");
    for (const fs::path& source : {Source(), second}) {
        ShellProcess shell;
        StartShell(shell, source.wstring());
        ASSERT_TRUE(shell.Close());
    }
    const Profile saved = ReadProfile(ProfilePath());
    EXPECT_EQ(saved.values.at("Zuletzt/Datei1"), Path(second));
    EXPECT_EQ(saved.values.at("Zuletzt/Datei2"), Path(Source()));
    EXPECT_EQ(saved.values.count("Zuletzt/Datei3"), 0u);
}

// The file manager's windows a test opened, named after its folder: closed, so that no
// program of the test outlives it (a file manager left open keeps the test's output open).
void CloseFileManagerWindows() {
    const auto openWindows = [] {
        std::vector<HWND> windows;
        EnumWindows(
            [](HWND window, LPARAM found) {
                wchar_t title[512] = L"";
                GetWindowTextW(window, title, 512);
                if (IsWindowVisible(window) &&
                    std::wstring(title).find(L"durud-e2e-") != std::wstring::npos)
                    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
        return windows;
    };
    for (HWND window : openWindows())
        PostMessageW(window, WM_CLOSE, 0, 0);
    for (int i = 0; i < 200 && !openWindows().empty(); ++i)
        Sleep(25);
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(RunMenuEndToEnd, TheOutputFolderIsOpenedOrAFolderNotYetMadeIsNamed) {
    ShellProcess shell;
    StartShell(shell, Source().wstring());
    shell.SetText(IDC_DESTINATION, Path(root_ / "Neu" / "handbuch.txt"));
    shell.Click(IDM_OPEN_FOLDER);
    EXPECT_EQ(AnswerAndRead(shell.WaitForPopup(), IDOK),
              "Der Ordner existiert noch nicht:\n" + Path(root_ / "Neu"));

    // An existing folder reaches the file manager: a window of another program shows it,
    // and the shell says nothing.
    shell.SetText(IDC_DESTINATION, Path(root_ / "Texte" / "handbuch.txt"));
    shell.Click(IDM_OPEN_FOLDER);
    HWND manager = nullptr;
    for (int i = 0; i < 400 && !manager; ++i) {
        manager = FileManagerShowing(L"Texte", shell.ProcessId());
        if (!manager)
            Sleep(25);
    }
    shell.WaitIdle();
    EXPECT_EQ(GetLastActivePopup(shell.MainWindow()), shell.MainWindow());
    ASSERT_NE(manager, nullptr) << "no file manager window shows the folder";
    // It must not outlive the test: it would hold the test runner's output open.
    DWORD managerProcess = 0;
    GetWindowThreadProcessId(manager, &managerProcess);
    PostMessageW(manager, WM_CLOSE, 0, 0);
    EXPECT_TRUE(HasEnded(managerProcess, 10000));
    EXPECT_TRUE(shell.Close());
    CloseFileManagerWindows();
}

} // namespace
