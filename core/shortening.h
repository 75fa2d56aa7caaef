// Long texts cut in the middle, so that both ends stay readable: a path keeps its drive and
// its file name, a command line its program and its source.
#pragma once

#include <string>
#include <string_view>

namespace durud {

// The text when it has at most `maxCharacters` characters; otherwise its beginning, "…"
// and its end, `maxCharacters` characters in all. Characters are counted whole, so no
// UTF-8 sequence is split.
std::string ShortenInMiddle(std::string_view text, size_t maxCharacters);

} // namespace durud
