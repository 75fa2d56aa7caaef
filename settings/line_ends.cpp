/*
 * Counts the line ends of UTF-16 text, picks the most common one, and finds where a line's text
 * stops and the next line begins.
 */
#include "settings/line_ends.h"

namespace durud {

LineEndCounts CountLineEnds(std::u16string_view text) {
    LineEndCounts counts;
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (text[i] == u'\n') {
            ++counts.Lf;
        } else if (text[i] == u'\r') {
            // A CR followed by LF counts once as CRLF, and the LF is skipped: "a\r\nb\n" gives
            // CrLf 1 and Lf 1.
            if (i + 1 < size && text[i + 1] == u'\n') {
                ++counts.CrLf;
                ++i;
            } else {
                ++counts.Cr;
            }
        }
    }
    return counts;
}

LineEnd MostCommonLineEnd(const LineEndCounts& counts) {
    // Ties go to CrLf, then to Lf, so all-zero counts give CrLf.
    if (counts.CrLf >= counts.Lf && counts.CrLf >= counts.Cr)
        return LineEnd::CrLf;
    return counts.Lf >= counts.Cr ? LineEnd::Lf : LineEnd::Cr;
}

std::u16string_view LineEndText(LineEnd end) {
    switch (end) {
    case LineEnd::Lf:
        return u"\n";
    case LineEnd::Cr:
        return u"\r";
    case LineEnd::CrLf:
        break;
    }
    return u"\r\n";
}

LineBounds LineAt(std::u16string_view text, std::size_t begin) {
    const std::size_t size = text.size();
    std::size_t i = begin;
    while (i < size && text[i] != u'\n' && text[i] != u'\r')
        ++i;
    // With no line end left, both bounds are the text's size.
    if (i == size)
        return {size, size};
    if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n')
        return {i, i + 2};
    return {i, i + 1};
}

} // namespace durud
