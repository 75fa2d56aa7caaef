#include "ui/help_page.h"

#include "platform/wide_text.h"

#include <shellapi.h>

namespace durud::ui {

namespace {

// The program's own folder, with its trailing separator.
std::wstring ProgramDirectory() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring directory = path;
    directory.erase(directory.find_last_of(L"\\/") + 1);
    return directory;
}

} // namespace

void OpenHelpPage(Dialog& owner) {
    // No viewer for the old help format exists any more: the help page beside the program
    // opens in the default browser.
    const std::wstring page = ProgramDirectory() + L"durud32.html";
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner.Handle(), L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        owner.ShowMessage("Die Hilfeseite\n" + FromWide(page) + "\nkonnte nicht geöffnet werden.",
                          MB_OK | MB_ICONEXCLAMATION);
}

} // namespace durud::ui
