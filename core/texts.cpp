#include "core/texts.h"

namespace durud {

namespace {

// The texts compiled in: what a program without the string table (the native tests) shows.
const char* BuiltInText(TextId id) {
    switch (id) {
#define DURUD_TEXT(id, name, text)                                                                 \
    case TextId::name:                                                                             \
        return text;
#include "resources/texts.inc"
#undef DURUD_TEXT
    }
    return "";
}

} // namespace

std::string Text(TextId id) {
    std::string text;
    if (LoadResourceText(static_cast<int>(id), text))
        return text;
    return BuiltInText(id);
}

std::string FormatText(TextId id, std::initializer_list<std::string_view> arguments) {
    const std::string pattern = Text(id);
    std::string text;
    text.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const size_t index = static_cast<size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            text += arguments.begin()[index];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace durud
