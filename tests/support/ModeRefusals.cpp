/*
 * Defines fchmod and chmod in the test program itself, so that calls bound to those names arrive
 * here first. Each wrapper turns its file into a resolved path and compares it with g_folder: a
 * match is counted and fails, the rest goes on to the next definition. Folder and counter belong
 * to the process, so one ModeRefusals should live at a time: a second replaces the first's folder,
 * and destroying either lifts the refusal.
 */
#include "support/ModeRefusals.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace {

std::mutex g_mutex;
std::string g_folder; // guarded by g_mutex; empty: nothing refused
std::atomic<int> g_refused{0};

bool refusedPath(const std::string &path)
{
    std::lock_guard lock(g_mutex);
    // The slash is part of the comparison: /tmp/a takes in /tmp/a/x but neither /tmp/ab nor /tmp/a
    // itself.
    return !g_folder.empty() && path.compare(0, g_folder.size() + 1, g_folder + '/') == 0;
}

std::string pathOfDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, size_t(n)) : std::string();
}

int refuse()
{
    ++g_refused;
    errno = EPERM;
    return -1;
}

using Fchmod = int (*)(int, mode_t);
using Chmod = int (*)(const char *, mode_t);

} // namespace

// The labels export these under the C names, while the C++ names stay clear of the declarations in
// sys/stat.h.
extern "C" int kobrantTestFchmod(int fd, mode_t mode) __asm__("fchmod");
extern "C" int kobrantTestChmod(const char *path, mode_t mode) __asm__("chmod");

extern "C" int kobrantTestFchmod(int fd, mode_t mode)
{
    static const auto real = reinterpret_cast<Fchmod>(::dlsym(RTLD_NEXT, "fchmod"));
    if (refusedPath(pathOfDescriptor(fd)))
        return refuse();
    return real(fd, mode);
}

extern "C" int kobrantTestChmod(const char *path, mode_t mode)
{
    static const auto real = reinterpret_cast<Chmod>(::dlsym(RTLD_NEXT, "chmod"));
    char resolved[PATH_MAX];
    if (path && ::realpath(path, resolved) && refusedPath(resolved))
        return refuse();
    return real(path, mode);
}

namespace testenv {

ModeRefusals::ModeRefusals(const QString &folder)
{
    char resolved[PATH_MAX];
    const QByteArray name = QFile::encodeName(folder);
    std::lock_guard lock(g_mutex);
    g_folder = ::realpath(name.constData(), resolved) ? std::string(resolved) : name.toStdString();
    g_refused = 0;
}

ModeRefusals::~ModeRefusals()
{
    std::lock_guard lock(g_mutex);
    g_folder.clear();
}

int ModeRefusals::refused() const { return g_refused.load(); }

} // namespace testenv
