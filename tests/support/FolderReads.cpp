#include "support/FolderReads.h"

#include <atomic>

#include <dlfcn.h>

// The two definitions below take the place of the C library's readdir and readdir64 for the whole process (a test
// program that calls folderEntriesRead links this file; the shared libraries it loads, Qt's among them, call these).
// Each hands on to the next definition in the search order: the C library's, or under the sanitizers theirs, which
// hands on in turn. They are named by their symbols, whatever <dirent.h> makes of the names with 64-bit offsets, and
// take the entry as the opaque pointer it is here.

namespace {

std::atomic<quint64> g_entries{0};

using Readdir = void *(*)(void *);

void *counted(void *entry)
{
    if (entry)
        g_entries.fetch_add(1, std::memory_order_relaxed);
    return entry;
}

} // namespace

extern "C" void *kobrantTestReaddir(void *dir) __asm__("readdir");
extern "C" void *kobrantTestReaddir64(void *dir) __asm__("readdir64");

extern "C" void *kobrantTestReaddir(void *dir)
{
    static const auto real = reinterpret_cast<Readdir>(::dlsym(RTLD_NEXT, "readdir"));
    return counted(real(dir));
}

extern "C" void *kobrantTestReaddir64(void *dir)
{
    static const auto real = reinterpret_cast<Readdir>(::dlsym(RTLD_NEXT, "readdir64"));
    return counted(real(dir));
}

quint64 testenv::folderEntriesRead() { return g_entries.load(); }
