// The converter's captured output: decoded read by read, kept up to its limit, its error
// lines counted, and the status line.
#include "actions/converter_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

using namespace std::chrono_literals;

// The console code page 850 for the few bytes the cases use: ä ö ü ß Ä.
std::string FromCodePage850(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        // Bytes other than these five are copied unchanged, so ASCII passes through as it is.
        switch (static_cast<unsigned char>(c)) {
        case 0x84:
            text += "\xC3\xA4";
            break;
        case 0x94:
            text += "\xC3\xB6";
            break;
        case 0x81:
            text += "\xC3\xBC";
            break;
        case 0xE1:
            text += "\xC3\x9F";
            break;
        case 0x8E:
            text += "\xC3\x84";
            break;
        default:
            text += c;
            break;
        }
    }
    return text;
}

// Valid UTF-8 is kept, bytes that do not form valid UTF-8 go through the console converter, and an
// incomplete sequence at the end of a read is held for the next read. A byte still held when
// Finish is called is converted rather than dropped, as the last case shows.
TEST(OutputDecoder, Utf8StaysConsoleBytesAreConvertedSplitCharactersWait) {
    const struct {
        const char* Name;
        std::vector<std::string> Reads;
        std::string Text; // everything fed, then finished
    } cases[] = {
        {"plain ASCII", {"Seite 1\r\n", "Seite 2\r\n"}, "Seite 1\r\nSeite 2\r\n"},
        {"UTF-8 umlauts",
         {"Gr\xC3\xB6\xC3\x9F"
          "e\n"},
         "Gr\xC3\xB6\xC3\x9F"
         "e\n"},
        {"console umlauts",
         {"Gr\x94\xE1"
          "e\n"},
         "Gr\xC3\xB6\xC3\x9F"
         "e\n"},
        {"a character split across two reads",
         {"Gr\xC3", "\xB6\xC3\x9F"
                    "e\n"},
         "Gr\xC3\xB6\xC3\x9F"
         "e\n"},
        {"a euro sign in three reads", {"\xE2", "\x82", "\xAC\n"}, "\xE2\x82\xAC\n"},
        {"both encodings, read by read", {"\xC3\xA4\n", "\x84\n"}, "\xC3\xA4\n\xC3\xA4\n"},
        {"both encodings in one read", {"\xC3\xA4\n\x84\n"}, "\xC3\xA4\n\xC3\xA4\n"},
        {"a console byte that looks like a lead, at the end", {"A\x8E"}, "A\xC3\x84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        OutputDecoder decoder(FromCodePage850);
        std::string text;
        for (const std::string& read : c.Reads)
            text += decoder.Feed(read);
        text += decoder.Finish();
        EXPECT_EQ(text, c.Text);
        // However the two encodings are mixed, the result must be valid UTF-8.
        EXPECT_TRUE(IsValidUtf8(text));
    }
}

TEST(KeptOutput, TheOldestLinesGoFirstAndTheCutIsMarked) {
    KeptOutput kept;
    const std::string line = std::string(99, 'x') + "\n";
    bool cut = false;
    // 42 000 lines of 100 bytes are 4.2 million bytes. The loop stops at the first Append that
    // reports a cut, so the check below needs the limit to be reached before that.
    for (int i = 0; i < 42000 && !cut; ++i)
        cut = kept.Append(line);
    EXPECT_TRUE(cut);
    EXPECT_LE(kept.Text().size(), KeptOutput::kMaxKeptOutput);
    EXPECT_EQ(
        kept.Text().rfind("[\xE2\x80\xA6 \xC3\xA4ltere Ausgabe abgeschnitten \xE2\x80\xA6]\r\n", 0),
        0u);
    // What follows the mark are whole lines, the newest last.
    const size_t afterMark = kept.Text().find('\n') + 1;
    EXPECT_EQ(kept.Text().substr(afterMark, line.size()), line);
    EXPECT_EQ(kept.Text().substr(kept.Text().size() - line.size()), line);
    kept.Clear();
    EXPECT_TRUE(kept.Text().empty());
}

// A line counts once when it holds "Fehler" or "error" in any case, however often; "Warnung" does
// not count. A line still missing its newline is counted as soon as it matches, and a word split
// across two reads counts when the line is complete.
TEST(KeptOutput, CountsTheLinesThatReportAnError) {
    KeptOutput kept;
    kept.Append("Seite 1\nFEHLER: Bild fehlt\nWarnung: x\n");
    EXPECT_EQ(kept.ErrorLines(), 1);
    kept.Append("error in line 3\nzwei Fehler, ein error\n");
    EXPECT_EQ(kept.ErrorLines(), 3);
    // A line that arrives in two reads counts once.
    kept.Append("noch ein Feh");
    kept.Append("ler\nfertig\n");
    EXPECT_EQ(kept.ErrorLines(), 4);
    kept.Append("letzte Zeile mit Error ohne Ende");
    EXPECT_EQ(kept.ErrorLines(), 5);
}

// 1000 lines are far above 500 bytes, so the result must start with a mark, go on in whole lines
// and end with the last line.
TEST(TailToShow, TheNewestWholeLinesWithinTheLimitAfterAMark) {
    EXPECT_EQ(TailToShow("eins\r\nzwei\r\n", 100), "eins\r\nzwei\r\n");
    std::string kept;
    for (int i = 0; i < 1000; ++i)
        kept += "Zeile " + std::to_string(i) + "\r\n";
    const std::string shown = TailToShow(kept, 500);
    EXPECT_LE(shown.size(), 500u);
    EXPECT_EQ(shown.rfind("[\xE2\x80\xA6 fr\xC3\xBChere Ausgabe", 0), 0u);
    const size_t firstLine = shown.find('\n') + 1;
    EXPECT_EQ(shown.substr(firstLine, 6), "Zeile ");
    EXPECT_EQ(shown.substr(shown.size() - 11), "Zeile 999\r\n");
}

TEST(OutputStatus, RunningFinishedAndTheErrorsCounted) {
    // Seconds are shown with one decimal and a decimal comma, and 65 s as "1:05 min". Codes 0 and
    // 2 appear in decimal, 0xC0000005 in hexadecimal with its name. The error count is left out at
    // zero and written in the singular for one.
    EXPECT_EQ(OutputStatus(3200ms, std::nullopt, 0), "l\xC3\xA4uft seit 3,2 s");
    EXPECT_EQ(OutputStatus(2100ms, 0u, 0), "fertig nach 2,1 s, Fehlercode 0");
    EXPECT_EQ(OutputStatus(2100ms, 2u, 1), "fertig nach 2,1 s, Fehlercode 2, 1 Fehlermeldung");
    EXPECT_EQ(OutputStatus(65s, 0xC0000005u, 2),
              "fertig nach 1:05 min, Fehlercode 0xC0000005 (Speicherzugriffsfehler), "
              "2 Fehlermeldungen");
}

} // namespace
} // namespace durud
