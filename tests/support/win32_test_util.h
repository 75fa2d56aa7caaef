// Helpers that the tests inside Wine share: reading files whole, reading filter lists,
// and clicking and reading the buttons of a dialog of the same thread.
#pragma once

#include "platform/wide_text.h"

#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <windows.h>

namespace durud::test {

// The file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The entries of an open dialog's filter list (display texts and patterns, UTF-8) up to
// the closing double NUL.
inline std::vector<std::string> FilterEntries(const wchar_t* filter) {
    std::vector<std::string> entries;
    for (const wchar_t* entry = filter; entry && *entry; entry += std::wcslen(entry) + 1)
        entries.push_back(FromWide(entry));
    return entries;
}

inline bool IsButtonChecked(HWND dialog, int id) {
    return SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// What a click on a push button or an automatic check box does once its state is set:
// the dialog hears of it.
inline void ClickButton(HWND dialog, int id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// A click on an automatic radio button: it and only it is checked, then the dialog hears.
inline void ClickRadioButton(HWND dialog, int id, int firstInGroup, int lastInGroup) {
    CheckRadioButton(dialog, firstInGroup, lastInGroup, id);
    ClickButton(dialog, id);
}

} // namespace durud::test
