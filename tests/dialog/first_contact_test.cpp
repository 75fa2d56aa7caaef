// The main window as a new user meets it: every mnemonic once, "Umwandeln" on its own
// letter, the window where it was closed, and the shell refused as its own program.
#include "platform/module_path.h"
#include "tests/dialog/dialog_test_support.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <filesystem>
#include <fstream>
#include <map>

namespace durud::test {
namespace {

class FirstContact : public ::testing::Test {
  protected:
    // Named after the running test, so a profile written in one test never reaches another.
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    // Prefixes U+FEFF and writes the raw two-byte units in binary mode, so "\r\n" reaches the file
    // as given; L"ab" becomes 3 units, 6 bytes.
    void WriteProfile(const std::wstring& text) const {
        std::wstring content = L"\xFEFF" + text;
        std::ofstream(folder.Path() / "durud32.ini", std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()),
                   static_cast<std::streamsize>(content.size() * sizeof(wchar_t)));
    }
    bool Open(TestShellDlg& dlg) const {
        // Every window in a test gets the same executable path in the test's folder, and the
        // position test depends on them meeting the same profile.
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        return dlg.CreateModeless();
    }
    // Screen coordinates of the window's top-left corner, compared below with FensterX and
    // FensterY.
    static POINT TopLeft(const TestShellDlg& dlg) {
        RECT rect{};
        GetWindowRect(dlg.Handle(), &rect);
        return {rect.left, rect.top};
    }
};

// The letter after a single "&", lower-cased; none for a text without one.
wchar_t MnemonicOf(const std::wstring& text) {
    // Stops one short of the end because a trailing "&" has no letter after it; "&Abbrechen" gives
    // 'a', "T&&Umbruch" gives none.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&')
            continue;
        if (text[i + 1] == L'&') {
            ++i; // "&&" shows an "&"
            continue;
        }
        // Lower-cased so 'U' and 'u' count as the same letter.
        return static_cast<wchar_t>(std::towlower(text[i + 1]));
    }
    return 0;
}

TEST_F(FirstContact, EveryMnemonicIsUsedOnceAndUmwandelnHasItsOwn) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    // A program whose name holds an "&" must not add a mnemonic of its own.
    dlg.Settings().SourceEdi = "C:\\Werkzeuge\\T&Umbruch.exe";
    dlg.UpdateProgramCaptions();

    std::map<wchar_t, int> owners;
    // Walks only the dialog's direct children, in Z order.
    for (HWND child = GetWindow(dlg.Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[256] = L"";
        GetWindowTextW(child, text, 256);
        const wchar_t letter = MnemonicOf(text);
        if (!letter)
            continue;
        const int id = GetDlgCtrlID(child);
        // emplace keeps the first owner of a letter, so on a clash entry points at that first
        // control, whose ID the message names.
        const auto [entry, added] = owners.emplace(letter, id);
        EXPECT_TRUE(added) << "\"" << FromWide(text) << "\" (" << id << ") shares its letter with "
                           << entry->second;
    }
    // Checked first because owners[L'u'] would otherwise insert a zero entry and report a wrong
    // ID.
    ASSERT_TRUE(owners.count(L'u'));
    EXPECT_EQ(owners[L'u'], IDC_EXEC_SOURCE);
    // The caption shows the name without .exe and with its "&" doubled, so it draws as an "&" and
    // adds no mnemonic.
    EXPECT_EQ(dlg.ItemText(IDC_EDIT_SOURCE), "T&&Umbruch");
}

TEST_F(FirstContact, TheWindowOpensWhereItWasClosedIfThatIsOnAMonitor) {
    TestShellDlg centred;
    ASSERT_TRUE(Open(centred));
    // Taken before any profile is written, so this is where a window opens centred.
    const POINT middle = TopLeft(centred);
    centred.Close();

    const struct {
        const char* name;
        std::wstring profile;
        POINT expected;
    } cases[] = {
        {"on the monitor", L"[Shell]\r\nFensterX=40\r\nFensterY=30\r\n", {40, 30}},
        {"off every monitor: centred", L"[Shell]\r\nFensterX=-20000\r\nFensterY=-20000\r\n",
         middle},
        {"only one coordinate: centred", L"[Shell]\r\nFensterX=40\r\n", middle},
        {"not a number: centred", L"[Shell]\r\nFensterX=links\r\nFensterY=30\r\n", middle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the whole profile before the next window opens.
        WriteProfile(c.profile);
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        const POINT place = TopLeft(dlg);
        EXPECT_EQ(place.x, c.expected.x);
        EXPECT_EQ(place.y, c.expected.y);
        dlg.Close();
    }

    // Moved and closed: the next start opens there.
    WriteProfile(L"");
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        // With SWP_NOSIZE the zero width and height are ignored and only the position changes.
        SetWindowPos(dlg.Handle(), nullptr, 70, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        dlg.Close();
    }
    TestShellDlg reopened;
    ASSERT_TRUE(Open(reopened));
    EXPECT_EQ(TopLeft(reopened).x, 70);
    EXPECT_EQ(TopLeft(reopened).y, 60);
}

TEST_F(FirstContact, TheShellItselfIsRefusedAsConverterAndAsEditor) {
    // The path of the running module as ModuleFileName gives it, which the shell must refuse as
    // either program.
    const std::string self = FromWide(ModuleFileName());
    const struct {
        int button;
        const char* message;
    } cases[] = {
        {IDC_EXEC_SOURCE, "Das ist die VEK-Shell selbst. Wählen Sie das VEK-Programm."},
        {IDC_EDIT_SOURCE,
         "Das ist die VEK-Shell selbst. Wählen Sie ein Programm, das diese Datei öffnet."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.Settings().ConverterApp = "C:\\VEK\\vek.exe";
        dlg.Settings().SourceEdi = "C:\\Ed\\ed.exe";
        // Ctrl is held for the click and self waits in chosen; the checks below show the choice
        // refused: one message, both programs as set, nothing launched.
        dlg.ctrlHeld = true;
        dlg.chosen.push_back(self);

        dlg.Click(c.button);

        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text, c.message);
        EXPECT_EQ(dlg.Settings().ConverterApp, "C:\\VEK\\vek.exe");
        EXPECT_EQ(dlg.Settings().SourceEdi, "C:\\Ed\\ed.exe");
        EXPECT_TRUE(dlg.launches.empty());
        dlg.Close();
    }
}

} // namespace
} // namespace durud::test
