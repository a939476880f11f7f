#pragma once
#include <QString>

class TRadioGroup;

// Reading and storing the options that the option windows (data selection, settings, storage locations) show.

// An integer setting; fallback when it is not an integer (a colour or index written by hand or by another program),
// so that one bad value never stops the other options from being shown.
int IntSetting(const char *name, int fallback);

// "0" → first item, "1" → second, anything else → third.
int ThreeWayIndex(const QString &s);

// A choice stored as its index; a group with nothing chosen (a setting that named none) keeps its setting.
void StoreItemIndex(const char *name, const TRadioGroup *group);

// An update policy ("0", "1", "2"; empty means the third, "その都度選択する") shown in its group; any other text
// leaves the group as it is.
void ShowUpdatePolicy(TRadioGroup *group, const QString &s);
