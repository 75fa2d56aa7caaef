// Both languages from the real resources: the English templates match the German ones
// control by control, every menu has its letters once in each language, and the language
// menu keeps the choice for the next start and says so in the chosen language.
#include "tests/dialog/dialog_test_support.h"
#include "tests/support/menu_text.h"

#include "core/language.h"
#include "platform/language_resources_win32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace durud::test {
namespace {

// One child control of a created dialog, kept so that the two languages' versions of a template
// can be compared field by field.
struct ControlShape {
    int id;
    std::wstring className;
    DWORD style;
    RECT units; // in dialog units, from the template
    std::wstring text;
};

std::vector<ControlShape> ShapesOf(HWND dialog) {
    std::vector<ControlShape> shapes;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[32] = L"";
        GetClassNameW(child, className, 32);
        RECT rect{};
        GetWindowRect(child, &rect);
        // MapWindowPoints treats the RECT as two POINTs and turns screen coordinates into the
        // dialog's client coordinates.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        // MapDialogRect gives the pixels that 400 by 800 dialog units take with this dialog's
        // font; dividing by them turns pixels back into units, e.g. 600 pixels for 400 units makes
        // a left edge of 150 pixels 150 * 400 / 600 = 100 units. The large base keeps the rounding
        // error small.
        RECT unit{0, 0, 400, 800};
        MapDialogRect(dialog, &unit);
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)), L'\0');
        GetWindowTextW(child, text.data(), static_cast<int>(text.size() + 1));
        // The cast to short reads an unnamed control's id as -1, as in the other dialog tests.
        shapes.push_back({static_cast<short>(GetDlgCtrlID(child)),
                          className,
                          static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)),
                          {std::lround(rect.left * 400.0 / unit.right),
                           std::lround(rect.top * 800.0 / unit.bottom),
                           std::lround(rect.right * 400.0 / unit.right),
                           std::lround(rect.bottom * 800.0 / unit.bottom)},
                          text});
    }
    return shapes;
}

// The controls that make room for a longer English label before them: their left edge moves
// right, their right edge stays.
bool GivesRoomToItsLabel(int templateId, int id) {
    // Only the four file fields of the main dialog get this exception; every other control keeps
    // its left edge.
    return templateId == IDD_DURUD32_DIALOG && (id == IDC_SOURCE || id == IDC_DESTINATION ||
                                                id == IDC_PARAMFILE || id == IDC_FINALFILE);
}

// For each template both languages are created and their controls compared index by index, which
// holds only while both templates list their controls in the same order.
TEST(Languages, TheEnglishTemplatesHaveTheGermanControlsPlacesAndAtLeastTheirSizes) {
    for (int templateId : {IDD_DURUD32_DIALOG, IDD_FORMAT_CONFIG, IDD_ABOUTBOX, IDD_OUTPUT}) {
        SCOPED_TRACE(templateId);
        std::map<Language, std::vector<ControlShape>> shapes;
        std::map<Language, std::wstring> captions;
        for (Language language : kLanguages) {
            ScopedLanguage use(language);
            ui::Dialog dialog(templateId);
            ASSERT_TRUE(dialog.CreateModeless());
            shapes[language] = ShapesOf(dialog.Handle());
            captions[language] = ToWide(ui::GetControlText(dialog.Handle()));
        }
        const auto& german = shapes[Language::German];
        const auto& english = shapes[Language::English];
        // A different count means a control was added or dropped in one language, and the
        // index-wise comparison below would be meaningless, so the test stops here.
        ASSERT_EQ(german.size(), english.size());
        // Different captions show that the English template was loaded at all and not the German
        // one twice.
        EXPECT_NE(captions[Language::German], captions[Language::English]);
        int translated = 0;
        for (size_t i = 0; i < german.size(); ++i) {
            SCOPED_TRACE(FromWide(german[i].text) + " / " + FromWide(english[i].text));
            EXPECT_EQ(german[i].id, english[i].id);
            EXPECT_EQ(german[i].className, english[i].className);
            EXPECT_EQ(german[i].style, english[i].style);
            EXPECT_EQ(german[i].units.top, english[i].units.top);
            // A field making room for its label may start up to 3 units further right, while its
            // right edge stays within 1 unit for pixel rounding.
            if (GivesRoomToItsLabel(templateId, german[i].id)) {
                EXPECT_GE(english[i].units.left, german[i].units.left);
                EXPECT_LE(english[i].units.left - german[i].units.left, 3);
                EXPECT_NEAR(english[i].units.right, german[i].units.right, 1); // pixel rounding
            } else {
                // Every other control keeps its left edge and may only grow to the right, so a
                // longer English text never shifts a neighbour.
                EXPECT_EQ(german[i].units.left, english[i].units.left);
                EXPECT_GE(english[i].units.right, german[i].units.right);
            }
            // The height stays the same in both languages; only widths may change.
            EXPECT_EQ(german[i].units.bottom - german[i].units.top,
                      english[i].units.bottom - english[i].units.top);
            // Counting the texts that differ catches an English template that is a copy of the
            // German one with no text translated.
            translated += german[i].text != english[i].text;
        }
        EXPECT_GT(translated, 0) << "the English template shows the German texts";
    }
}

