// A failed file chooser says what failed, after the system's call it comes from.
#include "actions/chooser_failure.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

// Each case pairs a code with the whole expected text: a first line naming CommDlgExtendedError,
// then one sentence that names the failure and repeats the code as four hexadecimal digits. 0x4711
// has no sentence of its own and gets the general one.
TEST(ChooserFailure, NamesWhatFailedWithTheCode) {
    const struct {
        std::uint32_t code;
        const char* expected;
    } cases[] = {
        {0x3002, "CommDlgExtendedError()\nDie Dateiauswahl ist fehlgeschlagen: Der vorgegebene "
                 "Dateiname ist ungültig (Code 0x3002)."},
        {0x3003, "CommDlgExtendedError()\nDie Dateiauswahl ist fehlgeschlagen: Der gewählte Pfad "
                 "ist zu lang (Code 0x3003)."},
        {0x0009, "CommDlgExtendedError()\nDie Dateiauswahl ist fehlgeschlagen: Es fehlt Speicher "
                 "(Code 0x0009)."},
        {0xFFFF, "CommDlgExtendedError()\nDie Dateiauswahl ist fehlgeschlagen: Windows konnte das "
                 "Auswahlfenster nicht vorbereiten (Code 0xFFFF)."},
        {0x4711, "CommDlgExtendedError()\nDie Dateiauswahl ist fehlgeschlagen: Windows meldet "
                 "einen Fehler (Code 0x4711)."},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the code to any failure message, so a mismatch names its case.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ChooserFailureText(c.code), c.expected);
    }
}

} // namespace
} // namespace durud
