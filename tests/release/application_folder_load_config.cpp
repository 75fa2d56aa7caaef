// A load configuration that lets the loader look beside the program first for its imports
// (LOAD_LIBRARY_SEARCH_APPLICATION_DIR): the flags are read, not only found.
#include "platform/load_config.h"

#include <windows.h>

extern "C" constinit const durud::LoadConfigDirectory64 _load_config_used =
    durud::LoadConfigWithDependentLoadFlags(LOAD_LIBRARY_SEARCH_APPLICATION_DIR);
