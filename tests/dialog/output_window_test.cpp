// The window of the converter's output, in the real window: its controls and mnemonics,
// resizing, output handed over from the reader's thread, and copying.
#include "tests/dialog/dialog_test_support.h"
#include "ui/clipboard.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <fstream>
#include <map>
#include <thread>

namespace durud::test {
namespace {

// Finds a visible window of this thread whose title is exactly `title`; the captureless lambda can
// serve as the enumeration callback, and `Search` holds references so that it writes to the local
// `found`.
HWND FindOutputWindow(const std::wstring& title) {
    HWND found = nullptr;
    struct Search {
        const std::wstring& title;
        HWND& found;
    } search{title, found};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(param);
            wchar_t text[128] = L"";
            GetWindowTextW(window, text, 128);
            // A title longer than 127 characters is cut off by the buffer and never matches;
            // hidden windows with the same title are passed over.
            if (s.title != text || !IsWindowVisible(window))
                return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return found;
}

class OutputWindowTest : public ::testing::Test {
  protected:
    // The folder is named after the running test, so each test of the fixture gets a folder of its
    // own.
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    TestShellDlg dlg;
    HWND output = nullptr;

    void SetUp() override {
        // The converter is set to show its output in the window, so the one run started by the
        // click must open a window titled with the source file's name after an en dash.
        ASSERT_TRUE(OpenWithSourceAndConverter(dlg, folder, {{L"AusgabeImFenster", L"TRUE"}}));
        dlg.Click(IDC_EXEC_SOURCE);
        ASSERT_EQ(dlg.launches.size(), 1u);
        output = FindOutputWindow(L"VEK-Ausgabe \u2013 buch.v");
        ASSERT_NE(output, nullptr) << "a run with captured output opens the window";
    }
    std::string Text(int id) const { return ui::GetControlText(GetDlgItem(output, id)); }
    RECT RectOf(int id) const {
        RECT rect;
        GetWindowRect(GetDlgItem(output, id), &rect);
        return rect;
    }
};

TEST_F(OutputWindowTest, ItsButtonsHaveMnemonicsOfTheirOwnAndTheTextFollowsTheWindowsSize) {
    std::map<wchar_t, int> letters;
    // Each of the four buttons must have a "&", and no lower-cased letter may be counted twice
    // among them.
    for (int id : {IDC_OUTPUT_COPY, IDC_OUTPUT_SAVE, IDC_OUTPUT_STOP, IDCANCEL}) {
        const std::string text = Text(id);
        const size_t amp = text.find('&');
        ASSERT_NE(amp, std::string::npos) << text;
        EXPECT_EQ(++letters[static_cast<wchar_t>(std::towlower(text[amp + 1]))], 1) << text;
    }
    // A run whose output goes to the window is started without "--hold".
    EXPECT_EQ(dlg.launches[0].find("--hold"), std::string::npos);

    const RECT before = RectOf(IDC_OUTPUT_TEXT);
    const RECT closeBefore = RectOf(IDCANCEL);
    RECT window;
    GetWindowRect(output, &window);
    // The window grows by 200 by 100 pixels without moving; the text field must grow by exactly as
    // much, and the Close button move 200 to the right at its old width.
    SetWindowPos(output, nullptr, 0, 0, window.right - window.left + 200,
                 window.bottom - window.top + 100, SWP_NOMOVE | SWP_NOZORDER);
    const RECT after = RectOf(IDC_OUTPUT_TEXT);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 200);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 100);
    const RECT closeAfter = RectOf(IDCANCEL);
    EXPECT_EQ(closeAfter.left - closeBefore.left, 200); // the buttons stay bottom right
    EXPECT_EQ(closeAfter.right - closeAfter.left, closeBefore.right - closeBefore.left);
}

TEST_F(OutputWindowTest, OutputFromTheReadersThreadAppearsAndIsCopiedWhole) {
    ASSERT_EQ(dlg.outputs.size(), 1u);
    ASSERT_TRUE(dlg.outputs[0]);
    // The output arrives from another thread that is joined before the pump, so it reaches the
    // field only through queued messages; a multi-byte UTF-8 sequence split between the two calls
    // must come out whole, and each "\n" as "\r\n".
    std::thread([&] {
        dlg.outputs[0]("Seite 1\nGr\xC3");
        dlg.outputs[0]("\xB6\xC3\x9F"
                       "e\nFehler: x\n");
    }).join();
    PumpMessages();
    EXPECT_EQ(Text(IDC_OUTPUT_TEXT), "Seite 1\r\nGr\xC3\xB6\xC3\x9F"
                                     "e\r\nFehler: x\r\n");

    // The end of the run, with exit code 2, also arrives from another thread; afterwards the
    // status names that code and one error message, and Stop is disabled.
    std::thread([&] { dlg.runEnds.at(0)(2); }).join();
    PumpMessages();
    const std::string status = Text(IDC_OUTPUT_STATUS);
    EXPECT_EQ(status.rfind("fertig nach ", 0), 0u) << status;
    EXPECT_NE(status.find(", Fehlercode 2, 1 Fehlermeldung"), std::string::npos) << status;
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(output, IDC_OUTPUT_STOP)));

    // The Copy button is pressed by the WM_COMMAND a click sends, and the clipboard must then hold
    // exactly the field's text.
    SendMessageW(output, WM_COMMAND, MAKEWPARAM(IDC_OUTPUT_COPY, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(output, IDC_OUTPUT_COPY)));
    EXPECT_EQ(ui::ClipboardText(output), Text(IDC_OUTPUT_TEXT));
}

// A flood reaches the window in pieces, so that it answers its user between them; once the run
// has ended, the field shows the newest lines.
TEST_F(OutputWindowTest, AFloodIsTakenInPiecesAndTheFieldEndsWithItsNewestLines) {
    // At least 2 MiB of numbered lines, ending in a last line "ENDE" that marks the newest output.
    std::string flood;
    for (int line = 0; flood.size() < 2 * 1024 * 1024; ++line)
        flood += "Zeile " + std::to_string(line) + " einer langen Ausgabe von VEK\n";
    flood += "ENDE\n";
    std::thread([&] { dlg.outputs[0](flood); }).join();
    // The run's messages are the window's own (WM_APP and above): handle the first alone.
    MSG msg;
    // Only the first of the main window's messages in that range is removed and dispatched, so a
    // field already holding "ENDE" would mean one message took the whole flood.
    ASSERT_TRUE(PeekMessageW(&msg, dlg.Handle(), WM_APP, 0xBFFF, PM_REMOVE));
    DispatchMessageW(&msg);
    EXPECT_EQ(Text(IDC_OUTPUT_TEXT).find("ENDE"), std::string::npos)
        << "the first message took the whole flood";

    // After the run ends and every message has been handled, the field must end with the last line
    // and be shorter than the flood.
    std::thread([&] { dlg.runEnds.at(0)(0); }).join();
    PumpMessages();
    const std::string shown = Text(IDC_OUTPUT_TEXT);
    EXPECT_GE(shown.size(), 6u);
    EXPECT_EQ(shown.substr(shown.size() - 6), "ENDE\r\n");
    EXPECT_LT(shown.size(), flood.size()) << "the field shows only the newest part";
}

} // namespace
} // namespace durud::test
