// The converter's captured output: decoded as it arrives, kept up to a limit, its error
// lines counted, and the status line of the window that shows it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace durud {

// Bytes of the converter's output into UTF-8 text, read by read. A line that is valid UTF-8
// stays as it is; any other is text of the console's code page, converted by `fromOem`. A
// character split across two reads is kept until its rest arrives.
class OutputDecoder {
  public:
    using OemDecoder = std::function<std::string(std::string_view bytes)>;
    explicit OutputDecoder(OemDecoder fromOem) : fromOem_(std::move(fromOem)) {}
    std::string Feed(std::string_view bytes);
    // The output has ended: what is still kept, as it is best read.
    std::string Finish();

  private:
    std::string Decode(std::string_view bytes) const;
    OemDecoder fromOem_;
    std::string pending_; // the start of a character whose rest has not arrived
};

// True when `text` is well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

// The text a window keeps of one run's output: at most kMaxKeptOutput bytes, the oldest
// lines dropped first and the cut marked with a line of its own. It counts the lines that
// report an error ("Fehler" or "error" in any case).
class KeptOutput {
  public:
    static constexpr size_t kMaxKeptOutput = 4 * 1024 * 1024;

    // Appends decoded text; true when older text was dropped to make room.
    bool Append(std::string_view text);
    void Clear();
    const std::string& Text() const { return text_; }
    int ErrorLines() const { return errorLines_ + (IsErrorLine(openLine_) ? 1 : 0); }

    static bool IsErrorLine(std::string_view line);

  private:
    std::string text_;
    std::string openLine_; // the last line, not yet ended
    int errorLines_ = 0;
};

// What the window's text field shows of the kept output: all of it up to `limit` bytes,
// else its last whole lines within the limit after a line that says the rest is kept for
// copying and saving. A text field with megabytes in it answers too slowly.
std::string TailToShow(std::string_view kept, size_t limit);
// About 600 lines: refilling Wine's text field with more keeps the window from answering for
// well over 100 ms.
inline constexpr size_t kMaxShownOutput = 48 * 1024;

// The window's status line: "läuft seit 3,2 s" while the run goes, then "fertig nach 2,1 s,
// Fehlercode 0", each followed by the error lines counted, when there are any.
std::string OutputStatus(std::chrono::milliseconds elapsed, std::optional<std::uint32_t> exitCode,
                         int errorLines);

} // namespace durud
