#pragma once
#include <optional>

#include <QByteArray>
#include <QStringList>

namespace platform {
class Query;
}

// Reading the table HAIGOUDATA of the mix-design database, where a mix design is kept as one blob: the mix name in
// KONGOUBUTUNAME and the record image in DATA. Rows of earlier versions hold an older, shorter image; the readers
// decide what a blob's length means. Database errors pass to the caller as platform::DatabaseError.
namespace HaigouDataTable {

// The distinct non-empty mix names, in the order the database gives them.
QStringList Names();
// The DATA blob of the row of name's key (StoredNameOf): a row an older program stored under " M1" or "M1　" is the
// record M1, unless one is stored as "M1" itself (KeyedRows); nothing when no row is the name's.
std::optional<QByteArray> Blob(const QString &name);
// Within the WriteRows transaction of a store of KEY on q, before its look-up: the row of the key stored with
// blanks around the name takes the key as its name, so that the store replaces it (RekeyPaddedRows).
void RekeyPadded(platform::Query &q, const QString &key);
// Deletes the row of name's key (twins stay, said); false when there is none. Raises platform::DatabaseError.
bool Delete(const QString &name);

} // namespace HaigouDataTable
