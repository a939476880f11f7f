#pragma once
#include <span>
#include <vector>

#include <QString>
#include <QStringList>

// The fixed schema of the system's two database files, as data: each table's CREATE text and upgrade list.
namespace schema {

// One column of a CREATE text: the name and the SQL type exactly as the text writes it.
struct Column {
    const char *name;
    const char *type;
};

// One entry of an upgrade list: a column name and a type code ("8", "16", "24", "32", "48", "64", "128", "255"
// for VARCHAR of that length, "B" and "BK" for Blob Sub_Type 0, "T" Timestamp, "I" INTEGER, "F" Float).
struct UpgradeColumn {
    const char *name;
    const char *code;
};

struct Table {
    const char *name;
    std::span<const Column> columns;        // the CREATE text, in order
    std::span<const UpgradeColumn> upgrade; // the upgrade list where it differs from the CREATE text, else empty
    int upgradeSlots = 31;                  // how many upgrade entries the column check walks
};

// The table named name exactly (letter case included), or nullptr.
const Table *FindTable(std::span<const Table> tables, const QString &name);

// The lines of the table's CREATE statement: "Create Table NAME", "(", "COLUMN TYPE," ..., "COLUMN TYPE", ");".
QStringList CreateText(const Table &table);

// The upgrade list as the column check walks it: the explicit list, or the CREATE columns with their type codes;
// at most upgradeSlots entries.
std::vector<UpgradeColumn> UpgradeList(const Table &table);

// The SQL type of a type code; "" for an unknown code.
QString ColumnTypeOfCode(const QString &code);

// The type code of a CREATE type ("VARCHAR(128)" gives "128", "Blob Sub_Type 0" "B", "Timestamp" "T",
// "INTEGER" or "Integer" "I", "Float" "F"); "" for any other.
QString CodeOfColumnType(const QString &type);

// The two lines that append a column: "ALTER TABLE T ADD", then "NAME TYPE", followed by " CHARACTER SET SJIS_0208"
// unless the type is Timestamp, INTEGER or Float.
QStringList AlterText(const QString &table, const QString &column, const QString &type);

} // namespace schema
