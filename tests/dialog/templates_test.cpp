// The dialog templates as the dialog manager builds them, before any of the program's own
// code has touched a control: window styles, every control of the main dialog in tab order,
// and the two secondary templates.
#include "platform/wide_text.h"
#include "ui/dialog.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace durud::test {
namespace {

std::wstring ClassName(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

DWORD Style(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

bool HasBorder(HWND control) {
    RECT window{};
    RECT client{};
    GetWindowRect(control, &window);
    GetClientRect(control, &client);
    return window.right - window.left > client.right;
}

// The children of a dialog in template order, which is also their tab order.
std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

enum class Kind { Label, Edit, ReadOnlyEdit, Push, DefaultPush, Radio, Check, Frame };

constexpr DWORD kNone = 0;
constexpr DWORD kGroup = WS_GROUP;
constexpr DWORD kTab = WS_TABSTOP;

struct ControlRow {
    int id;
    Kind kind;
    const char* text;
    DWORD groupAndTab; // which of WS_GROUP and WS_TABSTOP the control carries
};

// The main dialog's 66 controls, top to bottom in tab order.
const ControlRow kMainControls[] = {
    {-1, Kind::Label, "&Quelle:", kGroup},
    {1000, Kind::Edit, "", kTab},
    {1001, Kind::Push, "...", kTab},
    {1005, Kind::DefaultPush, "Exec", kTab},
    {1006, Kind::Push, "Edit", kTab},
    {-1, Kind::Label, "&Ziel:", kGroup},
    {1002, Kind::Edit, "", kTab},
    {1052, Kind::Push, "...", kTab},
    {1046, Kind::Push, "Exec", kTab},
    {1047, Kind::Push, "Edit", kTab},
    {-1, Kind::Label, "&Parameter:", kGroup},
    {1003, Kind::ReadOnlyEdit, "", kTab},
    {1048, Kind::Push, "Exec", kTab},
    {1049, Kind::Push, "Edit", kTab},
    {-1, Kind::Label, "&Ergebnis:", kGroup},
    {1004, Kind::ReadOnlyEdit, "", kTab},
    {1050, Kind::Push, "Exec", kTab},
    {1051, Kind::Push, "Edit", kTab},
    {-1, Kind::Frame, "&Format", kNone},
    {1007, Kind::Radio, "ASCII", kGroup},
    {1008, Kind::Radio, "WinHelp", kNone},
    {1010, Kind::Radio, "HTML", kNone},
    {1057, Kind::Radio, "HTML Help", kNone},
    {1009, Kind::Radio, "RTF", kNone},
    {1011, Kind::Radio, "LaTeX", kNone},
    {1012, Kind::Radio, "Texinfo", kNone},
    {1013, Kind::Radio, "Manpage", kNone},
    {1014, Kind::Radio, "ST-Guide", kNone},
    {1015, Kind::Radio, "Pure-C", kNone},
    {1016, Kind::Radio, "Turbo-Vision", kNone},
    {1017, Kind::Radio, "Linuxdoc", kNone},
    {1018, Kind::Radio, "Quickview", kNone},
    {1019, Kind::Radio, "DRC", kNone},
    {1020, Kind::Radio, "OS/2 IPF", kNone},
    {1021, Kind::Radio, "LyX", kNone},
    {1022, Kind::Radio, "NROFF", kNone},
    {1023, Kind::Radio, "C", kNone},
    {1024, Kind::Radio, "Pascal", kNone},
    {1101, Kind::Push, "&Konfiguration...", kTab},
    {-1, Kind::Frame, "&Optionen", kGroup},
    {1025, Kind::Check, "Logfile anlegen", kTab},
    {1028, Kind::Push, "&Logfile", kTab},
    {1026, Kind::Check, "Hypfile anlegen", kTab},
    {1029, Kind::Push, "H&ypfile", kTab},
    {1027, Kind::Check, "Treefile anlegen", kTab},
    {1030, Kind::Push, "&Treefile", kTab},
    {1031, Kind::Check, "Test&modus", kTab},
    {1032, Kind::Check, "&Statusinfo", kTab},
    {1053, Kind::Check, "T&astendruck", kTab},
    {1033, Kind::Check, "&Verzeichnis", kTab},
    {1034, Kind::Check, "-D", kTab},
    {1035, Kind::Edit, "", kTab},
    {1037, Kind::Check, "-D", kTab},
    {1038, Kind::Edit, "", kTab},
    {1040, Kind::Check, "-D", kTab},
    {1039, Kind::Edit, "", kTab},
    {1036, Kind::Check, "-D", kTab},
    {1043, Kind::Edit, "", kTab},
    {1041, Kind::Check, "-D", kTab},
    {1044, Kind::Edit, "", kTab},
    {1042, Kind::Check, "-D", kTab},
    {1045, Kind::Edit, "", kTab},
    {1056, Kind::Check, "&Warnmeldungen", kTab},
    {1054, Kind::Push, "&Info", kTab},
    {1055, Kind::Push, "&Hilfe", kTab},
    {2, Kind::Push, "&Beenden", kTab},
};

// What a kind means in window class and style bits.
void ExpectKind(HWND control, Kind kind) {
    const DWORD style = Style(control);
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
    ui::Dialog dialog(102);
    ASSERT_TRUE(dialog.CreateModeless());
    HWND window = dialog.Handle();

    EXPECT_EQ(ui::GetControlText(window), "VEK-Shell für Win32");
    const DWORD style = Style(window);
    const DWORD required[] = {WS_POPUP, WS_CAPTION, WS_SYSMENU, WS_MINIMIZEBOX, WS_VISIBLE};
    for (DWORD wanted : required)
        EXPECT_EQ(style & wanted, wanted) << std::hex << wanted;
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the dialog is not resizable";
    EXPECT_TRUE(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)) & WS_EX_APPWINDOW);

    RECT expected{0, 0, 357, 191};
    MapDialogRect(window, &expected);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

TEST(MainTemplate, ControlsComeInTabOrderWithTheirIdsKindsTextsAndStops) {
    ui::Dialog dialog(102);
    ASSERT_TRUE(dialog.CreateModeless());
    const std::vector<HWND> children = Children(dialog.Handle());
    ASSERT_EQ(children.size(), std::size(kMainControls));

    for (size_t i = 0; i < children.size(); ++i) {
        const ControlRow& row = kMainControls[i];
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + row.text + "\"");
        HWND control = children[i];
        EXPECT_EQ(static_cast<int>(static_cast<short>(GetDlgCtrlID(control))), row.id);
        ExpectKind(control, row.kind);
        EXPECT_EQ(ui::GetControlText(control), row.text);
        EXPECT_EQ(Style(control) & (WS_GROUP | WS_TABSTOP), row.groupAndTab);
        EXPECT_TRUE(Style(control) & WS_VISIBLE);
    }
}

TEST(MainTemplate, SourceExecIsTheDialogsDefaultButton) {
    ui::Dialog dialog(102);
    ASSERT_TRUE(dialog.CreateModeless());
    const LRESULT defaultId = SendMessageW(dialog.Handle(), DM_GETDEFID, 0, 0);
    EXPECT_EQ(HIWORD(defaultId), DC_HASDEFID);
    EXPECT_EQ(LOWORD(defaultId), 1005);
}

TEST(SecondaryTemplates, InfoBoxAndFormatConfigurationLoad) {
    struct Case {
        int templateId;
        const char* title;
    };
    for (const Case& c : {Case{100, "Info über VEK-Shell"}, Case{129, "Format-Konfiguration"}}) {
        SCOPED_TRACE(c.templateId);
        ui::Dialog dialog(c.templateId);
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(ui::GetControlText(dialog.Handle()), c.title);
        EXPECT_FALSE(Children(dialog.Handle()).empty());
    }
}

} // namespace
} // namespace durud::test
