#include "ui/common_controls.h"

#include "ui/system_function.h"

#include <commctrl.h>

namespace durud::ui {

bool RegisterCommonControlClasses(DWORD classes) {
    // No message: without the classes the dialogs still work.
    auto* initCommonControlsEx =
        LoadSystemFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
    INITCOMMONCONTROLSEX controls{sizeof(controls), classes};
    return initCommonControlsEx && initCommonControlsEx(&controls);
}

} // namespace durud::ui
