/*
 * Holds the process-wide language, which is German until UseLanguage runs, and serves each text in
 * it. A text is what LoadResourceText returns for the id, or else the form compiled in from
 * resources/texts.inc. FormatText fills "%1" to "%9" of that text with positional arguments.
 */
#include "core/texts.h"

namespace durud {

namespace {

Language languageInUse = Language::German;

} // namespace

const char* BuiltInText(Language language, TextId id) {
    const bool german = language == Language::German;
    switch (id) {
#define DURUD_TEXT(id, name, germanText, englishText)                                              \
    case TextId::name:                                                                             \
        return german ? germanText : englishText;
#include "resources/texts.inc"
#undef DURUD_TEXT
    }
    // Reached only for a value that matches no listed id, and yields an empty text.
    return "";
}

void UseLanguage(Language language) {
    languageInUse = language;
    ApplyLanguageToPlatform(language);
}

Language LanguageInUse() {
    return languageInUse;
}

std::string TextIn(Language language, TextId id) {
    std::string text;
    if (LoadResourceText(language, static_cast<int>(id), text))
        return text;
    return BuiltInText(language, id);
}

std::string Text(TextId id) {
    return TextIn(languageInUse, id);
}

std::string FormatText(TextId id, std::initializer_list<std::string_view> arguments) {
    const std::string pattern = Text(id);
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A character below '1' wraps to a huge index, which the bounds check rejects; "%3" with
        // only two arguments is copied unchanged.
        const size_t index = static_cast<size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments.begin()[index];
            // Skips the digit just consumed.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace durud
