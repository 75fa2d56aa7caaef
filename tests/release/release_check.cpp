// Looks at an installed or unpacked durud32 from outside, for packaging/test-release.sh.
// Prints what it finds as UTF-8 lines "name=value"; the script compares them.
//
//   release_check shortcut <file.lnk>
//       target=, workdir= and arguments= of a shell link
//   release_check entries
//       one "entry=<key> version=<DisplayVersion> publisher=<Publisher> icon=<file>" line
//       for every Add/Remove Programs entry of the program, then "related=<n>", the
//       number of installed products of its upgrade family
//   release_check run <program>
//       starts the program in its own folder, waits for its window and closes it
//   release_check sendto <file.lnk> <file>
//       starts the link's target with the file as its argument, in the link's working
//       folder, as Explorer's "Send to" does; prints "source=" with the window's source
//       field; fails unless it shows the file
#include "platform/unique_handle_win32.h"
#include "resources/resource.h"
#include "tests/e2e/shell_driver.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <windows.h>

#include <msi.h>
#include <objbase.h>
#include <shlobj.h>

namespace {

using durud::e2e::ShellProcess;
using durud::e2e::Utf8;

constexpr wchar_t kProductName[] = L"VEK-Shell f\u00fcr Win32";
constexpr wchar_t kUpgradeCode[] = L"{408EAE91-7F9B-4876-B2F9-C2E2CB6CB0B8}";
constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

void PrintLine(const std::string& name, const std::wstring& value) {
    std::printf("%s=%s\n", name.c_str(), Utf8(value).c_str());
}

struct Link {
    std::wstring target, workdir, arguments;
};

bool ReadLink(const std::wstring& file, Link& link) {
    durud::ComPtr<IShellLinkW> shellLink;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                shellLink.ReceiveVoid())))
        return false;
    durud::ComPtr<IPersistFile> persist;
    bool ok = SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, persist.ReceiveVoid())) &&
              SUCCEEDED(persist->Load(file.c_str(), STGM_READ));
    wchar_t text[INFOTIPSIZE] = L"";
    if (ok && SUCCEEDED(shellLink->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH)))
        link.target = text;
    if (ok && SUCCEEDED(shellLink->GetWorkingDirectory(text, MAX_PATH)))
        link.workdir = text;
    if (ok && SUCCEEDED(shellLink->GetArguments(text, INFOTIPSIZE)))
        link.arguments = text;
    return ok;
}

std::wstring ReadString(HKEY key, const wchar_t* name) {
    wchar_t value[1024] = L"";
    DWORD size = sizeof(value);
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return L"";
    return value;
}

int Entries() {
    HKEY uninstall = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ | KEY_WOW64_64KEY,
                      &uninstall) != ERROR_SUCCESS)
        return 1;
    wchar_t name[256];
    for (DWORD index = 0;; ++index) {
        DWORD length = 256;
        if (RegEnumKeyExW(uninstall, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        HKEY entry = nullptr;
        if (RegOpenKeyExW(uninstall, name, 0, KEY_READ, &entry) != ERROR_SUCCESS)
            continue;
        if (ReadString(entry, L"DisplayName") == kProductName) {
            // Add/Remove Programs takes an installer's icon from the product's own record.
            wchar_t icon[MAX_PATH] = L"";
            DWORD iconLength = MAX_PATH;
            if (MsiGetProductInfoW(name, INSTALLPROPERTY_PRODUCTICON, icon, &iconLength) !=
                    ERROR_SUCCESS ||
                GetFileAttributesW(icon) == INVALID_FILE_ATTRIBUTES)
                icon[0] = L'\0';
            std::printf("entry=%s version=%s publisher=%s icon=%s\n", Utf8(name).c_str(),
                        Utf8(ReadString(entry, L"DisplayVersion")).c_str(),
                        Utf8(ReadString(entry, L"Publisher")).c_str(), Utf8(icon).c_str());
        }
        RegCloseKey(entry);
    }
    RegCloseKey(uninstall);
    int related = 0;
    wchar_t product[39];
    while (MsiEnumRelatedProductsW(kUpgradeCode, 0, related, product) == ERROR_SUCCESS)
        ++related;
    std::printf("related=%d\n", related);
    return 0;
}

// Closes the program with "Beenden"; a message it shows instead of ending is reported.
bool CloseShell(ShellProcess& shell) {
    if (shell.Close())
        return true;
    if (HWND popup = shell.WaitForPopup(1000))
        std::fprintf(stderr, "the program did not end; it shows: %s\n",
                     ShellProcess::MessageText(popup).c_str());
    else
        std::fprintf(stderr, "the program did not end\n");
    return false;
}

int Run(const std::filesystem::path& program) {
    ShellProcess shell;
    if (!shell.Start(program, L"", program.parent_path())) {
        std::fprintf(stderr, "the program's window did not appear\n");
        return 1;
    }
    return CloseShell(shell) ? 0 : 1;
}

int SendTo(const std::wstring& linkFile, const std::wstring& file) {
    Link link;
    if (!ReadLink(linkFile, link)) {
        std::fprintf(stderr, "cannot read the shortcut\n");
        return 1;
    }
    ShellProcess shell;
    if (!shell.Start(link.target, L"\"" + file + L"\"", link.workdir)) {
        std::fprintf(stderr, "the program's window did not appear\n");
        return 1;
    }
    const std::string shown = shell.Text(IDC_SOURCE);
    PrintLine("source", durud::e2e::Wide(shown));
    const bool closed = CloseShell(shell);
    return shown == Utf8(file) && closed ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    int status = 2;
    if (mode == L"shortcut" && argc == 3) {
        Link link;
        status = ReadLink(argv[2], link) ? 0 : 1;
        PrintLine("target", link.target);
        PrintLine("workdir", link.workdir);
        PrintLine("arguments", link.arguments);
    } else if (mode == L"entries" && argc == 2) {
        status = Entries();
    } else if (mode == L"run" && argc == 3) {
        status = Run(argv[2]);
    } else if (mode == L"sendto" && argc == 4) {
        status = SendTo(argv[2], argv[3]);
    } else {
        std::fprintf(stderr, "usage: release_check shortcut <lnk> | entries | run <program> |"
                             " sendto <lnk> <file>\n");
    }
    std::fflush(stdout);
    CoUninitialize();
    return status;
}
