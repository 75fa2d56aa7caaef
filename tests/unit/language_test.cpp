// Which language the shell speaks: the user's Windows language, unless the profile names one.
#include "core/language.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

TEST(Language, EveryGermanWindowsLanguageIsGermanAndEveryOtherEnglish) {
    const struct {
        std::uint16_t uiLanguage;
        Language expected;
    } cases[] = {
        {0x0407, Language::German},  // Germany
        {0x0807, Language::German},  // Switzerland
        {0x0C07, Language::German},  // Austria
        {0x1007, Language::German},  // Luxembourg
        {0x1407, Language::German},  // Liechtenstein
        {0x0007, Language::German},  // German, no region
        {0x0409, Language::English}, // United States
        {0x0809, Language::English}, // United Kingdom
        {0x040C, Language::English}, // French
        {0x0413, Language::English}, // Dutch
        {0x0000, Language::English}, // neutral
        {0x0107, Language::English}, // a sub-language bit set over another primary (0x107)
        {0x0047, Language::English}, // Oriya: low nibble 7, not German
    };
    // German is chosen when the primary language, the low ten bits of a Windows language id, is
    // 0x07. 0x0107 has low byte 0x07 but primary 0x107, and 0x0047 has low nibble 7 but primary
    // 0x47, so both are English.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiLanguage);
        EXPECT_EQ(LanguageOfUiLanguage(c.uiLanguage), c.expected);
    }
}

TEST(Language, TheProfileValueNamesALanguageInAnyCase) {
    const struct {
        const char* setting;
        std::optional<Language> expected;
    } cases[] = {
        {"de", Language::German},   {"DE", Language::German},  {" de ", Language::German},
        {"\tDe", Language::German}, {"en", Language::English}, {"EN", Language::English},
        {"eN ", Language::English}, {"", std::nullopt},        {"deu", std::nullopt},
        {"d", std::nullopt},        {"english", std::nullopt}, {"de-DE", std::nullopt},
        {"en_US", std::nullopt},    {"fr", std::nullopt},      {"d e", std::nullopt},
    };
    // Only "de" or "en" count, in any case, after blanks and tabs around them are dropped. Longer
    // names, regions, single letters and inner blanks give no language.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.setting + "\"");
        EXPECT_EQ(LanguageOfSetting(c.setting), c.expected);
    }
}

TEST(Language, TheProfileOverridesWindowsAndAnUnknownValueLeavesItToWindows) {
    const struct {
        const char* setting;
        std::uint16_t uiLanguage;
        Language expected;
    } cases[] = {
        {"", 0x0407, Language::German},         {"", 0x0409, Language::English},
        {"de", 0x0409, Language::German},       {"en", 0x0407, Language::English},
        {"en", 0x0C07, Language::English},      {"de", 0x040C, Language::German},
        {"fr", 0x0407, Language::German},       {"fr", 0x0409, Language::English},
        {"Deutsch", 0x0409, Language::English},
    };
    // A recognised setting wins over the Windows language. An empty or unknown one, such as "fr"
    // or "Deutsch", leaves the choice to Windows.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + std::to_string(c.uiLanguage));
        EXPECT_EQ(ChooseLanguage(c.setting, c.uiLanguage), c.expected);
    }
}

TEST(Language, EachLanguageIsWrittenAsTheValueThatNamesItAndHasItsOwnResources) {
    for (Language language : kLanguages) {
        // Each language's setting text parses back to that language, and its resource language id
        // maps back to it through the Windows-language rule.
        EXPECT_EQ(LanguageOfSetting(SettingOfLanguage(language)), language);
        EXPECT_EQ(LanguageOfUiLanguage(ResourceLanguageId(language)), language);
    }
    EXPECT_STREQ(SettingOfLanguage(Language::German), "de");
    EXPECT_STREQ(SettingOfLanguage(Language::English), "en");
    // Distinct ids keep the two languages' resources apart, and the two setting texts are fixed as
    // "de" and "en".
    EXPECT_NE(ResourceLanguageId(Language::German), ResourceLanguageId(Language::English));
}

} // namespace
} // namespace durud
