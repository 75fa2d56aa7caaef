#include "core/shell_settings.h"

#include <gtest/gtest.h>

#include <climits>

namespace durud {
namespace {

TEST(SettingsModel, StartsEmptyWithAsciiAndNoCurrentProfile) {
    const ShellSettings settings;
    for (bool flag :
         {settings.UseDir, settings.UseHyp, settings.UseLog, settings.UseTest, settings.UseTree,
          settings.UseVerbose, settings.UseHold, settings.UseWarnings})
        EXPECT_FALSE(flag);
    for (int row = 0; row < kSymbolCount; ++row) {
        EXPECT_FALSE(settings.UseSymbol[row]);
        EXPECT_EQ(settings.Symbol[row], "");
    }
    for (const std::string* text :
         {&settings.Destination, &settings.FinalFile, &settings.ParamFile, &settings.Source,
          &settings.LogFile, &settings.HypFile, &settings.TreeFile, &settings.ConverterApp,
          &settings.SourceEdi, &settings.ProfilePath})
        EXPECT_EQ(*text, "");
    EXPECT_EQ(settings.Format, 0);
    EXPECT_EQ(settings.CurrentProfile(), nullptr);
    for (const FormatProfile& profile : settings.Profiles) {
        for (const FileRoleConfig* role : {&profile.Dest, &profile.Param, &profile.Final}) {
            EXPECT_EQ(role->Edi + role->App + role->Suf, "");
            EXPECT_FALSE(role->Lower);
            EXPECT_FALSE(role->Unix);
        }
    }
}

TEST(SettingsModel, SelectFormatProfileBindsTheSlotOfTheFormat) {
    // HTML, HTML Help and RTF sit at other slots than their radio buttons; anything out
    // of range falls back to the ASCII profile.
    const struct {
        int Format;
        int Slot;
    } cases[] = {
        {0, 0},   {1, 1},   {2, 3},   {3, 4},  {4, 2},  {5, 5},       {14, 14},
        {15, 15}, {16, 16}, {18, 18}, {-1, 0}, {19, 0}, {INT_MIN, 0}, {INT_MAX, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        ShellSettings settings;
        settings.Format = c.Format;
        SelectFormatProfile(settings);
        EXPECT_EQ(settings.CurrentProfile(), &settings.Profiles[c.Slot]);
    }
}

TEST(SettingsModel, CurrentProfileFollowsEachSelection) {
    ShellSettings settings;
    settings.Format = 4;
    SelectFormatProfile(settings);
    settings.CurrentProfile()->Dest.Edi = "rtf-editor";
    settings.Format = 2;
    SelectFormatProfile(settings);
    settings.CurrentProfile()->Dest.Edi = "html-editor";

    EXPECT_EQ(settings.Profiles[2].Dest.Edi, "rtf-editor");
    EXPECT_EQ(settings.Profiles[3].Dest.Edi, "html-editor");

    // A copy's current profile is its own, not the original's.
    ShellSettings copy = settings;
    copy.CurrentProfile()->Dest.Edi = "changed";
    EXPECT_EQ(settings.CurrentProfile()->Dest.Edi, "html-editor");
    EXPECT_EQ(copy.Profiles[3].Dest.Edi, "changed");
}

} // namespace
} // namespace durud
