// Keyboard and screen readers, read from the real templates: every mnemonic once per
// dialog, the controls a user reaches by Alt+letter, and names for the boxes without text.
#include "platform/unique_handle_win32.h"
#include "tests/dialog/dialog_test_support.h"
#include "ui/format_config_dialog.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <map>
#include <oleacc.h>
#include <set>

namespace durud::test {
namespace {

// Walks the direct children in z-order, which for a dialog made from a template is the template's
// order; controls inside other child windows are not reached.
std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// The letter after a single "&", lower-cased; 0 when the text has none.
wchar_t MnemonicOf(const std::wstring& text) {
    // The bound `i + 1 < text.size()` leaves a trailing "&" with nothing after it unmatched, so
    // "Save&" gives 0 while "Save && &Load" skips the doubled pair and gives 'l'.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != L'&')
            continue;
        // A doubled "&&" shows one literal ampersand, so both characters are stepped over and
        // neither marks a letter.
        if (text[i + 1] == L'&') {
            ++i;
            continue;
        }
        // Lower-casing makes "&A" and "&a" the same letter, as Alt+letter does not tell them
        // apart.
        return static_cast<wchar_t>(std::towlower(text[i + 1]));
    }
    return 0;
}

std::wstring WindowText(HWND window) {
    // GetWindowTextLengthW counts no terminator; the size passed adds one for the terminator that
    // std::wstring keeps after its characters.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)), L'\0');
    GetWindowTextW(window, text.data(), static_cast<int>(text.size() + 1));
    return text;
}

// A Static control with SS_NOPREFIX shows "&" as itself and so has no letter; every other control,
// of any class, counts as one that shows a letter.
bool ShowsPrefixes(HWND control) {
    wchar_t name[32] = L"";
    GetClassNameW(control, name, 32);
    const DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    return !(std::wstring(name) == L"Static" && (style & SS_NOPREFIX));
}

// Each template is created in each language and its letters gathered into one map per dialog, so a
// letter may recur across dialogs but not within one.
TEST(Mnemonics, NoLetterTwiceInADialogInEveryLanguage) {
    for (const auto& [language, templateId] : {std::pair{Language::German, IDD_DURUD32_DIALOG},
                                               {Language::German, IDD_FORMAT_CONFIG},
                                               {Language::German, IDD_ABOUTBOX},
                                               {Language::German, IDD_OUTPUT},
                                               {Language::English, IDD_DURUD32_DIALOG},
                                               {Language::English, IDD_FORMAT_CONFIG},
                                               {Language::English, IDD_ABOUTBOX},
                                               {Language::English, IDD_OUTPUT}}) {
        SCOPED_TRACE(std::string(NameOf(language)) + " " + std::to_string(templateId));
        ScopedLanguage use(language);
        ui::Dialog dialog(templateId);
        ASSERT_TRUE(dialog.CreateModeless());
        std::map<wchar_t, std::string> owners;
        for (HWND child : Children(dialog.Handle())) {
            if (!ShowsPrefixes(child))
                continue;
            const std::wstring text = WindowText(child);
            const wchar_t letter = MnemonicOf(text);
            if (!letter)
                continue;
            // emplace keeps the first control with a letter; a second one fails to insert, and the
            // message names both texts.
            const auto [it, inserted] = owners.emplace(letter, FromWide(text));
            EXPECT_TRUE(inserted) << FromWide(text) << " repeats the letter of " << it->second;
        }
    }
}

TEST(Mnemonics, EveryLabelFrameOptionAndCommandHasOneInEveryLanguage) {
    // Not the program buttons (their captions are the programs' names), the browse buttons,
    // the six "-D" boxes, the three boxes whose text does not show (the buttons beside them
    // have letters), or the format buttons, which the group's letter and the arrow keys
    // reach; and the format dialog's two frames, whose members have letters of their own.
    const std::set<int> exempt = {
        IDC_EXEC_SOURCE, IDC_EDIT_SOURCE, IDC_EXEC_DEST,   IDC_EDIT_DEST,     IDC_EXEC_PARAM,
        IDC_EDIT_PARAM,  IDC_EXEC_FINAL,  IDC_EDIT_FINAL,  IDC_BROWSE_SOURCE, IDC_BROWSE_DEST,
        IDC_USE_SYMBOL1, IDC_USE_SYMBOL2, IDC_USE_SYMBOL3, IDC_USE_SYMBOL4,   IDC_USE_SYMBOL5,
        IDC_USE_SYMBOL6, IDC_USE_LOG,     IDC_USE_HYP,     IDC_USE_TREE};
    for (const auto& [language, templateId] : {std::pair{Language::German, IDD_DURUD32_DIALOG},
                                               {Language::German, IDD_FORMAT_CONFIG},
                                               {Language::English, IDD_DURUD32_DIALOG},
                                               {Language::English, IDD_FORMAT_CONFIG}}) {
        SCOPED_TRACE(std::string(NameOf(language)) + " " + std::to_string(templateId));
        ScopedLanguage use(language);
        ui::Dialog dialog(templateId);
        ASSERT_TRUE(dialog.CreateModeless());
        for (HWND child : Children(dialog.Handle())) {
            // The cast to short turns the low word 0xFFFF of an unnamed control into -1, the id
            // the frame check below compares with.
            const int id = static_cast<short>(GetDlgCtrlID(child));
            const std::wstring text = WindowText(child);
            const DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
            // WM_GETDLGCODE identifies radio buttons by how they answer the dialog manager,
            // whatever their button style.
            const bool radio = (SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
            // Only a group box with id -1 counts as a frame; a group box with an id of its own is
            // still checked.
            const bool frame = (style & BS_TYPEMASK) == BS_GROUPBOX && id == -1;
            // Controls without text are skipped; radio buttons are exempt only in the main dialog,
            // frames only in the format dialog.
            if (text.empty() || exempt.count(id) || (radio && templateId == IDD_DURUD32_DIALOG) ||
                (frame && templateId == IDD_FORMAT_CONFIG))
                continue;
            EXPECT_NE(MnemonicOf(text), 0) << FromWide(text);
        }
    }
}

// The name an accessibility client reads for a window's own object.
std::string AccessibleNameOf(HWND control) {
    ComPtr<IAccessible> object;
    // OBJID_CLIENT asks for the object of the control's client area; on failure the HRESULT goes
    // into the returned text, so the failed comparison shows it.
    const HRESULT hr = AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                  __uuidof(IAccessible), object.ReceiveVoid());
    if (FAILED(hr))
        return "(no accessible object) " + std::to_string(static_cast<unsigned long>(hr));
    VARIANT self;
    VariantInit(&self);
    // CHILDID_SELF, passed as VT_I4, asks for the name of the object itself rather than one of its
    // children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result = "(no name)";
    if (SUCCEEDED(object->get_accName(self, &name)) && name) {
        result = FromWide(name);
        // The caller owns the BSTR that get_accName returns, so it is freed once it has been
        // converted.
        SysFreeString(name);
    }
    return result;
}

TEST(AccessibleNames, TheBoxesBesideTheSideFileButtonsAreNamed) {
    // The inner block ends the dialog and the folder before CoUninitialize, so nothing created
    // under COM outlives it on this thread.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        TempFolder folder("accessible-names");
        TestShellDlg dlg;
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dlg.CreateModeless());
        const struct {
            int id;
            const char* name;
        } boxes[] = {{IDC_USE_LOG, "Logfile anlegen"},
                     {IDC_USE_HYP, "Hypfile anlegen"},
                     {IDC_USE_TREE, "Treefile anlegen"}};
        for (const auto& box : boxes) {
            SCOPED_TRACE(box.name);
            EXPECT_EQ(AccessibleNameOf(dlg.Item(box.id)), box.name);
            // The name is not shown: the box is narrower than its check mark and gap.
            RECT box_rect{};
            GetClientRect(dlg.Item(box.id), &box_rect);
            // The client width may be at most the check mark's width plus two pixels, leaving the
            // caption no room; only the accessible name carries it.
            EXPECT_LE(box_rect.right, GetSystemMetrics(SM_CXMENUCHECK) + 2);
        }
    }
    CoUninitialize();
}

TEST(FormatConfiguration, TitleNamesTheFormatItConfigures) {
    // FormatName is set before the window is created, and the expected title is the German one,
    // with an en dash before the format's name.
    ui::CFormatConfigDlg dialog;
    dialog.FormatName = "HTML";
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(ui::GetControlText(dialog.Handle()), "Format-Konfiguration – HTML");
}

} // namespace
} // namespace durud::test
