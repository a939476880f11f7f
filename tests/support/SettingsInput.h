#pragma once
#include <QString>

#include "core/SettingsStore.h"

// Stores a setting as the settings window would: the name in ASCII, the value a UTF-8 literal or a text. Header
// only: the test support library sits below the settings store.
namespace testenv {

inline void setSetting(const char *name, const QString &value) { WriteSettingString(name, value); }
inline void setSetting(const char *name, const char *value) { WriteSettingString(name, QString::fromUtf8(value)); }

} // namespace testenv
