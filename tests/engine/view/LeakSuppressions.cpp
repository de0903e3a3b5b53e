#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <initializer_list>

// LeakSanitizer reads these for this test program only: SDL's window on X11 brings in the
// system's D-Bus library, which keeps a buffer for the process's lifetime.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// Mesa's libraries and its software driver unload when the last context closes, and what
// they had handed to the leak checker's books then reads as leaked from nameless code. Kept
// loaded for the test program's lifetime, they report nothing.
const bool kKeepGlLibraries = [] {
    void* glx = nullptr;
    for (const char* library : {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "libglapi.so.0"})
        if (void* handle = dlopen(library, RTLD_NOW | RTLD_NODELETE); handle && !glx) glx = handle;
    link_map* map = nullptr;
    if (glx && dlinfo(glx, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
        auto driver = std::filesystem::path(map->l_name).parent_path() / "dri" / "swrast_dri.so";
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace
