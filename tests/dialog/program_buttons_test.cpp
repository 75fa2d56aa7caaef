// The main window explains itself: "Umwandeln" on the converter's button, the other program
// buttons with a caption even before a program is chosen, tooltips that say what a click
// does, and file fields that show the end of a long path.
#include "tests/dialog/dialog_test_support.h"
#include "ui/shell_bindings.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <fstream>
#include <functional>

namespace durud::test {
namespace {

using ui::kProgramButtonBindings;
using Texts = std::array<std::string, std::size(kProgramButtonBindings)>;

Texts Captions(const TestShellDlg& dlg) {
    Texts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = dlg.ItemText(kProgramButtonBindings[i].Id);
    return texts;
}

const std::string kTipUnsetNoFile = "Noch kein Programm gewählt: Strg+Klick fragt danach.";
std::string TipOf(const std::string& path) {
    return "Öffnet die Datei dieser Zeile mit " + path +
           "\nNoch keine Datei in dieser Zeile.\n"
           "Strg+Klick wählt ein anderes Programm.";
}

class ProgramButtons : public ::testing::Test {
  public:
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    TestShellDlg dlg;

    bool Open() {
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        return dlg.CreateModeless();
    }
    // The programs of the converter, the VEK editor, and HTML's destination and result.
    void ConfigurePrograms() {
        ShellSettings& s = dlg.Settings();
        s.ConverterApp = "C:\\VEK\\vek.exe";
        s.SourceEdi = "C:\\Program Files\\Editor\\edit.exe";
        FormatProfile& html = s.Profiles[3];
        html.Dest.App = "C:\\Browser\\firefox.exe";
        html.Final.Edi = "D:\\Werkzeuge\\Äditor.exe";
    }
};

TEST_F(ProgramButtons, CaptionsArePlaceholdersUntilSetThenBaseNamesPerFormat) {
    const std::string w = "wählen…";
    const std::string u = "&Umwandeln";
    const struct {
        const char* name;
        std::function<void(ProgramButtons&)> act;
        Texts expected;
    } steps[] = {
        {"first start without a profile", [](ProgramButtons&) {}, {u, w, w, w, w, w, w, w}},
        {"converter and editor set, format ASCII",
         [](ProgramButtons& t) {
             t.ConfigurePrograms();
             t.dlg.UpdateProgramCaptions();
         },
         {u, "edit", w, w, w, w, w, w}},
        {"switch to HTML: its programs",
         [](ProgramButtons& t) { t.dlg.ClickRadio(IDC_FMT_HTML); },
         {u, "edit", "firefox", w, w, w, w, "Äditor"}},
        {"switch to RTF: its own, unset programs",
         [](ProgramButtons& t) { t.dlg.ClickRadio(IDC_FMT_RTF); },
         {u, "edit", w, w, w, w, w, w}},
    };
    ASSERT_TRUE(Open());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act(*this);
        EXPECT_EQ(Captions(dlg), step.expected);
    }
}

TEST_F(ProgramButtons, TooltipsGiveTheFullPathOrHowToChoose) {
    ASSERT_TRUE(Open());
    ConfigurePrograms();
    dlg.ClickRadio(IDC_FMT_HTML);
    // No source yet: the converter's button says what comes first.
    const Texts expected = {"Startet VEK: C:\\VEK\\vek.exe\nZuerst eine Quelldatei wählen: "
                            "Schaltfläche „…“ in der Zeile „Quelle“.\n"
                            "Strg+Klick wählt ein anderes VEK-Programm.",
                            TipOf("C:\\Program Files\\Editor\\edit.exe"),
                            TipOf("C:\\Browser\\firefox.exe"),
                            kTipUnsetNoFile,
                            kTipUnsetNoFile,
                            kTipUnsetNoFile,
                            kTipUnsetNoFile,
                            TipOf("D:\\Werkzeuge\\Äditor.exe")};
    Texts tips;
    for (size_t i = 0; i < tips.size(); ++i)
        tips[i] = dlg.TooltipOf(kProgramButtonBindings[i].Id);
    EXPECT_EQ(tips, expected);
}

// The window that appears under the mouse answers first: its tooltips, and the question which
// program Windows has for a file's type, come a moment later.
TEST_F(ProgramButtons, TooltipsComeAMomentAfterTheMouseFirstComesOverTheWindow) {
    std::ofstream(folder.Path() / "buch.v") << "x";
    std::ofstream(folder.Path() / "buch.txt") << "x"; // ASCII's destination
    ASSERT_TRUE(Open());
    dlg.SetItemText(IDC_SOURCE, folder.Utf8("buch.v"));
    dlg.ClickRadio(IDC_FMT_ASCII);
    SendMessageW(dlg.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dlg.Handle()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_FALSE(dlg.TooltipsMade());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!dlg.TooltipsMade() && std::chrono::steady_clock::now() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        PumpMessages();
    }
    ASSERT_TRUE(dlg.TooltipsMade());
    // Only an answer of Windows names the file's type: with or without a program for it.
    const std::string tip = dlg.TooltipOf(IDC_EXEC_DEST);
    EXPECT_TRUE(tip.rfind("\u00d6ffnet die Datei mit ", 0) == 0 ||
                tip.rfind("Windows hat f\u00fcr diesen Dateityp kein Programm", 0) == 0)
        << tip;
}

TEST_F(ProgramButtons, ChoosingAProgramUpdatesCaptionAndTooltip) {
    ASSERT_TRUE(Open());
    dlg.SetItemText(IDC_SOURCE, "C:\\Texte\\Buch.v");
    dlg.chosen.push_back("C:\\Neu\\Konverter\\vek64.exe");
    dlg.Click(IDC_EXEC_SOURCE); // no converter yet: the click chooses one
    EXPECT_EQ(dlg.ItemText(IDC_EXEC_SOURCE), "&Umwandeln");
    EXPECT_EQ(dlg.TooltipOf(IDC_EXEC_SOURCE), "Startet VEK: C:\\Neu\\Konverter\\vek64.exe\n"
                                              "Strg+Klick wählt ein anderes VEK-Programm.");
}

// The first and last characters of an edit field: whether each is scrolled into view.
struct Visible {
    bool first;
    bool last;
};
Visible VisibleEnds(HWND field) {
    RECT client{};
    GetClientRect(field, &client);
    const int length = GetWindowTextLengthW(field);
    const auto inView = [&](int index) {
        const LRESULT pos = SendMessageW(field, EM_POSFROMCHAR, index, 0);
        const short x = static_cast<short>(LOWORD(pos));
        return pos != -1 && x >= 0 && x < client.right;
    };
    return {inView(0), inView(length - 1)};
}

TEST_F(ProgramButtons, LongPathsShowTheirFileNameAndHaveThemWholeAsTooltip) {
    const std::string folderPath = "C:\\Dokumente und Einstellungen\\Benutzer\\Eigene Dateien\\"
                                   "Projekte\\Handbücher\\Ausgabe 2026\\";
    ASSERT_TRUE(Open());
    dlg.Settings().Profiles[3].Param.Suf = ".prm";
    dlg.ClickRadio(IDC_FMT_HTML);
    dlg.chosen.push_back(folderPath + "Benutzerhandbuch.v");
    dlg.Click(IDC_BROWSE_SOURCE);

    for (int id : {IDC_SOURCE, IDC_DESTINATION, IDC_PARAMFILE}) {
        SCOPED_TRACE(id);
        const std::string path = dlg.ItemText(id);
        ASSERT_GT(path.size(), folderPath.size());
        const Visible ends = VisibleEnds(dlg.Item(id));
        EXPECT_TRUE(ends.last) << path;
        EXPECT_FALSE(ends.first) << "a path this long cannot show both ends";
        EXPECT_EQ(dlg.TooltipOf(id), path);
    }
    // A path typed into the field gets its tooltip as well.
    SetFocus(dlg.Item(IDC_DESTINATION));
    ASSERT_EQ(GetFocus(), dlg.Item(IDC_DESTINATION));
    dlg.SetItemText(IDC_DESTINATION, "C:\\Ziel\\getippt.html");
    EXPECT_EQ(dlg.TooltipOf(IDC_DESTINATION), "C:\\Ziel\\getippt.html");
}

} // namespace
} // namespace durud::test
