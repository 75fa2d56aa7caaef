// The dialog templates as the dialog manager builds them, before any of the program's own
// code has touched a control: window styles, every control of the main dialog in tab order,
// and the two secondary templates.
#include "platform/wide_text.h"
#include "resources/resource.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace durud::test {
namespace {

// Reads the window class into a fixed 64-character buffer. Longer names come back cut short, and a
// failed call leaves the initial empty string.
std::wstring ClassName(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

// Reads the style as a DWORD so it can be masked directly against the WS_, ES_ and BS_ constants.
DWORD Style(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

// The client rectangle always starts at 0, so client.right is the client width. Any border or
// frame makes the outer window wider than that, which is all this checks.
bool HasBorder(HWND control) {
    RECT window{};
    RECT client{};
    GetWindowRect(control, &window);
    GetClientRect(control, &client);
    return window.right - window.left > client.right;
}

// The children of a dialog in template order, which is also their tab order.
std::vector<HWND> Children(HWND dialog) {
    // The first child, followed by each next sibling until the chain ends in null, gives the
    // creation order.
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// Each kind stands for a window class plus, for buttons, a type taken from the BS_TYPEMASK bits.
// ExpectKind spells this out.
enum class Kind { Label, Edit, ReadOnlyEdit, Push, DefaultPush, Radio, Check, Frame };

// These three names fill the groupAndTab column. The row must match the masked bits exactly, so
// kNone means the control carries neither bit.
constexpr DWORD kNone = 0;
constexpr DWORD kGroup = WS_GROUP;
constexpr DWORD kTab = WS_TABSTOP;

// A row with id -1 is a label or a frame without its own id. The text is compared exactly,
// including the & that marks a mnemonic.
struct ControlRow {
    int id;
    Kind kind;
    const char* text;
    DWORD groupAndTab; // which of WS_GROUP and WS_TABSTOP the control carries
};

// The main dialog's 66 controls, top to bottom in tab order.
const ControlRow kMainControls[] = {
    {-1, Kind::Label, "&Quelle:", kGroup},
    {IDC_SOURCE, Kind::Edit, "", kTab},
    {IDC_BROWSE_SOURCE, Kind::Push, "...", kTab},
    {IDC_EXEC_SOURCE, Kind::DefaultPush, "&Umwandeln", kTab},
    {IDC_EDIT_SOURCE, Kind::Push, "Edit", kTab},
    {-1, Kind::Label, "&Ziel:", kGroup},
    {IDC_DESTINATION, Kind::Edit, "", kTab},
    {IDC_BROWSE_DEST, Kind::Push, "...", kTab},
    {IDC_EXEC_DEST, Kind::Push, "Exec", kTab},
    {IDC_EDIT_DEST, Kind::Push, "Edit", kTab},
    {-1, Kind::Label, "&Parameter:", kGroup},
    {IDC_PARAMFILE, Kind::ReadOnlyEdit, "", kTab},
    {IDC_EXEC_PARAM, Kind::Push, "Exec", kTab},
    {IDC_EDIT_PARAM, Kind::Push, "Edit", kTab},
    {-1, Kind::Label, "&Ergebnis:", kGroup},
    {IDC_FINALFILE, Kind::ReadOnlyEdit, "", kTab},
    {IDC_EXEC_FINAL, Kind::Push, "Exec", kTab},
    {IDC_EDIT_FINAL, Kind::Push, "Edit", kTab},
    {-1, Kind::Frame, "&Format", kNone},
    {IDC_FMT_ASCII, Kind::Radio, "ASCII", kGroup},
    {IDC_FMT_WINHELP, Kind::Radio, "WinHelp", kNone},
    {IDC_FMT_HTML, Kind::Radio, "HTML", kNone},
    {IDC_FMT_HTMLHELP, Kind::Radio, "HTML Help", kNone},
    {IDC_FMT_RTF, Kind::Radio, "RTF", kNone},
    {IDC_FMT_LATEX, Kind::Radio, "LaTeX", kNone},
    {IDC_FMT_TEXINFO, Kind::Radio, "Texinfo", kNone},
    {IDC_FMT_MANPAGE, Kind::Radio, "Manpage", kNone},
    {IDC_FMT_STGUIDE, Kind::Radio, "ST-Guide", kNone},
    {IDC_FMT_PUREC, Kind::Radio, "Pure-C", kNone},
    {IDC_FMT_TVISION, Kind::Radio, "Turbo-Vision", kNone},
    {IDC_FMT_LINUXDOC, Kind::Radio, "Linuxdoc", kNone},
    {IDC_FMT_QUICKVIEW, Kind::Radio, "Quickview", kNone},
    {IDC_FMT_DRC, Kind::Radio, "DRC", kNone},
    {IDC_FMT_IPF, Kind::Radio, "OS/2 IPF", kNone},
    {IDC_FMT_LYX, Kind::Radio, "LyX", kNone},
    {IDC_FMT_NROFF, Kind::Radio, "NROFF", kNone},
    {IDC_FMT_C, Kind::Radio, "C", kNone},
    {IDC_FMT_PASCAL, Kind::Radio, "Pascal", kNone},
    {IDC_CONFIGURE, Kind::Push, "&Konfiguration...", kTab},
    {-1, Kind::Frame, "&Optionen", kGroup},
    {IDC_USE_LOG, Kind::Check, "Logfile anlegen", kTab},
    {IDC_VIEW_LOG, Kind::Push, "&Logfile", kTab},
    {IDC_USE_HYP, Kind::Check, "Hypfile anlegen", kTab},
    {IDC_VIEW_HYP, Kind::Push, "H&ypfile", kTab},
    {IDC_USE_TREE, Kind::Check, "Treefile anlegen", kTab},
    {IDC_VIEW_TREE, Kind::Push, "&Treefile", kTab},
    {IDC_USE_TEST, Kind::Check, "Test&modus", kTab},
    {IDC_USE_VERBOSE, Kind::Check, "&Statusinfo", kTab},
    {IDC_USE_HOLD, Kind::Check, "T&astendruck", kTab},
    {IDC_USE_DIR, Kind::Check, "&Verzeichnis", kTab},
    {IDC_USE_SYMBOL1, Kind::Check, "-D", kTab},
    {IDC_SYMBOL1, Kind::Edit, "", kTab},
    {IDC_USE_SYMBOL2, Kind::Check, "-D", kTab},
    {IDC_SYMBOL2, Kind::Edit, "", kTab},
    {IDC_USE_SYMBOL3, Kind::Check, "-D", kTab},
    {IDC_SYMBOL3, Kind::Edit, "", kTab},
    {IDC_USE_SYMBOL4, Kind::Check, "-D", kTab},
    {IDC_SYMBOL4, Kind::Edit, "", kTab},
    {IDC_USE_SYMBOL5, Kind::Check, "-D", kTab},
    {IDC_SYMBOL5, Kind::Edit, "", kTab},
    {IDC_USE_SYMBOL6, Kind::Check, "-D", kTab},
    {IDC_SYMBOL6, Kind::Edit, "", kTab},
    {IDC_USE_WARNINGS, Kind::Check, "&Warnmeldungen", kTab},
    {IDC_INFO, Kind::Push, "&Info", kTab},
    {IDC_HELP_BUTTON, Kind::Push, "&Hilfe", kTab},
    {IDCANCEL, Kind::Push, "&Beenden", kTab},
};

// What a kind means in window class and style bits.
void ExpectKind(HWND control, Kind kind) {
    const DWORD style = Style(control);
    // Only the low type bits are kept, so flags such as BS_LEFT or BS_MULTILINE cannot spoil the
    // comparison with the button kinds.
    const DWORD buttonType = style & BS_TYPEMASK;
    switch (kind) {
    case Kind::Label:
        EXPECT_EQ(ClassName(control), L"Static");
        break;
    case Kind::Edit:
    case Kind::ReadOnlyEdit:
        EXPECT_EQ(ClassName(control), L"Edit");
        // The edit control draws its border itself and drops WS_BORDER from its style, so
        // the border shows as the difference between window and client size.
        EXPECT_TRUE(HasBorder(control));
        EXPECT_TRUE(style & ES_AUTOHSCROLL);
        // An ordinary edit and a read-only edit differ only in ES_READONLY, so this line checks
        // both directions.
        EXPECT_EQ((style & ES_READONLY) != 0, kind == Kind::ReadOnlyEdit);
        break;
    case Kind::Push:
        EXPECT_EQ(ClassName(control), L"Button");
        EXPECT_EQ(buttonType, BS_PUSHBUTTON);
        break;
    case Kind::DefaultPush:
        EXPECT_EQ(ClassName(control), L"Button");
        EXPECT_EQ(buttonType, BS_DEFPUSHBUTTON);
        break;
    case Kind::Radio:
        EXPECT_EQ(ClassName(control), L"Button");
        EXPECT_EQ(buttonType, BS_AUTORADIOBUTTON);
        break;
    case Kind::Check:
        EXPECT_EQ(ClassName(control), L"Button");
        EXPECT_EQ(buttonType, BS_AUTOCHECKBOX);
        break;
    case Kind::Frame:
        EXPECT_EQ(ClassName(control), L"Button");
        EXPECT_EQ(buttonType, BS_GROUPBOX);
        break;
    }
}

TEST(MainTemplate, WindowIsAnApplicationWindowWithoutMaximiseBox) {
    ui::Dialog dialog(IDD_DURUD32_DIALOG);
    // The dialog is created modeless so that the test can inspect the live windows right away,
    // without running a modal message loop.
    ASSERT_TRUE(dialog.CreateModeless());
    HWND window = dialog.Handle();

    EXPECT_EQ(ui::GetControlText(window), "VEK-Shell für Win32");
    const DWORD style = Style(window);
    // Each bit is checked separately, and a failure prints the missing bit in hex.
    const DWORD required[] = {WS_POPUP, WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_VISIBLE};
    for (DWORD wanted : required)
        EXPECT_EQ(style & wanted, wanted) << std::hex << wanted;
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the dialog is not resizable";
    EXPECT_TRUE(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)) & WS_EX_APPWINDOW);

    // The template size is given in dialog units. MapDialogRect turns it into pixels using the
    // dialog's font, so the comparison holds whatever the font metrics are.
    RECT expected{0, 0, 357, 191};
    MapDialogRect(window, &expected);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

TEST(MainTemplate, ControlsComeInTabOrderWithTheirIdsKindsTextsAndStops) {
    ui::Dialog dialog(IDD_DURUD32_DIALOG);
    ASSERT_TRUE(dialog.CreateModeless());
    const std::vector<HWND> children = Children(dialog.Handle());
    ASSERT_EQ(children.size(), std::size(kMainControls));

    // Row i belongs to child i, so inserting a control anywhere shifts every later row. The size
    // assertion above stops the loop from reading past the table.
    for (size_t i = 0; i < children.size(); ++i) {
        const ControlRow& row = kMainControls[i];
        // The trace names both the index and the expected text, which tells apart the many rows
        // that share texts such as "Exec" or "-D".
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + row.text + "\"");
        HWND control = children[i];
        // GetDlgCtrlID returns an id of -1 as 65535. Narrowing to short and widening back turns
        // 65535 into -1, which matches the rows for labels and frames.
        EXPECT_EQ(static_cast<int>(static_cast<short>(GetDlgCtrlID(control))), row.id);
        ExpectKind(control, row.kind);
        EXPECT_EQ(ui::GetControlText(control), row.text);
        // Only WS_GROUP and WS_TABSTOP are kept. For example, the "&Quelle:" label must yield
        // WS_GROUP alone, and the first radio button must yield WS_GROUP without WS_TABSTOP.
        EXPECT_EQ(Style(control) & (WS_GROUP | WS_TABSTOP), row.groupAndTab);
        EXPECT_TRUE(Style(control) & WS_VISIBLE);
    }
}

TEST(MainTemplate, SourceExecIsTheDialogsDefaultButton) {
    ui::Dialog dialog(IDD_DURUD32_DIALOG);
    ASSERT_TRUE(dialog.CreateModeless());
    // DM_GETDEFID returns DC_HASDEFID in the high word when a default exists, and the default
    // control's id in the low word.
    const LRESULT defaultId = SendMessageW(dialog.Handle(), DM_GETDEFID, 0, 0);
    EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
    // The low word is compared with a literal id rather than a resource symbol.
    EXPECT_EQ(LOWORD(defaultId), 1005);
}

TEST(SecondaryTemplates, InfoBoxAndFormatConfigurationLoad) {
    struct Case {
        int templateId;
        const char* title;
    };
    // Only the title and the presence of at least one child are checked for these two templates,
    // not their control lists.
    for (const Case& c : {Case{IDD_ABOUTBOX, "Info über VEK-Shell für Win32"},
                          Case{IDD_FORMAT_CONFIG, "Format-Konfiguration"}}) {
        // The trace shows the template id, so a failure names which of the two templates broke.
        SCOPED_TRACE(c.templateId);
        ui::Dialog dialog(c.templateId);
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(ui::GetControlText(dialog.Handle()), c.title);
        // An empty child list would mean that the template loaded without any of its controls.
        EXPECT_FALSE(Children(dialog.Handle()).empty());
    }
}

} // namespace
} // namespace durud::test
