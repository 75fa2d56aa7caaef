#include "ui/help_page.h"

#include "core/texts.h"
#include "platform/module_path.h"
#include "platform/wide_text.h"
#include "ui/system_function.h"

#include <shellapi.h>

namespace durud::ui {

void OpenHelpPage(Dialog& owner) {
    // The help is an HTML page beside the program, shown by the default browser.
    std::string failure;
    auto* shellExecute =
        LoadSystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW", failure);
    if (!shellExecute) {
        owner.ShowMessage(failure, MB_OK | MB_ICONSTOP);
        return;
    }
    const std::wstring page = ModuleDirectory() + L"durud32.html";
    const auto result = reinterpret_cast<INT_PTR>(
        shellExecute(owner.Handle(), L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32)
        owner.ShowMessage(FormatText(TextId::HelpPageNotOpened, {FromWide(page)}),
                          MB_OK | MB_ICONEXCLAMATION);
}

} // namespace durud::ui
