// Reading what was dropped on a window, through shell32, which is loaded on the first drop
// and not at start-up.
#pragma once

#include "actions/file_drop.h"

#include <optional>
#include <string>
#include <vector>
#include <windows.h>
// After windows.h, which it needs: HDROP.
#include <shellapi.h>

namespace durud::ui {

struct Drop {
    std::vector<DroppedItem> Items;
    POINT Point{}; // in the client area of the window it was dropped on
};

// Reads the drop and releases it. Nothing when shell32 cannot be used; the drop is
// released then too.
std::optional<Drop> ReadDrop(HDROP handle);

// What the user is told when ReadDrop read nothing: what is missing.
std::string DropUnreadableText();

} // namespace durud::ui
