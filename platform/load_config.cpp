// The program's load configuration: the libraries it imports, and theirs, come from the
// system folder only (LOAD_LIBRARY_SEARCH_SYSTEM32), never from the program's own folder.
// That covers the loads made before the program's first line runs, which
// SearchSystemFolderOnlyForLibraries comes too late for.
#include "platform/load_config.h"

#include <windows.h>

// The loader reads it before any code runs: constant data, no initialiser at run time.
extern "C" constinit const durud::LoadConfigDirectory64 _load_config_used =
    durud::LoadConfigWithDependentLoadFlags(LOAD_LIBRARY_SEARCH_SYSTEM32);
