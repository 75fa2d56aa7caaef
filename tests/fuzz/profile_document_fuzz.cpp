// Parse, change the program's keys, write, parse again: the program's values come back as
// written, and every other line of the file comes back unchanged and in its order.
#include "settings/profile_document.h"
#include "tests/fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace durud;
using durud::fuzz::Check;

namespace {

struct OwnedKey {
    const char* section;
    const char* key;
};
constexpr OwnedKey kOwned[] = {
    {"Shell", "Source"},  {"Shell", "Symbol1"}, {"VEK", "App"},
    {"ASCII", "DestSuf"}, {"shell", "FORMAT"},
};

std::u16string Lower(std::u16string text) {
    for (char16_t& c : text)
        c = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
    return text;
}

bool IsOwnedKeyLine(std::u16string_view line) {
    const size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos)
        return false;
    std::u16string name = Lower(std::u16string(line.substr(0, equals)));
    std::erase_if(name, [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); });
    for (const OwnedKey& owned : kOwned) {
        const std::string key = owned.key;
        if (name == Lower(std::u16string(key.begin(), key.end())))
            return true;
    }
    return false;
}

// Lines without their line ends (CRLF, LF or a lone CR); a line end the writer added does
// not count.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(u"\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        const bool crlf = end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n';
        text.remove_prefix(std::min(end + (crlf ? 2 : 1), text.size()));
    }
    return lines;
}

std::u16string Text(const std::string& serialized) {
    Check(serialized.size() >= 2 && serialized.substr(0, 2) == "\xFF\xFE");
    return DecodeText(serialized, TextEncoding::Utf16LeMarked);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    std::vector<std::string> values;
    for (size_t i = 0; i < std::size(kOwned); ++i)
        values.push_back(provider.ConsumeRandomLengthString(700));
    const std::string file = provider.ConsumeRemainingBytesAsString();

    // Untouched, the document writes back exactly the text it read.
    const std::u16string original = DecodeText(file, DetectEncoding(file));
    ProfileDocument untouched(file);
    Check(!untouched.Changed());
    Check(Text(untouched.Serialize()) == original);

    ProfileDocument document(file);
    for (size_t i = 0; i < std::size(kOwned); ++i)
        document.Write(kOwned[i].section, kOwned[i].key, values[i]);
    const std::string saved = document.Serialize();

    ProfileDocument reread(saved);
    for (size_t i = 0; i < std::size(kOwned); ++i) {
        // The last write of a key counts ("shell"/"FORMAT" is its own key).
        Check(reread.Read(kOwned[i].section, kOwned[i].key, "\x01") ==
              document.Read(kOwned[i].section, kOwned[i].key, "\x02"));
        Check(document.Read(kOwned[i].section, kOwned[i].key, "\x01") ==
              ProfileDocument::StoredForm(values[i]));
    }

    // Every original line is still there in its order, unless it held one of our keys.
    const std::u16string written = Text(saved);
    const auto before = Lines(original);
    const auto after = Lines(written);
    size_t next = 0;
    for (std::u16string_view line : before) {
        while (next < after.size() && after[next] != line && !IsOwnedKeyLine(line))
            ++next;
        if (next < after.size() && after[next] == line)
            ++next;
        else
            Check(IsOwnedKeyLine(line));
    }
    // Writing the same values again changes nothing.
    for (size_t i = 0; i < std::size(kOwned); ++i)
        reread.Write(kOwned[i].section, kOwned[i].key, values[i]);
    Check(!reread.Changed());
    return 0;
}
