// Where the process looks for libraries loaded by name.
#pragma once

namespace durud {

// Makes every later load of a library by name, the system libraries' own included, search
// the system folder only: never the program's folder (a Downloads folder, where any web
// page can drop a file), the current directory or the PATH. False where the system lacks
// the function (Windows 7 without its update), which changes nothing.
bool SearchSystemFolderOnlyForLibraries();

} // namespace durud
