// The platform's open dialog itself, operated from a second thread while the test's thread
// runs it, as a user at the screen would.
#include "platform/wide_text.h"
#include "tests/dialog/dialog_test_support.h"
#include "ui/data_exchange.h"
#include "ui/file_chooser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <thread>

namespace durud::test {
namespace {

// Enumerates the windows of the given thread and returns the first visible one whose class is the
// system dialog class, or null when there is none yet; the open dialog is such a window once it
// has been shown.
HWND FindVisibleDialog(DWORD threadId) {
    HWND found = nullptr;
    EnumThreadWindows(
        threadId,
        [](HWND window, LPARAM result) -> BOOL {
            // Sixteen characters are enough: a longer class name is cut short and so can never
            // compare equal to the seven-character dialog class.
            wchar_t name[16] = L"";
            GetClassNameW(window, name, 16);
            if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
                return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            // Returning FALSE stops the enumeration at the first match, so `found` holds that
            // window.
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The file name field: a combo box in the explorer-style dialog, an edit in the old style.
HWND FileNameField(HWND chooser) {
    HWND field = GetDlgItem(chooser, 0x47C);
    return field ? field : GetDlgItem(chooser, 0x480);
}

// What the operator does (type a name and confirm, or cancel) and what it saw.
struct Operation {
    std::optional<std::string> typed; // nothing: Cancel
    bool found = false;
    bool stuck = false; // the chooser did not close after the answer
    std::string title;
    std::string fileNameField;
    HWND owner = nullptr;
};

// Runs on a second thread. It polls for the chooser of `threadId` up to 500 times at 20 ms, about
// 10 s. It records what the chooser shows, then types and confirms or cancels. It then waits up to
// 250 times 20 ms, about 5 s, for the chooser to close.
void Operate(DWORD threadId, Operation& op) {
    HWND chooser = nullptr;
    for (int i = 0; i < 500 && !chooser; ++i) {
        chooser = FindVisibleDialog(threadId);
        if (!chooser)
            Sleep(20);
    }
    // With no chooser found, `op.found` stays false, and each test asserts on that.
    if (!chooser)
        return;
    op.found = true;
    op.title = ui::GetControlText(chooser);
    op.owner = GetWindow(chooser, GW_OWNER);
    HWND field = FileNameField(chooser);
    // Read before anything is typed, so it holds what the chooser proposed on its own.
    op.fileNameField = ui::GetControlText(field);

    int button = IDCANCEL;
    if (op.typed) {
        // Sent rather than posted, so the text is in the field before the button press below is
        // queued.
        SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ToWide(*op.typed).c_str()));
        button = IDOK;
    }
    // Posted, not sent: the chooser handles the press in its own loop on the test's thread, while
    // this thread goes on to watch whether it closes.
    PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(chooser, button)));

