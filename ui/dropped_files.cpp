/*
 * Turns a shell drop handle into a Drop holding the drop point and each dropped path, with a flag
 * for folders. The three shell32 functions are looked up on every call, and the handle is released
 * on both paths. DropUnreadableText names the same three functions for the message shown when
 * nothing could be read.
 */
#include "ui/dropped_files.h"

#include "platform/wide_text.h"
#include "ui/system_function.h"

namespace durud::ui {

std::string DropUnreadableText() {
    return MissingSystemFunctionText(L"shell32.dll",
                                     {"DragQueryFileW", "DragQueryPoint", "DragFinish"});
}

std::optional<Drop> ReadDrop(HDROP handle) {
    const auto queryFile =
        LoadSystemFunction<decltype(DragQueryFileW)>(L"shell32.dll", "DragQueryFileW");
    const auto queryPoint =
        LoadSystemFunction<decltype(DragQueryPoint)>(L"shell32.dll", "DragQueryPoint");
    const auto finish = LoadSystemFunction<decltype(DragFinish)>(L"shell32.dll", "DragFinish");
    if (!queryFile || !queryPoint || !finish) {
        GlobalFree(handle); // what DragFinish would do
        return std::nullopt;
    }
    Drop drop;
    queryPoint(handle, &drop.Point);
    // An index of 0xFFFFFFFF makes DragQueryFileW return the number of dropped files instead of a
    // name.
    const UINT count = queryFile(handle, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        // Without a buffer the call returns the length without its terminator, so a 12-character
        // path gives a 12-character string; the copy below passes one more to leave room for the
        // NUL the string keeps.
        std::wstring path(queryFile(handle, index, nullptr, 0), L'\0');
        queryFile(handle, index, path.data(), static_cast<UINT>(path.size() + 1));
        const DWORD attributes = GetFileAttributesW(path.c_str());
        // A path whose attributes cannot be read counts as a file.
        const bool folder =
            attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
        drop.Items.push_back({FromWide(path), folder});
    }
    finish(handle);
    return drop;
}

} // namespace durud::ui
