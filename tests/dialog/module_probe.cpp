// A module with nothing in it but its name: loaded from a folder of any length.
extern "C" __declspec(dllexport) int ModuleProbe() {
    return 1;
}
