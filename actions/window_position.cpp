#include "actions/window_position.h"

namespace durud {

std::optional<ScreenPoint> RestoredWindowPosition(const std::optional<ScreenPoint>& saved,
                                                  int windowWidth, int titleBarHeight,
                                                  const std::vector<ScreenRect>& workAreas) {
    if (!saved)
        return std::nullopt;
    // In 64 bits: a saved value near the integer limits must not wrap onto a monitor.
    const long long x = static_cast<long long>(saved->X) + windowWidth / 2;
    const long long y = static_cast<long long>(saved->Y) + titleBarHeight / 2;
    for (const ScreenRect& area : workAreas) {
        if (x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom)
            return saved;
    }
    return std::nullopt;
}

} // namespace durud
