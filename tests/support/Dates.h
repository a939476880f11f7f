#pragma once
#include <QDate>

#include "platform/DateTime.h"

namespace testenv {

// The date y-m-d as a stored date value.
inline double day(int y, int m, int d) { return platform::toTDateTime(QDate(y, m, d)); }

} // namespace testenv
