/*
 * Checks DecideDrop, which turns the dropped items and the place they land on into one decision:
 * set the source, set the destination, offer a series, or refuse with a text. A single table of
 * cases covers lone files and folders, mixed drops, drops on the window and on the destination
 * field, the series size limit and an empty drop. For each case the action and path are compared,
 * the message only on refusals, and the series is checked for size, order and folder marks.
 */
#include "actions/file_drop.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

using Kind = DropDecision::Kind;

// Builds count distinct files named k0.v upward, none of them a folder, so the path a series
// offers is always k0.v.
std::vector<DroppedItem> ManyFiles(size_t count) {
    std::vector<DroppedItem> items;
    for (size_t i = 0; i < count; ++i)
        items.push_back({"C:\\Texte\\k" + std::to_string(i) + ".v", false});
    return items;
}

TEST(FileDrop, OneFileBecomesSourceOrDestinationSeveralASeriesElseRefused) {
    const DroppedItem file{"C:\\Texte\\Handbuch.v", false};
    const DroppedItem other{"C:\\Texte\\Anhang.v", false};
    const DroppedItem folder{"C:\\Texte", true};
    // In the table a single file goes to the place it was dropped on, and a lone folder is refused
    // anywhere. Several items on the destination field are refused. A series takes at most 1000
    // items, since 1000 pass and 1001 do not. An empty drop counts as several.
    const struct {
        const char* Name;
        std::vector<DroppedItem> Items;
        DropPlace Place;
        Kind Action;
        std::string Path;
        TextId Message;
    } cases[] = {
        {"file on the window", {file}, DropPlace::Window, Kind::SetSource, file.Path, {}},
        {"file on the destination field",
         {file},
         DropPlace::DestinationField,
         Kind::SetDestination,
         file.Path,
         {}},
        {"folder on the window",
         {folder},
         DropPlace::Window,
         Kind::Refuse,
         "",
         TextId::DropFolderRefused},
        {"folder on the destination field",
         {folder},
         DropPlace::DestinationField,
         Kind::Refuse,
         "",
         TextId::DropFolderRefused},
        {"two files on the window",
         {file, other},
         DropPlace::Window,
         Kind::OfferSeries,
         file.Path,
         {}},
        // The first file is the source; the folder is skipped in the series.
        {"a folder, then a file, on the window",
         {folder, other},
         DropPlace::Window,
         Kind::OfferSeries,
         other.Path,
         {}},
        {"two folders on the window",
         {folder, folder},
         DropPlace::Window,
         Kind::Refuse,
         "",
         TextId::DropFolderRefused},
        {"two files on the destination field",
         {file, other},
         DropPlace::DestinationField,
         Kind::Refuse,
         "",
         TextId::DropSeveralRefused},
        {"a file and a folder on the destination field",
         {file, folder},
         DropPlace::DestinationField,
         Kind::Refuse,
         "",
         TextId::DropSeveralRefused},
        {"as many files as a series takes",
         ManyFiles(1000),
         DropPlace::Window,
         Kind::OfferSeries,
         "C:\\Texte\\k0.v",
         {}},
        {"one file more", ManyFiles(1001), DropPlace::Window, Kind::Refuse, "",
         TextId::TooManySources},
        {"nothing", {}, DropPlace::Window, Kind::Refuse, "", TextId::DropSeveralRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const DropDecision decision = DecideDrop(c.Items, c.Place);
        EXPECT_EQ(decision.Action, c.Action);
        EXPECT_EQ(decision.Path, c.Path);
        // The message is compared only for refusals; other decisions are checked by action, path
        // and series alone.
        if (c.Action == Kind::Refuse) {
            EXPECT_EQ(decision.Message, c.Message);
        }
        // A series keeps every item, in order; nothing else carries one.
        EXPECT_EQ(decision.Series.size(), c.Action == Kind::OfferSeries ? c.Items.size() : 0u);
        if (c.Action == Kind::OfferSeries) {
            // The series ends on the last dropped item and keeps a leading folder marked as a
            // folder, as the folder-then-file case shows.
            EXPECT_EQ(decision.Series.back().Path, c.Items.back().Path);
            EXPECT_EQ(decision.Series.front().IsFolder, c.Items.front().IsFolder);
        }
    }
}

} // namespace
} // namespace durud
