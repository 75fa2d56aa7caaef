#include "app/shell_app.h"

#include "ui/shell_dialog.h"

#include <commctrl.h>

namespace durud {

bool CShellApp::InitInstance() {
    // Visual-style controls, as the manifest asks for.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    ui::CShellDlg dialog;
    dialog.DoModal(); // the end code carries no meaning: every way out saves and ends
    return false;
}

} // namespace durud
