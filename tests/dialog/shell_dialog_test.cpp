// The main dialog driven through its real controls: bindings, the format group, derivation
// on clicks, loading at creation, saving on every way out, and the browse and converter
// choices through the recording chooser.
#include "tests/dialog/dialog_test_support.h"
#include "tests/support/failing_profile_writer.h"

#include "settings/profile_file_win32.h"
#include "ui/shell_bindings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

namespace durud::test {
namespace {

// ---- the settings and their controls -----------------------------------------------------

using ui::CheckBinding;
using ui::kCheckBindings;
using ui::kFormatButtonIds;
using ui::kTextBindings;
using ui::TextBinding;

// The format buttons as the window binds them: its id, its caption and its format.
struct FormatButton {
    // Control id taken from kFormatButtonIds at the format's index, so the tests check and click
    // the very button the window binds to that format.
    int id;
    // Only the trace label: the row's Section name appears in SCOPED_TRACE and failure messages,
    // never in a comparison.
    std::string label;
    FormatId formatId;
};
// One entry per row of kFormatTable, in the table's order; each row's Id, cast to size_t, must be
// a valid index into kFormatButtonIds.
std::vector<FormatButton> FormatButtons() {
    std::vector<FormatButton> buttons;
    for (const FormatRow& format : kFormatTable)
        buttons.push_back(
            {kFormatButtonIds[static_cast<size_t>(format.Id)], format.Section, format.Id});
    return buttons;
}
// Built once at static initialisation and shared by every format test below, so all of them walk
// the buttons in the same order.
const std::vector<FormatButton> kFormatButtons = FormatButtons();

// Each binding stands for a member of its own: two rows on one member would lose a value.
TEST(ShellBindings, EveryControlHasAMemberOfItsOwn) {
    // A default-constructed settings object serves only as the base for member addresses; its
    // values are never read.
    ShellSettings settings;
    // Two bindings that return the same member give one address, so the set comes out smaller than
    // the number of bindings.
    std::set<const void*> members;
    // Check, text and format-button ids go into one set, so an id used twice shows up even when
    // the two uses are of different kinds.
    std::set<int> ids;
    for (const CheckBinding& binding : kCheckBindings) {
        members.insert(&binding.Value(settings));
        ids.insert(binding.Id);
    }
    for (const TextBinding& binding : kTextBindings) {
        members.insert(&binding.Value(settings));
        ids.insert(binding.Id);
    }
    for (const int id : kFormatButtonIds)
        ids.insert(id);
    // With, say, 3 check and 4 text bindings and 5 format buttons, members must hold 7 addresses
    // and ids must hold 12 distinct values.
    const size_t count = std::size(kCheckBindings) + std::size(kTextBindings);
    EXPECT_EQ(members.size(), count);
    EXPECT_EQ(ids.size(), count + std::size(kFormatButtonIds));
}

// ---- helpers -----------------------------------------------------------------------------

struct ProfileEntry {
    const char* section;
    const char* key;
    // A std::string rather than a literal, so values built at run time, such as paths inside the
    // test folder, fit as well.
    std::string value;
};

// Hands messages over the way a dialog's message loop does, keys through IsDialogMessage.
void PumpDialogMessages(HWND dialog) {
    MSG msg;
    // PM_REMOVE without waiting: the loop drains whatever is queued and returns as soon as the
    // queue is empty.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // Esc or a close can destroy the dialog in the middle of the pump; once it is gone, the
        // remaining messages take the plain dispatch path.
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &msg))
            continue;
        // Builds WM_CHAR from the key messages the dialog manager did not take, as a real message
        // loop does.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void PressKey(HWND dialog, HWND focus, WPARAM key) {
    // Focus first, because IsDialogMessage judges Enter and Esc by the control that has focus.
    SetFocus(focus);
    // An lParam of 1 is a repeat count of one for a key that was up before.
    PostMessageW(focus, WM_KEYDOWN, key, 1);
    // Repeat count one, with the previous-state and transition bits set, as Windows sends for a
    // key being released.
    PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    PumpDialogMessages(dialog);
}

// Every field and program caption that an action might change.
std::vector<std::string> VisibleState(const TestShellDlg& dlg) {
    // A fixed order of ids, so comparing two snapshots as vectors tells which field or caption
    // changed.
    std::vector<std::string> state;
    for (int id : {IDC_SOURCE, IDC_DESTINATION, IDC_PARAMFILE, IDC_FINALFILE, IDC_EXEC_SOURCE,
                   IDC_EDIT_SOURCE, IDC_EXEC_DEST, IDC_EDIT_DEST, IDC_EXEC_PARAM, IDC_EDIT_PARAM,
                   IDC_EXEC_FINAL, IDC_EDIT_FINAL})
        state.push_back(dlg.ItemText(id));
    return state;
}

// Fails the creation after the real loading has run.
class FailingCreationDlg : public TestShellDlg {
  protected:
    bool OnCreate() override {
        // The real creation runs, profile loading included; its result is ignored so that creation
        // always fails afterwards.
        TestShellDlg::OnCreate();
        return false;
    }
};

