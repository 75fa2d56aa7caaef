// The profile document on small files: every encoding, malformed lines, duplicates, the
// 511-unit cut, and foreign content coming back byte for byte.
#include "settings/profile_document.h"

#include "settings/profile_codec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

// Spreads each UTF-16 code unit into two bytes, low byte first, so u'Ω' (0x03A9) becomes A9 03;
// the two units of a surrogate pair are written one after the other, as a file would hold them.
std::string Utf16Le(std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// The same spreading with the high byte first, so u'Ω' becomes 03 A9, for the big-endian case.
std::string Utf16Be(std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

// The two-byte mark that opens a UTF-16LE file; every expected result of Serialize in these tests
// starts with it.
const std::string kLeMark = "\xFF\xFE";

// Feeds one text in five byte forms and expects the detected encoding, the same decoded value for
// a lookup spelled in other letter cases, and the same serialized bytes after one write, whatever
// form came in.
TEST(ProfileDocumentEncoding, EveryEncodingReadsTheSameText) {
    // The same characters as utf8 below; each needs more than one UTF-8 byte and the last needs a
    // surrogate pair in UTF-16, so a wrong decoder changes the value read.
    const std::u16string text = u"[Shell]\r\nSource=C:\\Straße\\čΩ😀.v\r\n";
    const std::string utf8 = "[Shell]\r\nSource=C:\\Straße\\čΩ😀.v\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
    };
    const Case cases[] = {
        {"UTF-16LE with mark", kLeMark + Utf16Le(text), TextEncoding::Utf16LeMarked},
        {"UTF-16BE with mark", "\xFE\xFF" + Utf16Be(text), TextEncoding::Utf16BeMarked},
        {"UTF-16LE without mark", Utf16Le(text), TextEncoding::Utf16LeUnmarked},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8, TextEncoding::Utf8Marked},
        {"UTF-8 without mark", utf8, TextEncoding::Utf8Unmarked},
    };
    for (const Case& c : cases) {
        ProfileDocument document(c.bytes);
        EXPECT_EQ(document.Encoding(), c.encoding) << c.name;
        // Section and key are asked for in other letter cases than the file spells them, so the
        // lookup must ignore case.
        EXPECT_EQ(document.Read("shell", "SOURCE", "-"), "C:\\Straße\\čΩ😀.v") << c.name;
        // Written back as UTF-16LE with mark, the same text.
        document.Write("Shell", "Format", "3");
        // The added key lands after the last line of [Shell] with the file's CRLF, and output is
        // UTF-16LE with its mark for every input, so a UTF-8 input comes back in another byte
        // form.
        EXPECT_EQ(document.Serialize(), kLeMark + Utf16Le(text + u"Format=3\r\n")) << c.name;
    }
}

// Bytes that fail as UTF-8 and carry no mark are expected to be taken in the ANSI code page and
// handed out as UTF-8 on reading.
TEST(ProfileDocumentEncoding, AnsiFileIsReadInTheCodePage) {
    // "Bär" and the euro sign in Windows-1252; not valid UTF-8.
    ProfileDocument document("[Shell]\r\nSource=C:\\B\xE4r\\\x80.v\r\n");
    EXPECT_EQ(document.Encoding(), TextEncoding::Ansi);
    EXPECT_EQ(document.Read("Shell", "Source", ""), "C:\\Bär\\€.v");
}

// Builds a value from bytes 1 through 255, with LF swapped for 'n', so the file is neither valid
// UTF-8 nor marked; the value is compared by meaning, since Serialize writes it in UTF-16LE.
TEST(ProfileDocumentEncoding, BinaryJunkComesBackWithTheSameMeaning) {
    std::string junk = "[Other]\r\nblob=";
    for (int byte = 1; byte < 256; ++byte)
        junk += static_cast<char>(byte == '\n' ? 'n' : byte);
    junk += "\r\n";
    ProfileDocument document(junk);
    document.Write("Shell", "Source", "a.v");
    // Read the written file again: the foreign value is the same text as before.
    ProfileDocument before(junk);
    ProfileDocument after(document.Serialize());
    // The defaults differ, "-" and "+", so a key lost on either side cannot make the two reads
    // equal by chance.
    EXPECT_EQ(after.Read("Other", "blob", "-"), before.Read("Other", "blob", "+"));
    EXPECT_EQ(after.Read("Shell", "Source", ""), "a.v");
}

