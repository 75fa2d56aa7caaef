#include "actions/exec_error.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#ifdef _WIN32
#include "actions/launcher.h"

#include <filesystem>
#include <fstream>
#endif

namespace durud {
namespace {

TEST(ExecError, TextsOfFailedStarts) {
    const struct {
        unsigned Code;
        const char* Text;
    } cases[] = {
        {0, "WinExec() returned error #0!\nThe system is out of memory or resources."},
        {2, "WinExec() returned error #2!\nThe specified .EXE file was not found."},
        {3, "WinExec() returned error #3!\nThe specified .EXE path was not found."},
        {5, "WinExec() returned error #5!"},
        {11, "WinExec() returned error #11!\nThe .EXE file is invalid (non-Win32 .EXE or error "
             "in .EXE image)."},
        {31, "WinExec() returned error #31!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        EXPECT_TRUE(IsStartError(c.Code));
        EXPECT_EQ(ExecErrorText(c.Code), std::string(c.Text));
    }
}

TEST(ExecError, WithTheProgramTheTextNamesItAndTheRemedy) {
    EXPECT_EQ(ExecErrorText(2, "C:\\Program Files\\VEK\\vek.exe"),
              std::string("WinExec() returned error #2!\nThe specified .EXE file was not found."
                          "\n\nProgramm: C:\\Program Files\\VEK\\vek.exe\n"
                          "Strg+Klick auf die Schaltfläche wählt ein anderes."));
    EXPECT_EQ(ExecErrorText(5, "vek"),
              std::string("WinExec() returned error #5!\n\nProgramm: vek\n"
                          "Strg+Klick auf die Schaltfläche wählt ein anderes."));
    EXPECT_EQ(ExecErrorText(kStartSucceeded, "vek"), std::nullopt);
}

TEST(ExecError, SuccessfulStartsAreSilent) {
    for (unsigned code : {32u, kStartSucceeded, UINT_MAX}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(IsStartError(code));
        EXPECT_EQ(ExecErrorText(code), std::nullopt);
    }
}

TEST(ExecError, Win32ErrorsMapOntoStartResults) {
    const struct {
        unsigned long Win32Error;
        unsigned Result;
    } cases[] = {
        {2, 2},    // file not found
        {3, 3},    // path not found
        {193, 11}, // bad exe format
        {216, 11}, // machine type mismatch
        {11, 11},  // bad format
        {8, 0},    // not enough memory
        {14, 0},   // out of memory
        {5, 5},    // access denied keeps its number
        {31, 31},  // highest code that is still an error code
        {32, 31},  // sharing violation would read as success
        {206, 31}, // command line too long
        {0, 31},   // no error told: still a failure
        {ULONG_MAX, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Win32Error);
        EXPECT_EQ(StartResultFromWin32Error(c.Win32Error), c.Result);
    }
}

#ifdef _WIN32
TEST(LaunchProgram, ReportsStartsAndFailures) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "durud-launch-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path fake = dir / "kaputt.exe";
    std::ofstream(fake) << "not a program";

    EXPECT_EQ(LaunchProgram("cmd.exe /c exit 0"), kStartSucceeded);
    // Quoted, so that a blank in the temp directory cannot split the program path.
    EXPECT_EQ(LaunchProgram("\"" + (dir / "fehlt.exe").string() + "\" x"), 2u);
    EXPECT_EQ(LaunchProgram("\"" + fake.string() + "\" x"), 11u);
    const unsigned tooLong = LaunchProgram("cmd.exe /c rem " + std::string(40000, 'x'));
    EXPECT_TRUE(IsStartError(tooLong));

    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
#endif

} // namespace
} // namespace durud
