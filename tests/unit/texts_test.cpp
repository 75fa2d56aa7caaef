// The program's texts: looked up by name (from the string table under Windows) and filled
// with their arguments.
#include "core/text_forms.h"
#include "core/texts.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

TEST(Texts, KeepUmlautsLineBreaksAndPlaceholders) {
    // One text with every kind of character the list holds: it must come through the
    // resource compiler and the lookup unchanged.
    EXPECT_EQ(Text(TextId::CreateDestinationDirectory),
              "Das Ziel-Verzeichnis existiert nicht.\nDamit VEK keinen Fehler liefert, muß es\n"
              "angelegt werden.\nSoll es jetzt angelegt werden?");
    EXPECT_EQ(Text(TextId::LogFileMissing), "Der Logfile\n%1\nexistiert nicht");
}

TEST(Texts, FormatFillsEachPlaceholderOnceAndLeavesTheRest) {
    const struct {
        TextId id;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    } cases[] = {
        {TextId::LogFileMissing, {"C:\\a%2b.vll"}, "Der Logfile\nC:\\a%2b.vll\nexistiert nicht"},
        {TextId::LogFileMissing, {}, "Der Logfile\n%1\nexistiert nicht"},
        {TextId::StartErrorHeading, {"31", "x"}, "WinExec() returned error #31!"},
        {TextId::TooManyCharacters, {"17"}, "Geben Sie nicht mehr als 17 Zeichen ein."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatText(c.id, c.arguments), c.expected);
    }
}

// Every text of the list, with both of its forms.
struct TextForms {
    const char* name;
    TextId id;
    const char* german;
    const char* english;
};
constexpr TextForms kAllTexts[] = {
#define DURUD_TEXT(id, name, german, english) {#name, TextId::name, german, english},
#include "resources/texts.inc"
#undef DURUD_TEXT
};

TEST(Texts, EveryTextHasBothFormsWithTheSamePlaceholders) {
    for (const TextForms& text : kAllTexts) {
        SCOPED_TRACE(text.name);
        EXPECT_STRNE(text.english, "");
        EXPECT_TRUE(SamePlaceholders(text.german, text.english));
        // Both forms are what the program shows in each language.
        EXPECT_EQ(TextIn(Language::German, text.id), text.german);
        EXPECT_EQ(TextIn(Language::English, text.id), text.english);
    }
}

TEST(Texts, ThePlaceholderCheckFindsEveryDifferenceInArguments) {
    const struct {
        const char* german;
        const char* english;
        bool same;
    } cases[] = {
        {"a %1 b", "x %1 y", true},
        {"%1 und %2", "%2 and %1", true}, // an order of its own is fine
        {"#%u!", "#%u!", true},
        {"100%% %1", "%1 at 100%%", true}, // an escaped percent sign is no placeholder
        {"ohne", "without", true},
        {"%1,%2 s", "%1.%2 s", true},
        {"%1", "", false},
        {"%1 %2", "%1", false}, // an argument dropped
        {"%1", "%1 %2", false}, // an argument invented
        {"%1 %1", "%1", false}, // shown twice in one form only
        {"#%u!", "#%1!", false},
        {"%%1", "%1", false},  // "%%1" is a percent sign and a one
        {"50%", "50 %", true}, // a trailing percent sign is no placeholder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.german) + " | " + c.english);
        EXPECT_EQ(SamePlaceholders(c.german, c.english), c.same);
        EXPECT_EQ(SamePlaceholders(c.english, c.german), c.same);
    }
}

TEST(Texts, TheLanguageInUseChoosesTheForm) {
    const Language before = LanguageInUse();
    UseLanguage(Language::English);
    EXPECT_EQ(FormatText(TextId::RunningTitle, {"a.v"}),
              "VEK Shell for Win32 \u2013 VEK running: a.v");
    UseLanguage(Language::German);
    EXPECT_EQ(FormatText(TextId::RunningTitle, {"a.v"}),
              "VEK-Shell f\u00fcr Win32 \u2013 VEK l\u00e4uft: a.v");
    UseLanguage(before);
}

#ifdef _WIN32
TEST(Texts, UnderWindowsComeFromTheStringTable) {
    std::string text;
    ASSERT_TRUE(
        LoadResourceText(Language::German, static_cast<int>(TextId::SourceIsDestination), text));
    EXPECT_EQ(text, "Quelldatei und Zieldatei sind dieselbe Datei!\nVEK würde die Quelldatei "
                    "überschreiben.");
    ASSERT_TRUE(
        LoadResourceText(Language::English, static_cast<int>(TextId::SourceIsDestination), text));
    EXPECT_EQ(text, "Source and destination are the same file!\nVEK would overwrite the source "
                    "file.");
}
#endif

} // namespace
} // namespace durud
