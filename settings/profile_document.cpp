/*
 * Holds a profile file as decoded UTF-16 text plus one record per line, and answers ProfileStore
 * reads and writes without rewriting that text. Parse finds lines and section headers once; a
 * section's key lines are indexed at its first lookup. Changed values of keys in the file go to
 * replacements_ by line number, new keys to their section's Added list, and new sections after the
 * file's own. Serialize copies every line, splices replaced values between a key's '=' and its
 * line end, and inserts added keys after their section's last non-blank line. Lookups use maps
 * keyed by ASCII-folded names, so the first section or key of a name wins.
 */
#include "settings/profile_document.h"

#include <algorithm>

namespace durud {

namespace {

// Marks a Header, LastLine or KeyPlace::Line that points at no line of the file.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// ValueBegin of a line not known to hold a key.
constexpr std::uint32_t kNoValue = static_cast<std::uint32_t>(-1);

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f';
}

// Either quote encloses a value, but only when both ends carry the same one.
bool IsQuote(char16_t c) {
    return c == u'"' || c == u'\'';
}

// The first unit of a surrogate pair.
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

std::u16string_view TrimBlanks(std::u16string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Names match without regard to the case of A to Z, and only of those.
std::u16string Folded(std::u16string_view name) {
    // "SHELL" and "Shell" both fold to "shell"; non-ASCII letters such as "Ä" stay as they are, so
    // names differing only there do not match.
    std::u16string folded(name);
    for (char16_t& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return folded;
}

// What fits into the profile functions' 512-unit buffer.
std::u16string CutToBuffer(std::u16string_view value) {
    // A longer value keeps its first kMaxProfileValue units; if the last kept unit is a high
    // surrogate it goes too, leaving one unit fewer and no half pair. Shorter values are copied
    // whole.
    if (value.size() > kMaxProfileValue) {
        std::size_t cut = kMaxProfileValue;
        if (IsHighSurrogate(value[cut - 1]))
            --cut; // half a character would be stored back as U+FFFD
        value = value.substr(0, cut);
    }
    return std::u16string(value);
}

// A stored value as the profile functions hand it out.
std::u16string AsRead(std::u16string_view stored) {
    // Blanks are trimmed before quotes are looked for and not again after: a stored `  " a "  `
    // reads as " a ", while `'a"` keeps both quotes. The cut comes last, on the unquoted value.
    std::u16string_view value = TrimBlanks(stored);
    if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return CutToBuffer(value);
}

// A value holds no line end; what follows one would become a line of its own.
std::u16string OneLine(const std::string& value) {
    // "a\r\nb" becomes "a"; with no CR, LF or NUL, find gives npos, larger than any size, so
    // std::min keeps the whole text.
    std::u16string text = Utf16FromUtf8(value);
    text.resize(std::min(text.size(), text.find_first_of(std::u16string_view(u"\r\n\0", 3))));
    return text;
}

// How a value is stored so that reading gives it back: quoted when reading would take
// away its outer blanks or a pair of enclosing quotes.
std::u16string AsStored(std::u16string value) {
    // " x" is stored as `" x"` and `'q'` as `"'q'"`, both reading back unchanged; `a"` with one
    // quote is stored as it is.
    const bool outerBlank = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool enclosed =
        value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front();
    if (outerBlank || enclosed)
        return u'"' + value + u'"';
    return value;
}

} // namespace

// encoding_ is set before text_ is decoded with it, and Parse then works on UTF-16 units whatever
// the file's encoding.
ProfileDocument::ProfileDocument(std::string_view bytes, AnsiDecoder ansi)
    : encoding_(DetectEncoding(bytes)), text_(DecodeText(bytes, encoding_, ansi)) {
    Parse();
}

// Only lines and section headers are found here; a section's keys are indexed when the
// section is first asked for, so other programs' sections cost one pass and no more.
void ProfileDocument::Parse() {
    // lineEnd_ comes from counting all the file's line ends, so every added line takes the file's
    // most common end.
    const std::size_t size = text_.size();
    const LineEndCounts lineEnds = CountLineEnds(text_);
    lineEnd_ = MostCommonLineEnd(lineEnds);
    // A text with n line ends has at most n + 1 lines.
    lines_.reserve(lineEnds.Total() + 1);
    std::size_t current = kNone;
    // Each pass records one Line and jumps to the next line's start; a last line without line end
    // ends at the text's size, which ends the loop.
    for (std::size_t begin = 0; begin < size;) {
        const LineBounds bounds = LineAt(text_, begin);
        const std::size_t contentEnd = bounds.ContentEnd;
        const std::size_t index = lines_.size();
        lines_.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(contentEnd),
                          static_cast<std::uint32_t>(bounds.End), kNoValue});
        begin = bounds.End;

        const std::u16string_view content = TrimBlanks(std::u16string_view(text_).substr(
            lines_.back().Begin, contentEnd - lines_.back().Begin));
        // Blank lines are recorded but never become a section's LastLine, so keys added to a
        // section land before the blank lines that follow it.
        if (content.empty())
            continue;
        const std::size_t close = content.rfind(u']');
        // A header needs '[' first and some ']' after it; the name is what lies between '[' and
        // the last ']', trimmed, so "[ Shell ] ; note" names "Shell" and "[Shell" is no header.
        if (content.front() == u'[' && close != std::u16string_view::npos) {
            current = sections_.size();
            Section& section = sections_.emplace_back();
            section.Name = std::u16string(TrimBlanks(content.substr(1, close - 1)));
            section.Header = index;
            section.LastLine = index;
            // A later header of the same folded name still opens its own Section and takes the
            // lines below it, but lookups keep finding the first.
            sectionIndex_.try_emplace(Folded(section.Name), current);
        } else if (current != kNone) {
            // Non-blank lines before the first header belong to no section.
            sections_[current].LastLine = index;
        }
    }
}

