// The program's texts, by name. The list lives in resources/texts.inc; on Windows the
// texts come from the executable's string table of the language in use, so a translation
// changes only resources.
#pragma once

#include "core/language.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace durud {

enum class TextId : int {
#define DURUD_TEXT(id, name, german, english) name = id,
#include "resources/texts.inc"
#undef DURUD_TEXT
};

// The language every text, template and menu is taken in from now on (German until set).
// On Windows it also becomes the thread's UI language.
void UseLanguage(Language language);
Language LanguageInUse();

// The text as UTF-8, in the language in use.
std::string Text(TextId id);
// The text in a given language, whatever the language in use.
std::string TextIn(Language language, TextId id);
// The text with "%1", "%2", ... replaced by the arguments in order.
std::string FormatText(TextId id, std::initializer_list<std::string_view> arguments);

// The compiled-in form of a text (what a program without the string table shows).
const char* BuiltInText(Language language, TextId id);

// The text of the program's own resources in `language`, when it has them; else nothing.
// One implementation per platform.
bool LoadResourceText(Language language, int id, std::string& text);
// Tells the platform the language in use. One implementation per platform.
void ApplyLanguageToPlatform(Language language);

} // namespace durud
