#include "ui/help_page.h"

#include "core/texts.h"
#include "platform/module_path.h"
#include "platform/wide_text.h"

#include <shellapi.h>

namespace durud::ui {

void OpenHelpPage(Dialog& owner) {
    // The help is an HTML page beside the program, shown by the default browser.
    const std::wstring page = ModuleDirectory() + L"durud32.html";
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner.Handle(), L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        owner.ShowMessage(FormatText(TextId::HelpPageNotOpened, {FromWide(page)}),
                          MB_OK | MB_ICONEXCLAMATION);
}

} // namespace durud::ui
