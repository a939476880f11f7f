#pragma once
#include <functional>

#include <QString>

// While set, every ReadSettingString names the setting it reads to observer (an empty one stops it): how a test finds
// which settings a computation reads.
void ObserveSettingReads(std::function<void(const QString &name)> observer);
