// LeakSanitizer reads these for this test program only. SDL's window on X11 brings in the
// system's D-Bus library, which keeps a buffer for the process's lifetime.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
