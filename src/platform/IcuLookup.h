#pragma once
#include <string>

namespace platform {

// The embedded database engine finds its ICU library by trying about 80 version numbers in three spellings each,
// from old to new, every try a dlopen through the whole library search path. On a system with a recent ICU that is
// some 470 failed dlopens at the first attach, each one mapping and unmapping the loader's cache under the loader's
// lock: the attach thread spends most of its time there, and the window-building thread waits behind it for every
// library it loads (image formats, fonts). This process already has its ICU loaded (Qt uses it), so the names of
// every other version are answered "not found" at once, without a search; the installed version's names go to the
// loader as before.

// Learns the version of the ICU this process has loaded. Called once before the engine's first use; until then,
// and where no ICU is loaded, every name goes to the loader unchanged.
void prepareIcuLookup();

// Whether the engine's try of library name can be answered "not found" at once: an ICU common or i18n library
// name ("libicuuc.so.N", "libicui18n.so.N") whose version part is not installedVersion. installedVersion empty:
// never.
bool isOtherIcuVersion(const char *name, const std::string &installedVersion);

// The version part of a loaded ICU common library's path ("/usr/lib/x86_64-linux-gnu/libicuuc.so.72" -> "72"),
// empty when path is not one.
std::string icuVersionOfPath(const char *path);

} // namespace platform