// A bare dialog that counts the hooks it ran.
class HookCounter : public ui::Dialog {
  public:
    // The template id goes straight to ui::Dialog, so a test can name a template that exists or
    // one that does not.
    explicit HookCounter(int templateId) : Dialog(templateId) {}
    int created = 0;
    int destroyed = 0;

  protected:
    bool OnCreate() override {
        // Counts every call; a dialog whose template is missing must leave both counters at zero.
        ++created;
        return true;
    }
    void OnDestroy() override { ++destroyed; }
};

class ShellDialog : public ::testing::Test {
  protected:
    // Named after the running test, so each test gets its own folder and profile file and no test
    // sees another's leftovers.
    TempFolder folder{::testing::UnitTest::GetInstance()->current_test_info()->name()};

    std::filesystem::path ProfileFile() const { return folder.Path() / "durud32.ini"; }

    // Written through the profile functions into a UTF-16 file, as the program keeps it.
    void WriteProfile(std::initializer_list<ProfileEntry> entries) const {
        // The path goes through UTF-8 and back to UTF-16, the same conversion the dialog uses for
        // its own paths.
        const std::string path = folder.Utf8("durud32.ini");
        // Truncates any earlier file and starts it with the UTF-16LE byte order mark, so the
        // profile API writes the following entries in UTF-16.
        std::ofstream(ProfileFile(), std::ios::binary) << "\xFF\xFE";
        for (const ProfileEntry& entry : entries) {
            WritePrivateProfileStringW(ToWide(entry.section).c_str(), ToWide(entry.key).c_str(),
                                       ToWide(entry.value).c_str(), ToWide(path).c_str());
        }
    }

    std::string ReadProfile(const char* section, const char* key) const {
        // Holds at most 511 characters plus the terminator; longer values come back cut short.
        wchar_t value[512] = L"";
        // The "(missing)" default tells an absent key from one saved with an empty value.
        GetPrivateProfileStringW(ToWide(section).c_str(), ToWide(key).c_str(), L"(missing)", value,
                                 512, ProfileFile().wstring().c_str());
        return FromWide(value);
    }

    // Creates the dialog as if the program had been started from the test's folder.
    bool Open(TestShellDlg& dlg, const std::string& argument = {}) const {
        // A quoted program path inside the test folder, so the dialog finds its profile beside
        // that path.
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        // The argument is appended as given; a caller whose path holds spaces passes it already
        // quoted, as the third case below does.
        if (!argument.empty())
            dlg.commandLine += " " + argument;
        return dlg.CreateModeless();
    }
};

// ---- bindings ----------------------------------------------------------------------------

TEST_F(ShellDialog, EachFlagReachesItsOwnCheckBoxAndComesBack) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ShellSettings& settings = dlg.Settings();

    // One flag set at a time, so that two swapped bindings show.
    for (const CheckBinding& only : kCheckBindings) {
        SCOPED_TRACE(only.Id);
        // All flags false except the one under test, so a binding wired to the wrong box lights
        // the wrong box.
        for (const CheckBinding& binding : kCheckBindings)
            binding.Value(settings) = &binding == &only;
        // false copies settings into the controls; true, below, copies controls into settings.
        dlg.UpdateData(false);
        for (const CheckBinding& binding : kCheckBindings)
            EXPECT_EQ(dlg.IsItemChecked(binding.Id), &binding == &only) << binding.Id;

        // Boxes get the one-hot pattern while the settings get its inverse, so a flag that was not
        // read back from its own box keeps the wrong value.
        for (const CheckBinding& binding : kCheckBindings) {
            dlg.SetItemChecked(binding.Id, &binding == &only);
            binding.Value(settings) = &binding != &only;
        }
        dlg.UpdateData(true);
        for (const CheckBinding& binding : kCheckBindings)
            EXPECT_EQ(binding.Value(settings), &binding == &only) << binding.Id;
    }
}

TEST_F(ShellDialog, EachTextReachesItsOwnFieldAndComesBack) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ShellSettings& settings = dlg.Settings();

    // The binding's id and a non-ASCII letter in each text make both swapped fields and a lost
    // UTF-8/UTF-16 conversion visible.
    for (const TextBinding& binding : kTextBindings)
        binding.Value(settings) = "gespeichert " + std::to_string(binding.Id) + " ä";
    dlg.UpdateData(false);
    for (const TextBinding& binding : kTextBindings)
        EXPECT_EQ(dlg.ItemText(binding.Id), "gespeichert " + std::to_string(binding.Id) + " ä");

    // The read-only fields come back like the others.
    for (const TextBinding& binding : kTextBindings)
        dlg.SetItemText(binding.Id, "getippt " + std::to_string(binding.Id) + " ß");
    dlg.UpdateData(true);
    for (const TextBinding& binding : kTextBindings)
        EXPECT_EQ(binding.Value(settings), "getippt " + std::to_string(binding.Id) + " ß");
}

