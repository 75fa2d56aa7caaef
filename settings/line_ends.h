// Line ends in a profile file: where each line ends, and which end the lines the program
// adds get, so that a file keeps the one style it has.
#pragma once

#include <cstddef>
#include <string_view>

namespace durud {

enum class LineEnd { CrLf, Lf, Cr };

// How many line ends of each kind a text holds. A CR directly followed by LF is one CRLF;
// a CR alone ends a line as LF does.
struct LineEndCounts {
    std::size_t CrLf = 0;
    std::size_t Lf = 0;
    std::size_t Cr = 0;
    std::size_t Total() const { return CrLf + Lf + Cr; }
};

LineEndCounts CountLineEnds(std::u16string_view text);

// The kind the text uses most; CRLF for a text without line ends and on a tie with CRLF,
// LF on a tie of LF and CR.
LineEnd MostCommonLineEnd(const LineEndCounts& counts);

std::u16string_view LineEndText(LineEnd end);

// The line that starts at `begin`: where its content ends and where the next line starts
// (the text's size for a last line without line end).
struct LineBounds {
    std::size_t ContentEnd;
    std::size_t End;
};

LineBounds LineAt(std::u16string_view text, std::size_t begin);

} // namespace durud
