#include "ui/folder_view.h"

#include "platform/wide_text.h"
#include "ui/system_function.h"

#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>

namespace durud::ui {

bool ShowFolderWithFile(const std::string& folder, const std::string& file) {
    // shell32 and ole32 are loaded here, on first use, not at start-up.
    auto* initialize = LoadSystemFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    auto* itemFromPath =
        LoadSystemFunction<decltype(ILCreateFromPathW)>(L"shell32.dll", "ILCreateFromPathW");
    auto* freeItem = LoadSystemFunction<decltype(ILFree)>(L"shell32.dll", "ILFree");
    auto* openAndSelect = LoadSystemFunction<decltype(SHOpenFolderAndSelectItems)>(
        L"shell32.dll", "SHOpenFolderAndSelectItems");
    if (!initialize || !itemFromPath || !freeItem || !openAndSelect)
        return false;
    // Already initialised on this thread is fine too; the apartment stays for the program.
    initialize(nullptr, COINIT_APARTMENTTHREADED);

    if (file.empty()) {
        // A folder alone is opened, not shown selected in its parent.
        auto* execute =
            LoadSystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
        return execute &&
               reinterpret_cast<INT_PTR>(execute(nullptr, L"open", ToWide(folder).c_str(), nullptr,
                                                 nullptr, SW_SHOWNORMAL)) > 32;
    }
    // Given one item and no list, the call opens the item's folder with the item selected.
    PIDLIST_ABSOLUTE item = itemFromPath(ToWide(file).c_str());
    if (!item)
        return false;
    const HRESULT shown = openAndSelect(item, 0, nullptr, 0);
    freeItem(item);
    return SUCCEEDED(shown);
}

} // namespace durud::ui