// Each language's version record names the program in that language, and its translation
// entry points at its own string block.
TEST(Languages, EachLanguageHasAVersionRecordOfItsOwn) {
    // Each case pairs a language with the name of its block under StringFileInfo and the program
    // name that block must carry.
    const struct {
        Language language;
        const wchar_t* block;
        const char* description;
    } cases[] = {
        {Language::German, L"040704B0", "VEK-Shell f\u00fcr Win32"},
        {Language::English, L"040904B0", "VEK Shell for Win32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.language));
        DWORD size = 0;
        // The version record is looked up by the language's own resource id; `size` receives the
        // record's length for the copy below.
        const void* found = FindLanguageResource(RT_VERSION, VS_VERSION_INFO,
                                                 ResourceLanguageId(c.language), &size);
        ASSERT_NE(found, nullptr);
        // VerQueryValueW may write into the record: a copy.
        std::vector<BYTE> record(static_cast<const BYTE*>(found),
                                 static_cast<const BYTE*>(found) + size);
        void* translation = nullptr;
        UINT length = 0;
        ASSERT_TRUE(
            VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", &translation, &length));
        // At least four bytes hold one language WORD and the WORD after it; the first must be the
        // language's own resource id.
        ASSERT_GE(length, 4u);
        EXPECT_EQ(static_cast<const WORD*>(translation)[0], ResourceLanguageId(c.language));
        void* text = nullptr;
        const std::wstring key =
            std::wstring(L"\\StringFileInfo\\") + c.block + L"\\FileDescription";
        // `length` is reused here; `text` points into the copied record, which stays alive until
        // the end of the iteration.
        ASSERT_TRUE(VerQueryValueW(record.data(), key.c_str(), &text, &length));
        EXPECT_EQ(FromWide(static_cast<const wchar_t*>(text)), c.description);
    }
}

// Every item of `menu` and its submenus has a letter, once per menu; each item's command
// goes into `commands`.
void CheckMenuLetters(HMENU menu, std::vector<UINT>& commands) {
    // The map is local to each call, so the recursion checks letters per menu: the same letter may
    // appear again in a submenu.
    std::map<wchar_t, std::wstring> letters;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        const std::wstring text = MenuText(menu, static_cast<UINT>(i));
        if (text.empty() || GetMenuItemID(menu, i) == IDM_RECENT_EMPTY)
            continue; // a separator, or the greyed mark of an empty list
        SCOPED_TRACE(FromWide(text));
        const wchar_t letter = MnemonicOf(text);
        EXPECT_NE(letter, 0);
        const auto [it, inserted] = letters.emplace(letter, text);
        EXPECT_TRUE(inserted) << "the letter is taken by " << FromWide(it->second);
        // A popup is descended into and its own entry is not collected, so `commands` holds only
        // the commands of leaf items, in the order the menus list them.
        if (HMENU sub = GetSubMenu(menu, i))
            CheckMenuLetters(sub, commands);
        else
            commands.push_back(GetMenuItemID(menu, i));
    }
}

TEST(Languages, EachLanguagesMenuHasTheSameCommandsWithLettersOfTheirOwn) {
    // The command lists are compared as vectors, so both languages must have the same commands in
    // the same order.
    std::map<Language, std::vector<UINT>> commands;
    std::map<Language, std::wstring> firstMenu;
    for (Language language : kLanguages) {
        SCOPED_TRACE(NameOf(language));
        ScopedLanguage use(language);
        TempFolder folder(std::string("menu-") + NameOf(language));
        TestShellDlg dlg;
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dlg.CreateModeless());
        HMENU bar = GetMenu(dlg.Handle());
        ASSERT_NE(bar, nullptr);
        CheckMenuLetters(bar, commands[language]);
        // The first top-level menu is compared by its whole text, letter mark included.
        firstMenu[language] = MenuText(bar, 0);
    }
    EXPECT_EQ(commands[Language::German], commands[Language::English]);
    EXPECT_EQ(firstMenu[Language::German], L"&Datei");
    EXPECT_EQ(firstMenu[Language::English], L"&File");
}