TEST_F(ShellDialog, EachFormatButtonStandsForItsPositionInTheGroup) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ShellSettings& settings = dlg.Settings();

    for (const FormatButton& button : kFormatButtons) {
        SCOPED_TRACE(button.label);
        // Exactly this button checked, as a click in the group would leave it.
        for (const FormatButton& other : kFormatButtons)
            dlg.SetItemChecked(other.id, &other == &button);
        // A value that no button stands for, so a read that left Format untouched cannot pass by
        // chance.
        settings.Format = static_cast<FormatId>(-7);
        dlg.UpdateData(true);
        EXPECT_EQ(settings.Format, button.formatId);

        // Every button checked first, so the write that follows has to clear all of them but one.
        for (const FormatButton& other : kFormatButtons)
            dlg.SetItemChecked(other.id, true);
        settings.Format = button.formatId;
        dlg.UpdateData(false);
        for (const FormatButton& other : kFormatButtons)
            EXPECT_EQ(dlg.IsItemChecked(other.id), &other == &button) << other.label;
    }
}

TEST_F(ShellDialog, AFormatOutsideTheGroupClearsEveryButtonAndReadsBackAsNone) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    // One past the last format, a negative value and a large one: none of them may check any
    // button.
    for (int outside : {kFormatCount, -1, 1057}) {
        SCOPED_TRACE(outside);
        for (const FormatButton& button : kFormatButtons)
            dlg.SetItemChecked(button.id, true);
        dlg.Settings().Format = static_cast<FormatId>(outside);
        dlg.UpdateData(false);
        for (const FormatButton& button : kFormatButtons)
            EXPECT_FALSE(dlg.IsItemChecked(button.id)) << button.label;
        dlg.UpdateData(true);
        // With no button checked, reading the group gives -1.
        EXPECT_EQ(dlg.Settings().Format, static_cast<FormatId>(-1));
    }
}

// ---- creation and derivation -------------------------------------------------------------

TEST_F(ShellDialog, CreationLoadsTheProfileBeforeTheControlsAreFilledAndDerived) {
    // Format 2 selects HTML; the stored destination deliberately disagrees with the source, to
    // show it is not taken as stored.
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"},
                  {"Shell", "Destination", "C:\\alt\\weg.txt"},
                  {"Shell", "Format", "2"},
                  {"Shell", "UseLog", "TRUE"},
                  {"Shell", "Symbol4", "intern"},
                  {"VEK", "Edi", "C:\\Editoren\\notepad.exe"},
                  {"HTML", "ParamSuf", ".prm"},
                  {"HTML", "DestApp", "C:\\Programme\\Browser\\firefox.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));

    for (const FormatButton& button : kFormatButtons)
        EXPECT_EQ(dlg.IsItemChecked(button.id), button.id == IDC_FMT_HTML) << button.label;
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), "C:\\texte\\Buch.v");
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\Buch.html")
        << "the stored destination is derived anew";
    // The parameter file follows the source's folder and base name, with the HTML section's
    // ParamSuf.
    EXPECT_EQ(dlg.ItemText(IDC_PARAMFILE), "C:\\texte\\Buch.prm");
    EXPECT_TRUE(dlg.IsItemChecked(IDC_USE_LOG));
    EXPECT_EQ(dlg.ItemText(IDC_SYMBOL4), "intern");
    EXPECT_EQ(dlg.ItemText(IDC_EXEC_SOURCE), "&Umwandeln");
    EXPECT_EQ(dlg.TooltipOf(IDC_EXEC_SOURCE),
              "Noch kein VEK-Programm gewählt: der erste Klick fragt danach.\n"
              "Strg+Klick wählt ein anderes VEK-Programm.")
        << "no converter configured";
    // The caption is the program's base name without folder or extension: C:\Editoren\notepad.exe
    // shows "notepad".
    EXPECT_EQ(dlg.ItemText(IDC_EDIT_SOURCE), "notepad");
    EXPECT_EQ(dlg.ItemText(IDC_EXEC_DEST), "firefox");
}

// What the controls of one id are sent while a hook watches this thread.
struct ControlTraffic {
    // Static members, because a hook procedure is a plain function that gets no object to keep its
    // counts in.
    static inline int watchedId = 0;
    static inline int writes = 0;
    static inline int reads = 0;
    // A WH_CALLWNDPROC hook sees each message sent to a window of the hooked thread before its
    // window procedure runs.
    static LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam) {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // Matches by control id alone, so any window on this thread with that id counts, whichever
        // dialog owns it.
        if (code == HC_ACTION && GetDlgCtrlID(call->hwnd) == watchedId) {
            if (call->message == WM_SETTEXT || call->message == BM_SETCHECK)
                ++writes;
            if (call->message == WM_GETTEXT || call->message == BM_GETCHECK)
                ++reads;
        }
        // Passes the call on so that other hooks in the chain still run.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
};

