#include "core/shell_settings.h"

#include "actions/converter_run.h"
#include "actions/derive.h"
#include "actions/program_buttons.h"

#include <gtest/gtest.h>

#include <climits>

namespace durud {
namespace {

// What a first start without a profile file does with the fresh model: ASCII, log, hyp and
// warnings off, every other option off, no symbol, nothing derived, no profile chosen yet,
// no program chosen.
TEST(SettingsModel, AFreshModelAsksForAsciiWithEveryOptionOffAndDerivesNothing) {
    ShellSettings settings;
    EXPECT_EQ(settings.CurrentProfile(), nullptr);
    // No converter, no paths: the empty ones still count as arguments.
    EXPECT_EQ(ComposeConverterCommand(settings, {}).Line, " -a -l -y -W -o \"\" \"\"");

    DeriveFromSource(settings);
    EXPECT_EQ(settings.CurrentProfile(), &settings.Profiles[0]);
    for (const std::string* name : {&settings.Destination, &settings.ParamFile, &settings.FinalFile,
                                    &settings.LogFile, &settings.HypFile, &settings.TreeFile})
        EXPECT_EQ(*name, "");
    // No program is chosen yet: every program button but the converter's asks for one.
    for (const ProgramButton button : kProgramButtons)
        EXPECT_EQ(ProgramCaption(button, ProgramOf(settings, button)),
                  button == ProgramButton::ExecSource ? "&Umwandeln" : "wählen…");
}

TEST(SettingsModel, SelectFormatProfileBindsTheSlotOfTheFormat) {
    // HTML, HTML Help and RTF sit at other slots than their radio buttons, and so do LyX
    // and nroff; anything out of range falls back to the ASCII profile.
    const struct {
        int Format;
        int Slot;
    } cases[] = {
        {0, 0},   {1, 1},   {2, 3},   {3, 4},  {4, 2},  {5, 5},       {14, 14},
        {15, 16}, {16, 15}, {18, 18}, {-1, 0}, {19, 0}, {INT_MIN, 0}, {INT_MAX, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        ShellSettings settings;
        settings.Format = static_cast<FormatId>(c.Format);
        SelectFormatProfile(settings);
        EXPECT_EQ(settings.CurrentProfile(), &settings.Profiles[c.Slot]);
    }
}

TEST(SettingsModel, CurrentProfileFollowsEachSelection) {
    ShellSettings settings;
    settings.Format = FormatId::Rtf;
    SelectFormatProfile(settings);
    settings.CurrentProfile()->Dest.Edi = "rtf-editor";
    settings.Format = FormatId::Html;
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
