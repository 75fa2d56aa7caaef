// The owning types close what they hold exactly once, and never what they gave away.
#include "platform/unique_handle_win32.h"

#include <gtest/gtest.h>

#include <vector>

namespace durud {
namespace {

// A resource that is a number; every close is written down.
std::vector<int> closed;
struct CountedTraits {
    using Value = int;
    static constexpr Value kEmpty = 0;
    static bool Holds(Value value) { return value != 0; }
    static void Close(Value value) { closed.push_back(value); }
};
using Counted = UniqueResource<CountedTraits>;

class UniqueResourceTest : public ::testing::Test {
  protected:
    void SetUp() override { closed.clear(); }
};

TEST_F(UniqueResourceTest, EachWayOfLettingGoClosesExactlyWhatWasHeld) {
    const struct {
        const char* What;
        void (*Act)();
        std::vector<int> Closed;
    } cases[] = {
        {"out of scope", [] { Counted held(1); }, {1}},
        {"empty: nothing", [] { Counted empty; }, {}},
        {"reset to another",
         [] {
             Counted held(1);
             held.Reset(2);
         },
         {1, 2}},
        {"detached: its old owner never closes it",
         [] {
             Counted held(1);
             EXPECT_EQ(held.Detach(), 1);
         },
         {}},
        {"moved: closed once, by the new owner",
         [] {
             Counted first(1);
             Counted second(std::move(first));
             EXPECT_FALSE(first);
             EXPECT_EQ(second.Get(), 1);
         },
         {1}},
        {"move-assigned: the old value of the target closes first",
         [] {
             Counted target(1);
             Counted source(2);
             target = std::move(source);
         },
         {1, 2}},
        {"received: what was held closes before the call fills it",
         [] {
             Counted held(1);
             *held.Receive() = 2;
         },
         {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        closed.clear();
        c.Act();
        EXPECT_EQ(closed, c.Closed);
    }
}

// A real kernel handle is closed with its owner: the system no longer knows it afterwards.
TEST(UniqueHandle, ClosesTheKernelObject) {
    HANDLE raw = nullptr;
    {
        const UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        ASSERT_TRUE(event);
        raw = event.Get();
        DWORD flags = 0;
        EXPECT_TRUE(GetHandleInformation(raw, &flags));
    }
    DWORD flags = 0;
    EXPECT_FALSE(GetHandleInformation(raw, &flags));
    // CreateFileW's failure value holds nothing, so nothing is closed for it.
    EXPECT_FALSE(UniqueHandle(INVALID_HANDLE_VALUE));
}

} // namespace
} // namespace durud
