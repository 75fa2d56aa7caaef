/*
 * Turns a duration into the localized seconds, minutes or hours text. It rounds to tenths first,
 * then to whole seconds, and the rounded value picks the form; TwoDigits pads the minute and
 * second fields.
 */
#include "core/elapsed_time.h"

#include "core/texts.h"

namespace durud {

namespace {

std::string TwoDigits(long long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string FormatElapsed(std::chrono::milliseconds elapsed) {
    const long long milliseconds = elapsed.count() < 0 ? 0 : elapsed.count();
    // Rounds half up: 449 ms gives 4 tenths, 450 ms gives 5.
    const long long tenths = (milliseconds + 50) / 100;
    if (tenths < 600)
        return FormatText(TextId::ElapsedSeconds,
                          {std::to_string(tenths / 10), std::to_string(tenths % 10)});
    const long long seconds = (milliseconds + 500) / 1000;
    if (seconds < 3600)
        return FormatText(TextId::ElapsedMinutes,
                          {std::to_string(seconds / 60), TwoDigits(seconds % 60)});
    return FormatText(
        TextId::ElapsedHours,
        {std::to_string(seconds / 3600), TwoDigits(seconds / 60 % 60), TwoDigits(seconds % 60)});
}

} // namespace durud
