/*
 * Implements the ShellProcess driver. It starts the program, finds its unowned main window by
 * title prefix, and then acts on that window only through window messages and Win32 queries. Start
 * or StartCommandLine must succeed first, because every other call reads the window_ and process_
 * they fill. Clicks, checks and drops are posted and return at once. WaitIdle, WaitForPopup and
 * WaitForTitle then synchronize or poll so a test can observe the effect.
 */
#include "tests/e2e/shell_driver.h"

#include "tests/support/window_search.h"

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <shlobj.h>

namespace durud::e2e {

// A zero-timeout wait tells whether the program still runs. Only then is it terminated with exit
// code 1, so a test that failed before Close leaves no program behind; both handles are closed
// either way.
ShellProcess::~ShellProcess() {
    if (process_.hProcess) {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
}

bool ShellProcess::Start(const std::filesystem::path& program, const std::wstring& arguments,
                         const std::filesystem::path& workingDirectory) {
    // Only the program path is quoted, so a path with blanks stays one token. The arguments are
    // appended exactly as given, which lets a test pass unquoted paths the way "Senden an" does.
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    return StartCommandLine(commandLine, workingDirectory);
}

bool ShellProcess::StartCommandLine(const std::wstring& commandLine,
                                    const std::filesystem::path& workingDirectory) {
    // CreateProcessW may write into its command line, so it gets a writable, NUL-terminated copy
    // rather than the const string.
    std::vector<wchar_t> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.wstring().c_str(), &startup, &process_))
        return false;
    // The result is ignored: the window search below, bounded at 15 s, is what decides whether the
    // start succeeded.
    WaitForInputIdle(process_.hProcess, 10000);
    const bool shown = WaitUntil(
        [&] {
            // The main window has no owner (a message box at start has the same caption),
            // and its title may already tell a state ("… – beobachtet: a.v").
            window_ = test::FindVisibleWindowOf(process_.dwProcessId, [this](HWND window) {
                // Owned windows are skipped, because a message box shown at start carries the same
                // caption and would otherwise be taken for the main window.
                if (GetWindow(window, GW_OWNER))
                    return false;
                wchar_t title[256] = L"";
                GetWindowTextW(window, title, 256);
                const std::wstring text = title;
                // A prefix match rather than equality, so "VEK-Shell für Win32 – beobachtet: a.v"
                // still matches the default mainTitle_.
                return test::IsDialogTitled(window, text) &&
                       text.compare(0, mainTitle_.size(), mainTitle_) == 0;
            });
            return window_ != nullptr;
        },
        15000);
    if (!shown)
        return false;
    // The foreground request is awaited for at most 3 s. A refusal is not treated as failure:
    // Start still returns true.
    SetForegroundWindow(window_);
    WaitUntil([&] { return GetForegroundWindow() == window_; }, 3000);
    return true;
}

std::string ShellProcess::Title() const {
    const int length = GetWindowTextLengthW(window_);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    // The string is cut to the count actually copied, which drops the terminator and any space the
    // reported length overestimated.
    text.resize(static_cast<size_t>(GetWindowTextW(window_, text.data(), length + 1)));
    return Utf8(text);
}

bool ShellProcess::WaitForTitle(const std::function<bool(const std::string&)>& ready,
                                int timeoutMs) const {
    return WaitUntil([&] { return ready(Title()); }, timeoutMs);
}

DWORD ShellProcess::HandleCount() const {
    DWORD count = 0;
    // The handle count is used only when it is above zero. A zero or failed answer falls through
    // to counting every system handle entry whose owner is this process id.
    if (GetProcessHandleCount(process_.hProcess, &count) && count > 0)
        return count;
    // Wine answers 0 above; its list of every handle in the system names their owners.
    struct Entry {
        ULONG ownerProcessId;
        BYTE objectType;
        BYTE flags;
        USHORT value;
        PVOID object;
        ULONG access;
    };
    struct List {
        ULONG count;
        Entry entries[1];
    };
    using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    constexpr ULONG kSystemHandleInformation = 16;
    // The query starts with a 1 MiB buffer and doubles it after each nonzero status: 1, 2, 4 … 64
    // MiB. A failure at 64 MiB returns 0, so there are at most seven attempts.
    std::vector<unsigned char> buffer(1 << 20);
    ULONG needed = 0;
    while (query && query(kSystemHandleInformation, buffer.data(),
                          static_cast<ULONG>(buffer.size()), &needed) != 0) {
        if (buffer.size() >= (64u << 20))
            return 0;
        buffer.resize(buffer.size() * 2);
    }
    if (!query)
        return 0;
    const auto* list = reinterpret_cast<const List*>(buffer.data());
    // count is still 0 here, because any positive answer from GetProcessHandleCount has already
    // returned.
    for (ULONG i = 0; i < list->count; ++i) {
        if (list->entries[i].ownerProcessId == process_.dwProcessId)
            ++count;
    }
    return count;
}

