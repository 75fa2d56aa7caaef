// The shell's two languages and which one it speaks: German for a German Windows, English
// for every other, unless the profile names one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace durud {

// German is the program's first language: its texts are the originals.
enum class Language { German, English };

inline constexpr Language kLanguages[] = {Language::German, Language::English};

// The language of a Windows UI language id (a LANGID): German for any German, else English.
Language LanguageOfUiLanguage(std::uint16_t uiLanguage);

// The language a profile value names ("de" or "en", in any ASCII case, blanks around
// ignored); nothing for any other value.
std::optional<Language> LanguageOfSetting(std::string_view setting);

// The profile value that names `language`.
const char* SettingOfLanguage(Language language);

// The LANGID its resources are compiled under: German (Germany) and English (United States).
std::uint16_t ResourceLanguageId(Language language);

// The help page of a language, beside the program: the same sections in both.
const char* HelpPageOf(Language language);

// The language the shell speaks: the profile's when it names one, else the user's.
Language ChooseLanguage(std::string_view setting, std::uint16_t uiLanguage);

} // namespace durud
