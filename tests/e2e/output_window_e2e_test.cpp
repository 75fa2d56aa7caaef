// End to end: the converter's output in the shell's own window. What the converter prints,
// in either encoding and on either stream, is kept in order and its newest lines are shown;
// "Tastendruck" is not passed while capturing; a converter that reads its input still ends; with
// the option off the command line is as before.
#include "resources/resource.h"
#include "tests/e2e/e2e_fixture.h"
#include "tests/support/window_search.h"

#include <gtest/gtest.h>

using namespace durud::e2e;

namespace {

class OutputWindowEndToEnd : public ShellEndToEnd {
  protected:
    void SetUp() override {
        ShellEndToEnd::SetUp();
        fs::create_directories(root_ / "Texte");
        WriteFile(Source(), "!begin_document\n");
        WriteFile(StandIn().parent_path() / "stand_in.control", "print=1\n");
    }
    fs::path Source() const { return root_ / "Texte" / "handbuch.v"; }
    void UseProfile(bool outputInWindow) const {
        WriteProfile(ProfilePath(), "[Shell]\r\nUseHold=TRUE\r\nAusgabeImFenster=" +
                                        std::string(outputInWindow ? "TRUE" : "FALSE") +
                                        "\r\n[VEK]\r\nApp=" + Path(StandIn()) + "\r\n");
    }
    // Another process's control answers WM_GETTEXT; GetWindowText would read only captions.
    static std::string TextOf(HWND control) {
        const auto length = static_cast<size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
        std::wstring text(length + 1, L'\0');
        text.resize(static_cast<size_t>(
            SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        return Utf8(text);
    }
    // The text on the clipboard; empty while another program holds it.
    static std::string ClipboardText() {
        if (!OpenClipboard(nullptr))
            return {};
        std::string text;
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = Utf8(wide);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        return text;
    }
};

TEST_F(OutputWindowEndToEnd, TheOutputAppearsInOrderAndTheRunEndsWithoutAConsole) {
    UseProfile(true);
    ShellProcess shell;
    StartShell(shell, Source().wstring());
    shell.Click(IDC_EXEC_SOURCE);

    HWND window = nullptr;
    for (int i = 0; i < 400 && !window; ++i) {
        window = durud::test::FindVisibleWindowOf(shell.ProcessId(), [](HWND w) {
            return durud::test::IsDialogTitled(w, L"VEK-Ausgabe \u2013 handbuch.v");
        });
        if (!window)
            Sleep(25);
    }
    ASSERT_NE(window, nullptr) << "the output window did not open";
    // The run ends although the stand-in reads its input: the input is empty.
    ASSERT_TRUE(shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }))
        << shell.Title();
    // The field shows the newest lines; "Kopieren" hands over the whole output.
    std::string shown;
    for (int i = 0; i < 400; ++i) {
        shown = TextOf(GetDlgItem(window, IDC_OUTPUT_TEXT));
        if (shown.find("Ende") != std::string::npos)
            break;
        Sleep(25);
    }
    ASSERT_GE(shown.size(), 6u);
    EXPECT_EQ(shown.substr(shown.size() - 6), "Ende\r\n");
    std::string text;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDC_OUTPUT_COPY, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, IDC_OUTPUT_COPY)));
    WaitUntil(
        [&] {
            text = ClipboardText();
            return text.find("Ende") != std::string::npos;
        },
        5000);
    EXPECT_LT(shown.size(), text.size());
    const std::vector<std::string> inOrder = {"Seite 1\r\n",
                                              "UTF-8: Gr\xC3\xB6\xC3\x9F"
                                              "e\r\n",
                                              "Konsole: Gr\xC3\xB6\xC3\x9F"
                                              "e\r\n",
                                              "Zeile 1\r\n",
                                              "Zeile 20000\r\n",
                                              "Ende\r\n"};
    size_t at = 0;
    for (const std::string& part : inOrder) {
        const size_t found = text.find(part, at);
        EXPECT_NE(found, std::string::npos) << part;
        if (found != std::string::npos)
            at = found + part.size();
    }
    EXPECT_NE(text.find("FEHLER: Bild fehlt\r\n"), std::string::npos); // standard error too
    const std::string status = TextOf(GetDlgItem(window, IDC_OUTPUT_STATUS));
    EXPECT_NE(status.find("Fehlercode 0"), std::string::npos) << status;
    EXPECT_NE(status.find("1 Fehlermeldung"), std::string::npos) << status;

    const auto records = WaitForStandIn(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].commandLine.find("--hold"), std::string::npos);
    EXPECT_TRUE(shell.Close());
}

TEST_F(OutputWindowEndToEnd, WithTheOptionOffTheCommandLineIsAsBefore) {
    UseProfile(false);
    WriteFile(StandIn().parent_path() / "stand_in.control", ""); // prints nothing, waits for none
    ShellProcess shell;
    StartShell(shell, Source().wstring());
    shell.Click(IDC_EXEC_SOURCE);
    const auto records = WaitForStandIn(1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NE(records[0].commandLine.find(" --hold "), std::string::npos);
    ASSERT_TRUE(
        shell.WaitForTitle([](const std::string& t) { return t.find("fertig") != t.npos; }));
    EXPECT_EQ(durud::test::FindVisibleWindowOf(shell.ProcessId(),
                                               [](HWND w) {
                                                   return durud::test::IsDialogTitled(
                                                       w, L"VEK-Ausgabe \u2013 handbuch.v");
                                               }),
              nullptr);
    EXPECT_TRUE(shell.Close());
}

} // namespace
