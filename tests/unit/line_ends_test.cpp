// Where lines end and which line end added lines get.
#include "settings/line_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

// Splits text into lines by calling LineAt at each line's start: ContentEnd is where the line's
// text stops before its end, and End is where the next line begins. The loop stops once begin
// reaches the size, so a line end at the very end adds no empty line, and empty text gives no
// lines at all.
std::vector<std::u16string> Lines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const LineBounds bounds = LineAt(text, begin);
        lines.emplace_back(text.substr(begin, bounds.ContentEnd - begin));
        begin = bounds.End;
    }
    return lines;
}

TEST(LineEnds, EveryKindEndsALine) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    // Only CR directly followed by LF forms a single end. In "a\n\rb" the LF and the CR are two
    // ends with an empty line between them, and "\r\r\n\n" gives three empty lines.
    const Case cases[] = {
        {"CRLF", u"a\r\nb\r\n", {u"a", u"b"}},
        {"LF", u"a\nb\n", {u"a", u"b"}},
        {"CR", u"a\rb\r", {u"a", u"b"}},
        {"mixed", u"a\rb\nc\r\nd", {u"a", u"b", u"c", u"d"}},
        {"LF then CR is two ends", u"a\n\rb", {u"a", u"", u"b"}},
        {"CR before CRLF is two ends", u"a\r\r\nb", {u"a", u"", u"b"}},
        {"blank lines", u"\r\r\n\n", {u"", u"", u""}},
        {"no line end", u"only", {u"only"}},
        {"a CR at the very end", u"a\r", {u"a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.text), c.lines) << c.name;
}

TEST(LineEnds, AddedLinesTakeTheMostCommonEnd) {
    struct Case {
        const char* name;
        std::u16string text;
        std::size_t crlf, lf, cr;
        LineEnd expected;
    };
    // The three counts are checked before the choice, so a wrong count can be told from a wrong
    // pick. Text with no line end gets CRLF. In a tie, CRLF wins over LF and LF wins over CR, as
    // the two tie cases show.
    const Case cases[] = {
        {"new file", u"", 0, 0, 0, LineEnd::CrLf},
        {"one line without end", u"[Shell]", 0, 0, 0, LineEnd::CrLf},
        {"CRLF", u"a\r\nb\r\n", 2, 0, 0, LineEnd::CrLf},
        {"LF", u"a\nb\n", 0, 2, 0, LineEnd::Lf},
        {"CR", u"a\rb\r", 0, 0, 2, LineEnd::Cr},
        {"mostly LF", u"a\nb\nc\r\n", 1, 2, 0, LineEnd::Lf},
        {"mostly CR", u"a\rb\rc\nd\r\n", 1, 1, 2, LineEnd::Cr},
        {"mostly CRLF", u"a\r\nb\r\nc\rd\n", 2, 1, 1, LineEnd::CrLf},
        {"tie of CRLF and LF", u"a\r\nb\n", 1, 1, 0, LineEnd::CrLf},
        {"tie of LF and CR", u"a\nb\r", 0, 1, 1, LineEnd::Lf},
    };
    for (const Case& c : cases) {
        const LineEndCounts counts = CountLineEnds(c.text);
        EXPECT_EQ(counts.CrLf, c.crlf) << c.name;
        EXPECT_EQ(counts.Lf, c.lf) << c.name;
        EXPECT_EQ(counts.Cr, c.cr) << c.name;
        EXPECT_EQ(MostCommonLineEnd(counts), c.expected) << c.name;
    }
    // LineEndText gives the characters that an added line of each kind ends with.
    EXPECT_EQ(LineEndText(LineEnd::CrLf), u"\r\n");
    EXPECT_EQ(LineEndText(LineEnd::Lf), u"\n");
    EXPECT_EQ(LineEndText(LineEnd::Cr), u"\r");
}

} // namespace
} // namespace durud
