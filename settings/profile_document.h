// The profile file as one document in memory: read once, values read and changed by the
// rules of the system's profile functions, and written back whole. Every line the program
// does not change comes back as it stood: comments, other programs' sections and keys,
// malformed lines, blank lines, order and line ends. A line ends at CRLF, LF or a lone CR.
#pragma once

#include "settings/line_ends.h"
#include "settings/profile_store.h"
#include "settings/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace durud {

class ProfileDocument : public ProfileStore {
  public:
    ProfileDocument() = default;
    // The file's bytes in any of the encodings DetectEncoding knows.
    explicit ProfileDocument(std::string_view bytes, AnsiDecoder ansi = DecodeWindows1252);

    // Values are read as the profile functions return them into a 512-unit buffer: outer
    // blanks and one pair of enclosing quotes dropped, cut to 511 UTF-16 units but never
    // inside a surrogate pair. Names match without regard to ASCII case; the first
    // section and the first key of a name count.
    std::string Read(const std::string& section, const std::string& key,
                     const std::string& fallback) override;
    // Changes the key where it stands, or adds it at the end of its section, or adds the
    // section at the end of the file. Writing the value the key already reads as changes
    // nothing. A value that would lose outer blanks or enclosing quotes when read back is
    // written in quotes; a value ends at its first line end. Added lines end as most lines
    // of the file do, with CRLF in a new file.
    void Write(const std::string& section, const std::string& key,
               const std::string& value) override;

    // True once a Write has changed the document.
    bool Changed() const { return changed_; }
    TextEncoding Encoding() const { return encoding_; }
    // The whole document as UTF-16LE with byte-order mark.
    std::string Serialize() const;

    // What Read returns after Write of `value`.
    static std::string StoredForm(const std::string& value);

  private:
    struct Line {
        std::size_t Begin;      // first unit of the line in text_
        std::size_t ContentEnd; // where the line end starts
        std::size_t End;        // after the line end
        std::size_t ValueBegin; // after the '=' of a key line, once its section is indexed
        bool Replaced = false;  // the value is replacements_[index]
    };
    // A key either stands on a line of the file or was added to its section.
    struct KeyPlace {
        std::size_t Line; // npos for an added key
        std::size_t Added;
    };
    struct AddedKey {
        std::u16string Key;
        std::u16string Value;
    };
    struct Section {
        std::u16string Name;
        std::size_t Header;   // the line of "[Name]"; npos for a section added here
        std::size_t LastLine; // its last line that is not blank
        bool Indexed = false; // Keys holds the section's lines (built at first use)
        std::unordered_map<std::u16string, KeyPlace> Keys;
        std::vector<AddedKey> Added;
    };

    void Parse();
    Section* FindSection(std::u16string_view name);
    void Index(Section& section);
    const KeyPlace* FindKey(Section& section, std::u16string_view key);
    std::u16string_view RawValue(const Section& section, const KeyPlace& place) const;
    void SetValue(Section& section, const KeyPlace& place, std::u16string value);
    std::u16string ReadValue(std::u16string_view section, std::u16string_view key, bool& found);

    TextEncoding encoding_ = TextEncoding::Utf16LeMarked; // before text_: decoding needs it
    std::u16string text_;
    std::vector<Line> lines_;
    std::vector<Section> sections_; // in file order, then the added ones
    std::unordered_map<std::u16string, std::size_t> sectionIndex_; // first of a name
    std::unordered_map<std::size_t, std::u16string> replacements_; // new values by line
    LineEnd lineEnd_ = LineEnd::CrLf;                              // the one of added lines
    bool changed_ = false;
};

} // namespace durud
