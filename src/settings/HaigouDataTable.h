#pragma once
#include <optional>

#include <QByteArray>
#include <QStringList>

// The rows of the table HAIGOUDATA of the mix-design database, where earlier versions kept each mix design as one
// blob: the mix name in KONGOUBUTUNAME and the record in DATA. Only read here: the old rows stay as they are.
// Database errors pass to the caller as platform::DatabaseError.
namespace HaigouDataTable {

// The distinct non-empty mix names, in the order the database gives them.
QStringList Names();
// The DATA blob of the first row named name; nothing when no row has that name.
std::optional<QByteArray> Blob(const QString &name);

} // namespace HaigouDataTable
