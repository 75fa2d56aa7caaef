/*
 * Tests how the file names are derived from the source or the destination, and how the program
 * buttons are labelled and explained. Each derivation case starts from settings whose six names
 * are stale, applies its setup lambda, runs DeriveFromSource or DeriveFromDestination and compares
 * all six names at once. A name that is left stale or wrongly cleared therefore shows in one diff.
 * The button tests fill an array with one caption or tooltip per entry of kProgramButtons, from
 * settings with programs set and, in most cases, a format profile chosen through
 * SelectFormatProfile.
 */
#include "actions/derive.h"
#include "actions/program_buttons.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace durud {
namespace {

// The names a derivation produces, compared as one record.
struct Derived {
    std::string Destination, ParamFile, FinalFile, LogFile, HypFile, TreeFile;
    // The defaulted comparison checks the six strings member by member.
    bool operator==(const Derived&) const = default;
};

Derived NamesOf(const ShellSettings& s) {
    return {s.Destination, s.ParamFile, s.FinalFile, s.LogFile, s.HypFile, s.TreeFile};
}

// gtest finds this overload to print a Derived in failure messages, instead of printing raw bytes.
void PrintTo(const Derived& d, std::ostream* os) {
    *os << "{" << d.Destination << " | " << d.ParamFile << " | " << d.FinalFile << " | "
        << d.LogFile << " | " << d.HypFile << " | " << d.TreeFile << "}";
}

// Stale values that every derivation must replace.
ShellSettings WithStaleNames() {
    ShellSettings s;
    // Each stale value has its own suffix, so a mismatch shows which role kept its old name.
    s.Destination = "alt.dst";
    s.ParamFile = "alt.prm";
    s.FinalFile = "alt.fin";
    s.LogFile = "alt.log";
    s.HypFile = "alt.hyp";
    s.TreeFile = "alt.tree";
    return s;
}

struct SourceCase {
    const char* Name;
    // The setup changes the stale settings before the derivation runs.
    std::function<void(ShellSettings&)> Setup;
    Derived Expected;
};

TEST(DeriveFromSource, DerivesEveryNameFromSourceFormatAndProfile) {
    const SourceCase cases[] = {
        {"html profile lives in slot 3, with a format directory",
         [](ShellSettings& s) {
             s.Source = "C:\\Texte\\Handbuch.v";
             s.Format = FormatId::Html;
             s.UseDir = true;
             // Lower lowers only the destination's name: handbuch.html, while the parameter file
             // keeps Handbuch.prm. The final file stays empty because HTML's profile sets no Final
             // suffix.
             s.Profiles[3].Dest.Lower = true;
             s.Profiles[3].Param.Suf = ".prm";
             s.Profiles[2].Dest.Suf = ".falsch"; // RTF's profile must stay unused
             s.Profiles[2].Final.Suf = ".falsch";
         },
         {"C:\\Texte\\html\\handbuch.html", "C:\\Texte\\html\\Handbuch.prm", "",
          "C:\\Texte\\html\\Handbuch.vlh", "C:\\Texte\\html\\Handbuch.vhh",
          "C:\\Texte\\html\\Handbuch.vth"}},
        {"format directory below a source without directory is relative",
         [](ShellSettings& s) {
             // The default format gives a .txt destination. The format folder ascii is joined onto
             // an empty directory, which leaves a relative path.
             s.Source = "a.v";
             s.UseDir = true;
         },
         {"ascii\\a.txt", "", "", "ascii\\a.vla", "ascii\\a.vha", "ascii\\a.vta"}},
        {"ascii of a .txt source is the source itself",
         [](ShellSettings& s) { s.Source = "C:\\Texte\\liesmich.txt"; },
         {"C:\\Texte\\liesmich.txt", "", "", "C:\\Texte\\liesmich.vla", "C:\\Texte\\liesmich.vha",
          "C:\\Texte\\liesmich.vta"}},
        {"rtf profile lives in slot 2; lower-casing touches only each role's name",
         [](ShellSettings& s) {
             // The name is cut at its first dot, so ÄRGER.Buch.v gives ÄRGER. Lower then gives
             // Ärger: the expectation lowers RGER but keeps Ä upper case. The suffixes keep their
             // case as given, such as .RTF and .Prm.
             s.Source = "D:\\Große Texte\\ÄRGER.Buch.v";
             s.Format = FormatId::Rtf;
             s.Profiles[2].Dest.Suf = ".RTF";
             s.Profiles[2].Dest.Lower = true;
             s.Profiles[2].Param.Suf = ".Prm";
             s.Profiles[2].Final.Suf = ".HLP";
             s.Profiles[2].Final.Lower = true;
         },
         {"D:\\Große Texte\\Ärger.RTF", "D:\\Große Texte\\ÄRGER.Prm", "D:\\Große Texte\\Ärger.HLP",
          "D:\\Große Texte\\ÄRGER.vlr", "D:\\Große Texte\\ÄRGER.vhr",
          "D:\\Große Texte\\ÄRGER.vtr"}},
        {"an out-of-range format derives like ascii with the ascii profile",
         [](ShellSettings& s) {
             s.Source = "C:/Texte/Doku.v";
             // Format 25 falls back to ascii. The format folder is joined with a backslash even
             // after a directory written with forward slashes.
             s.Format = static_cast<FormatId>(25);
             s.UseDir = true;
             s.Profiles[0].Param.Suf = ".prm";
         },
         {"C:/Texte/ascii\\Doku.txt", "C:/Texte/ascii\\Doku.prm", "", "C:/Texte/ascii\\Doku.vla",
          "C:/Texte/ascii\\Doku.vha", "C:/Texte/ascii\\Doku.vta"}},
        {"an empty source clears every name",
         [](ShellSettings& s) {
             // With no source, the stale names are emptied too, not kept.
             s.Format = FormatId::Html;
             s.Profiles[3].Param.Suf = ".prm";
         },
         {"", "", "", "", "", ""}},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s = WithStaleNames();
        c.Setup(s);
        DeriveFromSource(s);
        EXPECT_EQ(NamesOf(s), c.Expected);
        // A profile is found even for the out-of-range format.
        ASSERT_NE(s.CurrentProfile(), nullptr);
    }
}

TEST(DeriveFromSource, LongSourceDerivesWithoutCut) {
    ShellSettings s;
    // The derived names must keep all 32000 characters of the directory.
    const std::string dir = "C:\\" + std::string(32000, 'd') + "\\";
    s.Source = dir + "quelle.v";
    DeriveFromSource(s);
    EXPECT_EQ(s.Destination, dir + "quelle.txt");
    EXPECT_EQ(s.TreeFile, dir + "quelle.vta");
}

TEST(DeriveFromDestination, KeepsTheDestinationAndDerivesBesideIt) {
    const SourceCase cases[] = {
        {"no suffixes: only the converter files, beside the chosen destination",
         [](ShellSettings& s) {
             s.Source = "C:\\Texte\\Handbuch.v";
             s.Destination = "E:\\Ausgabe\\Buch.final.html";
             s.Format = FormatId::HtmlHelp;
             // The converter files take the destination's folder E:\Ausgabe and its name up to the
             // first dot, Buch.
             s.UseDir = true; // applies to derivation from the source only
         },
         {"E:\\Ausgabe\\Buch.final.html", "", "", "E:\\Ausgabe\\Buch.vlh", "E:\\Ausgabe\\Buch.vhh",
          "E:\\Ausgabe\\Buch.vth"}},
        {"parameter and result files from the destination's name",
         [](ShellSettings& s) {
             s.Destination = "Ziel\\HANDBUCH.tex";
             s.Format = FormatId::Latex;
             // Slot 5 is the LaTeX profile. Param.Lower lowers only handbuch.sty, while the final
             // file keeps HANDBUCH.
             s.Profiles[5].Param.Suf = ".sty";
             s.Profiles[5].Param.Lower = true;
             s.Profiles[5].Final.Suf = ".dvi";
         },
         {"Ziel\\HANDBUCH.tex", "Ziel\\handbuch.sty", "Ziel\\HANDBUCH.dvi", "Ziel\\HANDBUCH.vlt",
          "Ziel\\HANDBUCH.vht", "Ziel\\HANDBUCH.vtt"}},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s = WithStaleNames();
        c.Setup(s);
        DeriveFromDestination(s);
        EXPECT_EQ(NamesOf(s), c.Expected);
    }
}

// The eight buttons' texts in one record, so a table row shows them side by side.
using Texts = std::array<std::string, std::size(kProgramButtons)>;
// text receives each button together with the program that ProgramOf picks for it. Taking text as
// a template parameter lets a function name such as ProgramCaption be passed directly.
template <typename Text> Texts ForEachButton(const ShellSettings& s, Text text) {
    Texts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = text(kProgramButtons[i], ProgramOf(s, kProgramButtons[i]));
    return texts;
}

ShellSettings WithPrograms() {
    ShellSettings s;
    s.ConverterApp = "C:\\Tools\\conv.exe";
    s.SourceEdi = "C:\\Program Files\\Notepad++\\notepad++.exe";
    // Every profile gets falsch.exe, so a caption read from the wrong profile shows "falsch". The
    // HTML slot 3 then overrides it.
    for (FormatProfile& p : s.Profiles)
        p.Dest.App = "C:\\Falsch\\falsch.exe";
    FormatProfile& html = s.Profiles[3];
    html.Dest.App = "C:\\Browser\\firefox.exe";
    html.Dest.Edi = "D:/Editoren/vim";
    html.Param.App = "viewer.bat";
    // An empty editor counts as unset and keeps the placeholder.
    html.Param.Edi = "";
    html.Final.App = "C:\\Hilfe\\hh.exe";
    html.Final.Edi = "C:\\Ed.itor\\Äditor.1.exe";
    return s;
}

TEST(ProgramCaptions, ConvertAlwaysOthersBaseNameOnceSetPlaceholderWhileUnset) {
    const std::string w = "wählen…";
    const std::string u = "&Umwandeln";
    const struct {
        const char* Name;
        std::function<void(ShellSettings&)> Setup;
        Texts Expected;
    } cases[] = {
        {"first start: nothing set, no format selected",
         [](ShellSettings&) {},
         {u, w, w, w, w, w, w, w}},
        {"before any format is selected only the source line has programs",
         [](ShellSettings& s) { s = WithPrograms(); },
         {u, "notepad++", w, w, w, w, w, w}},
        {"HTML selected: its profile's programs, an unset one keeps the placeholder",
         [](ShellSettings& s) {
             s = WithPrograms();
             s.Format = FormatId::Html;
             SelectFormatProfile(s);
         },
         {u, "notepad++", "firefox", "vim", "viewer", w, "hh", "Äditor"}},
        {"switching to RTF shows RTF's programs, not HTML's",
         [](ShellSettings& s) {
             s = WithPrograms();
             s.Format = FormatId::Html;
             SelectFormatProfile(s);
             s.Format = FormatId::Rtf;
             SelectFormatProfile(s);
         },
         {u, "notepad++", "falsch", w, w, w, w, w}},
        {"a cleared editor shows the placeholder again; the converter's caption stays",
         [](ShellSettings& s) {
             s = WithPrograms();
             s.ConverterApp.clear();
             s.SourceEdi.clear();
         },
         {u, w, w, w, w, w, w, w}},
        {"an \"&\" in a program's name is shown, not made a mnemonic",
         [](ShellSettings& s) { s.SourceEdi = "C:\\Tools\\Tom&Jerry.exe"; },
         {u, "Tom&&Jerry", w, w, w, w, w, w}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        c.Setup(s);
        EXPECT_EQ(ForEachButton(s, ProgramCaption), c.Expected);
    }
}

TEST(ProgramTooltips, SetProgramsNamedUnsetOnesSayWhatTheFirstClickDoes) {
    ShellSettings s = WithPrograms();
    s.Format = FormatId::Html;
    SelectFormatProfile(s);
    s.Source = "C:\\Texte\\Buch.v";
    s.Destination = "C:\\Texte\\Buch.html";
    s.ParamFile = "C:\\Texte\\Buch.prm";
    s.FinalFile = "C:\\Texte\\Buch.chm";
    Texts tips;
    for (size_t i = 0; i < tips.size(); ++i)
        tips[i] =
            ProgramTooltip(kProgramButtons[i], KnownStateOfProgramButton(s, kProgramButtons[i]));
    const std::string ctrl = "\nStrg+Klick wählt ein anderes Programm.";
    const std::string opens = "Öffnet die Datei dieser Zeile mit ";
    const Texts expected = {
        "Startet VEK: C:\\Tools\\conv.exe\nStrg+Klick wählt ein anderes VEK-Programm.",
        opens + "C:\\Program Files\\Notepad++\\notepad++.exe" + ctrl,
        opens + "C:\\Browser\\firefox.exe" + ctrl,
        opens + "D:/Editoren/vim" + ctrl,
        opens + "viewer.bat" + ctrl,
        "Noch kein Programm gewählt: der erste Klick fragt danach.",
        opens + "C:\\Hilfe\\hh.exe" + ctrl,
        opens + "C:\\Ed.itor\\Äditor.1.exe" + ctrl};
    EXPECT_EQ(tips, expected);
}

} // namespace
} // namespace durud
