#include "app/shell_app.h"

#include "ui/common_controls.h"
#include "ui/shell_dialog.h"

#include <commctrl.h>

namespace durud {

bool CShellApp::InitInstance() {
    // Visual-style controls, as the manifest asks for.
    ui::RegisterCommonControlClasses(ICC_STANDARD_CLASSES);

    ui::CShellDlg dialog;
    dialog.DoModal(); // the end code carries no meaning: every way out saves and ends
    return false;
}

} // namespace durud
