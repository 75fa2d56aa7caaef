// Libraries that only the file chooser and the help need, loaded on their first use: what
// is found is the real function, what is missing is said in a text instead of a crash.
#include "ui/system_function.h"

#include <gtest/gtest.h>

#include <commdlg.h>

namespace {

TEST(SystemFunction, FindsWhatIsThereAndNamesWhatIsMissing) {
    struct Case {
        const char* what;
        const wchar_t* library;
        const char* function;
        const char* failure; // nullptr: found
    };
    const Case cases[] = {
        {"the chooser", L"comdlg32.dll", "GetOpenFileNameW", nullptr},
        {"the help", L"shell32.dll", "ShellExecuteW", nullptr},
        {"a missing library", L"durud_fehlt.dll", "GetOpenFileNameW",
         "Die Systembibliothek durud_fehlt.dll konnte nicht geladen werden."},
        {"a missing function", L"comdlg32.dll", "DurudFehlt",
         "Die Funktion DurudFehlt der Systembibliothek comdlg32.dll konnte nicht geladen "
         "werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FARPROC found = durud::ui::LoadSystemFunction(c.library, c.function);
        const std::string failure = durud::ui::MissingSystemFunctionText(c.library, {c.function});
        if (c.failure) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(failure, c.failure);
            continue;
        }
        EXPECT_EQ(failure, "");
        // The library stays loaded, and the address is its own export.
        HMODULE library = GetModuleHandleW(c.library);
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(found, GetProcAddress(library, c.function));
    }
}

TEST(SystemFunction, TheTypedFormIsCallable) {
    auto* extendedError = durud::ui::LoadSystemFunction<decltype(CommDlgExtendedError)>(
        L"comdlg32.dll", "CommDlgExtendedError");
    ASSERT_NE(extendedError, nullptr);
    EXPECT_EQ(extendedError(), 0u) << "no chooser has failed in this thread";
}

} // namespace
