#pragma once
// A laboratory's years in one data folder, for the benchmarks and scale tests of the start and the mix lists: at 1 ×
// a small laboratory (100 mix files, a tenth of them of each of ten plants; 50 tests of each of the eight kinds of
// material, as rows and, for the kinds that keep one, a file per material; 10 plants; 10 LEAB sets of three files),
// at n × n times as much (10,000 mix files, 5,000 materials of each kind and 1,000 plants at 100 ×). Files are written
// straight (the mix and LEAB files copies of files the program wrote), rows in one transaction per table.
#include <QDir>
#include <functional>
#include <vector>
#include <QFile>
#include <QString>

#include "../registers/RegisterScaleFill.h"
#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "record/MixFile.h"
#include "record/TPrintHaigoritu.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"

namespace labfill {

struct Size {
    int mixes, materials, plants, leabSets;
};
inline Size sizeAt(int scale) { return {100 * scale, 50 * scale, 10 * scale, 10 * scale}; }

// The plant of mix file i: one of the first ten plants, in turn.
inline QString plantOfMix(int i) { return scalefill::plantName(i % 10); }
inline QString mixName(int i) { return QStringLiteral("配合%1").arg(i, 5, 10, QLatin1Char('0')); }

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString materialName(int i) { return QStringLiteral("M%1").arg(i, 5, 10, QLatin1Char('0')); }
constexpr double kMaterialDay = 45000.0; // 2023/03/15

// Each material register, with how its record is given a name and a test day as its window gives them, and how its
// file is written (the registers that keep one), as the program writes it.
struct MaterialKind {
    TMaterialRegister *r;
    std::function<void(const QString &name)> name;
    std::function<void(const QString &name)> putFile; // empty: the register keeps no file
};
inline std::vector<MaterialKind> materialKinds()
{
    CreateMaterialRegisters();
    return {
        {&Asfalt(), [](const QString &n) { Asfalt().IAs.IAsKikaku.AsfaltName = n; Asfalt().IAs.IAsData.Hiduke = kMaterialDay; },
         [](const QString &n) { Asfalt().XMLPutData(n); }},
        {&Kaisituzai(), [](const QString &n) { Kaisituzai().IKai.IKaikikaku.kaisituName = n; Kaisituzai().IKai.IkaiData.Hiduke = kMaterialDay; },
         [](const QString &n) { Kaisituzai().XMLPutData(n); }},
        {&Tenkazai(), [](const QString &n) { Tenkazai().TAll.ITenKikaku.TenkaName = n; Tenkazai().TAll.ItenData.Hiduke = kMaterialDay; },
         [](const QString &n) { Tenkazai().XMLPutData(n); }},
        {&TenkaZairyo(), [](const QString &n) { TenkaZairyo().DAll.ITenkaZairyoKikaku.ZairyoName = n; TenkaZairyo().DAll.ITenkaZairyoData.Hiduke = kMaterialDay; },
         {}},
        {&Saiseikotuzai(), [](const QString &n) { Saiseikotuzai().TAll.ISaikotuKikaku.SaikotuName = n; Saiseikotuzai().TAll.ISaikotuData.Hiduke = kMaterialDay; },
         {}},
        {&Sinkotuzai(), [](const QString &n) { Sinkotuzai().TAll.ISinkotuKikaku.SinkotuName = n; Sinkotuzai().TAll.ISinkotuData.Hiduke = kMaterialDay; },
         [](const QString &n) { Sinkotuzai().XMLPutData(n); }},
        {&Isiko(), [](const QString &n) { Isiko().TAll.IIsikikaku.ISikoName = n; Isiko().TAll.IIsiData.Hiduke = kMaterialDay; },
         [](const QString &n) { Isiko().XMLPutData(n); }},
        {&Ganryo(), [](const QString &n) { Ganryo().TAll.IGanKikaku.GanryoName = n; Ganryo().TAll.IGanData.Hiduke = kMaterialDay; },
         [](const QString &n) { Ganryo().XMLPutData(n); }},
    };
}

// The rows of count tests of each material register's table (names M00000 …, one test day each), each record
// holding its name and day as the register's window stores them.
inline void fillMaterialRows(int count)
{
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    platform::Query &q = db->Query;
    for (const MaterialKind &kind : materialKinds()) {
        TMaterialRegister *r = kind.r;
        r->Clear();
        const TMaterialTableInfo &info = r->tableInfo();
        const QString table = QString::fromLatin1(info.table);
        WriteRows(*db, table, [&] {
            q.setSql(QStringLiteral("delete from %1").arg(table));
            q.execSql();
            for (int i = 0; i < count; ++i) {
                switch (info.columns) {
                case TMaterialTableInfo::Columns::Plain:
                    q.setSql(QStringLiteral("insert into %1 (ZAIRYONAME,SHIKENBI,DATA) values (:A,:B,:C)").arg(table));
                    break;
                case TMaterialTableInfo::Columns::RecycledAggregate:
                    q.setSql(QStringLiteral("insert into %1 (ZAIRYONAME,SHIKENBI,RYUDONAME,DATA) values (:A,:B,'',:C)")
                                 .arg(table));
                    break;
                case TMaterialTableInfo::Columns::NewAggregate:
                    q.setSql(QStringLiteral("insert into %1 (ZAIRYONAME,SHIKENBI,RYUDONAME,DATA,KUBUN) "
                                            "values (:A,:B,'',:C,0)").arg(table));
                    break;
                }
                kind.name(materialName(i));
                q.setString(QStringLiteral("A"), materialName(i));
                q.setDateTime(QStringLiteral("B"), kMaterialDay);
                q.setBlob(QStringLiteral("C"), r->recordBytes());
                q.execSql();
            }
        });
        scalefill::sweep(*db, table);
        r->Clear();
    }
    FreeDBConnection(db);
}

// A file of each of count materials of each register that keeps one, in the mix data folder: the first as the
// register writes it, the others its copies under their own names.
inline void fillMaterialFiles(int count)
{
    const QString dir = GetMixDataFolder();
    const QString first = materialName(0);
    const auto utf16 = [](const QString &text) {
        return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    };
    for (const MaterialKind &kind : materialKinds()) {
        if (!kind.putFile)
            continue;
        kind.r->Clear();
        kind.name(first);
        kind.putFile(first);
        kind.r->Clear();
        const QString ext = QLatin1String(kind.r->tableInfo().extension);
        const QByteArray bytes = readBytes(dir + first + ext);
        for (int i = 1; i < count; ++i) {
            QByteArray copy = bytes;
            writeBytes(dir + materialName(i) + ext, copy.replace(utf16(first), utf16(materialName(i))));
        }
    }
}

// count mix files in the mix data folder, mix i of plantOfMix(i): a mix file of each of the ten plants as the program
// writes it, the others its copies.
inline void fillMixFiles(int count)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    QByteArray mixOf[10];
    for (int p = 0; p < 10; ++p) {
        ph.PData.Plant.PlantName = plantOfMix(p);
        ph.PutDataXML(mixName(p));
        mixOf[p] = readBytes(MixFilePath(mixName(p)));
    }
    const QString dir = GetMixDataFolder();
    for (int i = 10; i < count; ++i)
        writeBytes(dir + mixName(i) + QStringLiteral(".XGoz"), mixOf[i % 10]);
}

// Fills the data folder of the settings (both databases there, and the mix data folder) with a laboratory of scale
// times a small one.
inline void fill(int scale)
{
    const Size size = sizeAt(scale);
    scalefill::fillPlants(size.plants, size.plants - 1);
    fillMaterialRows(size.materials);
    const QString dir = GetMixDataFolder();

    fillMixFiles(size.mixes);
    TPrintHaigoritu &ph = PrintHaigoritu();

    // LEAB sets: the two LEAB files of a mix and an overview file.
    ph.PutDataXMLLEAB(QStringLiteral("LEAB0"));
    ph.PutDataXMLLEAB2(QStringLiteral("LEAB0"));
    ph.PutDataXMLLEAB2Gaiyo(QStringLiteral("LEAB0"));
    for (const char *ext : {".XGol", ".XGL2", ".LEGA"}) {
        const QByteArray bytes = readBytes(dir + QStringLiteral("LEAB0") + QLatin1String(ext));
        for (int i = 1; i < size.leabSets; ++i)
            writeBytes(dir + mixName(i) + QLatin1String(ext), bytes);
    }

    fillMaterialFiles(size.materials);
}

} // namespace labfill
