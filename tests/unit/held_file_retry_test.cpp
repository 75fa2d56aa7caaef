// Replacing a profile file that another process holds open: tried again after short,
// growing pauses until the holder lets go or the wait is over.
#include "settings/held_file_retry.h"

#include <gtest/gtest.h>

#include <vector>

namespace durud {
namespace {

using std::chrono::milliseconds;

// A file held until `releasedAt` on a clock that moves only by the pauses.
struct HeldFile {
    HeldFile(std::optional<milliseconds> released, ReplaceOutcome unreleased)
        : releasedAt(released), otherwise(unreleased) {}

    std::optional<milliseconds> releasedAt; // none: held for ever
    ReplaceOutcome otherwise;               // the outcome of a try before then
    // The clock starts at 0 and moves only when the pause callback adds its pause, so no real time
    // passes.
    milliseconds now{0};
    std::vector<milliseconds> tries;
    std::vector<milliseconds> pauses;
    // Counts the calls to the clock callback, so a test can see whether the retry logic read the
    // time at all.
    int clockReadings = 0;

    // Hands ReplaceWhileHeld three callbacks: a try that records its time, the clock, and the
    // pause.
    ReplaceOutcome Run() {
        return ReplaceWhileHeld(
            [this] {
                tries.push_back(now);
                return releasedAt && now >= *releasedAt ? ReplaceOutcome::Done : otherwise;
            },
            [this] {
                ++clockReadings;
                return now;
            },
            [this](milliseconds pause) {
                pauses.push_back(pause);
                now += pause;
            });
    }
};

TEST(HeldFileRetry, PausesGrowFromTenMillisecondsAndEndWithTheWait) {
    struct Case {
        int failedTries;
        milliseconds waited;
        std::optional<milliseconds> pause;
    };
    const Case cases[] = {
        {1, milliseconds(0), milliseconds(10)},      {2, milliseconds(10), milliseconds(20)},
        {3, milliseconds(30), milliseconds(40)},     {4, milliseconds(70), milliseconds(80)},
        {5, milliseconds(150), milliseconds(160)},   {6, milliseconds(310), milliseconds(200)},
        {40, milliseconds(1000), milliseconds(200)}, {12, milliseconds(1950), milliseconds(50)},
        {12, milliseconds(2000), std::nullopt},      {12, milliseconds(2600), std::nullopt},
    };
    // Pauses double from 10 ms and are capped at 200 ms. After five failures 150 ms have passed
    // and the pause is 160; after six, 310 ms have passed and the pause is 200. Near the 2000 ms
    // limit the pause shrinks to what is left, 50 at 1950, and from 2000 on no pause is returned.
    for (const Case& c : cases)
        EXPECT_EQ(PauseBeforeNextTry(c.failedTries, c.waited), c.pause)
            << c.failedTries << " tries, " << c.waited.count() << " ms";
}

TEST(HeldFileRetry, EachHolderGetsItsOutcome) {
    struct Case {
        const char* name;
        std::optional<milliseconds> releasedAt;
        ReplaceOutcome otherwise;
        ReplaceOutcome outcome;
        milliseconds lastTry;
        std::size_t tries;
    };
    const Case cases[] = {
        {"nobody holds it", milliseconds(0), ReplaceOutcome::Held, ReplaceOutcome::Done,
         milliseconds(0), 1},
        {"let go after 300 ms", milliseconds(300), ReplaceOutcome::Held, ReplaceOutcome::Done,
         milliseconds(310), 6},
        {"let go after 1990 ms", milliseconds(1990), ReplaceOutcome::Held, ReplaceOutcome::Done,
         milliseconds(2000), 15},
        {"never let go", std::nullopt, ReplaceOutcome::Held, ReplaceOutcome::Held,
         milliseconds(2000), 15},
        {"another failure", std::nullopt, ReplaceOutcome::Failed, ReplaceOutcome::Failed,
         milliseconds(0), 1},
    };
    // Tries come at 0, 10, 30, 70, 150 and 310 ms, so a release at 300 is seen on the sixth. Later
    // tries follow every 200 ms up to 1910, then a 90 ms pause reaches 2000 for the fifteenth and
    // last. Failed is not retried.
    for (const Case& c : cases) {
        HeldFile file(c.releasedAt, c.otherwise);
        EXPECT_EQ(file.Run(), c.outcome) << c.name;
        ASSERT_FALSE(file.tries.empty()) << c.name;
        EXPECT_EQ(file.tries.back(), c.lastTry) << c.name;
        EXPECT_EQ(file.tries.size(), c.tries) << c.name;
        // No pause follows the last try.
        EXPECT_EQ(file.pauses.size(), c.tries - 1) << c.name;
    }
}

TEST(HeldFileRetry, AFileNobodyHoldsCostsOneTryAndNoClock) {
    HeldFile file(milliseconds(0), ReplaceOutcome::Held);
    EXPECT_EQ(file.Run(), ReplaceOutcome::Done);
    EXPECT_EQ(file.tries.size(), 1u);
    // Success on the first try ends before the clock is ever read.
    EXPECT_EQ(file.clockReadings, 0);
    EXPECT_TRUE(file.pauses.empty());
}

} // namespace
} // namespace durud
