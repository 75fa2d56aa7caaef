// Reading what was dropped on a window, through shell32, which is loaded on the first drop
// and not at start-up.
#pragma once

#include "actions/file_drop.h"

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

// Reads the drop and releases it. False, with the reason in `failure`, when shell32 cannot
// be used; the drop is released then too.
bool ReadDrop(HDROP handle, Drop& drop, std::string& failure);

} // namespace durud::ui
