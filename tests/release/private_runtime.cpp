// A DLL that no Windows ships: what a program must not need.
extern "C" __declspec(dllexport) int PrivateRuntimeValue() {
    return 7;
}
