/*
 * Detects how a profile file's bytes are encoded and converts them between bytes, UTF-16 and
 * UTF-8. DetectEncoding checks byte-order marks first, then a zero-byte count for unmarked
 * UTF-16LE, then strict UTF-8, and otherwise falls back to ANSI. DecodeText turns the bytes into
 * UTF-16 by that result and uses the caller's AnsiDecoder for ANSI text and for stray bytes inside
 * UTF-8. EncodeUtf16LeMarked writes marked UTF-16LE, and the UTF-8 conversions put U+FFFD in place
 * of malformed input.
 */
#include "settings/text_encoding.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace durud {

namespace {

// This stands in for a lone surrogate, or for a byte that starts no valid UTF-8 sequence.
constexpr char16_t kReplacement = 0xFFFD;

// Bytes 0x80 to 0x9F of Windows-1252; the others equal their code points.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool StartsWith(std::string_view bytes, std::string_view mark) {
    // substr clamps to the length, so bytes shorter than the mark never match.
    return bytes.substr(0, mark.size()) == mark;
}

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

unsigned char Byte(std::string_view bytes, size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

// The code point of the well-formed UTF-8 sequence at `pos` and its length, or nothing.
std::optional<std::pair<char32_t, size_t>> Utf8SequenceAt(std::string_view bytes, size_t pos) {
    const unsigned char lead = Byte(bytes, pos);
    if (lead < 0x80)
        return std::pair{char32_t(lead), size_t(1)};
    size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong two-byte forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the bytes counts as malformed.
    if (pos + length > bytes.size())
        return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = Byte(bytes, pos + i);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    // This rejects overlong forms, values past U+10FFFF and surrogates; for example, E0 80 80
    // gives 0, which is below 0x800.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return std::pair{value, length};
}

void AppendCodePoint(std::u16string& text, char32_t value) {
    if (value < 0x10000) {
        text += static_cast<char16_t>(value);
        return;
    }
    // Above U+FFFF a surrogate pair is written: U+1F600 less 0x10000 is 0xF600, which gives D83D
    // then DE00.
    value -= 0x10000;
    text += static_cast<char16_t>(0xD800 + (value >> 10));
    text += static_cast<char16_t>(0xDC00 + (value & 0x3FF));
}

bool IsValidUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        const auto sequence = Utf8SequenceAt(bytes, pos);
        if (!sequence)
            return false;
        pos += sequence->second;
    }
    return true;
}

// Profile files are mostly ASCII: in UTF-16LE most high bytes are zero, while text in
// any 8-bit encoding has hardly any zero bytes at all.
bool LooksLikeUnmarkedUtf16Le(std::string_view bytes) {
    // An odd length cannot hold whole UTF-16 units.
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return false;
    size_t zeroHigh = 0;
    size_t zeroLow = 0;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        zeroLow += bytes[i] == '\0';
        zeroHigh += bytes[i + 1] == '\0';
    }
    const size_t units = bytes.size() / 2;
    // More than half the units need a zero high byte, and zero low bytes must be fewer: "a\0b\0"
    // has two zero highs of two units and no zero low.
    return zeroHigh * 2 > units && zeroLow < zeroHigh;
}

std::u16string DecodeUtf16(std::string_view bytes, bool littleEndian) {
    std::u16string text;
    size_t i = 0;
    if (littleEndian && std::endian::native == std::endian::little) {
        // Large files: the units are already in the machine's order.
        text.resize(bytes.size() / 2);
        std::memcpy(text.data(), bytes.data(), text.size() * 2);
        i = text.size() * 2;
    } else {
        text.reserve(bytes.size() / 2 + 1);
    }
    // Big-endian units, and little-endian ones on a big-endian machine, are put together from
    // their two bytes.
    for (; i + 1 < bytes.size(); i += 2) {
        const unsigned char first = Byte(bytes, i);
        const unsigned char second = Byte(bytes, i + 1);
        text += static_cast<char16_t>(littleEndian ? first | (second << 8) : (first << 8) | second);
    }
    // An odd last byte becomes a unit of its own with that byte's value instead of being dropped.
    if (i < bytes.size())
        text += static_cast<char16_t>(Byte(bytes, i));
    return text;
}