TEST(ProfileDocumentEncoding, OddTrailingByteOfUtf16IsKept) {
    // A lone 0x41 after whole UTF-16 units; the expected output keeps it as the unit 0x0041, bytes
    // 41 00, so nothing at the end is dropped.
    const std::string bytes = kLeMark + Utf16Le(u"[X]\r\nk=v\r\n") + "\x41";
    ProfileDocument document(bytes);
    EXPECT_EQ(document.Serialize(), kLeMark + Utf16Le(u"[X]\r\nk=v\r\nA"));
}

// Values by the profile functions' rules.
TEST(ProfileDocumentRead, ValuesComeBackAsTheProfileFunctionsReturnThem) {
    // Mixes blanks around names and values, a repeated key in another case, matched and unmatched
    // quotes, a line with no '=', LF-only lines and a second [shell] header; each case below
    // checks one of these rules.
    const std::string file = "[Shell]\r\n"
                             "  Source =  \"C:\\My Docs\\a.v\"  \r\n"
                             "source=second\r\n"
                             "Symbol1='single'\r\n"
                             "Symbol2=\"half\r\n"
                             "Symbol3=\"\r\n"
                             "Symbol4=a=b=c\r\n"
                             "Symbol5=\r\n"
                             "noequals\r\n"
                             "Symbol6=\t inner  blanks \t\r\n"
                             "UseLog='mixed\"\r\n"
                             "[VEK]\n"
                             "App=unix line ends\n"
                             "[shell]\r\n"
                             "Format=7\r\n";
    ProfileDocument document(file);
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // One pair of matching quotes, double or single, is removed only when it encloses the whole
    // trimmed value; "half and 'mixed" keep their marks and a lone quote stays. Everything after
    // the first '=' belongs to the value.
    const Case cases[] = {
        {"Shell", "Source", "C:\\My Docs\\a.v"}, // blanks, then one pair of quotes
        {"SHELL", "SOURCE", "C:\\My Docs\\a.v"}, // the first of two keys, any case
        {"Shell", "Symbol1", "single"},
        {"Shell", "Symbol2", "\"half"},
        {"Shell", "Symbol3", "\""},
        {"Shell", "Symbol4", "a=b=c"},
        {"Shell", "Symbol5", ""},
        {"Shell", "noequals", "<default>"},
        {"Shell", "Symbol6", "inner  blanks"},
        {"Shell", "UseLog", "'mixed\""},
        {"VEK", "App", "unix line ends"},
        {"Shell", "Format", "<default>"}, // only the first [Shell] counts
        {"Missing", "Source", "<default>"},
    };
    // The same "<default>" comes back for a key under a repeated header, a line without '=' and a
    // missing section alike.
    for (const Case& c : cases)
        EXPECT_EQ(document.Read(c.section, c.key, "<default>"), c.expected)
            << "[" << c.section << "] " << c.key;
}

// Lines that are neither headers nor key=value are skipped, yet "[]" still opens a section named
// by the empty string, whose key can be read with "" as the section name.
TEST(ProfileDocumentRead, MalformedLinesBelongToNoKey) {
    const std::string file = "orphan=before any section\r\n"
                             "[Shell\r\n"
                             "[]\r\n"
                             "Source=empty section's\r\n"
                             "; comment=not a key of Shell\r\n"
                             "[Shell]  trailing words\r\n"
                             "Source=real\r\n"
                             "=no name\r\n"
                             "[ VEK ]\r\n"
                             "App=spaced name\r\n";
    ProfileDocument document(file);
    // Text after the closing bracket does not stop "[Shell]  trailing words" from counting as a
    // header.
    EXPECT_EQ(document.Read("Shell", "Source", "-"), "real");
    EXPECT_EQ(document.Read("", "Source", "-"), "empty section's");
    // A key before the first header belongs to no section, not even the empty one.
    EXPECT_EQ(document.Read("", "orphan", "-"), "-");
    // Blanks around a name inside the brackets and around a name asked for do not count.
    EXPECT_EQ(document.Read(" VEK ", "App", "-"), "spaced name");
    EXPECT_EQ(document.Read("VEK", " App", "-"), "spaced name");
}

