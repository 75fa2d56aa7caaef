/*
 * Converts between the shell's two languages and the names they have outside it: a Windows LANGID,
 * a profile value, a resource LANGID and a help page. ChooseLanguage lets a recognized profile
 * value win over the user's UI language.
 */
#include "core/language.h"

#include "core/ascii_case.h"

namespace durud {

namespace {

// The primary language is the low ten bits of a LANGID; LANG_GERMAN is 0x07 for every
// German-speaking region.
constexpr std::uint16_t kPrimaryLanguageMask = 0x3FF;
constexpr std::uint16_t kPrimaryGerman = 0x07;

// Only blanks and tabs are trimmed, so a value with any other surrounding character names no
// language.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

} // namespace

Language LanguageOfUiLanguage(std::uint16_t uiLanguage) {
    // Only the primary part counts: 0x0807 masks to 0x07 and is German, while 0x0409 masks to 0x09
    // and is English.
    return (uiLanguage & kPrimaryLanguageMask) == kPrimaryGerman ? Language::German
                                                                 : Language::English;
}

std::optional<Language> LanguageOfSetting(std::string_view setting) {
    setting = TrimBlanks(setting);
    for (Language language : kLanguages) {
        if (EqualsIgnoringAsciiCase(setting, SettingOfLanguage(language)))
            return language;
    }
    return std::nullopt;
}

const char* SettingOfLanguage(Language language) {
    return language == Language::German ? "de" : "en";
}

std::uint16_t ResourceLanguageId(Language language) {
    // MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN) and MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)
    return language == Language::German ? 0x0407 : 0x0409;
}

const char* HelpPageOf(Language language) {
    return language == Language::German ? "durud32.html" : "durud32-en.html";
}

Language ChooseLanguage(std::string_view setting, std::uint16_t uiLanguage) {
    // An empty or unknown setting falls back to the UI language.
    return LanguageOfSetting(setting).value_or(LanguageOfUiLanguage(uiLanguage));
}

} // namespace durud
