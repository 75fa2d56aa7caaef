// Every option's tooltip says what it makes VEK do, with its switch, and names the side
// files as they would be written.
#include "actions/converter_run.h"
#include "actions/derive.h"
#include "actions/option_tips.h"

#include <gtest/gtest.h>

namespace durud {
namespace {

using O = OptionControl;

// The html settings get their side-file names derived from "C:\\Texte\\Buch.v", so the Logfile and
// Hypfile tips name Buch.vlh and Buch.vhh. With fresh, empty settings the tips show "<Name>" with
// the default suffix instead.
TEST(OptionTooltips, EachOptionSaysWhatVekDoesAndItsSwitch) {
    ShellSettings fresh;
    ShellSettings html;
    html.Format = FormatId::Html;
    html.Source = "C:\\Texte\\Buch.v";
    DeriveFromSource(html);
    // settings refers to html or fresh, both of which outlive the array.
    const struct {
        O option;
        const ShellSettings& settings;
        const char* expected;
    } cases[] = {
        {O::UseLog, fresh, "Logfile: VEK schreibt ein Logfile (<Name>.vla). Aus: -l"},
        {O::UseLog, html, "Logfile: VEK schreibt ein Logfile (Buch.vlh). Aus: -l"},
        {O::UseHyp, html, "Hypfile: VEK schreibt ein Hypfile (Buch.vhh). Aus: -y"},
        {O::UseTree, fresh, "Treefile: VEK schreibt ein Treefile (<Name>.vta) (--tree)"},
        {O::UseTest, fresh,
         "Testmodus: vor dem Start zeigt die Shell die Befehlszeile und fragt, ob VEK starten "
         "soll."},
        {O::UseVerbose, fresh, "Statusinfo: VEK meldet, was es gerade tut (--verbose)"},
        {O::UseHold, fresh, "Tastendruck: VEK wartet am Ende auf eine Taste (--hold)"},
        {O::UseDir, html,
         "Verzeichnis: das Ziel kommt in den Unterordner „html“ neben der Quelldatei."},
        {O::UseWarnings, fresh, "Warnmeldungen: VEK meldet Warnungen. Aus: -W"},
        {O::UseSymbol, fresh, "-D: definiert ein Symbol für VEK, z. B. DRUCK"},
        {O::Symbol, fresh, "Name des Symbols, das -D für VEK definiert, z. B. DRUCK"},
        {O::ViewLog, html,
         "Öffnet C:\\Texte\\Buch.vlh im VEK-Editor (Schaltfläche „Edit“ der Zeile „Quelle“)."},
        {O::ViewTree, fresh,
         "Öffnet diese Datei im VEK-Editor, sobald eine Quelldatei gewählt ist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(OptionTooltip(c.option, c.settings), c.expected);
    }
}

// The switch a tooltip names is the one the command line gets when the option is off (-l,
// -y, -W) or on (--tree, --verbose, --hold).
TEST(OptionTooltips, TheNamedSwitchIsTheOneTheCommandLineGets) {
    // flag points to the ShellSettings member that the option controls; switchWhen is the flag
    // value at which the switch appears on the command line.
    const struct {
        O option;
        bool ShellSettings::*flag;
        bool switchWhen;
        const char* switchText;
    } cases[] = {
        {O::UseLog, &ShellSettings::UseLog, false, "-l"},
        {O::UseHyp, &ShellSettings::UseHyp, false, "-y"},
        {O::UseWarnings, &ShellSettings::UseWarnings, false, "-W"},
        {O::UseTree, &ShellSettings::UseTree, true, "--tree"},
        {O::UseVerbose, &ShellSettings::UseVerbose, true, "--verbose"},
        {O::UseHold, &ShellSettings::UseHold, true, "--hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switchText);
        ShellSettings s;
        // The tip for default settings must contain the switch text.
        EXPECT_NE(OptionTooltip(c.option, s).find(c.switchText), std::string::npos);
        for (const bool on : {false, true}) {
            s.*c.flag = on;
            // The command is built for both flag values, with the same converter argument each
            // time.
            const std::string line = ComposeConverterCommand(s, {"vek", true}).Line;
            // Spaces on both sides make the switch match only as a whole token, not as part of
            // another one.
            const bool has = line.find(std::string(" ") + c.switchText + " ") != std::string::npos;
            // The switch must be present exactly when the flag equals switchWhen; for UseLog, that
            // is only when the flag is off.
            EXPECT_EQ(has, on == c.switchWhen) << line;
        }
    }
}

// Each format's tooltip names the converter switch for that format and the suffix its destination
// file gets.
TEST(OptionTooltips, FormatsNameTheirSwitchAndSuffix) {
    EXPECT_EQ(FormatTooltip(FormatId::Html),
              "VEK wandelt in das Format HTML um (-h); die Zieldatei endet auf .html.");
    EXPECT_EQ(FormatTooltip(FormatId::Pascal),
              "VEK wandelt in das Format Pascal um (-P); die Zieldatei endet auf .pas.");
}

} // namespace
} // namespace durud