    // Never leave the test's thread hanging in the chooser (a complaint box, say).
    for (int i = 0; i < 250 && IsWindow(chooser); ++i)
        Sleep(20);
    // Still open after the wait means the answer was refused. Any popup on top, such as a
    // complaint box, is confirmed first, and then the chooser is cancelled, so that the test's
    // thread returns from the chooser and the join can finish.
    if (IsWindow(chooser)) {
        op.stuck = true;
        HWND popup = GetLastActivePopup(chooser);
        if (popup && popup != chooser)
            PostMessageW(popup, WM_COMMAND, IDOK, 0);
        Sleep(200);
        PostMessageW(chooser, WM_COMMAND, IDCANCEL, 0);
    }
}

class FileChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        // A hidden popup used as the chooser's owner; the tests compare it with the owner the
        // chooser reports.
        owner_ = CreateWindowExW(0, L"STATIC", L"Besitzer", WS_POPUP, 0, 0, 10, 10, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner_, nullptr);
        // Elsewhere, so that a bare name resolves in the chooser's folder, not here.
        GetCurrentDirectoryW(MAX_PATH, savedDirectory_);
        SetCurrentDirectoryW(L"C:\\windows");
        std::filesystem::create_directories(folder.Path() / "sub");
        // The capital omega makes the name non-ASCII, so the UTF-8 conversions on the way in and
        // out are exercised.
        std::ofstream(folder.Path() / L"Kapitel \u03a9.v") << "x";
        std::ofstream(folder.Path() / "sub" / "Anhang.txt") << "x";
    }
    void TearDown() override {
        SetCurrentDirectoryW(savedDirectory_);
        DestroyWindow(owner_);
    }

    // Runs the chooser on this thread while `op` is carried out from another.
    ui::ChooseResult Choose(std::string& path, Operation& op, const char* title,
                            const std::wstring& filter, const char* extension,
                            ui::ChooseWhat what = ui::ChooseWhat::ExistingFile) {
        // The operator starts first because ShowOpenDialog blocks this thread until the chooser
        // closes. The join then waits for the operator to finish its own checks and cleanup.
        std::thread operatorThread(Operate, GetCurrentThreadId(), std::ref(op));
        const ui::ChooseResult result =
            ui::ShowOpenDialog(owner_, path, title, filter, extension, what);
        operatorThread.join();
        return result;
    }

    std::string Anhang() const { return folder.Utf8(std::filesystem::path("sub") / "Anhang.txt"); }

    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    HWND owner_ = nullptr;
    wchar_t savedDirectory_[MAX_PATH] = L"";
};

TEST_F(FileChooser, CancelReportsCancelledAfterShowingTheTitleAndAnEmptyFileName) {
    std::string path = folder.Utf8("Kapitel \u03a9.v");
    Operation op;

    const ui::ChooseResult result = Choose(path, op, "VEK-Quelldatei wählen...",
                                           ui::FilterList(durud::TextId::FilterVekSources), "v*");

    ASSERT_TRUE(op.found) << "no open dialog appeared";
    EXPECT_FALSE(op.stuck);
    EXPECT_EQ(result, ui::ChooseResult::Cancelled);
    EXPECT_EQ(op.title, "VEK-Quelldatei wählen...");
    EXPECT_EQ(op.fileNameField, "") << "the current value is never proposed as the name";
    EXPECT_EQ(op.owner, owner_);
}

