// Text onto the clipboard, as Unicode text.
#pragma once

#include <string>
#include <windows.h>

namespace durud::ui {

// False when the clipboard could not be opened or filled.
bool CopyToClipboard(HWND owner, const std::string& text);
// The clipboard's Unicode text; empty when it holds none.
std::string ClipboardText(HWND owner);

} // namespace durud::ui