// The name is trimmed and folded as Parse stored it, so " shell " finds "[Shell]".
ProfileDocument::Section* ProfileDocument::FindSection(std::u16string_view name) {
    const auto found = sectionIndex_.find(Folded(TrimBlanks(name)));
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

// Indexed is set first; a section added by Write has no header and nothing to scan.
void ProfileDocument::Index(Section& section) {
    section.Indexed = true;
    if (section.Header == kNone)
        return;
    section.Keys.reserve(section.LastLine - section.Header);
    // Only lines from the header to LastLine are scanned; a line with '=' before the first header
    // is never a key.
    for (std::size_t i = section.Header + 1; i <= section.LastLine; ++i) {
        Line& line = lines_[i];
        const std::u16string_view content =
            std::u16string_view(text_).substr(line.Begin, line.ContentEnd - line.Begin);
        // Any line with '=' is a key line: the key is the trimmed text before the first '=', so
        // "a=b=c" is key "a" with value "b=c".
        const std::size_t equals = content.find(u'=');
        if (equals == std::u16string_view::npos)
            continue; // no key: a comment, a stray word, a header without its bracket
        line.ValueBegin = static_cast<std::uint32_t>(line.Begin + equals + 1);
        // The first of two equal keys counts.
        section.Keys.try_emplace(Folded(TrimBlanks(content.substr(0, equals))), KeyPlace{i, 0});
    }
}

// Index runs at most once per section, at its first lookup.
const ProfileDocument::KeyPlace* ProfileDocument::FindKey(Section& section,
                                                          std::u16string_view key) {
    if (!section.Indexed)
        Index(section);
    const auto found = section.Keys.find(Folded(TrimBlanks(key)));
    return found == section.Keys.end() ? nullptr : &found->second;
}

// An added key's value lives in Added and a changed file key's in replacements_; an untouched one
// is the raw text from after '=' to the line end, blanks and quotes included, for AsRead to strip.
std::u16string_view ProfileDocument::RawValue(const Section& section, const KeyPlace& place) const {
    if (place.Line == kNone)
        return section.Added[place.Added].Value;
    const Line& line = lines_[place.Line];
    if (line.Replaced)
        return replacements_.at(place.Line);
    return std::u16string_view(text_).substr(line.ValueBegin, line.ContentEnd - line.ValueBegin);
}

// A file key keeps its line: only the value part is swapped, so the key's spelling, the blanks
// before '=' and the line end come back unchanged.
void ProfileDocument::SetValue(Section& section, const KeyPlace& place, std::u16string value) {
    if (place.Line == kNone) {
        section.Added[place.Added].Value = std::move(value);
        return;
    }
    lines_[place.Line].Replaced = true;
    replacements_[place.Line] = std::move(value);
}

// `found` tells a key with an empty value apart from a missing one.
std::u16string ProfileDocument::ReadValue(std::u16string_view sectionName, std::u16string_view key,
                                          bool& found) {
    found = false;
    Section* section = FindSection(sectionName);
    if (!section)
        return {};
    const KeyPlace* place = FindKey(*section, key);
    if (!place)
        return {};
    found = true;
    return AsRead(RawValue(*section, *place));
}

// A missing key gives the fallback cut to the buffer, but neither trimmed nor unquoted.
std::string ProfileDocument::Read(const std::string& section, const std::string& key,
                                  const std::string& fallback) {
    bool found = false;
    const std::u16string value = ReadValue(Utf16FromUtf8(section), Utf16FromUtf8(key), found);
    if (found)
        return Utf8FromUtf16(value);
    return Utf8FromUtf16(CutToBuffer(Utf16FromUtf8(fallback)));
}

void ProfileDocument::Write(const std::string& sectionName, const std::string& key,
                            const std::string& value) {
    const std::u16string wideSection = Utf16FromUtf8(sectionName);
    const std::u16string wideKey = Utf16FromUtf8(key);
    std::u16string line = OneLine(value);

    bool found = false;
    const std::u16string current = ReadValue(wideSection, wideKey, found);
    // Writing "x" over a key stored as `"x"` compares "x" with "x" and changes nothing, and
    // changed_ stays false.
    if (found && current == AsRead(AsStored(line)))
        return;
    changed_ = true;

    // A new section gets no header line here; Serialize writes it after the file's lines. It
    // starts indexed, with nothing to scan.
    Section* section = FindSection(wideSection);
    if (!section) {
        sectionIndex_.try_emplace(Folded(TrimBlanks(wideSection)), sections_.size());
        section = &sections_.emplace_back();
        section->Name = wideSection;
        section->Header = kNone;
        section->LastLine = kNone;
        section->Indexed = true;
    }
    if (const KeyPlace* place = FindKey(*section, wideKey)) {
        SetValue(*section, *place, AsStored(std::move(line)));
        return;
    }
    // A new key joins Added in write order and keeps the caller's spelling of its name.
    section->Keys.try_emplace(Folded(TrimBlanks(wideKey)), KeyPlace{kNone, section->Added.size()});
    section->Added.push_back({wideKey, AsStored(std::move(line))});
}

// The same steps as Write followed by Read: one line, stored form, read form.
std::string ProfileDocument::StoredForm(const std::string& value) {
    return Utf8FromUtf16(AsRead(AsStored(OneLine(value))));
}

std::string ProfileDocument::Serialize() const {
    // Added lines end as most lines of the file do.
    const std::u16string_view lineEnd = LineEndText(lineEnd_);
    std::unordered_map<std::size_t, const Section*> additionsAfter;
    std::size_t extra = 0;
    for (const Section& section : sections_) {
        if (!section.Added.empty() && section.Header != kNone)
            additionsAfter.emplace(section.LastLine, &section);
        for (const AddedKey& added : section.Added)
            extra += added.Key.size() + added.Value.size() + 3;
    }
    // Per added key: name, value, '=' and at most two units of line end; replaced values are added
    // without taking off the old ones, so the estimate errs on the large side.
    for (const auto& [line, value] : replacements_)
        extra += value.size();

    std::u16string out;
    out.reserve(text_.size() + extra);
    // Adds a line end only when the copied text lacks one, as after a last line without line end;
    // empty output gets none, so a new file starts with its first header.
    auto endLine = [&] {
        if (!out.empty() && out.back() != u'\n' && out.back() != u'\r')
            out += lineEnd;
    };
    auto addKeys = [&](const Section& section) {
        for (const AddedKey& added : section.Added)
            out.append(added.Key).append(u"=").append(added.Value).append(lineEnd);
    };
    const std::u16string_view text = text_;
    // Each line is copied with its own line end, so unchanged lines come back unit for unit.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Line& line = lines_[i];
        if (line.Replaced) {
            // Text up to and including '=', then the new value, then the line's original line end.
            out.append(text.substr(line.Begin, line.ValueBegin - line.Begin));
            out.append(replacements_.at(i));
            out.append(text.substr(line.ContentEnd, line.End - line.ContentEnd));
        } else {
            out.append(text.substr(line.Begin, line.End - line.Begin));
        }
        if (const auto after = additionsAfter.find(i); after != additionsAfter.end()) {
            endLine();
            addKeys(*after->second);
            // A lone CR before a blank line of LF alone would join it into one CRLF, and
            // the blank line would vanish.
            if (out.back() == u'\r' && line.End < text.size() && text[line.End] == u'\n')
                out += u'\n';
        }
    }
    // Sections added by Write follow the file's own lines, in the order they were first written.
    for (const Section& section : sections_) {
        if (section.Header != kNone)
            continue;
        endLine();
        out.append(u"[").append(section.Name).append(u"]").append(lineEnd);
        addKeys(section);
    }
    // Whatever encoding the file was read in, it goes out as UTF-16LE with a byte-order mark.
    return EncodeUtf16LeMarked(out);
}

} // namespace durud
