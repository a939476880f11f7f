#pragma once
#include <QString>
#include <vector>

// The display and print settings that the main window's first showing reads, in the order it handles them, with
// the default written when a value is absent (empty). Some set a check box of the window.
struct TStartupSetting {
    const char *name;
    const char *defaultValue; // nullptr: no default is written
    const char *checkBox;     // objectName of the box set from the value, or nullptr
    const char *tickedWhen;   // the value that ticks the box
};

// The settings handled before the plant is loaded (OnlineCheck_Haigo … HaigouKeijyouPrint).
const std::vector<TStartupSetting> &StartupSettingsFirst();
// The settings handled after the acceptance-value boxes (GOUKAKUPLANTNAMECHECK … HaigouHyoushiInkanSokuteiBottom).
const std::vector<TStartupSetting> &StartupSettingsLast();

// The default of the three digit-list settings of the final site mix table: eight "2", each followed by a tab.
QString DefaultKetaList();

// Writes the default of each setting of the list that is absent.
void WriteStartupDefaults(const std::vector<TStartupSetting> &list);
// Writes value under name when the setting is absent (empty).
void WriteDefaultSetting(const QString &name, const QString &value);
