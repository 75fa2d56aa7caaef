#include "actions/source_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

using namespace std::chrono_literals;
using Clock = SourceWatch::Clock;

// A fake clock's events: at `at` ms the source is written (its size becomes `size`), a run
// starts or ends. The watch looks every 500 ms as its timer does; the test lists when it
// started a run.
struct Event {
    int at;
    enum { Write, Delete, RunEnds } what;
    std::uint64_t size = 0;
};

std::vector<int> RunStarts(const std::vector<Event>& events, int until, int runMs) {
    SourceWatch watch;
    std::optional<FileState> state = FileState{1, 10};
    watch.Start("C:\\w\\a.v", state);
    const Clock::time_point zero{};
    std::vector<int> starts;
    std::optional<int> runEnds; // a run is going until then
    size_t next = 0;
    for (int now = 0; now <= until; now += 10) {
        while (next < events.size() && events[next].at <= now) {
            const Event& event = events[next++];
            if (event.what == Event::Write)
                state = FileState{event.at + 1000, event.size};
            else if (event.what == Event::Delete)
                state.reset();
        }
        if (runEnds && now >= *runEnds)
            runEnds.reset();
        if (now % 500 != 0)
            continue;
        if (watch.Check(state, zero + std::chrono::milliseconds(now), runEnds.has_value())) {
            EXPECT_FALSE(runEnds) << "two runs at once at " << now;
            starts.push_back(now);
            runEnds = now + runMs;
        }
    }
    return starts;
}

TEST(SourceWatch, ARunStartsOnceTheSourceStayedUnchangedAndNeverBesideAnother) {
    const struct {
        const char* Name;
        std::vector<Event> Events;
        int RunMs;
        std::vector<int> Starts;
    } cases[] = {
        {"nothing changes", {}, 100, {}},
        // Seen at 1000, unchanged at 1500: the quiet spell is over.
        {"one save", {{800, Event::Write, 11}}, 100, {1500}},
        {"two writes within 200 ms",
         {{800, Event::Write, 11}, {950, Event::Write, 12}},
         100,
         {1500}},
        // Still being written when seen at 1500: the run waits for the quiet after it.
        {"a long save across two looks",
         {{800, Event::Write, 11}, {1200, Event::Write, 12}},
         100,
         {2000}},
        {"two saves far apart",
         {{800, Event::Write, 11}, {3200, Event::Write, 12}},
         100,
         {1500, 4000}},
        // Written twice while the run goes (1500 to 4500): one more run once it ended.
        {"saved during a run",
         {{800, Event::Write, 11}, {2100, Event::Write, 12}, {3100, Event::Write, 13}},
         3000,
         {1500, 4500}},
        // Deleted and written again, as some editors save: one run, on the new file.
        {"deleted, then written", {{800, Event::Delete}, {1200, Event::Write, 14}}, 100, {2000}},
        {"deleted for good", {{800, Event::Delete}}, 100, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RunStarts(c.Events, 8000, c.RunMs), c.Starts);
    }
}

TEST(SourceWatch, OffItNeverStartsARun) {
    SourceWatch watch;
    EXPECT_FALSE(watch.IsOn());
    watch.Start("C:\\w\\a.v", FileState{1, 1});
    EXPECT_TRUE(watch.IsOn());
    // A change is only seen: a run waits for the quiet spell after it.
    EXPECT_FALSE(watch.Check(FileState{2, 1}, Clock::time_point{} + 0ms, false));
    watch.Stop();
    EXPECT_FALSE(watch.IsOn());
    EXPECT_EQ(watch.Path(), "");
    EXPECT_FALSE(watch.Check(FileState{3, 1}, Clock::time_point{} + 2000ms, false));
}

TEST(SourceWatch, ResumesAtStartOnlyOnTheSameSourceWhileItExists) {
    const struct {
        bool Kept;
        const char* Stored;
        const char* Source;
        bool Exists;
        bool Resumes;
    } cases[] = {
        {true, "C:\\w\\a.v", "C:\\w\\a.v", true, true},
        {true, "C:\\w\\a.v", "C:\\w\\a.v", false, false},
        {true, "C:\\w\\a.v", "C:\\w\\b.v", true, false}, // another source on the command line
        {false, "C:\\w\\a.v", "C:\\w\\a.v", true, false},
        {true, "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Stored) + " -> " + c.Source);
        EXPECT_EQ(WatchResumes(c.Kept, c.Stored, c.Source, c.Exists), c.Resumes);
    }
}

} // namespace
} // namespace durud