// Values longer than 511 UTF-16 units are cut to 511, or to 510 when unit 511 would be the high
// half of a pair.
TEST(ProfileDocumentRead, LongValueIsCutWithoutSplittingASurrogatePair) {
    const std::u16string pair = u"😀";
    // 509 units plus a two-unit pair is exactly 511, so the pair fits whole.
    const std::u16string evenCut = std::u16string(509, u'a') + pair + u"tail";
    // 510 units put the high half of the pair at unit 511; keeping it alone would split the pair,
    // so the expected value stops at 510.
    const std::u16string oddCut = std::u16string(510, u'a') + pair + u"tail";
    const std::u16string text = u"[Shell]\r\nSymbol1=" + evenCut + u"\r\nSymbol2=" + oddCut +
                                u"\r\nSymbol3=\"" + std::u16string(600, u'q') + u"\"\r\n";
    ProfileDocument document(kLeMark + Utf16Le(text));
    EXPECT_EQ(document.Read("Shell", "Symbol1", ""), std::string(509, 'a') + "😀");
    EXPECT_EQ(document.Read("Shell", "Symbol2", ""), std::string(510, 'a'));
    EXPECT_EQ(document.Read("Shell", "Symbol3", ""), std::string(511, 'q'));

    // Unchanged values stay whole in the file; a changed one is stored cut the same way.
    const std::string unchanged = document.Read("Shell", "Symbol2", "");
    // Writing back the cut value that Read gave counts as no change and leaves the longer line in
    // the file untouched.
    document.Write("Shell", "Symbol2", unchanged);
    EXPECT_FALSE(document.Changed());
    EXPECT_EQ(document.Serialize(), kLeMark + Utf16Le(text));
    // 510 units plus a pair is 512 units; the test expects the stored value to read back as the
    // 510 b's alone.
    document.Write("Shell", "Symbol1", std::string(510, 'b') + "😀");
    EXPECT_EQ(ProfileDocument(document.Serialize()).Read("Shell", "Symbol1", ""),
              std::string(510, 'b'));
}

// A Write is expected to touch only the line of the key it changes and to add new lines in fixed
// places; comments, blank lines, other sections, a duplicate key and lines it cannot parse all
// come back unchanged.
TEST(ProfileDocumentWrite, ForeignContentComesBackByteForByte) {
    const std::u16string text = u"; a comment\r\n"
                                u"\r\n"
                                u"[Other Program]\n"
                                u"Key=Value\n"
                                u"[]\r\n"
                                u"junk line\r\n"
                                u"[Shell]\r\n"
                                u"Source = old.v ; kept as it stands\r\n"
                                u"Unknown=stays\r\n"
                                u"Source=second, never read\r\n"
                                u"\r\n"
                                u"[VEK]\r\n"
                                u"App=C:\\conv.exe";
    ProfileDocument document(kLeMark + Utf16Le(text));
    // Only the first Source line is rewritten: the part before '=' keeps its blank, and the old
    // value with its trailing comment is replaced whole.
    document.Write("Shell", "Source", "new.v");
    // A key new to a section goes after that section's last non-blank line, so the blank line
    // stays between [Shell] and [VEK].
    document.Write("shell", "Destination", "d.txt"); // after the last line of [Shell]
    // The file's last line had no line end; the expected output gives it CRLF before the new key
    // follows.
    document.Write("VEK", "Edi", "e.exe");           // after a last line without line end
    document.Write("ASCII", "DestSuf", ".txt");      // a new section at the end
    document.Write("ASCII", "DestApp", "");
    document.Write("VEK", "App", "C:\\conv.exe"); // unchanged: left as it stands
    const std::u16string expected = u"; a comment\r\n"
                                    u"\r\n"
                                    u"[Other Program]\n"
                                    u"Key=Value\n"
                                    u"[]\r\n"
                                    u"junk line\r\n"
                                    u"[Shell]\r\n"
                                    u"Source =new.v\r\n"
                                    u"Unknown=stays\r\n"
                                    u"Source=second, never read\r\n"
                                    u"Destination=d.txt\r\n"
                                    u"\r\n"
                                    u"[VEK]\r\n"
                                    u"App=C:\\conv.exe\r\n"
                                    u"Edi=e.exe\r\n"
                                    u"[ASCII]\r\n"
                                    u"DestSuf=.txt\r\n"
                                    u"DestApp=\r\n";
    EXPECT_EQ(document.Serialize(), kLeMark + Utf16Le(expected));
}

// Changed is expected to stay false while each written value equals what Read returns, even though
// the file spells it with quotes, blanks or the key in another case.
TEST(ProfileDocumentWrite, NothingChangesWhenEveryValueIsTheSame) {
    const std::string file = "[Shell]\r\nSource=\"quoted.v\"\r\nUseLog= TRUE \r\n";
    ProfileDocument document(file);
    document.Write("Shell", "Source", "quoted.v");
    document.Write("SHELL", "uselog", "TRUE");
    EXPECT_FALSE(document.Changed());
    document.Write("Shell", "UseLog", "FALSE");
    EXPECT_TRUE(document.Changed());
}

