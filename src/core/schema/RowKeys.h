#pragma once
#include <span>

#include <QString>
#include <QStringList>

namespace platform {
class Database;
}

namespace schema {

// A column that tells the rows of a table apart. The schema upgrade keeps it unique with a constraint, so that two
// writers storing the same row at once cannot both add it: the program's writers take turns on the table (see
// WriteRows) and the second finds the first's row; a writer that does not take turns is refused, and the refusal
// reported. A numbered column holds the numbers the program gives out from the table's generator.
struct RowKey {
    const char *table;
    const char *column;
    bool numbered;
};

// The row keys of the quality-control and the mix-design database.
std::span<const RowKey> QualityRowKeys();
std::span<const RowKey> HaigouRowKeys();

// The generator of table's numbered column ("GEN_<TABLE>_ID") and the name of the unique constraint of a row key.
QString GeneratorOf(const QString &table);
QString UniqueConstraintOf(const QString &table, const QString &column);

// The upgrade of the row keys of the tables of keys that exist in the file (existingTables; all of keys' tables
// when empty): a generator missing for a numbered column is made and started past the highest number stored; a
// unique constraint missing is added, unless rows already stored hold the same value twice (the file stays as it
// is and readable; the program's writers still take turns on the table, see platform::Database::inTransaction).
// A change another copy of the program makes at the same moment is taken as made. Raises platform::DatabaseError
// when the catalogue cannot be read.
void UpgradeRowKeys(platform::Database &db, std::span<const RowKey> keys, const QStringList &existingTables = {});

} // namespace schema