// Start-up derives from the loaded settings and fills the controls in one pass: no
// reading back, no second filling.
TEST_F(ShellDialog, CreationWritesEachControlOnceAndReadsNone) {
    // Two edit fields and a check box, so both WM_SETTEXT and BM_SETCHECK traffic are counted.
    for (const int id : {IDC_SOURCE, IDC_DESTINATION, IDC_USE_LOG}) {
        SCOPED_TRACE(id);
        WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"},
                      {"Shell", "Format", "2"},
                      {"Shell", "UseLog", "TRUE"}});
        ControlTraffic::watchedId = id;
        // Reset for each id, so each round counts only its own dialog's creation.
        ControlTraffic::writes = ControlTraffic::reads = 0;
        HHOOK hook =
            SetWindowsHookExW(WH_CALLWNDPROC, ControlTraffic::Watch, nullptr, GetCurrentThreadId());
        ASSERT_NE(hook, nullptr);
        TestShellDlg dlg;
        const bool opened = Open(dlg);
        // Unhooked before any assertion, so a failing ASSERT cannot return with the hook still
        // installed.
        UnhookWindowsHookEx(hook);
        ASSERT_TRUE(opened);
        // One write: for IDC_DESTINATION that is the derived "C:\texte\Buch.html", never the
        // stored value followed by a second fill.
        EXPECT_EQ(ControlTraffic::writes, 1);
        EXPECT_EQ(ControlTraffic::reads, 0);
        EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\Buch.html") << "derived at start";
    }
}

TEST_F(ShellDialog, ASourceGivenAsArgumentReplacesTheStoredOne) {
    struct Case {
        const char* argument;
        const char* source;
        const char* destination;
    };
    // An empty argument keeps the stored source; a plain path and a quoted path with a space both
    // replace it, quotes removed.
    const Case cases[] = {
        {"", "C:\\texte\\Alt.v", "C:\\texte\\Alt.txt"},
        {"D:\\neu\\Kap.v", "D:\\neu\\Kap.v", "D:\\neu\\Kap.txt"},
        {"\"D:\\neue Texte\\Kap.v\"", "D:\\neue Texte\\Kap.v", "D:\\neue Texte\\Kap.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        // Format 0 derives .txt, so each destination is the chosen source with that suffix.
        WriteProfile({{"Shell", "Source", "C:\\texte\\Alt.v"}, {"Shell", "Format", "0"}});
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg, c.argument));
        EXPECT_EQ(dlg.ItemText(IDC_SOURCE), c.source);
        EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), c.destination);
    }
}

TEST_F(ShellDialog, AFormatClickDerivesTheNamesOfTheNewFormat) {
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    // The source is set directly in the field; each format click below derives from what the field
    // holds.
    dlg.SetItemText(IDC_SOURCE, "C:\\texte\\Buch.v");

    struct Case {
        int button;
        FormatId formatId;
        const char* destination;
        const char* log;
    };
    // Each case names the button, the format it must set, and the destination and log names
    // derived from C:\texte\Buch.v.
    const Case cases[] = {
        {IDC_FMT_HTML, FormatId::Html, "C:\\texte\\Buch.html", "C:\\texte\\Buch.vlh"},
        {IDC_FMT_HTMLHELP, FormatId::HtmlHelp, "C:\\texte\\Buch.html",
         "C:\\texte\\Buch.vlh"}, // HTML Help: HTML's names
        {IDC_FMT_RTF, FormatId::Rtf, "C:\\texte\\Buch.rtf", "C:\\texte\\Buch.vlr"},
        {IDC_FMT_PASCAL, FormatId::Pascal, "C:\\texte\\Buch.pas", "C:\\texte\\Buch.vlp"},
        {IDC_FMT_ASCII, FormatId::Ascii, "C:\\texte\\Buch.txt", "C:\\texte\\Buch.vla"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Click order matters: each case starts from the format the previous case left.
        dlg.ClickRadio(c.button);
        EXPECT_EQ(dlg.Settings().Format, c.formatId);
        EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), c.destination);
        EXPECT_EQ(dlg.Settings().LogFile, c.log);
    }

    // The button that is already checked derives again: a hand-typed destination goes.
    dlg.SetItemText(IDC_DESTINATION, "C:\\anders\\hand.txt");
    // ASCII is already checked here; clicking it again must still derive, replacing the typed
    // destination.
    dlg.ClickRadio(IDC_FMT_ASCII);
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\Buch.txt");
}

TEST_F(ShellDialog, VerzeichnisOnAndOffMovesTheOutputsIntoTheFormatsFolderAndBack) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"Shell", "Format", "2"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ASSERT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\Buch.html");

    // Ticked before the command is sent, so the handler reads the box in its new state, as after a
    // real click.
    dlg.SetItemChecked(IDC_USE_DIR, true);
    dlg.Click(IDC_USE_DIR);
    // The outputs move into a subfolder named after the format, "html" here, beside the source.
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\html\\Buch.html");
    EXPECT_EQ(dlg.Settings().LogFile, "C:\\texte\\html\\Buch.vlh");

    dlg.SetItemChecked(IDC_USE_DIR, false);
    dlg.Click(IDC_USE_DIR);
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\Buch.html");
    EXPECT_EQ(dlg.Settings().LogFile, "C:\\texte\\Buch.vlh");
}

// ---- keyboard and ending -----------------------------------------------------------------

