#pragma once
#include <QString>

// The two operations of the per-user settings store. Every setting of the system is a named string; callers
// convert numbers and flags themselves and write their default the first time they find a value absent.

// Stores value under name (names compared without regard to case), replacing any earlier value.
void WriteSettingString(const QString &name, const QString &value);

// The stored string, or "" when the value is absent.
QString ReadSettingString(const QString &name);

// The same for the names the windows write as ASCII literals.
inline void WriteSettingString(const char *name, const QString &value)
{
    WriteSettingString(QString::fromLatin1(name), value);
}
inline QString ReadSettingString(const char *name) { return ReadSettingString(QString::fromLatin1(name)); }
