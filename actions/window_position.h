// Where the main window opens: where it was closed, when that place is on a monitor now.
#pragma once

#include <optional>
#include <vector>

namespace durud {

struct ScreenPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

struct ScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0; // exclusive
    int Bottom = 0;
};

// The saved top-left corner, when the window there would have the middle of its title bar
// on one of the monitors' work areas, so that it can be seen and moved; otherwise nothing,
// and the window opens centred.
std::optional<ScreenPoint> RestoredWindowPosition(const std::optional<ScreenPoint>& saved,
                                                  int windowWidth, int titleBarHeight,
                                                  const std::vector<ScreenRect>& workAreas);

} // namespace durud
