// Whether a text's two forms take the same arguments: the same placeholders ("%1", "%u", …),
// each as often. Evaluated at compile time over the whole list (core/text_forms_check.cpp)
// and again by the unit tests.
#pragma once

#include <string_view>

namespace durud {

// How often "%<c>" occurs in `text`; "%%" is an escaped percent sign, not a placeholder.
constexpr int PlaceholderCount(std::string_view text, char c) {
    int count = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (text[i + 1] == c)
            ++count;
        ++i; // the character after '%' belongs to it
    }
    return count;
}

constexpr bool IsPlaceholderCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool SamePlaceholders(std::string_view german, std::string_view english) {
    for (std::string_view text : {german, english}) {
        for (size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '%')
                continue;
            const char c = text[i + 1];
            if (IsPlaceholderCharacter(c) &&
                PlaceholderCount(german, c) != PlaceholderCount(english, c))
                return false;
            ++i;
        }
    }
    return true;
}

// Both forms are there: an English form may not be left empty where the German has text.
constexpr bool HasBothForms(std::string_view german, std::string_view english) {
    return german.empty() == english.empty();
}

} // namespace durud
