// Files dropped on the main window, delivered as the shell delivers them: a WM_DROPFILES
// with a real HDROP, its point in the window's client area.
#include "tests/dialog/dialog_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <shlobj.h>
#include <thread>
#include <vector>

namespace durud::test {
namespace {

// A drop handle as the shell builds it: DROPFILES, then the wide paths, each ended by a NUL,
// and one more NUL. The receiver frees it with DragFinish.
HDROP MakeDrop(const std::vector<std::wstring>& paths, POINT point) {
    // Starts at 1 for the NUL that ends the list, and each path adds its length plus its own NUL,
    // so {"a", "bc"} needs 1 + 2 + 3 = 6 characters.
    size_t chars = 1;
    for (const std::wstring& path : paths)
        chars += path.size() + 1;
    // GHND includes GMEM_ZEROINIT, so every NUL the list needs is already in place; the loop below
    // writes only the characters and steps over one zero per path.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // pFiles is the list's offset from the start of the block, which puts it right behind the
    // header, where the loop writes it.
    header->pFiles = sizeof(DROPFILES);
    // fNC FALSE marks the point as client-area, which is how OnWindow and OnDestination compute
    // it.
    header->pt = point;
    header->fNC = FALSE;
    // fWide tells the receiver the list is UTF-16, matching the wchar_t copy below.
    header->fWide = TRUE;
    auto* list = reinterpret_cast<wchar_t*>(header + 1);
    for (const std::wstring& path : paths) {
        std::copy(path.begin(), path.end(), list);
        list += path.size() + 1;
    }
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// The centre of a control, in the dialog's client coordinates.
POINT CentreOf(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // With nullptr as source, both corners of the rect are mapped from screen coordinates into the
    // dialog's client area, since a RECT is laid out as two POINTs.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    // Integer division rounds down here: a control from x=10 to x=31 gives 20.
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

class FileDrop : public ::testing::Test {
  protected:
    // Named after the running test, so each test writes its files under a folder of its own.
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    TestShellDlg dlg;

    void SetUp() override {
        // Files and a folder exist on disk before the window opens; Kapitel is what the folder
        // cases drop, and the space in "Ziel Datei.txt" must survive into the destination.
        for (const char* name : {"Buch.v", "Anhang.v", "Ziel Datei.txt"})
            std::ofstream(folder.Path() / name) << "x";
        std::filesystem::create_directory(folder.Path() / "Kapitel");
        // Quoted so the path stays one argument even if the folder's path holds spaces.
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        // A fatal failure in SetUp keeps the test body from running, so no test works on a window
        // that failed to open.
        ASSERT_TRUE(dlg.CreateModeless());
        // The first test's tooltip check relies on a converter being set.
        dlg.Settings().ConverterApp = "C:\\VEK\\vek.exe";
        // HTML is why the expected destinations end in .html, as Buch.html and Anhang.html.
        dlg.ClickRadio(IDC_FMT_HTML);
    }
    std::wstring Path(const char* name) const { return (folder.Path() / name).wstring(); }

    // Any point on this checkbox counts as on the window, away from the destination field.
    POINT OnWindow() const { return CentreOf(dlg.Handle(), dlg.Item(IDC_USE_TEST)); }
    POINT OnDestination() const { return CentreOf(dlg.Handle(), dlg.Item(IDC_DESTINATION)); }

    void Drop(const std::vector<std::wstring>& paths, POINT point) {
        // SendMessageW waits for the handler, so the checks after Drop see its effects; freeing
        // the handle is left to the receiver.
        SendMessageW(dlg.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(MakeDrop(paths, point)),
                     0);
    }
};

TEST_F(FileDrop, AFileOnTheWindowBecomesTheSourceAsIfChosen) {
    dlg.SetItemChecked(IDC_USE_TEST, true); // set elsewhere before the drop: it stays
    Drop({Path("Buch.v")}, OnWindow());
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), FromWide(Path("Buch.v")));
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), folder.Utf8("Buch.html"));
    EXPECT_EQ(dlg.Settings().Source, FromWide(Path("Buch.v")));
    // rfind from position 0 can only match at the start, so this checks a prefix.
    EXPECT_EQ(dlg.TooltipOf(IDC_EXEC_SOURCE).rfind("Startet VEK: ", 0), 0u)
        << "with a source the converter's button starts VEK";
    EXPECT_TRUE(dlg.IsItemChecked(IDC_USE_TEST));
    EXPECT_TRUE(dlg.messages.empty());
}

