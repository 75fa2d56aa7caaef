// Imports a function from a DLL beside it.
extern "C" __declspec(dllimport) int PrivateRuntimeValue();

int main() {
    return PrivateRuntimeValue();
}