TEST_F(ShellDialog, EnterInTheSourceFieldRunsTheConverter) {
    // A configured converter, so Enter reaches the run rather than the converter chooser.
    WriteProfile({{"VEK", "App", "C:\\tools\\vek.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));

    // Enter goes through IsDialogMessage, which turns it into the dialog's default command.
    PressKey(dlg.Handle(), dlg.Item(IDC_SOURCE), VK_RETURN);

    // With no source the run stops at one exclamation message and launches nothing.
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "Keine Quelldatei angegeben!");
    EXPECT_EQ(dlg.messages[0].style, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(dlg.launches.empty());
    EXPECT_TRUE(IsWindow(dlg.Handle()));
}

TEST_F(ShellDialog, EveryWayOfEndingSavesWhatWasTypedButNeverUsed) {
    struct Ending {
        const char* name;
        void (*end)(TestShellDlg&);
    };
    // The four ways a user can close the window; each must take the same saving path.
    const Ending endings[] = {
        {"Beenden", [](TestShellDlg& dlg) { dlg.Click(IDCANCEL); }},
        {"Esc",
         [](TestShellDlg& dlg) { PressKey(dlg.Handle(), dlg.Item(IDC_SYMBOL1), VK_ESCAPE); }},
        {"close box",
         [](TestShellDlg& dlg) {
             SendMessageW(dlg.Handle(), WM_CLOSE, 0, 0);
             PumpMessages();
         }},
        {"system menu",
         [](TestShellDlg& dlg) {
             SendMessageW(dlg.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
             PumpMessages();
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        // Removed first, so the values read back can only come from this round's save.
        std::filesystem::remove(ProfileFile());
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        const std::string source = std::string("C:\\quelle\\") + ending.name + ".v";
        const std::string symbol = std::string("getippt ") + ending.name;
        dlg.SetItemText(IDC_SOURCE, source);
        dlg.SetItemText(IDC_SYMBOL4, symbol);
        // Controls are changed without UpdateData, so the save must read them back from the window
        // itself.
        dlg.SetItemChecked(IDC_USE_TEST, true);

        // Kept before ending, because after the end the object's handle is expected to be nullptr.
        HWND window = dlg.Handle();
        ending.end(dlg);

        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(dlg.Handle(), nullptr);
        EXPECT_EQ(ReadProfile("Shell", "Source"), source);
        EXPECT_EQ(ReadProfile("Shell", "Symbol4"), symbol);
        EXPECT_EQ(ReadProfile("Shell", "UseTest"), "TRUE");
    }
}

TEST_F(ShellDialog, AnOpenDialogWhoseObjectGoesStillSaves) {
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.SetItemText(IDC_SYMBOL1, "zuletzt");
    }
    EXPECT_EQ(ReadProfile("Shell", "Symbol1"), "zuletzt");
}

TEST_F(ShellDialog, ADialogWhoseCreationFailsLeavesTheProfileFileAlone) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"Shell", "Symbol1", "bleibt"}});
    // Raw bytes, so any rewrite shows, even one whose values read the same.
    const std::string before = ReadBytes(ProfileFile());

    {
        FailingCreationDlg dlg;
        EXPECT_FALSE(Open(dlg));
        EXPECT_EQ(dlg.Handle(), nullptr);
        // Creation failed only after loading, so the loaded source is still in the settings.
        EXPECT_EQ(dlg.Settings().Source, "C:\\texte\\Buch.v") << "the loading itself ran";
        // Runs anything posted during the failed creation, so a late save would happen before the
        // bytes are compared.
        PumpMessages();
    }
    {
        FailingCreationDlg dlg;
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        // The modal path fails as well and returns -1, again without touching the file.
        EXPECT_EQ(dlg.DoModal(), -1);
    }
    EXPECT_EQ(ReadBytes(ProfileFile()), before);
}

// ---- saving whole or not at all, and where ---------------------------------------------

// A writer that fails at writing the temporary file or at putting it in place.
class FailingSaveDlg : public TestShellDlg {
  public:
    // false fails while writing the temporary file, true while putting it in place.
    bool atReplace = false;

  protected:
    unsigned long SaveProfileFile(const std::string& path, const std::string& bytes) override {
        // A fresh writer for each save, failing at the step atReplace names.
        return FailingProfileWriter(atReplace).Save(path, bytes);
    }
};

TEST_F(ShellDialog, AFailedSaveLeavesTheFileAsItWasAndSaysSo) {
    // A section the dialog does not manage, to show a failed save leaves foreign entries too.
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"Other", "Key", "fremd"}});
    const std::string before = ReadBytes(ProfileFile());
    for (const bool atReplace : {false, true}) {
        SCOPED_TRACE(atReplace ? "at the replace" : "at the write");
        FailingSaveDlg dlg;
        dlg.atReplace = atReplace;
        ASSERT_TRUE(Open(dlg));
        dlg.SetItemText(1035, "geändert");
        dlg.Click(IDCANCEL);

        EXPECT_EQ(ReadBytes(ProfileFile()), before);
        // Exactly one entry in the folder: the profile file, with no temporary file left over from
        // the failed step.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                                std::filesystem::directory_iterator()),
                  1);
        ASSERT_EQ(dlg.messages.size(), 1u);
        // The message ends with the system's text for the error code the failing writer returned.
        const std::string error = SystemErrorText(atReplace ? FailingProfileWriter::kReplaceError
                                                            : FailingProfileWriter::kWriteError);
        EXPECT_EQ(dlg.messages[0].text, "Die Einstellungen konnten nicht gespeichert werden:\n" +
                                            folder.Utf8("durud32.ini") + "\n" + error);
        EXPECT_EQ(dlg.messages[0].style, UINT(MB_ICONEXCLAMATION | MB_OK));
    }
}

