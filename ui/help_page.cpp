#include "ui/help_page.h"

#include "actions/platform.h"
#include "core/texts.h"
#include "platform/module_path.h"
#include "platform/wide_text.h"
#include "ui/system_function.h"

#include <algorithm>
#include <shellapi.h>
#include <shlwapi.h>

namespace durud::ui {

namespace {

// A file path handed to the shell loses its "#section"; the browser, given the page's file
// URL on its own command line, keeps it. So the browser is started directly.
bool StartBrowser(const std::wstring& url) {
    const std::wstring command = BrowserCommandFor(url);
    return !command.empty() && !SystemPlatform().LaunchProgram(FromWide(command), {});
}

} // namespace

std::wstring BrowserCommandFor(const std::wstring& url) {
    // shlwapi, like shell32, is loaded on first use only.
    auto* assocQueryString =
        LoadSystemFunction<decltype(AssocQueryStringW)>(L"shlwapi.dll", "AssocQueryStringW");
    wchar_t command[2048] = L"";
    DWORD length = std::size(command);
    if (!assocQueryString || FAILED(assocQueryString(ASSOCF_NOTRUNCATE, ASSOCSTR_COMMAND, L"http",
                                                     L"open", command, &length)))
        return {};
    std::wstring line = command;
    if (line.empty())
        return {};
    const size_t placeholder = line.find(L"%1");
    if (placeholder != std::wstring::npos)
        line.replace(placeholder, 2, url);
    else
        line += L" \"" + url + L"\"";
    return line;
}

std::wstring HelpPageUrl(const std::wstring& page, const std::string& anchor) {
    auto* urlFromPath =
        LoadSystemFunction<decltype(UrlCreateFromPathW)>(L"shlwapi.dll", "UrlCreateFromPathW");
    wchar_t url[2084] = L""; // the longest address the shell handles
    DWORD length = std::size(url);
    std::wstring address;
    if (urlFromPath && SUCCEEDED(urlFromPath(page.c_str(), url, &length, 0))) {
        address = url;
    } else {
        address = L"file:///" + page;
        std::replace(address.begin(), address.end(), L'\\', L'/');
    }
    if (!anchor.empty())
        address += L"#" + ToWide(anchor);
    return address;
}

void OpenHelpPage(Dialog& owner, const std::string& anchor) {
    // The help is an HTML page beside the program, shown by the default browser.
    auto* shellExecute =
        LoadSystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute) {
        owner.ShowMessage(MissingSystemFunctionText(L"shell32.dll", {"ShellExecuteW"}),
                          MB_OK | MB_ICONSTOP);
        return;
    }
    const std::wstring page = ModuleDirectory() + ToWide(HelpPageOf(LanguageInUse()));
    if (GetFileAttributesW(page.c_str()) != INVALID_FILE_ATTRIBUTES &&
        StartBrowser(HelpPageUrl(page, anchor)))
        return;
    const auto result = reinterpret_cast<INT_PTR>(
        shellExecute(owner.Handle(), L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        owner.ShowMessage(FormatText(TextId::HelpPageNotOpened, {FromWide(page)}),
                          MB_OK | MB_ICONEXCLAMATION);
}

} // namespace durud::ui