TEST_F(FileChooser, ConfirmingGivesTheFullPathOfTheNamedFile) {
    struct Case {
        const char* what;
        std::string current;
        std::string typed;
        std::string expected;
    };
    // The second case types a full path, so the name needs no current folder to be resolved in.
    const Case cases[] = {
        // A bare name is looked for in the folder of the current value.
        {"bare name", folder.Utf8("start.v"), "Kapitel \u03a9.v", folder.Utf8(L"Kapitel \u03a9.v")},
        {"no current value", "", Anhang(), Anhang()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = c.current;
        Operation op;
        op.typed = c.typed;

        const ui::ChooseResult result = Choose(path, op, "Zieldatei wählen...",
                                               ui::FilterList(durud::TextId::FilterAllFiles), "*");

        ASSERT_TRUE(op.found) << "no open dialog appeared";
        EXPECT_FALSE(op.stuck);
        EXPECT_EQ(result, ui::ChooseResult::Chosen);
        EXPECT_EQ(path, c.expected);
    }
}

TEST_F(FileChooser, ANameYetToBeMadeIsTakenOnlyWhereAskedForAndOnlyInAnExistingFolder) {
    const struct {
        const char* what;
        ui::ChooseWhat chooseWhat;
        std::string typed;
        bool taken;
    } cases[] = {
        {"a new file for the destination", ui::ChooseWhat::NewOrExistingFile,
         folder.Utf8("sub\\neu.txt"), true},
        {"a new file for a source", ui::ChooseWhat::ExistingFile, folder.Utf8("sub\\neu.txt"),
         false},
        {"a new file in a missing folder", ui::ChooseWhat::NewOrExistingFile,
         folder.Utf8("fehlt\\neu.txt"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = folder.Utf8("start.txt");
        Operation op;
        op.typed = c.typed;

        const ui::ChooseResult result =
            Choose(path, op, "Zieldatei wählen...", ui::FilterList(durud::TextId::FilterAllFiles),
                   "*", c.chooseWhat);

        ASSERT_TRUE(op.found) << "no open dialog appeared";
        // `stuck` marks a refusal: the chooser stayed open after the answer and the operator had
        // to cancel it.
        EXPECT_EQ(op.stuck, !c.taken) << "a refused name keeps the chooser open with a complaint";
        if (c.taken) {
            EXPECT_EQ(result, ui::ChooseResult::Chosen);
            EXPECT_EQ(path, c.typed);
        } else {
            // A refused name ends in the operator's cancel, so only "not Chosen" is checked.
            EXPECT_NE(result, ui::ChooseResult::Chosen);
        }
        // Even a new name that is accepted is only returned; the chooser creates no file for it.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "sub" / "neu.txt"));
    }
}

// A literal with its inner NULs, without the closing one.
template <size_t N> std::wstring WithNuls(const wchar_t (&text)[N]) {
    // N counts the literal's closing NUL, and only that one is dropped. For example, L"a\0\0" has
    // N 4 and gives a string of length 3 that keeps both inner NULs.
    return std::wstring(text, N - 1);
}

// The chooser's answer when several files may be chosen, as the dialog leaves it.
TEST(ChosenFiles, OnePathOrAFolderFollowedByNames) {
    // A single file comes back as one full path. Several files come back as the folder followed by
    // each name, each ended by a NUL, with an empty name closing the list.
    const struct {
        const char* what;
        std::wstring answer; // NULs as the dialog writes them
        std::vector<std::string> paths;
    } cases[] = {
        {"one file", WithNuls(L"C:\\w\\a.v\0\0"), {"C:\\w\\a.v"}},
        {"two files", WithNuls(L"C:\\w\0a.v\0b c.v\0\0"), {"C:\\w\\a.v", "C:\\w\\b c.v"}},
        {"two files at the root", WithNuls(L"C:\\\0a.v\0b.v\0\0"), {"C:\\a.v", "C:\\b.v"}},
        {"nothing", WithNuls(L"\0\0"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<wchar_t> answer(c.answer.begin(), c.answer.end());
        // Eight trailing NULs pad the answer the way the rest of the dialog's buffer would, so the
        // reader finds zeros past the list's end.
        answer.resize(answer.size() + 8, L'\0');
        EXPECT_EQ(ui::ReadChosenFiles(answer), c.paths);
    }
}

// Drives the several-file chooser the way Choose drives the single one, starting with the path of
// a file that does not exist.
TEST_F(FileChooser, SeveralFilesNamedInQuotesAreChosenTogether) {
    std::ofstream(folder.Path() / "Zwei.v") << "x";
    Operation op;
    // Quoted names separated by a space are how the file name field takes several files at once.
    op.typed = "\"Kapitel \u03a9.v\" \"Zwei.v\"";
    std::vector<std::string> paths{folder.Utf8("start.v")};
    std::thread operatorThread(Operate, GetCurrentThreadId(), std::ref(op));
    const ui::ChooseResult result =
        ui::ShowOpenDialogForFiles(owner_, paths, "VEK-Quelldatei wählen...",
                                   ui::FilterList(durud::TextId::FilterVekSources), "v*");
    operatorThread.join();

    ASSERT_TRUE(op.found) << "no open dialog appeared";
    EXPECT_FALSE(op.stuck);
    EXPECT_EQ(result, ui::ChooseResult::Chosen);
    // Both names resolve in the folder of the starting path, and each keeps its own spelling,
    // omega included.
    EXPECT_EQ(paths,
              (std::vector<std::string>{folder.Utf8(L"Kapitel \u03a9.v"), folder.Utf8("Zwei.v")}));
}

} // namespace
} // namespace durud::test
