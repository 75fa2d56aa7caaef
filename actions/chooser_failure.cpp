#include "actions/chooser_failure.h"

#include "core/texts.h"

#include <cstdio>

namespace durud {

namespace {

// The chooser's error codes (commdlg.h's CDERR_ and FNERR_ values) by what they mean.
TextId ReasonOf(std::uint32_t code) {
    switch (code) {
    case 0x0002: // CDERR_INITIALIZATION
    case 0x0003: // CDERR_NOTEMPLATE
    case 0x0004: // CDERR_NOHINSTANCE
    case 0x0005: // CDERR_LOADSTRFAILURE
    case 0x0006: // CDERR_FINDRESFAILURE
    case 0x0007: // CDERR_LOADRESFAILURE
    case 0x3001: // FNERR_SUBCLASSFAILURE
    case 0xFFFF: // CDERR_DIALOGFAILURE
        return TextId::ChooserFailedInitialisation;
    case 0x0009: // CDERR_MEMALLOCFAILURE
    case 0x000A: // CDERR_MEMLOCKFAILURE
        return TextId::ChooserFailedMemory;
    case 0x3002: // FNERR_INVALIDFILENAME
        return TextId::ChooserFailedFileName;
    case 0x3003: // FNERR_BUFFERTOOSMALL
        return TextId::ChooserFailedPathTooLong;
    default:
        return TextId::ChooserFailedOther;
    }
}

} // namespace

std::string ChooserFailureText(std::uint32_t extendedError) {
    char code[16];
    std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(extendedError));
    return Text(TextId::ChooserFailed) + "\n" +
           FormatText(TextId::ChooserFailedReason, {Text(ReasonOf(extendedError)), code});
}

} // namespace durud