TEST_F(FileDrop, AFileOnTheDestinationFieldBecomesTheDestination) {
    dlg.SetItemText(IDC_SOURCE, FromWide(Path("Buch.v")));
    Drop({Path("Ziel Datei.txt")}, OnDestination());
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), FromWide(Path("Buch.v")));
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), FromWide(Path("Ziel Datei.txt")));
    // The log file takes the destination's folder and stem with .vlh in place of .txt.
    EXPECT_EQ(dlg.Settings().LogFile, folder.Utf8("Ziel Datei.vlh")); // derived from it
    EXPECT_TRUE(dlg.messages.empty());
}

TEST_F(FileDrop, FoldersAndSeveralFilesOnTheDestinationAreRefusedAndChangeNothing) {
    const struct {
        const char* name;
        std::vector<std::wstring> paths;
        bool onDestination;
        const char* message;
    } cases[] = {
        {"a folder on the window",
         {Path("Kapitel")},
         false,
         "Ein Ordner kann weder Quelle noch Ziel sein.\nBitte eine Datei ablegen."},
        {"a folder on the destination",
         {Path("Kapitel")},
         true,
         "Ein Ordner kann weder Quelle noch Ziel sein.\nBitte eine Datei ablegen."},
        {"two folders on the window",
         {Path("Kapitel"), Path("Kapitel")},
         false,
         "Ein Ordner kann weder Quelle noch Ziel sein.\nBitte eine Datei ablegen."},
        {"two files on the destination",
         {Path("Buch.v"), Path("Anhang.v")},
         true,
         "Bitte nur eine Datei ablegen."},
    };
    // Values that no case may change; a case that altered them would also fail every later one.
    dlg.SetItemText(IDC_SOURCE, "C:\\Alt\\Alt.v");
    dlg.SetItemText(IDC_DESTINATION, "C:\\Alt\\Alt.html");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared each round so the size check sees only this case's message.
        dlg.messages.clear();
        Drop(c.paths, c.onDestination ? OnDestination() : OnWindow());
        // ASSERT returns from the whole test, so after a failure the remaining cases are not run.
        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text, c.message);
        EXPECT_EQ(dlg.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(dlg.ItemText(IDC_SOURCE), "C:\\Alt\\Alt.v");
        EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\Alt\\Alt.html");
    }
}

// The program's texts are German: the question and the summary are expected in German.
TEST_F(FileDrop, SeveralFilesOnTheWindowAreConvertedOneAfterAnother) {
    dlg.followRuns = true;
    // IDYES answers the yes/no question the drop asks, so the series goes ahead.
    dlg.answers = {IDYES};
    // The folder sits between the two files: it counts in the total but is skipped.
    Drop({Path("Buch.v"), Path("Kapitel"), Path("Anhang.v")}, OnWindow());
    // The first file is the source, as if it alone had been dropped.
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), FromWide(Path("Buch.v")));
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), folder.Utf8("Buch.html"));
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "3 Dateien nacheinander umwandeln (Format HTML)?");
    EXPECT_EQ(dlg.messages[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    ASSERT_EQ(dlg.launches.size(), 1u);
    EXPECT_NE(dlg.launches[0].find(FromWide(Path("Buch.v"))), std::string::npos);
    // The counter includes the folder in its total, hence "1 von 3".
    EXPECT_EQ(dlg.Title(), "VEK-Shell für Win32 – VEK läuft: Buch.v (1 von 3)");

    // The next starts once the first has ended; the folder in between is skipped.
    std::thread([&] { dlg.runEnds.at(0)(0); }).join();
    PumpMessages();
    ASSERT_EQ(dlg.launches.size(), 2u);
    EXPECT_NE(dlg.launches[1].find(folder.Utf8("Anhang.html")), std::string::npos);
    // Anhang.v is "3 von 3" because the folder took number 2.
    EXPECT_EQ(dlg.Title(), "VEK-Shell für Win32 – VEK läuft: Anhang.v (3 von 3)");
    EXPECT_EQ(dlg.messages.size(), 1u) << "nothing interrupts the series";

    // Exit code 4 ends the last run, after which the summary is shown.
    std::thread([&] { dlg.runEnds.at(1)(4); }).join();
    PumpMessages();
    EXPECT_EQ(dlg.launches.size(), 2u);
    ASSERT_EQ(dlg.messages.size(), 2u);
    // Buch.v ended with 0 yet counts as not converted because no Buch.html was written, so the
    // count is 0 of 3.
    EXPECT_EQ(dlg.messages[1].text, "0 von 3 Dateien umgewandelt.\nKeine Zieldatei geschrieben: "
                                    "Buch.v\nOrdner übersprungen: Kapitel\nFehlercode 4: Anhang.v");
}

TEST_F(FileDrop, TheWindowAcceptsDroppedFiles) {
    // The shell sends WM_DROPFILES only to windows that carry WS_EX_ACCEPTFILES.
    EXPECT_TRUE(GetWindowLongW(dlg.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

} // namespace
} // namespace durud::test
