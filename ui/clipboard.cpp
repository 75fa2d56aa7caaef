/*
 * Moves text between UTF-8 strings and the clipboard's Unicode text format. Copying converts to
 * UTF-16, fills a moveable global block and hands it to the clipboard; reading locks the
 * clipboard's block and converts it back. Each call opens and closes the clipboard itself.
 */
#include "ui/clipboard.h"

#include "platform/wide_text.h"

#include <cstring>

namespace durud::ui {

bool CopyToClipboard(HWND owner, const std::string& text) {
    const std::wstring wide = ToWide(text);
    // The +1 counts the terminating null, which memcpy copies along from c_str().
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (!OpenClipboard(owner))
        return false;
    bool copied = false;
    if (EmptyClipboard()) {
        // The clipboard owns the memory once SetClipboardData succeeds.
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            if (void* target = GlobalLock(memory)) {
                std::memcpy(target, wide.c_str(), bytes);
                GlobalUnlock(memory);
                copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            }
            // The block is freed here only when SetClipboardData did not take it.
            if (!copied)
                GlobalFree(memory);
        }
    }
    CloseClipboard();
    return copied;
}

std::string ClipboardText(HWND owner) {
    if (!OpenClipboard(owner))
        return {};
    std::string text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = FromWide(wide);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

} // namespace durud::ui