TEST_F(ShellDialog, AStartAndCloseWithoutChangesWritesNothing) {
    // A file in UTF-8 as an editor left it: unchanged settings keep it as it is.
    const std::string file = "\xEF\xBB\xBF; von Hand\r\n[Shell]\r\nSource=C:\\Straße.v\r\n";
    std::ofstream(ProfileFile(), std::ios::binary) << file;
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.Click(IDCANCEL);
        EXPECT_TRUE(dlg.messages.empty());
    }
    const std::string saved = ReadBytes(ProfileFile());
    // The first close adds the keys the file lacks and so writes it anew, as UTF-16.
    EXPECT_TRUE(saved.starts_with("\xFF\xFE")) << "the first close adds the missing keys";
    const auto stamp = std::filesystem::last_write_time(ProfileFile());
    // Back-dated by an hour, so any later write would show in the timestamp even if it wrote the
    // same bytes.
    std::filesystem::last_write_time(ProfileFile(), stamp - std::chrono::hours(1));
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        // The source's ß came through the rewrite from UTF-8 to UTF-16 unchanged.
        EXPECT_EQ(dlg.ItemText(1000), "C:\\Straße.v");
        dlg.Click(IDCANCEL);
    }
    // Both the bytes and the back-dated time must stay: the second close, with nothing changed,
    // writes nothing.
    EXPECT_EQ(ReadBytes(ProfileFile()), saved);
    EXPECT_EQ(std::filesystem::last_write_time(ProfileFile()), stamp - std::chrono::hours(1));
}

// Where the file beside the program cannot be written, the settings live per user.
TEST_F(ShellDialog, AProfileThatCannotBeWrittenMovesToThePerUserFile) {
    std::filesystem::create_directory(ProfileFile()); // refuses every write, even as root
    const std::filesystem::path userData = folder.Path() / "appdata";
    std::filesystem::create_directory(userData);
    wchar_t saved[MAX_PATH] = L"";
    // Remembers whether APPDATA was set at all, so the end can restore it or remove it.
    const bool had = GetEnvironmentVariableW(L"APPDATA", saved, MAX_PATH) > 0;
    SetEnvironmentVariableW(L"APPDATA", userData.wstring().c_str());
    // Only appdata is created by the test; the durud32 folder beneath it must be made by the save.
    const std::filesystem::path perUser = userData / "durud32" / "dialog_tests.ini";
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.SetItemText(1035, "pro Benutzer");
        dlg.Click(IDCANCEL);
        // Falling back to the per-user file is silent: no message is shown.
        EXPECT_TRUE(dlg.messages.empty());
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(perUser));
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.ItemText(1035), "pro Benutzer");
        dlg.Click(IDCANCEL);
    }
    // Once the file beside the program can be written again, it is used as before.
    std::filesystem::remove(ProfileFile());
    // Written after the per-user file, so it is the newer of the two and its value is the one
    // shown.
    WriteProfile({{"Shell", "Symbol1", "daneben"}});
    {
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        EXPECT_EQ(dlg.ItemText(1035), "daneben");
        dlg.Click(IDCANCEL);
    }
    // nullptr removes the variable again when it was not set before the test.
    SetEnvironmentVariableW(L"APPDATA", had ? saved : nullptr);
}

TEST(DialogCreation, AMissingTemplateRunsNoHookAndAnExistingOneRunsBoth) {
    struct Case {
        int templateId;
        bool exists;
    };
    // One template id that does not exist and one that does; the hooks must run only for the
    // second.
    for (const Case& c : {Case{4711, false}, Case{102, true}}) {
        SCOPED_TRACE(c.templateId);
        HookCounter modeless(c.templateId);
        EXPECT_EQ(modeless.CreateModeless(), c.exists);
        // Ended even when creation failed, so ending a dialog that never existed must run no hook
        // either.
        modeless.EndDialog(IDCANCEL);
        EXPECT_EQ(modeless.created, c.exists ? 1 : 0);
        EXPECT_EQ(modeless.destroyed, c.exists ? 1 : 0);
    }
    HookCounter modal(4711);
    // The modal path with a missing template returns -1 without running either hook.
    EXPECT_EQ(modal.DoModal(), -1);
    EXPECT_EQ(modal.created + modal.destroyed, 0);
}

// ---- browsing and choosing the converter ---------------------------------------------------

const std::vector<std::string> kVekSources = {"VEK-Dateien (*.v*)", "*.v*", "Alle Dateien (*.*)",
                                              "*.*"};
// Pairs of description and pattern, in the order FilterEntries reads them from the chooser's
// filter string.
const std::vector<std::string> kAllFiles = {"Alle Dateien (*.*)", "*.*"};
const std::vector<std::string> kPrograms = {"Programme (*.exe;*.bat)", "*.exe;*.bat",
                                            "Alle Dateien (*.*)", "*.*"};

