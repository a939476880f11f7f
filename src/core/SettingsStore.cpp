#include "core/SettingsStore.h"

#include "platform/SettingsBackend.h"

void WriteSettingString(const QString &name, const QString &value) { platform::SettingsBackend::write(name, value); }

QString ReadSettingString(const QString &name) { return platform::SettingsBackend::read(name); }
