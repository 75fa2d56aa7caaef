// What the run menu decides: the sources used last, long texts shortened in the middle, the
// batch file that keeps a run, and the output folder to open.
#include "actions/batch_file.h"
#include "actions/destination_folder.h"
#include "core/command_line_arguments.h"
#include "core/recent_sources.h"
#include "core/shortening.h"
#include "tests/unit/recording_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace durud {
namespace {

using List = std::vector<std::string>;

// Each case copies Before, records Used with RememberSource and expects After. The same file in
// another spelling (slashes for backslashes, other ASCII case) replaces the old entry with the new
// spelling, but a two-byte character in another case counts as another name. The list holds at
// most ten entries, so the eleventh drops the last, and an empty Used leaves the list as it was.
TEST(RecentSources, MostRecentFirstEachFileOnceAtMostTen) {
    const struct {
        const char* Name;
        List Before;
        std::string Used;
        List After;
    } cases[] = {
        {"into an empty list", {}, "C:\\a.v", {"C:\\a.v"}},
        {"a new one goes first",
         {"C:\\a.v", "C:\\b.v"},
         "C:\\c.v",
         {"C:\\c.v", "C:\\a.v", "C:\\b.v"}},
        {"a known one moves up",
         {"C:\\a.v", "C:\\b.v", "C:\\c.v"},
         "C:\\c.v",
         {"C:\\c.v", "C:\\a.v", "C:\\b.v"}},
        {"another spelling is the same file",
         {"C:\\Texte\\a.v", "C:\\b.v"},
         "c:/texte/A.V",
         {"c:/texte/A.V", "C:\\b.v"}},
        {"an umlaut in another case is another name",
         {"C:\\\xC3\x84rger.v"},
         "C:\\\xC3\xA4rger.v",
         {"C:\\\xC3\xA4rger.v", "C:\\\xC3\x84rger.v"}},
        {"the eleventh drops the oldest",
         {"C:\\1.v", "C:\\2.v", "C:\\3.v", "C:\\4.v", "C:\\5.v", "C:\\6.v", "C:\\7.v", "C:\\8.v",
          "C:\\9.v", "C:\\10.v"},
         "C:\\neu.v",
         {"C:\\neu.v", "C:\\1.v", "C:\\2.v", "C:\\3.v", "C:\\4.v", "C:\\5.v", "C:\\6.v", "C:\\7.v",
          "C:\\8.v", "C:\\9.v"}},
        {"nothing is no source", {"C:\\a.v"}, "", {"C:\\a.v"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases are const and RememberSource changes the list in place, so it works on a copy.
        List recent = c.Before;
        RememberSource(recent, c.Used);
        EXPECT_EQ(recent, c.After);
    }
    // ForgetSource matches by the same rule as RememberSource, so "C:/A.v" removes "C:\\a.v"
    // despite its slash and case.
    List recent = {"C:\\a.v", "C:\\b.v"};
    ForgetSource(recent, "C:/A.v");
    EXPECT_EQ(recent, List{"C:\\b.v"});
}

// The index is zero-based and the label shows index plus one. The ampersand marks the last digit
// as the menu's access key, so index 9 gives "1&0". An ampersand in the path is doubled so the
// menu shows it as text.
TEST(RecentSources, MenuLabelsNumberOneToTenAndKeepAmpersandsLiteral) {
    EXPECT_EQ(RecentSourceLabel(0, "C:\\a.v"), "&1 C:\\a.v");
    EXPECT_EQ(RecentSourceLabel(8, "C:\\a.v"), "&9 C:\\a.v");
    EXPECT_EQ(RecentSourceLabel(9, "C:\\a.v"), "1&0 C:\\a.v");
    EXPECT_EQ(RecentSourceLabel(1, "C:\\M\xC3\xBCller & S\xC3\xB6hne\\a.v"),
              "&2 C:\\M\xC3\xBCller && S\xC3\xB6hne\\a.v");
    // A path of more than 200 characters comes back under 80 bytes. It keeps the number prefix and
    // the drive at the front and the file name at the end, so the cut falls in the middle.
    const std::string label = RecentSourceLabel(0, "C:\\" + std::string(200, 'x') + "\\kapitel.v");
    EXPECT_LT(label.size(), 80u);
    EXPECT_EQ(label.substr(0, 6), "&1 C:\\");
    EXPECT_EQ(label.substr(label.size() - 9), "kapitel.v");
}

// Max counts characters, not bytes. Text that fits is returned unchanged, and otherwise one
// ellipsis character takes the place of the middle. For "abcdefghij" with Max 9, four characters
// remain on each side (4 + 1 + 4 = 9), although the ellipsis alone is three bytes. With Max 6 the
// five remaining characters split 3 to 2, the extra one going to the front. Max 1 leaves only the
// ellipsis and Max 0 leaves nothing.
TEST(ShortenInMiddle, KeepsBothEndsAndWholeCharacters) {
    const struct {
        std::string Text;
        size_t Max;
        std::string Shortened;
    } cases[] = {
        {"C:\\a\\b.v", 20, "C:\\a\\b.v"},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghij", 9, "abcd\xE2\x80\xA6ghij"},
        {"abcdefghij", 6, "abc\xE2\x80\xA6ij"},
        {"abcdefghij", 1, "\xE2\x80\xA6"},
        {"abcdefghij", 0, ""},
        // Umlauts are two bytes: they are never cut in half.
        {"\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F\xC3\xA4\xC3\xB6\xC3\xBC", 5,
         "\xC3\xA4\xC3\xB6\xE2\x80\xA6\xC3\xB6\xC3\xBC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text + " " + std::to_string(c.Max));
        EXPECT_EQ(ShortenInMiddle(c.Text, c.Max), c.Shortened);
    }
}

// What the command interpreter does with a line of a batch file: "%%" is one "%", a caret
// outside quotes makes the next character plain. Undoing that gives the line it starts.
std::string AsTheInterpreterReadsIt(const std::string& line) {
    std::string read;
    // Carets only escape outside quotes, so the quote state has to be tracked from the first
    // character on.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // "%%" is tested before the quote check, so it collapses to one "%" inside quotes as well
        // as outside.
        if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') {
            read += '%';
            ++i;
            continue;
        }
        // The quote toggles the state but is still appended as a character of the line.
        if (c == '"')
            quoted = !quoted;
        // A caret at the very end has nothing to escape and is kept as it is. For example, "a^&b"
        // reads as "a&b", while "\"^x\"" stays unchanged because the caret is inside quotes.
        if (c == '^' && !quoted && i + 1 < line.size()) {
            read += line[++i];
            continue;
        }
        read += c;
    }
    return read;
}

// The cases pass spaces, the characters & | % < > ^ and two-byte characters through BatchFileText,
// and the folder lines use some of them too.
TEST(BatchFile, StartsTheSameLineInTheSameFolder) {
    const struct {
        std::string Line;
        std::string Folder;
    } cases[] = {
        {"C:\\vek.exe -a -o C:\\out\\a.txt C:\\in\\a.v", "C:\\out"},
        {"\"C:\\Meine Tools\\vek.exe\" -a -o \"C:\\A B\\a.txt\" \"C:\\A B\\a.v\"", "C:\\A B"},
        {"C:\\vek.exe -a -D a&b -D x|y -o \"C:\\100%\\a.txt\" \"C:\\x&inj&.v\"", "C:\\100%"},
        {"C:\\vek.exe -a -o C:\\\xC3\x84rger\\a.txt C:\\\xC3\x84rger\\a.v", "C:\\\xC3\x84rger"},
        {"C:\\vek.exe -a -D <in> -D ^x -o C:\\o\\a.txt C:\\i\\a.v", "C:\\o"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const std::string text = BatchFileText(c.Line, c.Folder);
        // Four lines, each ending in CRLF, in UTF-8 without a byte-order mark.
        ASSERT_EQ(text.substr(0, 30), "@echo off\r\nchcp 65001 >nul\r\ncd");
        // Searching from 28 finds the end of the cd line, and everything after it must be the
        // run's line.
        const size_t cd = text.find("\r\n", 28);
        ASSERT_NE(cd, std::string::npos);
        const std::string cdLine = text.substr(28, cd - 28);
        // Once its escapes are undone, the cd line must name the folder in quotes, exactly as
        // given.
        EXPECT_EQ(AsTheInterpreterReadsIt(cdLine), "cd /d \"" + c.Folder + "\"");
        const std::string last = text.substr(cd + 2);
        ASSERT_GE(last.size(), 2u);
        EXPECT_EQ(last.substr(last.size() - 2), "\r\n");
        const std::string line = last.substr(0, last.size() - 2);
        // Apart from the final CRLF, the run's line holds no line break, so the batch file has
        // exactly four lines.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(AsTheInterpreterReadsIt(line), c.Line);
        // Comparing the split arguments as well checks that the converter would get the same
        // arguments, not just the same text.
        EXPECT_EQ(SplitCommandLine(AsTheInterpreterReadsIt(line)), SplitCommandLine(c.Line));
    }
    // The default batch file sits beside the source, with the source's extension replaced by
    // ".cmd".
    EXPECT_EQ(DefaultBatchFilePath("C:\\Texte\\handbuch.v"), "C:\\Texte\\handbuch.cmd");
}

// RecordingHost stands in for the system. Files and Folders say which paths exist and Shown is
// what showing the folder reports, and each case checks only the last recorded call. A relative
// destination is resolved from the source's folder, so "..\\Out" seen from C:\\Texte becomes
// C:\\Out.
TEST(DestinationFolder, OpensTheFolderSelectingAnExistingDestination) {
    const struct {
        const char* Name;
        std::string Destination;
        std::vector<std::string> Files, Folders;
        bool Shown;
        std::string Last;
    } cases[] = {
        {"destination there: selected",
         "C:\\Out\\a.txt",
         {"C:\\Out\\a.txt"},
         {"C:\\Out"},
         true,
         "ShowInFolder C:\\Out selecting C:\\Out\\a.txt"},
        {"not yet made: the folder alone",
         "C:\\Out\\a.txt",
         {},
         {"C:\\Out"},
         true,
         "ShowInFolder C:\\Out"},
        {"no folder yet",
         "C:\\Neu\\a.txt",
         {},
         {},
         true,
         "Prompt Warning: Der Ordner existiert noch nicht:\nC:\\Neu"},
        {"no destination", "", {}, {}, true, "Prompt Warning: Keine Zieldatei angegeben!"},
        {"relative: from the source's folder",
         "..\\Out\\a.txt",
         {},
         {"C:\\Out"},
         true,
         "ShowInFolder C:\\Out"},
        {"the file manager fails",
         "C:\\Out\\a.txt",
         {},
         {"C:\\Out"},
         false,
         "Prompt Warning: Der Ordner konnte nicht ge\xC3\xB6"
         "ffnet werden:\nC:\\Out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ShellSettings s;
        // The source is fixed at C:\\Texte\\a.v so that the relative case has a folder to start
        // from.
        s.Source = "C:\\Texte\\a.v";
        s.Destination = c.Destination;
        test::RecordingHost host(s);
        host.ExistingFiles = c.Files;
        host.ExistingDirectories = c.Folders;
        host.FolderShown = c.Shown;
        // The same host fills both host parameters, so all calls land in its one Calls list.
        OpenDestinationFolder(s, host, host);
        // This is an assertion rather than an expectation, so back() is never called on an empty
        // list.
        ASSERT_FALSE(host.Calls.empty());
        EXPECT_EQ(host.Calls.back(), c.Last);
    }
}

} // namespace
} // namespace durud
