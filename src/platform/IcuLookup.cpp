#include "platform/IcuLookup.h"

#include <atomic>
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
extern "C" __attribute__((visibility("default"))) void *dlopen(const char *file, int mode)
{
    using Open = void *(*)(const char *, int);
    static const Open loaderOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (platform::g_prepared.load(std::memory_order_acquire) && platform::isOtherIcuVersion(file, platform::g_installed)) {
        const std::string absent = std::string("/dev/null/") + file;
        return loaderOpen(absent.c_str(), mode);
    }
    return loaderOpen(file, mode);
}
