// Quoting the arguments the shell composes and reading them back by the platform's rules:
// what a started program receives is exactly what went in.
#include "core/command_line_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/wide_text.h"

#include <windows.h>

#include <shellapi.h> // needs windows.h first
#endif

namespace durud {
namespace {

// Backslashes count only before a quote. A run of n before an embedded quote becomes 2n+1, a run
// before the added closing quote becomes 2n, and all others stay as they are. For example, "C:\n\a
// b\" is quoted for its blank, and its one trailing backslash becomes two before the closing
// quote. Blanks, tabs, the listed shell characters and the empty text are quoted; non-ASCII
// letters alone are not.
TEST(QuoteArgument, QuotesOnlyWhatNeedsItAndEscapesByThePlatformsRules) {
    const struct {
        const char* Argument;
        const char* Quoted;
    } cases[] = {
        {"C:\\w\\a.v", "C:\\w\\a.v"},
        {"C:\\n\\a b\\", "\"C:\\n\\a b\\\\\""},       // the closing quote is not escaped
        {"C:\\n\\a b\\\\", "\"C:\\n\\a b\\\\\\\\\""}, // two become four
        {"a\"b", "\"a\\\"b\""},
        {"a\\\"b", "\"a\\\\\\\"b\""}, // a backslash before a quote doubles, plus one
        {"a\\b c", "\"a\\b c\""},     // backslashes elsewhere stay single
        {"", "\"\""},
        {"tab\there", "\"tab\there\""},
        {"x&y", "\"x&y\""},
        {"x|y", "\"x|y\""},
        {"<x>", "\"<x>\""},
        {"x^y", "\"x^y\""},
        {"%x%", "\"%x%\""},
        {"x!", "\"x!\""},
        {"(x),y;z=w'", "\"(x),y;z=w'\""},
        {"Straße\\Ärger.v", "Straße\\Ärger.v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Argument);
        EXPECT_EQ(QuoteArgument(c.Argument), c.Quoted);
    }
    // With the second argument true, even a path without blanks is quoted, and a trailing
    // backslash is still doubled so the added quote closes the argument.
    EXPECT_EQ(QuoteArgument("C:\\w\\a.v", true), "\"C:\\w\\a.v\"");
    EXPECT_EQ(QuoteArgument("C:\\w\\", true), "\"C:\\w\\\\\"");
}

// True says the whole text is one file's path, quoted only for a blank; false keeps the text as
// typed, with any quotes and arguments it already has.
TEST(QuoteProgram, APathWithABlankIsQuotedOnlyWhenItNamesAFile) {
    EXPECT_EQ(QuoteProgram("D:\\Meine Tools\\vek.exe", true), "\"D:\\Meine Tools\\vek.exe\"");
    EXPECT_EQ(QuoteProgram("D:\\Meine Tools\\vek.exe --x", false), "D:\\Meine Tools\\vek.exe --x");
    EXPECT_EQ(QuoteProgram("C:\\vek.exe", true), "C:\\vek.exe");
    EXPECT_EQ(QuoteProgram("\"C:\\A B\\vek.exe\" -q", false), "\"C:\\A B\\vek.exe\" -q");
}

// ProgramFileOf yields the whole text when it names a file, and otherwise its first token, so
// "C:\A B\v.bat" with false gives "C:\A". IsBatchFile then looks only at the last suffix of that,
// in any case, so neither "vek.bat.exe" nor a ".bat" folder counts.
TEST(IsBatchFile, ByTheLastSuffixInAnyCase) {
    const struct {
        const char* Program;
        bool NamesFile;
        bool Batch;
    } cases[] = {
        {"C:\\tools\\vek.bat", true, true},      {"C:\\tools\\VEK.CMD", true, true},
        {"C:\\tools\\vek.bat.exe", true, false}, {"C:\\t.bat\\vek.exe", true, false},
        {"C:\\tools\\vek.exe", true, false},     {"C:\\tools\\vek", true, false},
        {"C:\\tools\\vek.cmd -x", false, true},  {"\"C:\\A B\\v.bat\" -x", false, true},
        {"C:\\A B\\v.bat", false, false}, // names no file: its first token is "C:\A"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Program);
        EXPECT_EQ(IsBatchFile(ProgramFileOf(c.Program, c.NamesFile)), c.Batch);
    }
}

// A trailing backslash before a closing quote escapes it, so the quote and the next path join one
// argument; doubling the backslash keeps them apart. An empty pair gives an empty argument, a
// doubled quote inside quotes gives a literal quote, and an empty line gives one empty argument.
TEST(SplitCommandLine, ReadsByThePlatformsRules) {
    const struct {
        const char* Line;
        std::vector<std::string> Arguments;
    } cases[] = {
        {"conv -a -o x.txt a.v", {"conv", "-a", "-o", "x.txt", "a.v"}},
        {"\"C:\\A B\\conv.exe\" \"x y\"", {"C:\\A B\\conv.exe", "x y"}},
        {"p \"C:\\n\\a b\\\" C:\\n\\x.v", {"p", "C:\\n\\a b\" C:\\n\\x.v"}}, // the old fault
        {"p \"C:\\n\\a b\\\\\" C:\\n\\x.v", {"p", "C:\\n\\a b\\", "C:\\n\\x.v"}},
        {"p a\\\\\\\"b", {"p", "a\\\"b"}},
        {"p a\\\\b", {"p", "a\\\\b"}},
        {"p \"\" x", {"p", "", "x"}},
        {"p \"a\"\"b\"", {"p", "a\"b"}},
        {"p\t a  \t b ", {"p", "a", "b"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        EXPECT_EQ(SplitCommandLine(c.Line), c.Arguments);
    }
}

// Whatever the path, quoting it and reading the line back gives it unchanged.
TEST(SplitCommandLine, EveryQuotedArgumentComesBackUnchanged) {
    const std::vector<std::string> arguments = {
        "C:\\n\\a b\\", "C:\\x\\\\", "a\"b",   "\\\"",   "\"",        "\\",   "",    " ",
        "a b c",        "x&inj&.v",  "%PATH%", "tab\tx", "Ärger ß.v", "-x.v", "@x.v"};
    for (const bool always : {false, true}) {
        std::string line = "\"C:\\Program Files\\conv.exe\"";
        for (const std::string& argument : arguments)
            line += " " + QuoteArgument(argument, always);
        std::vector<std::string> expected = {"C:\\Program Files\\conv.exe"};
        expected.insert(expected.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(SplitCommandLine(line), expected) << line;
#ifdef _WIN32
        // The platform's own reader agrees.
        int count = 0;
        // On Windows the platform's own reader gets the same line in UTF-16, and its arguments,
        // converted back to UTF-8, must match as well.
        wchar_t** read = CommandLineToArgvW(ToWide(line).c_str(), &count);
        ASSERT_NE(read, nullptr);
        std::vector<std::string> platform;
        for (int i = 0; i < count; ++i)
            platform.push_back(FromWide(read[i]));
        // CommandLineToArgvW returns one block for all its strings, freed with LocalFree once they
        // are copied.
        LocalFree(read);
        EXPECT_EQ(platform, expected) << line;
#endif
    }
}

} // namespace
} // namespace durud
