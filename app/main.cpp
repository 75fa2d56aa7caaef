#include "app/shell_app.h"
#include "platform/library_search.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Before any window or library of the program's own choosing: the common controls, the
    // file chooser and the help load libraries of their own, and a file of such a name
    // beside the program must never be one of them.
    durud::SearchSystemFolderOnlyForLibraries();
    durud::CShellApp app;
    app.InitInstance();
    return 0;
}
