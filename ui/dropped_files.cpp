#include "ui/dropped_files.h"

#include "platform/wide_text.h"
#include "ui/system_function.h"

namespace durud::ui {

bool ReadDrop(HDROP handle, Drop& drop, std::string& failure) {
    const auto queryFile =
        LoadSystemFunction<decltype(DragQueryFileW)>(L"shell32.dll", "DragQueryFileW", failure);
    const auto queryPoint =
        LoadSystemFunction<decltype(DragQueryPoint)>(L"shell32.dll", "DragQueryPoint", failure);
    const auto finish =
        LoadSystemFunction<decltype(DragFinish)>(L"shell32.dll", "DragFinish", failure);
    if (!queryFile || !queryPoint || !finish) {
        GlobalFree(handle); // what DragFinish would do
        return false;
    }
    queryPoint(handle, &drop.Point);
    const UINT count = queryFile(handle, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::wstring path(queryFile(handle, index, nullptr, 0), L'\0');
        queryFile(handle, index, path.data(), static_cast<UINT>(path.size() + 1));
        const DWORD attributes = GetFileAttributesW(path.c_str());
        const bool folder =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        drop.Items.push_back({FromWide(path), folder});
    }
    finish(handle);
    return true;
}

} // namespace durud::ui