// A byte that starts no valid sequence is decoded alone by `ansi`.
std::u16string DecodeUtf8(std::string_view bytes, AnsiDecoder ansi) {
    std::u16string text;
    text.reserve(bytes.size());
    for (size_t pos = 0; pos < bytes.size();) {
        if (const auto sequence = Utf8SequenceAt(bytes, pos)) {
            AppendCodePoint(text, sequence->first);
            pos += sequence->second;
        } else {
            // A stray byte becomes whatever `ansi` makes of that one byte, and decoding tries a
            // sequence again at the next byte.
            text += ansi(bytes.substr(pos, 1));
            ++pos;
        }
    }
    return text;
}

} // namespace

std::u16string DecodeWindows1252(std::string_view bytes) {
    // There is one unit per byte, so the result has the input's length.
    std::u16string text(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = Byte(bytes, i);
        text[i] = byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte;
    }
    return text;
}

TextEncoding DetectEncoding(std::string_view bytes) {
    // The order matters: marks come before any guessing, and UTF-16LE before UTF-8, since ASCII in
    // UTF-16LE with its zero bytes is also valid UTF-8.
    if (StartsWith(bytes, kUtf16LeMark))
        return TextEncoding::Utf16LeMarked;
    if (StartsWith(bytes, kUtf16BeMark))
        return TextEncoding::Utf16BeMarked;
    if (StartsWith(bytes, kUtf8Mark))
        return TextEncoding::Utf8Marked;
    if (LooksLikeUnmarkedUtf16Le(bytes))
        return TextEncoding::Utf16LeUnmarked;
    // Empty bytes end up here as Utf8Unmarked, because the loop finds nothing invalid.
    if (IsValidUtf8(bytes))
        return TextEncoding::Utf8Unmarked;
    return TextEncoding::Ansi;
}

std::u16string DecodeText(std::string_view bytes, TextEncoding encoding, AnsiDecoder ansi) {
    switch (encoding) {
    case TextEncoding::Utf16LeMarked:
        // Each marked form skips its mark, so the mark never appears in the text.
        return DecodeUtf16(bytes.substr(kUtf16LeMark.size()), true);
    case TextEncoding::Utf16BeMarked:
        return DecodeUtf16(bytes.substr(kUtf16BeMark.size()), false);
    case TextEncoding::Utf16LeUnmarked:
        return DecodeUtf16(bytes, true);
    case TextEncoding::Utf8Marked:
        return DecodeUtf8(bytes.substr(kUtf8Mark.size()), ansi);
    case TextEncoding::Utf8Unmarked:
        return DecodeUtf8(bytes, ansi);
    case TextEncoding::Ansi:
        break;
    }
    // Ansi, and any value outside the listed cases, hands the whole input to the caller's decoder.
    return ansi(bytes);
}

std::string EncodeUtf16LeMarked(std::u16string_view text) {
    // The output is two mark bytes, then two bytes per unit with the low byte first: u"A" gives FF
    // FE 41 00.
    std::string bytes(kUtf16LeMark);
    bytes.resize(kUtf16LeMark.size() + text.size() * 2);
    char* out = bytes.data() + kUtf16LeMark.size();
    if (std::endian::native == std::endian::little) {
        std::memcpy(out, text.data(), text.size() * 2);
        return bytes;
    }
    for (char16_t unit : text) {
        *out++ = static_cast<char>(unit & 0xFF);
        *out++ = static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
    // Each malformed byte becomes one U+FFFD, so "a\xFFb" gives "a", U+FFFD, "b".
    return DecodeUtf8(utf8, [](std::string_view) { return std::u16string(1, kReplacement); });
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
    std::string text;
    text.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t value = utf16[i];
        // A high surrogate followed by a low one joins into one code point: D83D DE00 gives
        // 0x1F600, which takes four bytes.
        if (value >= 0xD800 && value <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            value = 0x10000 + ((value - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (value >= 0xD800 && value <= 0xDFFF) {
            value = kReplacement;
        }
        if (value < 0x80) {
            text += static_cast<char>(value);
        } else if (value < 0x800) {
            text += static_cast<char>(0xC0 | (value >> 6));
            text += static_cast<char>(0x80 | (value & 0x3F));
        } else if (value < 0x10000) {
            text += static_cast<char>(0xE0 | (value >> 12));
            text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (value & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (value >> 18));
            text += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return text;
}

} // namespace durud