TEST_F(ShellDialog, EachChooserOpensWithItsTitleFilterAndCurrentValueAndCancelChangesNothing) {
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"VEK", "App", "C:\\alt\\vek.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));

    struct Case {
        int button;
        bool ctrl;
        const char* title;
        const std::vector<std::string>* filter;
        const char* extension;
        const char* current;
        ui::ChooseWhat what; // only the destination may be a file yet to be made
    };
    const Case cases[] = {
        {IDC_BROWSE_SOURCE, false, "VEK-Quelldatei wählen...", &kVekSources, "v*",
         "C:\\texte\\Buch.v", ui::ChooseWhat::ExistingFile},
        {IDC_BROWSE_DEST, false, "Zieldatei wählen...", &kAllFiles, "*", "C:\\texte\\Buch.txt",
         ui::ChooseWhat::NewOrExistingFile},
        {IDC_EXEC_SOURCE, true, "VEK-Binary wählen...", &kPrograms, "exe", "C:\\alt\\vek.exe",
         ui::ChooseWhat::ExistingFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Cleared each round, so exactly one recorded choice belongs to this button.
        dlg.choices.clear();
        // Ctrl opens the converter chooser even though a converter is stored; the other buttons
        // open theirs without it.
        dlg.ctrlHeld = c.ctrl;
        // Snapshot before the click, so a cancelled chooser can be shown to change no field or
        // caption.
        const std::vector<std::string> before = VisibleState(dlg);

        dlg.Click(c.button); // no answer queued: the user cancels

        ASSERT_EQ(dlg.choices.size(), 1u);
        EXPECT_EQ(dlg.choices[0].title, c.title);
        EXPECT_EQ(FilterEntries(dlg.choices[0].filter.c_str()), *c.filter);
        EXPECT_EQ(dlg.choices[0].defaultExtension, c.extension);
        // The value the chooser opens on: the field's text, or the stored converter.
        EXPECT_EQ(dlg.choices[0].current, c.current);
        EXPECT_EQ(dlg.choices[0].what, c.what);
        EXPECT_EQ(VisibleState(dlg), before);
        EXPECT_TRUE(dlg.messages.empty());
        EXPECT_TRUE(dlg.launches.empty());
    }
}

TEST_F(ShellDialog, AChosenSourceLandsInItsFieldAndTheNamesFollow) {
    // Format 2 is HTML, with a final-file suffix, so three derived names can be checked at once.
    WriteProfile({{"Shell", "Format", "2"}, {"HTML", "FinalSuf", ".fin"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    // Changed only in the control; browsing must read the controls before it refills them, or the
    // tick is lost.
    dlg.SetItemChecked(IDC_USE_TEST,
                       true); // ticked but not yet exchanged: browsing must not undo it

    // A queued answer: the recording chooser returns it instead of showing a window.
    dlg.chosen.push_back("C:\\neue Texte\\Kapitel.v");
    dlg.Click(IDC_BROWSE_SOURCE);

    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), "C:\\neue Texte\\Kapitel.v");
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\neue Texte\\Kapitel.html");
    EXPECT_EQ(dlg.ItemText(IDC_FINALFILE), "C:\\neue Texte\\Kapitel.fin");
    // The log file has no field of its own; it is checked in the settings.
    EXPECT_EQ(dlg.Settings().LogFile, "C:\\neue Texte\\Kapitel.vlh");
    EXPECT_TRUE(dlg.IsItemChecked(IDC_USE_TEST));
}

TEST_F(ShellDialog, AChosenDestinationKeepsItsOwnFolderForTheSideFiles) {
    // UseDir set, with ASCII as the format in effect, so the destination starts in the ascii
    // subfolder.
    WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"},
                  {"Shell", "UseDir", "TRUE"},
                  {"ASCII", "ParamSuf", ".prm"},
                  {"ASCII", "FinalSuf", ".fin"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ASSERT_EQ(dlg.ItemText(IDC_DESTINATION), "C:\\texte\\ascii\\Buch.txt");

    // A chosen destination with another folder and suffix: the side files take its folder and base
    // name, not the source's.
    dlg.chosen.push_back("D:\\ziel\\Ergebnis.rtf");
    dlg.Click(IDC_BROWSE_DEST);

    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), "D:\\ziel\\Ergebnis.rtf");
    EXPECT_EQ(dlg.ItemText(IDC_PARAMFILE), "D:\\ziel\\Ergebnis.prm");
    EXPECT_EQ(dlg.ItemText(IDC_FINALFILE), "D:\\ziel\\Ergebnis.fin");
    EXPECT_EQ(dlg.Settings().LogFile, "D:\\ziel\\Ergebnis.vla");
    EXPECT_EQ(dlg.Settings().TreeFile, "D:\\ziel\\Ergebnis.vta");
    // Choosing a destination never derives a new source.
    EXPECT_EQ(dlg.ItemText(IDC_SOURCE), "C:\\texte\\Buch.v");
}

// Typing replaces the field's text the way the keyboard does, so that the field counts it
// as the user's change.
void Type(TestShellDlg& dlg, int id, const std::string& text) {
    // Selects the whole text so that the replacement below takes its place.
    SendMessageW(dlg.Item(id), EM_SETSEL, 0, -1);
    // The temporary wide string lives until the end of the statement, so the pointer is valid for
    // the whole SendMessageW call.
    SendMessageW(dlg.Item(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(ToWide(text).c_str()));
}

void LeaveField(TestShellDlg& dlg, int id) {
    // Sends the edit's focus-loss notice straight to the dialog, as the field would on leaving,
    // without moving focus.
    SendMessageW(dlg.Handle(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(dlg.Item(id)));
}

TEST_F(ShellDialog, ATypedSourceGetsItsOwnNamesWhenItsFieldIsLeftOrBeforeUse) {
    // alt.v is never created; neu\b.v and its log b.vla exist, so only the second source has a log
    // to open.
    std::filesystem::create_directories(folder.Path() / "neu");
    const std::string first = folder.Utf8("alt.v"), second = folder.Utf8("neu\\b.v");
    std::ofstream(folder.Path() / "neu" / "b.v") << "x";
    std::ofstream(folder.Path() / "neu" / "b.vla") << "log";
    WriteProfile({{"Shell", "Source", first},
                  {"VEK", "App", "C:\\tools\\vek.exe"},
                  {"VEK", "Edi", "C:\\tools\\edit.exe"}});
    TestShellDlg dlg;
    ASSERT_TRUE(Open(dlg));
    ASSERT_EQ(dlg.ItemText(IDC_DESTINATION), folder.Utf8("alt.txt"));

    // Left with another text: derived at once.
    Type(dlg, IDC_SOURCE, second);
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), folder.Utf8("alt.txt"))
        << "typing alone derives nothing";
    LeaveField(dlg, IDC_SOURCE);
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), folder.Utf8("neu\\b.txt"));

    // Not left (Enter, a viewer's button): derived before the names are used.
    Type(dlg, IDC_SOURCE, first);
    // The click derives from the typed source first, so the names belong to alt.v, whose log is
    // missing.
    dlg.Click(IDC_VIEW_LOG);
    EXPECT_EQ(dlg.ItemText(IDC_DESTINATION), folder.Utf8("alt.txt"));
    EXPECT_EQ(dlg.messages.size(), 1u) << "the log of alt.v does not exist";
    Type(dlg, IDC_SOURCE, second);
    // Now the log of b.v exists and is opened with the configured editor.
    dlg.Click(IDC_VIEW_LOG);
    ASSERT_EQ(dlg.launches.size(), 1u);
    EXPECT_EQ(dlg.launches[0], "C:\\tools\\edit.exe " + folder.Utf8("neu\\b.vla"));

    // A destination typed after the source changed is the user's and stays.
    const std::string third = folder.Utf8("neu\\c.v");
    std::ofstream(folder.Path() / "neu" / "c.v") << "x";
    Type(dlg, IDC_SOURCE, third);
    // The destination is typed after the source changed, so the run must keep it rather than
    // derive a new one.
    Type(dlg, IDC_DESTINATION, folder.Utf8("eigen.txt"));
    dlg.Click(IDC_EXEC_SOURCE);
    ASSERT_EQ(dlg.launches.size(), 2u);
    EXPECT_EQ(dlg.launches[1],
              "C:\\tools\\vek.exe -a -l -y -W -o " + folder.Utf8("eigen.txt") + " " + third);
    // The log name follows the user's destination, not the source: eigen.txt gives eigen.vla.
    EXPECT_EQ(dlg.Settings().LogFile, folder.Utf8("eigen.vla"));
}

