// The main window opens where it was closed when that place is on a monitor now; the
// profile keeps the place as two whole numbers.
#include "actions/window_position.h"
#include "settings/profile_codec.h"

#include <gtest/gtest.h>

#include <climits>

namespace durud {
namespace {

// Each case is judged by the middle of the title bar, x + 300 and y + 15 for this window. For
// example, x = -300 puts it at 0, still on the monitor, while -301 gives -1. y = 968 gives 983,
// the last row below 984, while 969 gives 984 and -16 gives -1, both off it. INT_MAX cannot have
// the offsets added without overflow and must not be restored.
TEST(WindowPosition, RestoredOnlyWhereItsTitleBarIsOnAMonitor) {
    const std::vector<ScreenRect> one = {{0, 0, 1280, 984}};
    const std::vector<ScreenRect> two = {{0, 0, 1280, 984}, {1280, -200, 3200, 880}};
    const int width = 600, title = 30; // middle of the title bar: x + 300, y + 15
    const struct {
        const char* name;
        std::optional<ScreenPoint> saved;
        const std::vector<ScreenRect>& monitors;
        bool restored;
    } cases[] = {
        {"never closed", std::nullopt, one, false},
        {"on the monitor", ScreenPoint{100, 200}, one, true},
        {"partly left of it, title bar's middle still on it", ScreenPoint{-300, 10}, one, true},
        {"title bar's middle left of it", ScreenPoint{-301, 10}, one, false},
        {"title bar above the monitor", ScreenPoint{100, -16}, one, false},
        {"title bar at its bottom edge", ScreenPoint{100, 968}, one, true},
        {"below it", ScreenPoint{100, 969}, one, false},
        {"on a second monitor that is there", ScreenPoint{2000, -100}, two, true},
        {"on a second monitor that is gone", ScreenPoint{2000, -100}, one, false},
        {"no monitor known", ScreenPoint{100, 200}, {}, false},
        {"at the integer limit", ScreenPoint{INT_MAX, INT_MAX}, one, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A restored position is exactly the saved one: it is never moved onto the monitor.
        const auto restored = RestoredWindowPosition(c.saved, width, title, c.monitors);
        EXPECT_EQ(restored.has_value(), c.restored);
        if (restored) {
            EXPECT_EQ(*restored, *c.saved);
        }
    }
}

// Only an optional minus sign followed by digits that fit an int is accepted. Spaces, a plus sign,
// units, fractions, a lone minus and values beyond the int range all give nothing.
TEST(WindowPosition, CoordinatesAreWholeNumbersOrNothing) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"120", 120},
        {"-8", -8},
        {"0", 0},
        {"", std::nullopt},
        {"12px", std::nullopt},
        {" 12", std::nullopt},
        {"+12", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodeCoordinate(c.text), c.value);
    }
}

} // namespace
} // namespace durud