// Alt and a letter goes to the control that has it before any menu: in English, no control
// of the main window takes the letter of File, Run or Help.
TEST(Languages, TheEnglishMenuBarsLettersAreNoControlsLetters) {
    ScopedLanguage use(Language::English);
    TempFolder folder("menu-letters");
    TestShellDlg dlg;
    dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
    ASSERT_TRUE(dlg.CreateModeless());
    std::map<wchar_t, std::wstring> controls;
    for (const ControlShape& control : ShapesOf(dlg.Handle())) {
        // Only controls that have a letter are gathered; when two share one, emplace keeps the
        // first, which is enough to tell whether the letter is taken.
        if (const wchar_t letter = MnemonicOf(control.text))
            controls.emplace(letter, control.text);
    }
    HMENU bar = GetMenu(dlg.Handle());
    // Exactly three top-level menus are expected, the ones the comment above names.
    ASSERT_EQ(GetMenuItemCount(bar), 3);
    for (UINT i = 0; i < 3; ++i) {
        const std::wstring menu = MenuText(bar, i);
        SCOPED_TRACE(FromWide(menu));
        const auto taken = controls.find(MnemonicOf(menu));
        // googletest builds the streamed message only on failure, so `taken->second` is read only
        // when the letter was found.
        EXPECT_EQ(taken, controls.end()) << "taken by " << FromWide(taken->second);
    }
}

TEST(Languages, TheShownLanguageChoosesTitlesMessagesAndTheHelpPage) {
    const struct {
        Language language;
        const char* title;
        const char* noSource;
        const char* helpPage;
    } cases[] = {
        {Language::German, "VEK-Shell f\u00fcr Win32", "Keine Quelldatei angegeben!",
         "durud32.html"},
        {Language::English, "VEK Shell for Win32", "No source file given!", "durud32-en.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.language));
        ScopedLanguage use(c.language);
        TempFolder folder(std::string("shown-") + NameOf(c.language));
        TestShellDlg dlg;
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dlg.CreateModeless());
        EXPECT_EQ(dlg.Title(), c.title);
        // The source run button is clicked with no source file set, and the newest recorded
        // message must be that language's text for the missing source.
        dlg.Click(IDC_EXEC_SOURCE);
        ASSERT_FALSE(dlg.messages.empty());
        EXPECT_EQ(dlg.messages.back().text, c.noSource);
        // The help page is checked by language alone, independently of the window.
        EXPECT_STREQ(HelpPageOf(c.language), c.helpPage);
    }
}

TEST(Languages, TheLanguageMenuKeepsTheChoiceForTheNextStartAndSaysSoInThatLanguage) {
    // `setting` is the code expected in the settings and the profile, and `checkedAfter` the item
    // that must be checked once the choice is made; the third case picks the language already
    // shown.
    const struct {
        Language shown;
        int item;
        const char* setting;
        const char* message;
        int checkedAfter;
    } cases[] = {
        {Language::German, IDM_LANGUAGE_ENGLISH, "en",
         "The VEK Shell will speak English from the next start.", IDM_LANGUAGE_ENGLISH},
        {Language::English, IDM_LANGUAGE_GERMAN, "de",
         "Die VEK-Shell spricht ab dem n\u00e4chsten Start Deutsch.", IDM_LANGUAGE_GERMAN},
        {Language::English, IDM_LANGUAGE_ENGLISH, "en",
         "The VEK Shell will speak English from the next start.", IDM_LANGUAGE_ENGLISH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.shown)) + " -> " + c.setting);
        ScopedLanguage use(c.shown);
        TempFolder folder(std::string("choose-") + NameOf(c.shown) + c.setting);
        TestShellDlg dlg;
        dlg.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(dlg.CreateModeless());
        HMENU bar = GetMenu(dlg.Handle());
        // Before a choice, the item of the shown language is the checked one.
        SendMessageW(dlg.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(bar, 0)),
                     0);
        const int shownItem =
            c.shown == Language::German ? IDM_LANGUAGE_GERMAN : IDM_LANGUAGE_ENGLISH;
        // GetMenuState with MF_BYCOMMAND searches the submenus too, so the bar's handle finds the
        // language items.
        EXPECT_TRUE(GetMenuState(bar, static_cast<UINT>(shownItem), MF_BYCOMMAND) & MF_CHECKED);

        dlg.Click(c.item);
        // The choice must produce exactly one message, written in the chosen language rather than
        // the one shown.
        ASSERT_EQ(dlg.messages.size(), 1u);
        EXPECT_EQ(dlg.messages[0].text, c.message);
        EXPECT_EQ(dlg.Settings().Language, c.setting);
        // The window keeps its language until the next start.
        EXPECT_EQ(LanguageInUse(), c.shown);
        SendMessageW(dlg.Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(bar, 0)),
                     0);
        EXPECT_TRUE(GetMenuState(bar, static_cast<UINT>(c.checkedAfter), MF_BYCOMMAND) &
                    MF_CHECKED);
        // The profile is read only after Close, so what it holds is what closing the dialog wrote;
        // eight characters are room enough for the two-letter code.
        dlg.Close();
        // Saved with the settings, as the profile's [Shell] Sprache.
        wchar_t saved[8] = L"";
        GetPrivateProfileStringW(L"Shell", L"Sprache", L"", saved, 8,
                                 ToWide(folder.Utf8("durud32.ini")).c_str());
        EXPECT_EQ(FromWide(saved), c.setting);
    }
}

} // namespace
} // namespace durud::test
