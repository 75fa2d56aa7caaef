// A program with nothing in it but what the linker and the load configuration give it: the
// PE-header check's fixture, built once as the release builds it and once per setting the
// check must notice.
int main() {
    return 0;
}
