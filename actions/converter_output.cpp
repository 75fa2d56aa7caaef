#include "actions/converter_output.h"

#include "actions/converter_runs.h"
#include "core/elapsed_time.h"
#include "core/paths.h"
#include "core/texts.h"

namespace durud {

namespace {

// The length of the UTF-8 sequence a lead byte starts; 0 for a byte that cannot lead.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Where the last character starts when it is begun but not complete; npos otherwise.
size_t IncompleteTail(std::string_view bytes) {
    const size_t from = bytes.size() > 3 ? bytes.size() - 3 : 0;
    for (size_t i = bytes.size(); i-- > from;) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        const size_t length = SequenceLength(byte);
        return length > 1 && i + length > bytes.size() ? i : std::string_view::npos;
    }
    return std::string_view::npos;
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1 < text.size() ? i + 1 : i]);
        // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
            return false;
        i += length;
    }
    return true;
}

std::string OutputDecoder::Decode(std::string_view bytes) const {
    if (bytes.empty() || IsValidUtf8(bytes))
        return std::string(bytes);
    return fromOem_ ? fromOem_(bytes) : std::string(bytes);
}

std::string OutputDecoder::Feed(std::string_view bytes) {
    const std::string all = pending_ + std::string(bytes);
    pending_.clear();
    // Line by line: a program may print one line in UTF-8 and the next in its console's
    // code page, and one read may bring both.
    std::string text;
    size_t start = 0;
    for (size_t end = all.find('\n'); end != std::string::npos;
         start = end + 1, end = all.find('\n', start))
        text += Decode(std::string_view(all).substr(start, end + 1 - start));
    std::string_view rest = std::string_view(all).substr(start);
    const size_t tail = IncompleteTail(rest);
    if (tail != std::string_view::npos) {
        pending_ = std::string(rest.substr(tail));
        rest = rest.substr(0, tail);
    }
    return text + Decode(rest);
}

std::string OutputDecoder::Finish() {
    std::string rest = std::move(pending_);
    pending_.clear();
    return Decode(rest);
}

bool KeptOutput::IsErrorLine(std::string_view line) {
    const std::string lower = LowerAscii(std::string(line));
    return lower.find("fehler") != std::string::npos || lower.find("error") != std::string::npos;
}

bool KeptOutput::Append(std::string_view text) {
    text_ += text;
    // Count each line once, when it has ended.
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos;
         start = end + 1, end = text.find('\n', start)) {
        openLine_ += text.substr(start, end - start);
        if (IsErrorLine(openLine_))
            ++errorLines_;
        openLine_.clear();
    }
    openLine_ += text.substr(start);
    if (text_.size() <= kMaxKeptOutput)
        return false;
    const std::string mark = durud::Text(TextId::OutputCutMark) + "\r\n";
    // Drop whole lines from the front down to three quarters of the limit, so that a flood
    // of output does not move the whole text for every read.
    size_t cut = text_.size() - (kMaxKeptOutput / 4 * 3 - mark.size());
    const size_t lineEnd = text_.find('\n', cut);
    cut = lineEnd == std::string::npos ? cut : lineEnd + 1;
    text_ = mark + text_.substr(cut);
    return true;
}

void KeptOutput::Clear() {
    text_.clear();
    openLine_.clear();
    errorLines_ = 0;
}

std::string TailToShow(std::string_view kept, size_t limit) {
    if (kept.size() <= limit)
        return std::string(kept);
    const std::string mark = Text(TextId::OutputShownTail) + "\r\n";
    size_t start = kept.size() - (limit > mark.size() ? limit - mark.size() : 0);
    const size_t lineEnd = kept.find('\n', start);
    start = lineEnd == std::string_view::npos ? kept.size() : lineEnd + 1;
    return mark + std::string(kept.substr(start));
}

std::string OutputStatus(std::chrono::milliseconds elapsed, std::optional<std::uint32_t> exitCode,
                         int errorLines) {
    std::string status = exitCode
                             ? FormatText(TextId::OutputStatusFinished,
                                          {FormatElapsed(elapsed), ExitCodeText(*exitCode)})
                             : FormatText(TextId::OutputStatusRunning, {FormatElapsed(elapsed)});
    if (errorLines == 1)
        status += Text(TextId::OutputOneErrorLine);
    else if (errorLines > 1)
        status += FormatText(TextId::OutputErrorLines, {std::to_string(errorLines)});
    return status;
}

} // namespace durud
