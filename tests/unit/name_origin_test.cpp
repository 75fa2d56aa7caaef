/*
 * Drives NameOrigin through scripted user actions and checks the destination and log names that
 * result. Perform maps each action onto calls on ShellSettings and the origin. A browsed source, a
 * browsed destination or a chosen format derives the names at once, and Remember then records that
 * state. A typed source only passes the current destination to SourceEdited, and Refresh derives
 * the names when the origin is stale. Each script starts from a browsed source and ends with a
 * refresh, after which IsStale must be false.
 */
#include "actions/name_origin.h"

#include "actions/derive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

// What the user does, and what the window does for it.
enum class Act {
    BrowseSource,      // chosen with "...": derived at once
    TypeSource,        // typed into the field: nothing derived yet
    TypeDestination,   // typed into the field
    BrowseDestination, // chosen with "...": the side files follow it
    ChooseFormat,      // a format button: derived from the source in the field
    Refresh,           // the field is left, Exec or a viewer is pressed
};

// One user action with its text: a path, or for ChooseFormat the format's number as decimal text.
struct Step {
    Act act;
    std::string text;
};

void Perform(const Step& step, ShellSettings& s, NameOrigin& origin) {
    switch (step.act) {
    case Act::BrowseSource:
        s.Source = step.text;
        DeriveFromSource(s);
        origin.Remember(s);
        break;
    case Act::TypeSource:
        s.Source = step.text;
        // The destination in the field at this moment is handed over. The cases show that a
        // destination typed before this step is replaced at refresh, while one typed after it is
        // kept.
        origin.SourceEdited(s.Destination);
        break;
    case Act::TypeDestination:
        // The origin is not told, so only Refresh decides what happens to a typed destination.
        s.Destination = step.text;
        break;
    case Act::BrowseDestination:
        s.Destination = step.text;
        DeriveFromDestination(s);
        origin.Remember(s);
        break;
    case Act::ChooseFormat:
        // std::stoi throws std::invalid_argument on text that does not start with a number, so
        // ChooseFormat steps must carry digits.
        s.Format = static_cast<FormatId>(std::stoi(step.text));
        DeriveFromSource(s);
        origin.Remember(s);
        break;
    case Act::Refresh:
        origin.Refresh(s);
        break;
    }
}

TEST(NameOrigin, NamesFollowTheSourceInTheFieldUnlessTheUserTypedADestinationSince) {
    const Step start{Act::BrowseSource, "C:\\Texte\\a.v"};
    const Step refresh{Act::Refresh, ""};
    const struct {
        const char* What;
        std::vector<Step> Steps;
        std::string Destination, LogFile;
    } cases[] = {
        {"a typed source gets its own names",
         {start, {Act::TypeSource, "C:\\Neu\\b.v"}, refresh},
         "C:\\Neu\\b.txt",
         "C:\\Neu\\b.vla"},
        {"a destination typed after the source changed stays; the side files follow it",
         {start,
          {Act::TypeSource, "C:\\Neu\\b.v"},
          {Act::TypeDestination, "D:\\Aus\\eigen.txt"},
          refresh},
         "D:\\Aus\\eigen.txt",
         "D:\\Aus\\eigen.vla"},
        {"a destination typed before the source changed belonged to the old one",
         {start,
          {Act::TypeDestination, "D:\\Aus\\eigen.txt"},
          {Act::TypeSource, "C:\\Neu\\b.v"},
          {Act::TypeSource, "C:\\Neu\\bb.v"},
          refresh},
         "C:\\Neu\\bb.txt",
         "C:\\Neu\\bb.vla"},
        {"an emptied destination is derived again",
         {start, {Act::TypeSource, "C:\\Neu\\b.v"}, {Act::TypeDestination, ""}, refresh},
         "C:\\Neu\\b.txt",
         "C:\\Neu\\b.vla"},
        {"a format chosen after typing derives from the typed source; nothing is stale after",
         {start,
          {Act::TypeSource, "C:\\Neu\\b.v"},
          {Act::ChooseFormat, "2"},
          {Act::TypeDestination, "D:\\Aus\\eigen.html"},
          refresh},
         "D:\\Aus\\eigen.html",
         "C:\\Neu\\b.vlh"},
        {"a browsed source is derived at once; a destination typed then stays",
         {start, {Act::BrowseSource, "C:\\Neu\\c.v"}, {Act::TypeDestination, "D:\\x.txt"}, refresh},
         "D:\\x.txt",
         "C:\\Neu\\c.vla"},
        {"a browsed destination belongs to the source of its time",
         {start,
          {Act::BrowseDestination, "D:\\Wahl\\w.txt"},
          {Act::TypeSource, "C:\\Neu\\b.v"},
          refresh},
         "C:\\Neu\\b.txt",
         "C:\\Neu\\b.vla"},
        {"a browsed destination stays while the source is the same",
         {start, {Act::BrowseDestination, "D:\\Wahl\\w.txt"}, refresh},
         "D:\\Wahl\\w.txt",
         "D:\\Wahl\\w.vla"},
        {"a source typed back to the one derived from changes nothing",
         {start,
          {Act::TypeDestination, "D:\\x.txt"},
          {Act::TypeSource, "C:\\Neu\\b.v"},
          {Act::TypeSource, "C:\\Texte\\a.v"},
          refresh},
         "D:\\x.txt",
         "C:\\Texte\\a.vla"},
        {"an emptied source empties the names", {start, {Act::TypeSource, ""}, refresh}, "", ""},
    };
    // Each case starts from default settings and a fresh origin, so no state carries over from one
    // script to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        ShellSettings s;
        NameOrigin origin;
        for (const Step& step : c.Steps)
            Perform(step, s, origin);
        // Whatever the script did, the closing refresh must leave the origin matching the
        // settings.
        EXPECT_FALSE(origin.IsStale(s));
        EXPECT_EQ(s.Destination, c.Destination);
        EXPECT_EQ(s.LogFile, c.LogFile);
    }
}

TEST(NameOrigin, RefreshTellsWhetherItDerived) {
    ShellSettings s;
    NameOrigin origin;
    s.Source = "a.v";
    // A fresh origin is stale as soon as a source is set, because nothing has been derived yet.
    EXPECT_TRUE(origin.IsStale(s)); // nothing derived yet
    // Refresh returns true when it derived, here "a.txt" from "a.v". The second call finds nothing
    // changed and returns false.
    EXPECT_TRUE(origin.Refresh(s));
    EXPECT_EQ(s.Destination, "a.txt");
    EXPECT_FALSE(origin.Refresh(s));
    s.Source = "b.v";
    // A new source makes the origin stale again, and the next Refresh derives "b.txt".
    EXPECT_TRUE(origin.IsStale(s));
    EXPECT_TRUE(origin.Refresh(s));
    EXPECT_EQ(s.Destination, "b.txt");
}

} // namespace
} // namespace durud
