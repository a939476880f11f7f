// A program with the ICU look-up built without optimisation: loads the RUNPATH library given as argument, which
// loads its companion through its own RUNPATH, and tries an ICU version that is not installed. Exit status 0 when
// the companion was found and the try was answered by the program's dlopen.
#include <cstdio>
#include <cstring>

#include <dlfcn.h>

#include "platform/IcuLookup.h"

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    platform::prepareIcuLookup();
    // The program's dlopen is the one libraries call (it is exported), not the C library's.
    if (dlsym(RTLD_DEFAULT, "dlopen") == dlsym(RTLD_NEXT, "dlopen")) {
        std::printf("the program's dlopen is not the one libraries call\n");
        return 3;
    }
    void *loader = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!loader) {
        std::printf("loader: %s\n", dlerror());
        return 1;
    }
    auto *load = reinterpret_cast<int (*)()>(dlsym(loader, "kobrant_runpath_load_companion"));
    const int result = load ? load() : -3;
    std::printf("companion: %d\n", result);
    return result == 42 ? 0 : 1;
}
