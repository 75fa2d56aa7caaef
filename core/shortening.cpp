#include "core/shortening.h"

#include <vector>

namespace durud {

std::string ShortenInMiddle(std::string_view text, size_t maxCharacters) {
    // Where each character starts: a byte that is not a UTF-8 continuation byte.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    if (starts.size() <= maxCharacters)
        return std::string(text);
    if (maxCharacters == 0)
        return {};
    const size_t kept = maxCharacters - 1; // the ellipsis takes one
    const size_t head = (kept + 1) / 2;
    const size_t tail = kept - head;
    std::string shortened(text.substr(0, starts[head]));
    shortened += "\xE2\x80\xA6"; // …
    if (tail > 0)
        shortened += text.substr(starts[starts.size() - tail]);
    return shortened;
}

} // namespace durud
