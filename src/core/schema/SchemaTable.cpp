#include "core/schema/SchemaTable.h"

namespace schema {

const Table *FindTable(std::span<const Table> tables, const QString &name)
{
    for (const Table &t : tables)
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

QStringList CreateText(const Table &table)
{
    QStringList lines{QStringLiteral("Create Table ") + QLatin1String(table.name), QStringLiteral("(")};
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const Column &c = table.columns[i];
        QString line = QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.type);
        if (i + 1 < table.columns.size())
            line += QLatin1Char(',');
        lines << line;
    }
    lines << QStringLiteral(");");
    return lines;
}

namespace {
// Stable storage for the codes derived from CREATE types (the entries point at these texts).
const char *internedCode(const QString &code)
{
    static const char *const codes[] = {"8", "16", "24", "32", "48", "64", "128", "255", "B", "T", "I", "F"};
    for (const char *c : codes)
        if (code == QLatin1String(c))
            return c;
    return "";
}
} // namespace

std::vector<UpgradeColumn> UpgradeList(const Table &table)
{
    std::vector<UpgradeColumn> list;
    if (!table.upgrade.empty()) {
        list.assign(table.upgrade.begin(), table.upgrade.end());
    } else {
        for (const Column &c : table.columns)
            list.push_back({c.name, internedCode(CodeOfColumnType(QLatin1String(c.type)))});
    }
    if (list.size() > size_t(table.upgradeSlots))
        list.resize(size_t(table.upgradeSlots));
    return list;
}

QString ColumnTypeOfCode(const QString &code)
{
    static const char *const lengths[] = {"8", "16", "24", "32", "48", "64", "128", "255"};
    for (const char *n : lengths)
        if (code == QLatin1String(n))
            return QStringLiteral("VARCHAR(%1)").arg(code);
    if (code == QLatin1String("B") || code == QLatin1String("BK"))
        return QStringLiteral("Blob Sub_Type 0");
    if (code == QLatin1String("T"))
        return QStringLiteral("Timestamp");
    if (code == QLatin1String("I"))
        return QStringLiteral("INTEGER");
    if (code == QLatin1String("F"))
        return QStringLiteral("Float");
    return QString();
}

QString CodeOfColumnType(const QString &type)
{
    if (type.startsWith(QLatin1String("VARCHAR(")) && type.endsWith(QLatin1Char(')')))
        return type.mid(8, type.size() - 9);
    if (type == QLatin1String("Blob Sub_Type 0"))
        return QStringLiteral("B");
    if (type == QLatin1String("Timestamp"))
        return QStringLiteral("T");
    if (type == QLatin1String("INTEGER") || type == QLatin1String("Integer"))
        return QStringLiteral("I");
    if (type == QLatin1String("Float"))
        return QStringLiteral("F");
    return QString();
}

QStringList AlterText(const QString &table, const QString &column, const QString &type)
{
    QString line = column + QLatin1Char(' ') + type;
    if (type != QLatin1String("Timestamp") && type != QLatin1String("INTEGER") && type != QLatin1String("Float"))
        line += QStringLiteral(" CHARACTER SET SJIS_0208");
    return {QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD"), line};
}

} // namespace schema
