#include "core/format_table.h"

namespace durud {

namespace {

// An unknown format falls back to the ASCII names but asks the converter for nothing.
constexpr FormatDefinition kFallback = {FormatId::Ascii, "", ".txt", ".vla", "ascii", "ASCII", 0};

constexpr std::array<FormatId, kFormatCount> SlotOrder() {
    std::array<FormatId, kFormatCount> order{};
    for (const FormatDefinition& format : kFormats)
        order[static_cast<size_t>(format.Slot)] = format.Id;
    return order;
}

// Overwrites the 'l' of ".vlX" to name the hyp and tree files beside the log.
std::string SiblingSuffix(FormatId format, char letter) {
    std::string suffix = FormatOf(format).LogSuffix;
    suffix[2] = letter;
    return suffix;
}

} // namespace

bool IsKnownFormat(FormatId format) {
    const int index = static_cast<int>(format);
    return index >= 0 && index < kFormatCount;
}

const FormatDefinition& FormatOf(FormatId format) {
    return IsKnownFormat(format) ? kFormats[static_cast<size_t>(format)] : kFallback;
}

const std::array<FormatId, kFormatCount>& FormatsInSlotOrder() {
    static constexpr std::array<FormatId, kFormatCount> kOrder = SlotOrder();
    return kOrder;
}

std::string GetLogSuffix(FormatId format) {
    return FormatOf(format).LogSuffix;
}

std::string GetHypSuffix(FormatId format) {
    return SiblingSuffix(format, 'h');
}

std::string GetTreeSuffix(FormatId format) {
    return SiblingSuffix(format, 't');
}

} // namespace durud
