/*
 * Checks how the program's own command line is read. ComputeProfilePath derives the profile path
 * from the program token, ArgumentText cuts off that token and the blanks after it, and
 * SourceFromArgument or SourcesFromArgument turn the rest into one or several source paths. The
 * first test feeds each line to both readings, so a change in where the program token ends shows
 * in both results. SourcesFromArgument asks a callback whether a text names a file and decides
 * from its answers whether to split the text.
 */
#include "settings/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace durud {
namespace {

// What a start with this command line makes of the profile path and the source.
TEST(CommandLine, ProfilePathAndSourceOfAStart) {
    // The profile path keeps the program token's folder and replaces the file name from its first
    // dot with ".ini": "my.shell.exe" gives "my.ini", while the dot in the folder "v1.2" is left
    // alone. An unquoted token ends at a blank, so "C:\Program Files\durud32.exe" gives
    // "C:\Program.ini" and the rest becomes the source.
    const struct {
        const char* Line;
        const char* ProfilePath;
        std::optional<std::string> Source;
    } cases[] = {
        {R"("C:\Tools\durud32.exe" C:\Docs\a.v)", R"(C:\Tools\durud32.ini)", R"(C:\Docs\a.v)"},
        {"durud32", "durud32.ini", std::nullopt},
        {"", "durud32.ini", std::nullopt},
        {R"(C:\Tools\my.shell.exe)", R"(C:\Tools\my.ini)", std::nullopt},
        {R"(C:\Program Files\durud32.exe)", R"(C:\Program.ini)", R"(Files\durud32.exe)"},
        {R"("C:\Program Files\durud32.exe")", R"(C:\Program Files\durud32.ini)", std::nullopt},
        {" durud32.exe a.v", ".ini", "durud32.exe a.v"},
        {R"("" a.v)", ".ini", "a.v"},
        {R"(durud32 "C:\My Docs\a.v")", "durud32.ini", R"(C:\My Docs\a.v)"},
        {R"(durud32 "C:\My Docs\a.v" -x)", "durud32.ini", R"("C:\My Docs\a.v" -x)"},
        {"durud32 a.v b.v", "durud32.ini", "a.v b.v"},
        {R"(durud32 ")", "durud32.ini", ""},
        {"durud32 a.v  ", "durud32.ini", "a.v  "},
        {R"("C:\Tools\durud32.exe)", R"(C:\Tools\durud32.ini)", std::nullopt},
        {R"(C:\v1.2\durud32.exe)", R"(C:\v1.2\durud32.ini)", std::nullopt},
        {"C:/Tools/durud32.exe x.v", "C:/Tools/durud32.ini", "x.v"},
        {R"(\\server\share\durud32.exe)", R"(\\server\share\durud32.ini)", std::nullopt},
        {R"(C:\Prüfung\čΩ\durud32.exe čΩ.v)", R"(C:\Prüfung\čΩ\durud32.ini)", "čΩ.v"},
        // A tab does not end the token of the profile path, but does end the program's.
        {"durud32\t-x", "durud32\t-x.ini", "-x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(ComputeProfilePath(c.Line), c.ProfilePath);
        EXPECT_EQ(SourceFromArgument(ArgumentText(c.Line)), c.Source);
    }
}

// The program token ends at a blank or at its closing quote, and the blanks and control characters
// after it are skipped. An unclosed quote takes the rest of the line and leaves no argument text.
TEST(CommandLine, ArgumentTextSkipsTheProgramAndTheBlanksAfterIt) {
    const struct {
        const char* Line;
        const char* Argument;
    } cases[] = {
        {"", ""},
        {"durud32", ""},
        {"durud32   ", ""},
        {"durud32 \t \x01\x1f x y ", "x y "},
        {R"("C:\A B\d.exe")", ""},
        {R"("C:\A B\d.exe"x)", "x"},
        {R"("C:\A B\d.exe x)", ""},
        {R"("" "a b")", R"("a b")"},
        {"  a.v", "a.v"},
        {"čapek.exe a.v", "a.v"},
        {"d.exe čapek.v", "čapek.v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(ArgumentText(c.Line), c.Argument);
    }
}

// A pair is removed only when the text starts and ends with a quote. A lone quote counts as both
// and gives an empty source, while a text wrapped in doubled quotes loses just its outer pair.
// Empty text gives no source at all.
TEST(CommandLine, SourceLosesOnlyAPairOfEnclosingQuotes) {
    const struct {
        const char* Argument;
        std::optional<std::string> Source;
    } cases[] = {
        {"", std::nullopt},
        {R"("C:\My Docs\a.v")", R"(C:\My Docs\a.v)"},
        {R"("C:\My Docs\a.v" -x)", R"("C:\My Docs\a.v" -x)"},
        {"a.v b.v", "a.v b.v"},
        {R"(")", ""},
        {R"("")", ""},
        {R"("a)", R"("a)"},
        {R"(a")", R"(a")"},
        {R"("a"")", R"(a")"},
        {R"(""a"")", R"("a")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Argument);
        EXPECT_EQ(SourceFromArgument(c.Argument), c.Source);
    }
}

// Paths of 32 000 characters, both quoted and bare, must come back whole from both readers.
TEST(CommandLine, VeryLongPathsAreNotCut) {
    const std::string directory = "C:\\" + std::string(32000, 'd') + "\\";
    const std::string source = "D:\\" + std::string(32000, 's') + " x.v";
    const std::string line = "\"" + directory + "durud32.exe\" \"" + source + "\"";

    EXPECT_EQ(ComputeProfilePath(line), directory + "durud32.ini");
    EXPECT_EQ(SourceFromArgument(ArgumentText(line)), source);

    const std::string unquoted = directory + "durud32.exe";
    EXPECT_EQ(ComputeProfilePath(unquoted), directory + "durud32.ini");
}

} // namespace
} // namespace durud

namespace durud {
namespace {

// A selection sent to the program: one path, or several split by the platform's rules.
TEST(CommandLine, SourcesOfASelectionSentToTheProgram) {
    // The last entry is one file whose name holds a blank and reads like two paths.
    const std::vector<std::string> files = {
        R"(C:\w\a.v)",
        R"(C:\w\b.v)",
        R"(C:\My Docs\c.v)",
        R"(C:\w\a.v C:\w\b.v.v)",
    };
    // namesFile answers true only for the texts in files, so each case decides which texts exist.
    const auto namesFile = [&files](const std::string& path) {
        return std::find(files.begin(), files.end(), path) != files.end();
    };
    using Paths = std::vector<std::string>;
    const struct {
        const char* Name;
        const char* Arguments;
        Paths Sources;
    } cases[] = {
        {"none", "", {}},
        {"one path", R"(C:\w\a.v)", {R"(C:\w\a.v)"}},
        {"one quoted path with blanks", R"("C:\My Docs\c.v")", {R"(C:\My Docs\c.v)"}},
        {"one unquoted path with blanks", R"(C:\My Docs\c.v)", {R"(C:\My Docs\c.v)"}},
        {"two paths", R"(C:\w\a.v C:\w\b.v)", {R"(C:\w\a.v)", R"(C:\w\b.v)"}},
        {"quoted and plain, tabs and runs of blanks",
         "\"C:\\My Docs\\c.v\" \t C:\\w\\a.v  \"C:\\w\\b.v\"",
         {R"(C:\My Docs\c.v)", R"(C:\w\a.v)", R"(C:\w\b.v)"}},
        {"every part quoted, the first and last quote meeting the whole",
         R"("C:\w\a.v" "C:\w\b.v")",
         {R"(C:\w\a.v)", R"(C:\w\b.v)"}},
        // The whole text names a file: it stays one source, though its parts would too.
        {"the whole text is a file", R"(C:\w\a.v C:\w\b.v.v)", {R"(C:\w\a.v C:\w\b.v.v)"}},
        {"one part missing", R"(C:\w\a.v C:\w\x.v)", {R"(C:\w\a.v C:\w\x.v)"}},
        {"a missing path", R"(C:\w\x.v)", {R"(C:\w\x.v)"}},
        {"the same file twice", R"(C:\w\a.v C:\w\a.v)", {R"(C:\w\a.v)", R"(C:\w\a.v)"}},
        {"a lone quote", "\"", {""}},
    };
    // The text stays one source when it names a file as a whole, or when any of its parts names
    // none. Only when every part exists is it split, with duplicates kept. Empty text gives no
    // sources.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SourcesFromArgument(c.Arguments, namesFile), c.Sources);
    }
}

} // namespace
} // namespace durud
