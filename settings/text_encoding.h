// The encodings a profile file may arrive in, and the one it is written in.
#pragma once

#include <string>
#include <string_view>

namespace durud {

enum class TextEncoding {
    Utf16LeMarked,
    Utf16BeMarked,
    Utf16LeUnmarked,
    Utf8Marked,
    Utf8Unmarked,
    Ansi,
};

// Turns bytes of the ANSI code page into UTF-16; Windows supplies the system's own.
using AnsiDecoder = std::u16string (*)(std::string_view bytes);

// Windows-1252, the ANSI code page of western systems; its five unassigned bytes keep
// their own values, as the system's conversion does.
std::u16string DecodeWindows1252(std::string_view bytes);

// Which encoding the bytes are in: a byte-order mark decides; without one, text with a
// zero high byte in most UTF-16LE units is UTF-16LE, valid UTF-8 is UTF-8, and everything
// else is the ANSI code page.
TextEncoding DetectEncoding(std::string_view bytes);

// The text of the bytes, without the byte-order mark. Nothing is dropped: a UTF-8 byte
// that starts no valid sequence is read as an ANSI character, and the odd last byte of a
// UTF-16 file becomes a unit of its own.
std::u16string DecodeText(std::string_view bytes, TextEncoding encoding,
                          AnsiDecoder ansi = DecodeWindows1252);

// UTF-16LE with its byte-order mark.
std::string EncodeUtf16LeMarked(std::u16string_view text);

// UTF-8 and UTF-16 inside the program; a unit or byte that encodes no character becomes
// U+FFFD.
std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);

} // namespace durud
