#include "platform/IcuLookup.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <link.h>

namespace platform {
namespace {

constexpr const char *kIcuPrefixes[] = {"libicuuc.so.", "libicui18n.so."};

std::string g_installed;
std::atomic<bool> g_prepared{false};

} // namespace

std::string icuVersionOfPath(const char *path)
{
    if (!path)
        return {};
    const char *base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    const size_t prefix = std::strlen(kIcuPrefixes[0]);
    if (std::strncmp(base, kIcuPrefixes[0], prefix) != 0)
        return {};
    std::string version = base + prefix;
    const size_t dot = version.find('.');
    if (dot != std::string::npos)
        version.resize(dot);
    return version;
}

bool isOtherIcuVersion(const char *name, const std::string &installedVersion)
{
    if (!name || installedVersion.empty() || std::strchr(name, '/'))
        return false;
    for (const char *prefix : kIcuPrefixes) {
        const size_t n = std::strlen(prefix);
        if (std::strncmp(name, prefix, n) == 0)
            return installedVersion != name + n;
    }
    return false;
}

void prepareIcuLookup()
{
    static std::once_flag once;
    std::call_once(once, [] {
        dl_iterate_phdr(
            [](dl_phdr_info *info, size_t, void *) {
                const std::string version = icuVersionOfPath(info->dlpi_name);
                if (version.empty())
                    return 0;
                g_installed = version;
                return 1;
            },
            nullptr);
        g_prepared.store(true, std::memory_order_release);
    });
}

} // namespace platform

// The program's dlopen: every library the process loads by name passes here first (the executable's definition
// comes before the C library's in the search order), and all but the engine's tries of ICU versions that are not
// installed go on to the loader unchanged. A try that is answered at once still goes to the loader, with a path
// that cannot exist, so that dlerror() tells of it as of any library not found.
//
// The loader chooses whose search path (RUNPATH, $ORIGIN) applies by the return address of its dlopen: that must
// stay the caller's. So the entry is a few instructions of assembly that ask kobrant_dlopen_route for the name to
// give and the loader's dlopen, then jump to it with the caller's return address and arguments untouched, whatever
// the compiler's optimisation. Where no such entry is written (other processors) nothing is interposed and the
// engine searches as it would anyway.
namespace {

using Open = void *(*)(const char *, int);

// When the loader's dlopen cannot be found (no C library after the program defines one: never with glibc), a
// library cannot be loaded; said once.
void *noLoader(const char *, int)
{
    static std::once_flag said;
    std::call_once(said, [] { std::fputs("kobrant: the C library's dlopen was not found\n", stderr); });
    return nullptr;
}

Open loaderOpen()
{
    static const Open open = [] {
        void *next = dlsym(RTLD_NEXT, "dlopen");
        return next ? reinterpret_cast<Open>(next) : &noLoader;
    }();
    return open;
}

} // namespace

// Called by the entry below with the address of the name the caller gave; may replace the name, and returns the
// function to jump to.
extern "C" __attribute__((used, visibility("hidden"))) void *kobrant_dlopen_route(const char **file)
{
    if (platform::g_prepared.load(std::memory_order_acquire) && platform::isOtherIcuVersion(*file, platform::g_installed)) {
        thread_local std::string absent;
        absent = std::string("/dev/null/") + *file;
        *file = absent.c_str();
    }
    return reinterpret_cast<void *>(loaderOpen());
}

#if defined(__x86_64__) && defined(__ELF__)
// dlopen(file, mode): keeps file (rdi) and mode (rsi), passes the address of the kept file to the route (the stack
// aligned to 16 bytes at the call), takes back the possibly replaced file and mode and jumps to the loader.
asm(R"(
    .text
    .globl dlopen
    .type dlopen, @function
    .p2align 4
dlopen:
    .cfi_startproc
    endbr64
    pushq %rsi
    .cfi_adjust_cfa_offset 8
    pushq %rdi
    .cfi_adjust_cfa_offset 8
    movq %rsp, %rdi
    subq $8, %rsp
    .cfi_adjust_cfa_offset 8
    call kobrant_dlopen_route@PLT
    addq $8, %rsp
    .cfi_adjust_cfa_offset -8
    popq %rdi
    .cfi_adjust_cfa_offset -8
    popq %rsi
    .cfi_adjust_cfa_offset -8
    jmp *%rax
    .cfi_endproc
    .size dlopen, .-dlopen
)");
#endif
