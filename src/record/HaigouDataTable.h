#pragma once
#include <optional>

#include <QByteArray>
#include <QStringList>

// Reading the table HAIGOUDATA of the mix-design database, where a mix design is kept as one blob: the mix name in
// KONGOUBUTUNAME and the record image in DATA. Rows of earlier versions hold an older, shorter image; the readers
// decide what a blob's length means. Database errors pass to the caller as platform::DatabaseError.
namespace HaigouDataTable {

// The distinct non-empty mix names, in the order the database gives them.
QStringList Names();
// The DATA blob of the first row named name; nothing when no row has that name.
std::optional<QByteArray> Blob(const QString &name);

} // namespace HaigouDataTable
