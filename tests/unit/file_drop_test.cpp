#include "actions/file_drop.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

using Kind = DropDecision::Kind;

TEST(FileDrop, OneFileBecomesSourceOrDestinationElseRefused) {
    const DroppedItem file{"C:\\Texte\\Handbuch.v", false};
    const DroppedItem other{"C:\\Texte\\Anhang.v", false};
    const DroppedItem folder{"C:\\Texte", true};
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
        {"two files",
         {file, other},
         DropPlace::Window,
         Kind::Refuse,
         "",
         TextId::DropSeveralRefused},
        {"a file and a folder",
         {file, folder},
         DropPlace::DestinationField,
         Kind::Refuse,
         "",
         TextId::DropSeveralRefused},
        {"nothing", {}, DropPlace::Window, Kind::Refuse, "", TextId::DropSeveralRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const DropDecision decision = DecideDrop(c.Items, c.Place);
        EXPECT_EQ(decision.Action, c.Action);
        EXPECT_EQ(decision.Path, c.Path);
        if (c.Action == Kind::Refuse) {
            EXPECT_EQ(decision.Message, c.Message);
        }
    }
}

} // namespace
} // namespace durud
