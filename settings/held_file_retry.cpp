/*
 * Works out the pauses between tries at replacing a held file and runs the tries; the clock and
 * the sleep are passed in, so the schedule rests only on what callers report.
 */
#include "settings/held_file_retry.h"

#include <algorithm>

namespace durud {

namespace {

constexpr std::chrono::milliseconds kFirstPause{10};
constexpr std::chrono::milliseconds kLongestPause{200};

} // namespace

std::optional<std::chrono::milliseconds> PauseBeforeNextTry(int failedTries,
                                                            std::chrono::milliseconds waited) {
    if (waited >= kHeldFileWait)
        return std::nullopt;
    std::chrono::milliseconds pause = kFirstPause;
    // Doubling stops once the pause reaches the cap: tries 1 to 5 give 10, 20, 40, 80 and 160 ms,
    // and try 6 gives 320, which is cut to 200.
    for (int i = 1; i < failedTries && pause < kLongestPause; ++i)
        pause *= 2;
    // With 1950 ms already waited, a 200 ms pause shrinks to 50, so the last try falls at the end
    // of the wait.
    return std::min({pause, kLongestPause, kHeldFileWait - waited});
}

ReplaceOutcome ReplaceWhileHeld(const std::function<ReplaceOutcome()>& replace,
                                const std::function<std::chrono::milliseconds()>& waited,
                                const std::function<void(std::chrono::milliseconds)>& pause) {
    ReplaceOutcome outcome = replace();
    for (int failedTries = 1; outcome == ReplaceOutcome::Held; ++failedTries) {
        const auto next = PauseBeforeNextTry(failedTries, waited());
        if (!next)
            break;
        pause(*next);
        outcome = replace();
    }
    return outcome;
}

} // namespace durud
