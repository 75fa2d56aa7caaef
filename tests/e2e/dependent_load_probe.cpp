// Imports the planted library, which only its own folder holds, and asks in its PE header,
// as durud32.exe does, for its imports to come from the system folder only. A loader that
// honours that cannot start it; one that ignores it starts it, and it ends with 0.
extern "C" __declspec(dllimport) int PlantedLibraryAnswer();

int main() {
    return PlantedLibraryAnswer();
}
