// The program's texts, by name. The list lives in resources/texts.inc; on Windows the
// texts come from the executable's string table, so a translation changes only resources.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace durud {

enum class TextId : int {
#define DURUD_TEXT(id, name, text) name = id,
#include "resources/texts.inc"
#undef DURUD_TEXT
};

// The text as UTF-8.
std::string Text(TextId id);
// The text with "%1", "%2", ... replaced by the arguments in order.
std::string FormatText(TextId id, std::initializer_list<std::string_view> arguments);

// The text of the program's own resources, when it has them; else nothing. One
// implementation per platform.
bool LoadResourceText(int id, std::string& text);

} // namespace durud
