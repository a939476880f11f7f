/*
 * Passes named settings straight to the platform backend and tells an optional observer the name
 * before each read.
 */
#include "core/SettingsStore.h"

#include "core/SettingsReads.h"

#include "platform/SettingsBackend.h"

void WriteSettingString(const QString &name, const QString &value) { platform::SettingsBackend::write(name, value); }

namespace {

std::function<void(const QString &)> &readObserver()
{
    static std::function<void(const QString &)> observer;
    return observer;
}

} // namespace

QString ReadSettingString(const QString &name)
{
    // An empty std::function tests false, so nothing is called until an observer is set.
    if (const auto &observer = readObserver())
        observer(name);
    return platform::SettingsBackend::read(name);
}

void ObserveSettingReads(std::function<void(const QString &name)> observer) { readObserver() = std::move(observer); }
