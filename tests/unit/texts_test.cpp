// The program's texts: looked up by name (from the string table under Windows) and filled
// with their arguments.
#include "core/texts.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

TEST(Texts, KeepUmlautsLineBreaksAndPlaceholders) {
    // One text with every kind of character the list holds: it must come through the
    // resource compiler and the lookup unchanged.
    EXPECT_EQ(Text(TextId::CreateDestinationDirectory),
              "Das Ziel-Verzeichnis existiert nicht.\nDamit VEK keinen Fehler liefert, muß es\n"
              "angelegt werden.\nSoll es jetzt angelegt werden?");
    EXPECT_EQ(Text(TextId::LogFileMissing), "Der Logfile\n%1\nexistiert nicht");
}

TEST(Texts, FormatFillsEachPlaceholderOnceAndLeavesTheRest) {
    const struct {
        TextId id;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    } cases[] = {
        {TextId::LogFileMissing, {"C:\\a%2b.vll"}, "Der Logfile\nC:\\a%2b.vll\nexistiert nicht"},
        {TextId::LogFileMissing, {}, "Der Logfile\n%1\nexistiert nicht"},
        {TextId::StartErrorHeading, {"31", "x"}, "WinExec() returned error #31!"},
        {TextId::TooManyCharacters, {"17"}, "Geben Sie nicht mehr als 17 Zeichen ein."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(FormatText(c.id, c.arguments), c.expected);
    }
}

#ifdef _WIN32
TEST(Texts, UnderWindowsComeFromTheStringTable) {
    std::string text;
    ASSERT_TRUE(LoadResourceText(static_cast<int>(TextId::SourceIsDestination), text));
    EXPECT_EQ(text, "Quelldatei und Zieldatei sind dieselbe Datei!\nVEK würde die Quelldatei "
                    "überschreiben.");
}
#endif

} // namespace
} // namespace durud
