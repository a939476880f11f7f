#pragma once
#include <QString>
#include <QStringList>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "registers/TPlant.h"
#include "registers/TTourokuSiryou.h"

// A laboratory's registers filled quickly for the scale tests and benchmarks: rows written straight into the tables,
// in one transaction, as the registers themselves store them.
namespace scalefill {

// The name of plant i: names sort as the numbers do.
inline QString plantName(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }

// Reads table through once: the engine sweeps the rows a fill replaced at the next read of the table, which is not
// the time of the command measured after it.
inline void sweep(TDBConnection &c, const QString &table)
{
    c.Query.setSql(QStringLiteral("select count(*) as N from %1").arg(table));
    c.Query.open();
}

// Replaces the plants by count plants; the one at standard (in name order; -1 for none) is flagged standard.
inline void fillPlants(int count, int standard)
{
    Plant(); // the register makes its database and table
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("PLANT"), [&] {
        q.setSql(QStringLiteral("delete from PLANT"));
        q.execSql();
        for (int i = 0; i < count; ++i) {
            TIPlant p{};
            p.PlantName = plantName(i);
            p.Batch = QStringLiteral("1000");
            p.Hyojun = QString::fromLatin1(i == standard ? kPlantStandardFlag : "UnChecked");
            p.BinName[0][0] = QStringLiteral("bin");
            q.setSql(QStringLiteral("insert into PLANT (PLANTMEI,BATCH,RIKIKEI,HYOUJYUN,SYOKIKEIRYOU,DATA) "
                                    "values (:A,:B,:C,:D,:E,:F)"));
            q.setString(QStringLiteral("A"), p.PlantName.str());
            q.setString(QStringLiteral("B"), p.Batch.str());
            q.setString(QStringLiteral("C"), QString());
            q.setString(QStringLiteral("D"), p.Hyojun.str());
            q.setString(QStringLiteral("E"), QString());
            q.setRecord(QStringLiteral("F"), p);
            q.execSql();
        }
    });
    sweep(*db, QStringLiteral("PLANT"));
    FreeDBConnection(db);
}

// Replaces the sample list order by names S00000 … numbered 0, 1, 2 …; gapped numbers 0, 2, 4 … when gapped.
inline QStringList fillSampleOrder(int count, bool gapped = false)
{
    TourokuSiryou(); // the register makes its database and tables
    QStringList names;
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("GOUZAINARABI"), [&] {
        q.setSql(QStringLiteral("delete from GOUZAINARABI"));
        q.execSql();
        for (int i = 0; i < count; ++i) {
            names << QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0'));
            q.setSql(QStringLiteral("insert into GOUZAINARABI (NAME,SortID) values (:A,:B)"));
            q.setString(QStringLiteral("A"), names.last());
            q.setInteger(QStringLiteral("B"), gapped ? 2 * i : i);
            q.execSql();
        }
    });
    sweep(*db, QStringLiteral("GOUZAINARABI"));
    FreeDBConnection(db);
    return names;
}

} // namespace scalefill
