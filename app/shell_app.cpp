#include "app/shell_app.h"

#include "core/texts.h"
#include "ui/common_controls.h"
#include "ui/shell_dialog.h"

#include <commctrl.h>

namespace durud {

bool CShellApp::InitInstance() {
    // Visual-style controls, as the manifest asks for.
    ui::RegisterCommonControlClasses(ICC_STANDARD_CLASSES);

    ui::CShellDlg dialog;
    // The profile may name the language; the templates are chosen before the window exists.
    dialog.LoadProfileBeforeWindow();
    UseLanguage(ChooseLanguage(dialog.LanguageSetting(), GetUserDefaultUILanguage()));
    dialog.DoModal(); // the end code carries no meaning: every way out saves and ends
    return false;
}

} // namespace durud
