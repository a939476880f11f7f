#pragma once
#include <QtGlobal>

namespace platform {

// How many statements Query::open() and Query::execSql() have run since the program started, and how many rows they
// kept: lets a test count the work of a command against the size of the tables it touches.
quint64 statementsRun();
quint64 rowsKept();

} // namespace platform
