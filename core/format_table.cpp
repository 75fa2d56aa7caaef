#include "core/format_table.h"

namespace durud {

namespace {

// An unknown format falls back to the ASCII names but asks the converter for nothing.
constexpr FormatRow kFallback = {FormatId::Ascii, "", ".txt", ".vla", "ascii", "ASCII", 0};

constexpr std::array<FormatId, kFormatCount> SlotOrder() {
    std::array<FormatId, kFormatCount> order{};
    for (const FormatRow& format : kFormatTable)
        order[static_cast<size_t>(format.Slot)] = format.Id;
    return order;
}

// Overwrites the 'l' of ".vlX" to name the hyp and tree files beside the log.
std::string SiblingSuffix(FormatId format, char letter) {
    std::string suffix = FormatRowFor(format).LogSuffix;
    suffix[2] = letter;
    return suffix;
}

} // namespace

bool IsKnownFormat(FormatId format) {
    const int index = static_cast<int>(format);
    return index >= 0 && index < kFormatCount;
}

const FormatRow& FormatRowFor(FormatId format) {
    return IsKnownFormat(format) ? kFormatTable[static_cast<size_t>(format)] : kFallback;
}

const std::array<FormatId, kFormatCount>& FormatsInSlotOrder() {
    static constexpr std::array<FormatId, kFormatCount> kOrder = SlotOrder();
    return kOrder;
}

std::string GetLogSuffix(FormatId format) {
    return FormatRowFor(format).LogSuffix;
}

std::string GetHypSuffix(FormatId format) {
    return SiblingSuffix(format, 'h');
}

std::string GetTreeSuffix(FormatId format) {
    return SiblingSuffix(format, 't');
}

} // namespace durud
