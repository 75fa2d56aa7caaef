// The build fails when a text of resources/texts.inc lacks its English form or its two forms
// take different placeholders: a translation must never drop or invent an argument.
#include "core/text_forms.h"

namespace durud {

#define DURUD_TEXT(id, name, german, english)                                                      \
    static_assert(HasBothForms(german, english), "text " #name " lacks its English form");         \
    static_assert(SamePlaceholders(german, english),                                               \
                  "the two forms of text " #name " take different placeholders");
#include "resources/texts.inc"
#undef DURUD_TEXT

} // namespace durud
