// Every static text of the three dialogs fits its control at every common DPI. Each DPI is
// measured the way the dialog manager lays a dialog out: the template's font at that DPI
// gives the dialog units, the control's size in dialog units gives its pixels, and the text
// is laid out in that font as the static control draws it.
#include "tests/dialog/dialog_test_support.h"
#include "ui/info_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace durud::test {
namespace {

struct BaseUnits {
    int x;
    int y;
};

// The dialog units of a font, as the dialog manager computes them.
BaseUnits BaseUnitsOf(HDC dc) {
    static const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    GetTextExtentPoint32W(dc, kAlphabet, 52, &size);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return {(size.cx / 26 + 1) / 2, metrics.tmHeight};
}

struct StaticText {
    std::wstring text;
    DWORD style;
    double widthUnits; // the control's size in dialog units
    double heightUnits;
};

// The text controls of a dialog with their template sizes, read back from the open dialog.
std::vector<StaticText> StaticTexts(HWND dialog) {
    RECT units{0, 0, 400, 800};
    MapDialogRect(dialog, &units); // pixels per 400 horizontal and 800 vertical units
    std::vector<StaticText> texts;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] = L"";
        GetClassNameW(child, className, 16);
        const DWORD style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        if (std::wstring(className) != L"Static" || (style & SS_TYPEMASK) == SS_ICON)
            continue;
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)), L'\0');
        GetWindowTextW(child, text.data(), static_cast<int>(text.size() + 1));
        RECT rect{};
        GetWindowRect(child, &rect);
        texts.push_back({text, style, std::round((rect.right - rect.left) * 400.0 / units.right),
                         std::round((rect.bottom - rect.top) * 800.0 / units.bottom)});
    }
    return texts;
}

TEST(TextFit, EveryStaticTextFitsItsControlAtEveryDpiInEveryLanguage) {
    for (Language language : kLanguages) {
        SCOPED_TRACE(NameOf(language));
        ScopedLanguage use(language);
        TempFolder folder("text-fit");
        TestShellDlg shell;
        shell.commandLine = "\"" + folder.Utf8("durud32.exe") + "\"";
        ASSERT_TRUE(shell.CreateModeless());
        ui::Dialog config(IDD_FORMAT_CONFIG);
        ASSERT_TRUE(config.CreateModeless());
        ui::Dialog info(IDD_ABOUTBOX);
        ASSERT_TRUE(info.CreateModeless());
        // The info box's version line as it is shown.
        SetWindowTextW(info.Item(IDC_INFO_VERSION), ToWide(ui::kVersionText).c_str());

        HDC screen = GetDC(nullptr);
        const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
        for (HWND dialog : {shell.Handle(), config.Handle(), info.Handle()}) {
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)),
                       sizeof(font), &font);
            const std::vector<StaticText> texts = StaticTexts(dialog);
            ASSERT_FALSE(texts.empty());
            for (int dpi : {96, 120, 144, 168, 192}) {
                LOGFONTW scaled = font;
                scaled.lfHeight = MulDiv(font.lfHeight, dpi, systemDpi);
                HFONT handle = CreateFontIndirectW(&scaled);
                HDC dc = CreateCompatibleDC(screen);
                HGDIOBJ old = SelectObject(dc, handle);
                const BaseUnits base = BaseUnitsOf(dc);
                for (const StaticText& control : texts) {
                    SCOPED_TRACE(FromWide(control.text) + " at " + std::to_string(dpi) + " DPI");
                    const int width = MulDiv(static_cast<int>(control.widthUnits), base.x, 4);
                    const int height = MulDiv(static_cast<int>(control.heightUnits), base.y, 8);
                    RECT needed{0, 0, width, 0};
                    UINT format = DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS;
                    if (control.style & SS_NOPREFIX)
                        format |= DT_NOPREFIX;
                    DrawTextW(dc, control.text.c_str(), -1, &needed, format);
                    // The failure names the least width in dialog units that would fit.
                    const int neededUnits = (needed.right * 4 + base.x - 1) / base.x;
                    EXPECT_LE(needed.right, width)
                        << "a word is wider than the control; it needs " << neededUnits << " units";
                    EXPECT_LE(needed.bottom, height)
                        << "the text needs more lines than it has; one line needs " <<
                        [&] {
                            RECT line{0, 0, 0, 0};
                            DrawTextW(dc, control.text.c_str(), -1, &line,
                                      (format & ~DT_WORDBREAK) | DT_SINGLELINE);
                            return (line.right * 4 + base.x - 1) / base.x;
                        }()
                        << " units";
                }
                SelectObject(dc, old);
                DeleteDC(dc);
                DeleteObject(handle);
            }
        }
        ReleaseDC(nullptr, screen);
    }
}

} // namespace
} // namespace durud::test
