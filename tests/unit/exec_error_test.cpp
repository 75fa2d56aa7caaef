/*
 * Tests the texts shown when a program fails to start or a file cannot be opened.
 * StartFailureFromSystemError turns a system error code into a StartFailure that keeps the code
 * and a reason. StartFailureText renders that failure as a heading reporting a start code,
 * followed for some reasons by an English explanation. The converter, program and open texts put a
 * German sentence before this and add the program or file and the Ctrl+click way to choose
 * another. On Windows a final test launches real command lines and checks the reasons reported.
 */
#include "actions/exec_error.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#ifdef _WIN32
#include "actions/platform.h"

#include <filesystem>
#include <fstream>
#endif

namespace durud {
namespace {

using R = StartFailureReason;

// The heading's number follows the reason: OutOfResources with code 8 reads #0 and NotAProgram
// with 193 reads #11. Only Other keeps its own code, such as 5, and 0 falls to #31 like
// CommandLineTooLong. Only four reasons add an English second line.
TEST(ExecError, TextsOfFailedStarts) {
    const struct {
        StartFailure Failure;
        const char* Text;
    } cases[] = {
        {{R::OutOfResources, 8},
         "WinExec() returned error #0!\nThe system is out of memory or resources."},
        {{R::ProgramNotFound, 2},
         "WinExec() returned error #2!\nThe specified .EXE file was not found."},
        {{R::FolderNotFound, 3},
         "WinExec() returned error #3!\nThe specified .EXE path was not found."},
        {{R::Other, 5}, "WinExec() returned error #5!"},
        {{R::NotAProgram, 193},
         "WinExec() returned error #11!\nThe .EXE file is invalid (non-Win32 .EXE or error "
         "in .EXE image)."},
        {{R::CommandLineTooLong, 206}, "WinExec() returned error #31!"},
        {{R::Other, 0}, "WinExec() returned error #31!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(StartFailureText(c.Failure), std::string(c.Text));
    }
}

// Who did not start, and how to choose another: one German sentence first, the two lines
// above unchanged, then the program and the button that replaces it.
TEST(ExecError, StartFailuresSayWhatFailedThenWhichProgramAndWhatNext) {
    // The two lines that StartFailureText gives for code 2, reused unchanged in the middle of the
    // converter's message.
    const std::string notFound =
        "WinExec() returned error #2!\nThe specified .EXE file was not found.";
    const struct {
        const char* name;
        std::string text;
        std::string expected;
    } cases[] = {
        {"the converter",
         ConverterStartFailureText(StartFailureFromSystemError(2),
                                   "C:\\Program Files\\VEK\\vek.exe"),
         "VEK konnte nicht gestartet werden: Die Programmdatei wurde nicht gefunden.\n\n" +
             notFound +
             "\n\nProgramm: C:\\Program Files\\VEK\\vek.exe\n"
             "Strg+Klick auf „Umwandeln“ wählt ein anderes VEK-Programm."},
        {"an editor, by its button's caption and line",
         ProgramStartFailureText(StartFailureFromSystemError(193), "C:\\Ed\\ed.exe", "ed", "Ziel"),
         "Das Programm konnte nicht gestartet werden: Die Datei ist kein Windows-Programm.\n\n"
         "WinExec() returned error #11!\nThe .EXE file is invalid (non-Win32 .EXE or error in "
         ".EXE image).\n\nProgramm: C:\\Ed\\ed.exe\n"
         "Strg+Klick auf „ed“ in der Zeile „Ziel“ wählt ein anderes Programm."},
        {"an unknown code keeps its number",
         ConverterStartFailureText(StartFailureFromSystemError(5), "vek"),
         "VEK konnte nicht gestartet werden: Windows meldet Fehler 5.\n\n"
         "WinExec() returned error #5!\n\nProgramm: vek\n"
         "Strg+Klick auf „Umwandeln“ wählt ein anderes VEK-Programm."},
        {"the folder of the program",
         ProgramStartFailureText(StartFailureFromSystemError(3), "X:\\fehlt\\p.exe", "p", "Quelle"),
         "Das Programm konnte nicht gestartet werden: Der Ordner der Programmdatei wurde nicht "
         "gefunden.\n\nWinExec() returned error #3!\nThe specified .EXE path was not found."
         "\n\nProgramm: X:\\fehlt\\p.exe\n"
         "Strg+Klick auf „p“ in der Zeile „Quelle“ wählt ein anderes Programm."},
        {"a file Windows could not open",
         OpenFailureText(StartFailureFromSystemError(31), "C:\\Out\\a.xyz", "wählen…", "Ergebnis"),
         "Windows konnte die Datei nicht öffnen: Windows meldet Fehler 31.\n\n"
         "Datei: C:\\Out\\a.xyz\n"
         "Strg+Klick auf „wählen…“ in der Zeile „Ergebnis“ wählt ein Programm dafür."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

// The system's error of a failed process creation, and the heading its failure shows.
TEST(ExecError, SystemErrorsShowAsStartCodes) {
    const struct {
        unsigned long SystemError;
        const char* Heading;
    } cases[] = {
        {2, "WinExec() returned error #2!"},    // file not found
        {3, "WinExec() returned error #3!"},    // path not found
        {193, "WinExec() returned error #11!"}, // bad exe format
        {216, "WinExec() returned error #11!"}, // machine type mismatch
        {11, "WinExec() returned error #11!"},  // bad format
        {8, "WinExec() returned error #0!"},    // not enough memory
        {14, "WinExec() returned error #0!"},   // out of memory
        {5, "WinExec() returned error #5!"},    // access denied keeps its number
        {31, "WinExec() returned error #31!"},  // highest code that is still a start code
        {32, "WinExec() returned error #31!"},  // sharing violation would read as success
        {206, "WinExec() returned error #31!"}, // command line too long
        {0, "WinExec() returned error #31!"},   // no error told: still a failure
        {ULONG_MAX, "WinExec() returned error #31!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.SystemError);
        // Both sides are cast to uint32_t, so ULONG_MAX compares equal whether long has 32 or 64
        // bits.
        const StartFailure failure =
            StartFailureFromSystemError(static_cast<std::uint32_t>(c.SystemError));
        EXPECT_EQ(failure.SystemCode, static_cast<std::uint32_t>(c.SystemError));
        const std::string text = StartFailureText(failure);
        // Only the heading, up to the first newline, is compared.
        EXPECT_EQ(text.substr(0, text.find('\n')), c.Heading);
    }
}

#ifdef _WIN32
TEST(LaunchProgram, ReportsStartsAndFailures) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "durud-launch-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path fake = dir / "kaputt.exe";
    // A text file named .exe gives a file that exists but is not a program.
    std::ofstream(fake) << "not a program";
    Platform& platform = SystemPlatform();

    // nullopt means the start succeeded.
    EXPECT_EQ(platform.LaunchProgram("cmd.exe /c exit 0", {}), std::nullopt);
    // Quoted, so that a blank in the temp directory cannot split the program path.
    const auto missing = platform.LaunchProgram("\"" + (dir / "fehlt.exe").string() + "\" x", {});
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->Reason, R::ProgramNotFound);
    const auto invalid = platform.LaunchProgram("\"" + fake.string() + "\" x", {});
    ASSERT_TRUE(invalid.has_value());
    EXPECT_EQ(invalid->Reason, R::NotAProgram);
    // A command line of more than 40000 characters has to be rejected as too long.
    const auto tooLong = platform.LaunchProgram("cmd.exe /c rem " + std::string(40000, 'x'), {});
    ASSERT_TRUE(tooLong.has_value());
    EXPECT_EQ(tooLong->Reason, R::CommandLineTooLong);

    // The error_code overload lets cleanup fail without throwing at the end of the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
#endif

} // namespace
} // namespace durud
