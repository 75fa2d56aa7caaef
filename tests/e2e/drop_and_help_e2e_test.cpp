// End to end: a file dropped on the running program, and F1 opening the help page in the
// registered browser, which here is the stand-in program.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <shlobj.h>

using namespace durud::e2e;

namespace {

// Hands the window a drop as the system's drop support does: a DROPFILES block, written into
// the program's own memory, announced by WM_DROPFILES with its point in client coordinates.
// The program releases the block with DragFinish.
bool DropInto(const ShellProcess& shell, const std::wstring& path, POINT point) {
    std::vector<unsigned char> block(sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t));
    auto* header = reinterpret_cast<DROPFILES*>(block.data());
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = TRUE;
    std::copy(path.begin(), path.end(), reinterpret_cast<wchar_t*>(header + 1));
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, shell.ProcessId());
    if (!process)
        return false;
    void* remote =
        VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written =
        remote && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
    CloseHandle(process);
    return written &&
           PostMessageW(shell.MainWindow(), WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

TEST_F(ShellEndToEnd, AFileDroppedOnTheWindowIsConvertedAsIfChosen) {
    fs::create_directories(root_ / "Texte");
    const fs::path source = root_ / "Texte" / "Gezogen.v";
    WriteFile(source, "x");
    WriteProfile(ProfilePath(), "[Shell]\r\nFormat=4\r\n[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    ShellProcess shell;
    StartShell(shell);

    ASSERT_TRUE(DropInto(shell, source.wstring(), POINT{20, 150}));
    // The drop is a posted message: wait until the window shows its result.
    for (int i = 0; i < 400 && shell.Text(IDC_SOURCE).empty(); ++i)
        Sleep(25);
    if (HWND popup = GetLastActivePopup(shell.MainWindow()); popup != shell.MainWindow())
        ADD_FAILURE() << "unexpected message: " << ShellProcess::MessageText(popup);
    EXPECT_EQ(shell.Text(IDC_SOURCE), Path(source));
    EXPECT_EQ(shell.Text(IDC_DESTINATION), Path(root_ / "Texte" / "Gezogen.rtf"));

    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine, Path(StandIn()) + " -r -l -y -W -o " +
                                          Path(root_ / "Texte" / "Gezogen.rtf") + " " +
                                          Path(source));
    EXPECT_TRUE(shell.Close());
}

// Makes the stand-in the registered browser for the test's duration, then puts the
// registered command back. (Wine's classes root does not take a per-user override.)
class StandInBrowser {
  public:
    explicit StandInBrowser(const fs::path& program) {
        RegCreateKeyExW(HKEY_CLASSES_ROOT, L"http\\shell\\open\\command", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
        wchar_t previous[1024] = L"";
        DWORD size = sizeof(previous);
        if (RegQueryValueExW(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(previous),
                             &size) == ERROR_SUCCESS)
            previous_ = previous;
        Set(L"\"" + program.wstring() + L"\" \"%1\"");
    }
    ~StandInBrowser() {
        Set(previous_);
        RegCloseKey(key_);
    }

  private:
    void Set(const std::wstring& command) {
        RegSetValueExW(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    }
    HKEY key_ = nullptr;
    std::wstring previous_;
};

// Presses a key on the keyboard, while `window` is in front.
void PressKey(HWND window, WORD key) {
    SetForegroundWindow(window);
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

TEST_F(ShellEndToEnd, F1OpensTheHelpPageBesideTheProgramInTheBrowser) {
    fs::copy_file(ProgramFolder() / "durud32.html", root_ / "prog" / "durud32.html");
    StandInBrowser browser(StandIn());
    ShellProcess shell;
    StartShell(shell);

    PressKey(shell.MainWindow(), VK_F1);
    auto records = WaitForStandIn();
    ASSERT_EQ(records.size(), 1u);
    std::string page = Path(root_ / "prog" / "durud32.html");
    std::replace(page.begin(), page.end(), '\\', '/');
    const std::string opener = "\"" + Path(StandIn()) + "\" \"file:///" + page;
    EXPECT_EQ(records[0].commandLine, opener + "\"");

    // In the format configuration, F1 opens the page at that dialog's section.
    shell.Click(IDC_CONFIGURE);
    HWND config = shell.WaitForPopup();
    ASSERT_NE(config, nullptr);
    PressKey(config, VK_F1);
    records = WaitForStandIn(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].commandLine, opener + "#konfiguration\"");
    ASSERT_TRUE(ShellProcess::Answer(config, IDCANCEL));
    EXPECT_TRUE(shell.Close());
}

} // namespace