TEST_F(ShellDialog, TheConverterIsChosenWithCtrlOrWhileUnsetAndNothingStarts) {
    struct Case {
        const char* what;
        bool ctrl;
        const char* stored;
    };
    // A stored converter with Ctrl held, and an empty App value without Ctrl: both must open the
    // chooser and start nothing.
    const Case cases[] = {{"Ctrl held", true, "C:\\alt\\vek.exe"}, {"none yet", false, ""}};
    const std::string chosen = "C:\\Program Files\\VEK\\vekconv.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(ProfileFile());
        // The empty case writes App with an empty value, so the key exists but names no program.
        WriteProfile({{"Shell", "Source", "C:\\texte\\Buch.v"}, {"VEK", "App", c.stored}});
        TestShellDlg dlg;
        ASSERT_TRUE(Open(dlg));
        dlg.ctrlHeld = c.ctrl;
        dlg.chosen.push_back(chosen);

        // The click only chooses; the chosen converter is not run.
        dlg.Click(IDC_EXEC_SOURCE);

        ASSERT_EQ(dlg.choices.size(), 1u);
        EXPECT_EQ(dlg.choices[0].title, "VEK-Binary wählen...");
        // The first choice starts where programs are installed (Wine's %ProgramFiles%).
        EXPECT_EQ(dlg.choices[0].current, *c.stored ? c.stored : "C:\\Program Files\\");
        EXPECT_EQ(dlg.TooltipOf(IDC_EXEC_SOURCE),
                  "Startet VEK: " + chosen + "\nStrg+Klick wählt ein anderes VEK-Programm.");
        EXPECT_TRUE(dlg.launches.empty());
        EXPECT_TRUE(dlg.messages.empty());

        dlg.Click(IDCANCEL);
        // Closing saves the chosen converter to the profile in both cases.
        EXPECT_EQ(ReadProfile("VEK", "App"), chosen);
    }
}

} // namespace
} // namespace durud::test
