// The main dialog following a converter run: the end reaches it from another thread, the
// title follows, and each question and report has its buttons and icon.
#include "tests/dialog/dialog_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace durud::test {
namespace {

class ConverterWatch : public ::testing::Test {
  protected:
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    void Open(TestShellDlg& dlg) { ASSERT_TRUE(OpenWithSourceAndConverter(dlg, folder)); }

    // The run ends as the thread pool reports it: from another thread, then the dialog's
    // own thread picks it up.
    static void EndRun(TestShellDlg& dlg, size_t run, std::uint32_t exitCode) {
        std::thread([&] { dlg.runEnds.at(run)(exitCode); }).join();
        PumpMessages();
    }
};

const std::string kPlain = "VEK-Shell für Win32";
const std::string kRunning = "VEK-Shell für Win32 – VEK läuft: buch.v";

TEST_F(ConverterWatch, TheEndReachesTheDialogAndEachReportHasItsButtonsAndIcon) {
    TestShellDlg dlg;
    Open(dlg);
    dlg.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(dlg.launches.size(), 1u);
    EXPECT_EQ(dlg.Title(), kRunning);
    EXPECT_EQ(dlg.followed, 1);

    // A second start while the first runs: asked with No as the default; No starts nothing.
    dlg.answers = {IDNO};
    dlg.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "VEK läuft noch (buch.v).\nTrotzdem noch einmal starten?");
    EXPECT_EQ(dlg.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(dlg.launches.size(), 1u);

    // Failed without a log: exclamation and OK; the run is let go.
    EndRun(dlg, 0, 3);
    ASSERT_EQ(dlg.messages.size(), 2u);
    EXPECT_EQ(dlg.messages[1].text, "VEK hat buch.v mit Fehlercode 3 beendet.");
    EXPECT_EQ(dlg.messages[1].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(dlg.Title(), kPlain);
    EXPECT_EQ(dlg.followed, 0);

    // Failed with a log: exclamation, Yes and No.
    std::ofstream(folder.Path() / "buch.vla") << "log";
    dlg.Click(IDC_EXEC_SOURCE);
    dlg.answers = {IDNO};
    EndRun(dlg, 1, 3);
    ASSERT_EQ(dlg.messages.size(), 3u);
    EXPECT_EQ(dlg.messages[2].text,
              "VEK hat buch.v mit Fehlercode 3 beendet.\n\nLogfile anzeigen?");
    EXPECT_EQ(dlg.messages[2].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));

    // Exit code 0 without a destination: the title tells it finished, the report warns.
    dlg.Click(IDC_EXEC_SOURCE);
    EndRun(dlg, 2, 0);
    ASSERT_EQ(dlg.messages.size(), 4u);
    EXPECT_EQ(dlg.messages[3].text,
              "VEK ist fertig, hat aber keine Zieldatei geschrieben:\n" + folder.Utf8("buch.txt"));
    EXPECT_EQ(dlg.messages[3].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(dlg.Title().rfind("VEK-Shell für Win32 – fertig: buch.v (", 0), 0u) << dlg.Title();

    // The next command in the dialog ends the announcement.
    dlg.SetItemChecked(IDC_USE_VERBOSE, true);
    dlg.Click(IDC_USE_VERBOSE);
    EXPECT_EQ(dlg.Title(), kPlain);

    // An end told twice, or of a run that is not ours, changes nothing.
    EndRun(dlg, 2, 0);
    EXPECT_EQ(dlg.messages.size(), 4u);
    EXPECT_EQ(dlg.Title(), kPlain);
}

TEST_F(ConverterWatch, ClosingDuringARunLetsItGoWithoutAQuestionAndSaves) {
    TestShellDlg dlg;
    Open(dlg);
    dlg.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(dlg.followed, 1);
    dlg.SetItemText(IDC_SYMBOL2, "beim Schliessen");

    dlg.Click(IDCANCEL);
    PumpMessages();
    EXPECT_FALSE(IsWindow(dlg.Handle()));
    EXPECT_EQ(dlg.followed, 0);
    EXPECT_TRUE(dlg.messages.empty());
    wchar_t value[64] = L"";
    GetPrivateProfileStringW(L"Shell", L"Symbol2", L"", value, 64,
                             (folder.Path() / "durud32.ini").wstring().c_str());
    EXPECT_EQ(FromWide(value), "beim Schliessen");
}

} // namespace
} // namespace durud::test