// Each value is checked twice, straight after Write and after a serialize and reparse, so the
// stored form must survive the reader's trimming and quote removal.
TEST(ProfileDocumentWrite, EveryValueReadsBackAsWritten) {
    const char* const values[] = {"",   " lead", "trail ",   "\"quoted\"", "'single'",
                                  "\"", "a=b",   "ÄÖÜß čΩ😀", "\"both' ",   "  "};
    ProfileDocument document;
    for (const char* value : values) {
        document.Write("Shell", "Symbol1", value);
        EXPECT_EQ(document.Read("Shell", "Symbol1", "-"), value);
        EXPECT_EQ(ProfileDocument(document.Serialize()).Read("Shell", "Symbol1", "-"), value);
    }
    // A value holds no line end: the rest would become a line of its own.
    document.Write("Shell", "Symbol2", "one\r\n[Evil]\r\nx=y");
    EXPECT_EQ(ProfileDocument(document.Serialize()).Read("Shell", "Symbol2", ""), "one");
    EXPECT_EQ(ProfileDocument(document.Serialize()).Read("Evil", "x", "-"), "-");
}

// SaveSettings on an empty document is expected to begin with [Shell], then Source and Destination
// in that order; only that prefix of the bytes is compared.
TEST(ProfileDocumentWrite, NewFileListsTheKeysInWriteOrder) {
    ProfileDocument document;
    ShellSettings settings;
    settings.Source = "a.v";
    SaveSettings(settings, document);
    ProfileDocument reread(document.Serialize());
    ShellSettings loaded;
    LoadSettings(loaded, reread);
    EXPECT_EQ(loaded.Source, "a.v");
    const std::string bytes = document.Serialize();
    const std::string head = kLeMark + Utf16Le(u"[Shell]\r\nSource=a.v\r\nDestination=\r\n");
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // Loading the saved file and saving the same settings changes nothing.
    SaveSettings(settings, reread);
    EXPECT_FALSE(reread.Changed());
}

// Lines end at CRLF, LF or a lone CR; the lines the program adds end as most lines of the
// file do, and a line it changes keeps its own end.
TEST(ProfileDocumentLineEnds, EveryStyleIsReadAndWrittenBackInItsOwnEnds) {
    // One comment line, two headers and three keys; each case gives one end per line.
    const std::u16string lines[] = {u"; von Hand",     u"[Shell]", u"Source=alt.v",
                                    u"Eigenes=bleibt", u"[Other]", u"k=v"};
    struct Case {
        const char* name;
        std::vector<std::u16string> ends; // one per line; empty: the last line has none
        std::u16string added;
    };
    // Added lines take the most frequent end among the file's lines: in "mixed, mostly LF" the
    // ends count three LF, two CRLF and one CR, so new lines end in LF.
    const Case cases[] = {
        {"CRLF", {u"\r\n", u"\r\n", u"\r\n", u"\r\n", u"\r\n", u"\r\n"}, u"\r\n"},
        {"LF", {u"\n", u"\n", u"\n", u"\n", u"\n", u"\n"}, u"\n"},
        {"CR", {u"\r", u"\r", u"\r", u"\r", u"\r", u"\r"}, u"\r"},
        {"CR, last line open", {u"\r", u"\r", u"\r", u"\r", u"\r", u""}, u"\r"},
        {"mixed, mostly LF", {u"\r\n", u"\n", u"\r", u"\n", u"\n", u"\r\n"}, u"\n"},
        {"mixed, mostly CR", {u"\r", u"\n", u"\r", u"\r\n", u"\r", u""}, u"\r"},
        {"mixed, mostly CRLF", {u"\r\n", u"\n", u"\r\n", u"\r", u"\r\n", u"\n"}, u"\r\n"},
    };
    for (const Case& c : cases) {
        std::u16string file;
        for (std::size_t i = 0; i < std::size(lines); ++i)
            file += lines[i] + c.ends[i];
        ProfileDocument document(kLeMark + Utf16Le(file));
        EXPECT_EQ(document.Read("Shell", "Source", "-"), "alt.v") << c.name;
        EXPECT_EQ(document.Read("Shell", "Eigenes", "-"), "bleibt") << c.name;
        EXPECT_EQ(document.Read("Other", "k", "-"), "v") << c.name;

        document.Write("Shell", "Source", "neu.v");
        document.Write("Shell", "Destination", "ziel");
        document.Write("VEK", "App", "vek.exe");
        // When the last line has no end, it gets the added end before the new [VEK] section
        // follows it.
        const std::u16string lastEnd = c.ends[5].empty() ? c.added : c.ends[5];
        // Source keeps its own end, Destination goes after Eigenes with the added end, and [VEK]
        // with its key is appended at the end.
        const std::u16string expected =
            u"; von Hand" + c.ends[0] + u"[Shell]" + c.ends[1] + u"Source=neu.v" + c.ends[2] +
            u"Eigenes=bleibt" + c.ends[3] + u"Destination=ziel" + c.added + u"[Other]" + c.ends[4] +
            u"k=v" + lastEnd + u"[VEK]" + c.added + u"App=vek.exe" + c.added;
        EXPECT_EQ(document.Serialize(), kLeMark + Utf16Le(expected)) << c.name;
    }
}

