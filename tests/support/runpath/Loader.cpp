// A library with a RUNPATH of its own that loads its companion by name, as plugins and the database engine do: the
// loader finds the companion only when it sees this library as the caller of dlopen.
#include <dlfcn.h>

extern "C" __attribute__((visibility("default"))) int kobrant_runpath_load_companion()
{
    void *companion = dlopen("libkobrant_runpath_companion.so", RTLD_NOW | RTLD_LOCAL);
    if (!companion)
        return -1;
    auto *f = reinterpret_cast<int (*)()>(dlsym(companion, "kobrant_runpath_companion"));
    const int result = f ? f() : -2;
    dlclose(companion);
    return result;
}
