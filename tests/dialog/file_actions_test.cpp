// The Edit, Exec and side-file buttons bound in the real main dialog: each button reaches
// its own action, which reads the typed path, asks with the right buttons, opens the real
// program filter, shows the chosen program and starts in the file's directory. Every
// combination of the decisions is tested natively (tests/unit/file_actions_test.cpp).
#include "tests/dialog/dialog_test_support.h"
#include "tests/support/file_action_cases.h"
#include "ui/file_chooser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using durud::ShellSettings;
using durud::test::FilterEntries;
using durud::test::TempFolder;
using durud::test::TestShellDlg;

namespace {

using Row = durud::test::FileActionCase;
using Kind = durud::test::ButtonKind;
using durud::test::kNoEditorText;
using durud::test::kSituations;
using durud::test::Outcome;
using durud::test::Situation;
using FileState = durud::test::FilePresence;
const auto& kRows = durud::test::kFileActionCases;

const std::vector<std::string> kProgramsEntries = {"Programme (*.exe;*.bat)", "*.exe;*.bat",
                                                   "Alle Dateien (*.*)", "*.*"};

constexpr char kProgram[] = "C:\\Werkzeuge\\prog.exe";
constexpr char kChosenProgram[] = "C:\\Neue Werkzeuge\\neu.exe";

class FileActions : public ::testing::Test {
  protected:
    void SetUp() override {
        startDirectory_ = fs::current_path();
        dialog.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dialog.CreateModeless());
        fs::create_directories(folder.Path() / "Texte");
        fs::create_directories(folder.Path() / "Anderswo");
        std::ofstream(folder.Path() / "Texte" / "da.vektext") << "x";
    }
    void TearDown() override { fs::current_path(startDirectory_); }

    // A type no program is registered for: the Exec buttons without application ask.
    std::string Existing() const { return folder.Utf8("Texte\\da.vektext"); }
    std::string Missing() const { return folder.Utf8("Texte\\fehlt.vektext"); }

    // The file as the user has it: typed into its field (the setting still holds the old
    // value, so only a reading of the controls finds it), or derived into the settings for
    // the side files.
    void SetFile(const Row& row, const std::string& path) {
        if (row.field) {
            dialog.Settings().*row.file = "C:\\alt\\vorher.txt";
            dialog.SetItemText(row.field, path);
        } else {
            dialog.Settings().*row.file = path;
        }
    }
    void Reset() {
        dialog.messages.clear();
        dialog.choices.clear();
        dialog.launches.clear();
        dialog.launchDirectories.clear();
        dialog.answers.clear();
        dialog.chosen.clear();
        dialog.ctrlHeld = false;
        fs::current_path(folder.Path() / "Anderswo");
    }
    // The program was started in the file's folder; the shell itself stayed where it was.
    bool StartedInDirectoryOf(const std::string& file) const {
        return dialog.launchDirectories.size() == 1 &&
               fs::equivalent(fs::path(durud::ToWide(dialog.launchDirectories[0])),
                              fs::path(durud::ToWide(file)).parent_path()) &&
               InStartDirectory();
    }
    bool InStartDirectory() const {
        return fs::equivalent(fs::current_path(), folder.Path() / "Anderswo");
    }

    TempFolder folder{"file-actions"};
    TestShellDlg dialog;

  private:
    fs::path startDirectory_;
};

TEST_F(FileActions, EachButtonChoosesComplainsOrLaunchesAsItsSituationAsks) {
    for (const Row& row : kRows) {
        for (const Situation& situation : kSituations) {
            if (!situation.throughTheWindow)
                continue; // every combination is decided natively; here each outcome once
            SCOPED_TRACE(std::string(row.name) + ": " + situation.name);
            Reset();
            const std::string path = situation.file == FileState::Empty     ? ""
                                     : situation.file == FileState::Missing ? Missing()
                                                                            : Existing();
            SetFile(row, path);
            const std::string before = situation.programSet ? kProgram : "";
            row.program(dialog.Settings()) = before;
            dialog.ctrlHeld = situation.ctrl;
            dialog.chosen.push_back(kChosenProgram);
            dialog.answers.push_back(IDNO);

            dialog.Click(row.button);

            const Outcome expected =
                row.kind == Kind::Viewer ? situation.viewers : situation.programButtons;
            switch (expected) {
            case Outcome::Chooser:
                ASSERT_EQ(dialog.choices.size(), 1u);
                EXPECT_EQ(dialog.choices[0].title, row.chooserTitle);
                // The first choice starts where programs are installed (Wine's %ProgramFiles%).
                EXPECT_EQ(dialog.choices[0].current,
                          before.empty() ? "C:\\Program Files\\" : before);
                EXPECT_EQ(FilterEntries(dialog.choices[0].filter.c_str()), kProgramsEntries);
                EXPECT_EQ(dialog.choices[0].defaultExtension, "exe");
                EXPECT_EQ(row.program(dialog.Settings()), kChosenProgram);
                EXPECT_EQ(dialog.ItemText(row.button), "neu");
                EXPECT_TRUE(dialog.messages.empty());
                EXPECT_TRUE(dialog.launches.empty());
                break;
            case Outcome::EmptyPath:
                EXPECT_TRUE(dialog.choices.empty());
                EXPECT_TRUE(dialog.launches.empty());
                if (row.emptyMessage) {
                    ASSERT_EQ(dialog.messages.size(), 1u);
                    EXPECT_EQ(dialog.messages[0].text, row.emptyMessage);
                    EXPECT_EQ(dialog.messages[0].style, UINT(MB_OK | MB_ICONEXCLAMATION));
                } else {
                    EXPECT_TRUE(dialog.messages.empty());
                }
                break;
            case Outcome::Missing: {
                EXPECT_TRUE(dialog.choices.empty());
                EXPECT_TRUE(dialog.launches.empty()); // the Edit question is answered No
                EXPECT_TRUE(InStartDirectory());
                ASSERT_EQ(dialog.messages.size(), 1u);
                const std::string text = MissingFileMessage(row, path);
                EXPECT_EQ(dialog.messages[0].text, text);
                EXPECT_EQ(dialog.messages[0].style, row.kind == Kind::Edit
                                                        ? UINT(MB_YESNO | MB_ICONQUESTION)
                                                        : UINT(MB_OK | MB_ICONEXCLAMATION));
                break;
            }
            case Outcome::Launch:
                EXPECT_TRUE(dialog.choices.empty());
                EXPECT_TRUE(dialog.messages.empty());
                EXPECT_EQ(dialog.launches, std::vector<std::string>{before + " " + path});
                EXPECT_TRUE(StartedInDirectoryOf(path));
                EXPECT_EQ(row.program(dialog.Settings()), before);
                break;
            case Outcome::NoEditor:
                EXPECT_TRUE(dialog.choices.empty());
                EXPECT_TRUE(dialog.launches.empty());
                ASSERT_EQ(dialog.messages.size(), 1u);
                EXPECT_EQ(dialog.messages[0].text, kNoEditorText);
                EXPECT_EQ(dialog.messages[0].style, UINT(MB_OK | MB_ICONEXCLAMATION));
                break;
            case Outcome::Nothing:
                EXPECT_TRUE(dialog.choices.empty());
                EXPECT_TRUE(dialog.messages.empty());
                EXPECT_TRUE(dialog.launches.empty());
                break;
            }
        }
    }
}

} // namespace