// Settings saved and then given other line ends are read whole: a second save adds no
// second set of sections.
TEST(ProfileDocumentLineEnds, SettingsInAnyStyleLoadAndSaveWithoutChange) {
    ShellSettings settings;
    settings.Source = "C:\\Texte\\buch.v";
    settings.Symbol[0] = "LANG=de";
    settings.UseSymbol[0] = true;
    settings.Format = FormatId::Latex;
    settings.ConverterApp = "C:\\VEK\\vek.exe";
    ProfileDocument written;
    SaveSettings(settings, written);
    // Decoding the serialized bytes gives the saved text with CRLF ends, which the loop below cuts
    // apart.
    const std::u16string crlf = DecodeText(written.Serialize(), TextEncoding::Utf16LeMarked);
    struct Style {
        const char* name;
        std::u16string_view end;
    };
    for (const auto& [name, end] :
         {Style{"CRLF", u"\r\n"}, Style{"LF", u"\n"}, Style{"CR", u"\r"}}) {
        std::u16string text;
        // Splits at each CRLF and rejoins the pieces with the style's end, so only the line ends
        // differ from the saved text.
        for (std::size_t begin = 0; begin < crlf.size();) {
            const std::size_t next = crlf.find(u"\r\n", begin);
            text.append(crlf, begin, next - begin).append(end);
            begin = next + 2;
        }
        ProfileDocument document(kLeMark + Utf16Le(text));
        ShellSettings loaded;
        LoadSettings(loaded, document);
        EXPECT_EQ(loaded.Source, settings.Source) << name;
        EXPECT_EQ(loaded.Symbol[0], "LANG=de") << name;
        EXPECT_TRUE(loaded.UseSymbol[0]) << name;
        EXPECT_EQ(loaded.Format, FormatId::Latex) << name;
        EXPECT_EQ(loaded.ConverterApp, settings.ConverterApp) << name;
        // Saving the loaded settings back must match every existing key; a misread line would make
        // the save add a second copy and turn Changed true.
        SaveSettings(loaded, document);
        EXPECT_FALSE(document.Changed()) << name;
        // The bytes must equal the rewritten input exactly, ends included.
        EXPECT_EQ(document.Serialize(), kLeMark + Utf16Le(text)) << name;
    }
}

// In a file of mostly CR line ends, an added line before a blank line of LF alone must not
// join it into one CRLF: the blank line would vanish.
TEST(ProfileDocumentLineEnds, ABlankLineAfterAnAddedLineStaysBlank) {
    // The ends are CR, LF, LF for the blank line, CR, CR: three CR against two LF, so added lines
    // take CR.
    const std::u16string file = u"[Shell]\rSource=a.v\n\n[Other]\rk=v\r";
    ProfileDocument document(kLeMark + Utf16Le(file));
    document.Write("Shell", "Destination", "d");
    const std::string saved = document.Serialize();
    // The added line ends in CRLF instead: a CR here would pair with the blank line's LF into one
    // CRLF, and the blank line would be gone.
    EXPECT_EQ(saved, kLeMark + Utf16Le(u"[Shell]\rSource=a.v\nDestination=d\r\n\n[Other]\rk=v\r"));
    ProfileDocument reread(saved);
    EXPECT_EQ(reread.Read("Shell", "Destination", "-"), "d");
    EXPECT_EQ(reread.Read("Other", "k", "-"), "v");
}

} // namespace
} // namespace durud