std::string ShellProcess::Text(int id) const {
    HWND control = GetDlgItem(window_, id);
    const auto length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The buffer holds length plus one for the terminator. It is then cut back to the reported
    // length, so the NUL does not become part of the text.
    text.resize(static_cast<size_t>(length));
    return Utf8(text);
}

void ShellProcess::SetText(int id, const std::string& text) const {
    const std::wstring wide = Wide(text);
    SendMessageW(GetDlgItem(window_, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

bool ShellProcess::IsChecked(int id) const {
    return SendMessageW(GetDlgItem(window_, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ShellProcess::Check(int id, bool checked) const {
    HWND control = GetDlgItem(window_, id);
    // An automatic radio button clears its neighbours when really clicked.
    if (checked && (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) {
        for (HWND other = GetNextDlgGroupItem(window_, control, FALSE); other && other != control;
             other = GetNextDlgGroupItem(window_, other, FALSE))
            SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    // The posted click lets the program run its own handler for the new state, and WaitIdle
    // returns once that handler has run.
    Click(id);
    WaitIdle();
}

void ShellProcess::Click(int id) const {
    // lParam carries the control's handle, as a real button notification does. Because the message
    // is posted, this returns before the program has handled it.
    PostMessageW(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window_, id)));
}

bool ShellProcess::DropFile(const std::wstring& path, POINT point) const {
    return DropFiles({path}, point);
}

bool ShellProcess::DropFiles(const std::vector<std::wstring>& paths, POINT point) const {
    // A DROPFILES block, written into the program's own memory and announced by
    // WM_DROPFILES: the paths, each ended by a NUL, and one more NUL. The program releases
    // the block with DragFinish.
    std::wstring list;
    for (const std::wstring& path : paths)
        list += path + L'\0';
    // Two paths "a" and "b" give a list of "a\0b\0", four characters, plus one for the final NUL.
    // The vector is zero-filled, so that last NUL needs no write.
    std::vector<unsigned char> block(sizeof(DROPFILES) + (list.size() + 1) * sizeof(wchar_t));
    auto* header = reinterpret_cast<DROPFILES*>(block.data());
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = TRUE;
    std::copy(list.begin(), list.end(), reinterpret_cast<wchar_t*>(header + 1));
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, ProcessId());
    if (!process)
        return false;
    void* remote =
        VirtualAllocEx(process, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    const bool written =
        remote && WriteProcessMemory(process, remote, block.data(), block.size(), nullptr);
    CloseHandle(process);
    // The drop is announced only when the whole block reached the program's memory.
    return written && PostMessageW(window_, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

HWND ShellProcess::WaitForPopup(int timeoutMs) const {
    HWND popup = nullptr;
    WaitUntil(
        [&] {
            HWND candidate = GetLastActivePopup(window_);
            // A popup that opened before the window was brought to the front is not its
            // last active one: look for any visible window it owns.
            if (candidate == window_) {
                struct Search {
                    HWND owner;
                    HWND found;
                } search{window_, nullptr};
                EnumWindows(
                    [](HWND window, LPARAM data) -> BOOL {
                        auto* search = reinterpret_cast<Search*>(data);
                        if (GetWindow(window, GW_OWNER) != search->owner ||
                            !IsWindowVisible(window))
                            return TRUE;
                        search->found = window;
                        return FALSE;
                    },
                    reinterpret_cast<LPARAM>(&search));
                // When no owned visible window exists, the candidate stays the main window, and
                // the check below keeps the wait going.
                candidate = search.found ? search.found : window_;
            }
            // Only a visible window other than the main one counts as a popup.
            popup = candidate != window_ && IsWindowVisible(candidate) ? candidate : nullptr;
            return popup != nullptr;
        },
        timeoutMs);
    return popup;
}

std::string ShellProcess::MessageText(HWND messageBox) {
    HWND text = GetDlgItem(messageBox, 0xFFFF);
    const auto length = SendMessageW(text, WM_GETTEXTLENGTH, 0, 0);
    std::wstring content(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(text, WM_GETTEXT, content.size(), reinterpret_cast<LPARAM>(content.data()));
    content.resize(static_cast<size_t>(length));
    return Utf8(content);
}

bool ShellProcess::Answer(HWND popup, int buttonId) {
    PostMessageW(popup, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(popup, buttonId)));
    // Success means the popup window was destroyed within 5 s of the posted button click.
    return WaitUntil([&] { return !IsWindow(popup); }, 5000);
}

void ShellProcess::WaitIdle() const {
    // A message sent to the window returns only after every message posted before it.
    DWORD_PTR ignored = 0;
    // The 5 s timeout keeps a hung window from blocking the test, and its result is ignored.
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored);
}

bool ShellProcess::Close(bool viaCloseBox) {
    if (viaCloseBox)
        PostMessageW(window_, WM_CLOSE, 0, 0);
    else
        Click(IDCANCEL);
    return WaitForExit();
}

bool ShellProcess::WaitForExit(int timeoutMs) {
    // Only a signalled process handle counts; a timeout or a failed wait both give false.
    return WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}

} // namespace durud::e2e
