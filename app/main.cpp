#include "app/shell_app.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    durud::CShellApp app;
    app.InitInstance();
    return 0;
}
