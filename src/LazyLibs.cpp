// The first call into SDL, SDL_image, SDL_ttf or fontconfig opens them (see cmake/LazyStubs.cmake).
// Debian's SDL brings some sixty libraries with it (sound servers, X11, Wayland, codecs), whose loading
// was most of a headless run's start; a run that never opens a window or a sound device never loads them.
#include <dlfcn.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>

extern "C" {
extern void* shouty_lazy_slots[];
extern const char* const shouty_lazy_names[];
extern const char* const shouty_lazy_libs[];
extern const size_t shouty_lazy_count;
extern const size_t shouty_lazy_lib_count;

// A function none of the libraries has: said once it is called, as the loader would have said at start.
[[noreturn]] static void Missing() {
    std::fputs("shouty: a function of SDL or fontconfig is missing from the installed libraries\n", stderr);
    std::abort();
}

void* shouty_lazy_resolve(size_t index) {
    static std::once_flag once;
    std::call_once(once, [] {
        void* handles[8] = {};
        for (size_t l = 0; l < shouty_lazy_lib_count && l < 8; ++l) {
            handles[l] = dlopen(shouty_lazy_libs[l], RTLD_NOW | RTLD_GLOBAL);
            if (!handles[l]) {
                std::fprintf(stderr, "shouty: can't load %s: %s\n", shouty_lazy_libs[l], dlerror());
                std::_Exit(127);
            }
        }
        for (size_t i = 0; i < shouty_lazy_count; ++i) {
            void* f = nullptr;
            for (size_t l = 0; l < shouty_lazy_lib_count && l < 8 && !f; ++l)
                f = dlsym(handles[l], shouty_lazy_names[i]);
            shouty_lazy_slots[i] = f ? f : reinterpret_cast<void*>(&Missing);
        }
    });
    return shouty_lazy_slots[index];
}
}
