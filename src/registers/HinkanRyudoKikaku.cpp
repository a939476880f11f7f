#include "registers/HinkanRyudoKikaku.h"

#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "core/TdekiDm.h"
#include "registers/KeyedRows.h"

namespace {

std::unique_ptr<TRyudoKikaku> &instance()
{
    static std::unique_ptr<TRyudoKikaku> p;
    return p;
}

// A default's bands: (sieve position 0..18, band) pairs, with the field count (19 or 20) of the stored text.
QString bandsOf(std::initializer_list<std::pair<int, const char *>> cells, int fields)
{
    QStringList f(fields);
    for (const auto &[pos, band] : cells)
        f[pos] = QString::fromUtf8(band);
    return f.join(QLatin1Char('\t')) + QLatin1Char('\t');
}

// Positions: 0 106.0, 1 75.0, 2 63.0, 3 53.0, 4 37.5, 5 31.5, 6 26.5, 7 19.0, 8 13.2, 9 9.5, 10 4.75, 11 2.36,
// 12 1.18, 13 0.600, 14 0.425, 15 0.300, 16 0.150, 17 0.075, 18 the pan, 19 the extra field.
QList<TRyudoKikakuDefault> makeDefaults()
{
    auto d = [](const char *name, QString bands) { return TRyudoKikakuDefault{QString::fromUtf8(name), bands}; };
    return {
        d("[0]標準", bandsOf({{3, "-"}, {4, "-"}, {5, "-"}, {6, "-"}, {7, "-"}, {8, "-"}, {10, "-"}, {11, "-"},
                             {13, "-"}, {15, "-"}, {16, "-"}, {17, "-"}, {19, "-"}},
                            20)),
        d("[AA]アスファルト安定処理",
          bandsOf({{3, "-"}, {4, "100"}, {5, "95_100"}, {6, "65_90"}, {7, "-"}, {8, "45_75"}, {10, "-"},
                   {11, "20_50"}, {13, "-"}, {15, "-"}, {16, "-"}, {17, "0_7"}},
                  19)),
        d("[S1]S-5", bandsOf({{8, "100"}, {10, "85_100"}, {11, "0_25"}, {12, "0_5"}, {18, "-"}}, 20)),
        d("[S2]S-13", bandsOf({{7, "100"}, {8, "85_100"}, {10, "0_15"}, {18, "-"}}, 20)),
        d("[S3]S-20", bandsOf({{6, "100"}, {7, "85_100"}, {8, "0_15"}, {18, "-"}}, 20)),
        d("[S4]S-30", bandsOf({{4, "100"}, {5, "85_100"}, {6, "-"}, {7, "0_15"}, {18, "-"}}, 20)),
        d("[S5]S-40", bandsOf({{3, "100"}, {4, "85_100"}, {5, "0_15"}, {18, "-"}}, 20)),
        d("[S6]S-60", bandsOf({{1, "100"}, {2, "85_100"}, {3, "-"}, {4, "0_15"}, {18, "-"}}, 20)),
        d("[S7]S-80", bandsOf({{0, "100"}, {1, "85_100"}, {2, "0_15"}, {18, "-"}}, 20)),
        d("[M1]M-25", bandsOf({{5, "100"}, {6, "95_100"}, {7, "-"}, {8, "55_85"}, {10, "30_65"}, {11, "20_50"},
                               {12, "-"}, {14, "10_30"}, {17, "2_10"}, {18, "-"}},
                              20)),
        d("[M2]M-30", bandsOf({{4, "100"}, {5, "95_100"}, {6, "-"}, {7, "60_90"}, {8, "-"}, {10, "30_65"},
                               {11, "20_50"}, {12, "-"}, {14, "10_30"}, {17, "2_10"}, {18, "-"}},
                              20)),
        d("[M3]M-40", bandsOf({{3, "100"}, {4, "95_100"}, {5, "-"}, {6, "-"}, {7, "60_90"}, {8, "-"}, {10, "30_65"},
                               {11, "20_50"}, {12, "-"}, {14, "10_30"}, {17, "2_10"}, {18, "-"}},
                              20)),
        d("[C1]C-20", bandsOf({{6, "100"}, {7, "95_100"}, {8, "60_90"}, {10, "20_50"}, {11, "10_35"}, {18, "-"}}, 20)),
        d("[C2]C-30", bandsOf({{4, "100"}, {5, "95_100"}, {6, "-"}, {7, "55_85"}, {8, "-"}, {10, "15_45"},
                               {11, "5_30"}, {18, "-"}},
                              20)),
        d("[C3]C-40", bandsOf({{3, "100"}, {4, "95_100"}, {5, "-"}, {6, "-"}, {7, "50_80"}, {8, "-"}, {10, "15_40"},
                               {11, "5_25"}, {18, "-"}},
                              20)),
        d("[砂]スクリーニングス", bandsOf({{10, "100"}, {11, "85_100"}, {13, "25_55"}, {15, "15_40"}, {16, "7_28"},
                                          {17, "0_20"}, {18, "-"}},
                                         20)),
        d("[F]石粉", bandsOf({{13, "100"}, {16, "90_100"}, {17, "70_100"}, {18, "-"}}, 20)),
    };
}

// The bracketed integer that leads a name; false when there is none.
bool keyOf(const QString &name, int &key)
{
    const qsizetype open = name.indexOf(QLatin1Char('['));
    const QString after = open >= 0 ? name.mid(open + 1) : name;
    const qsizetype close = after.indexOf(QLatin1Char(']'));
    bool ok = false;
    key = close >= 0 ? after.left(close).toInt(&ok) : 0;
    return close >= 0 && ok;
}

} // namespace

const QList<TRyudoKikakuDefault> &RyudoKikakuDefaults()
{
    static const QList<TRyudoKikakuDefault> list = makeDefaults();
    return list;
}

QStringList SortKikakuNames(const QStringList &names)
{
    QStringList sl = names;
    for (qsizetype i = 0; i < sl.size(); ++i) {
        int current = 65535;
        int k = 0;
        if (keyOf(sl[i], k))
            current = k;
        for (qsizetype a = i; a < sl.size(); ++a) {
            if (keyOf(sl[a], k) && k < current) {
                sl.move(a, i);
                current = k;
            }
        }
    }
    return sl;
}

TRyudoKikaku::TRyudoKikaku(QObject *owner) : QObject(owner)
{
    dekiDm().CheckFileDB();
    dekiDm().GetTableList();
    for (const QString &table : {QStringLiteral("RYUDOKIKAKU"), QStringLiteral("RYUDORANGE")}) {
        dekiDm().CheckTableAndOneMake(table);
        dekiDm().CheckFieldAndOneMake(table);
    }
}

void TRyudoKikaku::Clear()
{
    RyudokikakuName.clear();
    kikakuti.clear();
}

bool TRyudoKikaku::GetData2(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select * from RYUDOKIKAKU where %1").arg(KeyedRowsWhere(QStringLiteral("KIKAKUMEI"))));
    BindKeyedRows(q, S);
    q.open();
    if (!SeekKeyedRow(q, QStringLiteral("KIKAKUMEI"), S)) {
        Clear();
        return false;
    }
    kikakuti = q.fieldString(QStringLiteral("RYUDO"));
    RyudokikakuName = S;
    return true;
}

bool TRyudoKikaku::Exists(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select KIKAKUMEI from RYUDOKIKAKU where %1").arg(KeyedRowsWhere(QStringLiteral("KIKAKUMEI"))));
    BindKeyedRows(q, S);
    q.open();
    return SeekKeyedRow(q, QStringLiteral("KIKAKUMEI"), S);
}

void TRyudoKikaku::PutData2(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    RequireStoredName(QStringLiteral("粒度規格名"), S, decltype(RyudokikakuName)::capacity);
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    WriteRows(*db, QStringLiteral("RYUDOKIKAKU"), [&] {
        RekeyPaddedRows(q, QStringLiteral("RYUDOKIKAKU"), QStringLiteral("KIKAKUMEI"), S);
        q.setSql(QStringLiteral("select ID from RyudoKikaku where %1").arg(NamedRowWhere(QStringLiteral("KIKAKUMEI"))));
        BindNamedRow(q, QStringLiteral("A"), S);
        q.open();
        if (q.eof()) {
            id_ = int(NewRowID(*db, QStringLiteral("RYUDOKIKAKU")));
            q.setSql(QStringLiteral("insert into RyudoKikaku (ID,Kikakumei,Ryudo) values (:A,:B,:C)"));
        } else {
            id_ = int(q.fieldInteger(QStringLiteral("ID")));
            q.setSql(QStringLiteral("update RyudoKikaku set ID=:A,Kikakumei=:B,Ryudo=:C where ID=:A"));
        }
        q.setInteger(QStringLiteral("A"), id_);
        q.setString(QStringLiteral("B"), S);
        q.setString(QStringLiteral("C"), kikakuti);
        q.execSql();
    });
}

bool TRyudoKikaku::DeleteData(const QString &typedName)
{
    const QString S = StoredNameOf(typedName);
    if (S.isEmpty())
        return false;
    auto db = CreateDBConnection(GetFileDBName());
    return DeleteKeyedRows(*db, QStringLiteral("RYUDOKIKAKU"), QStringLiteral("KIKAKUMEI"), S);
}

void TRyudoKikaku::KikakuList(QStringList &SL)
{
    SL.clear();
    auto db = CreateDBConnection(GetFileDBName());
    platform::Query &q = db->Query;
    q.setSql(QStringLiteral("select distinct KIKAKUMEI from RYUDOKIKAKU order by KIKAKUMEI"));
    q.open();
    SL = SortKikakuNames(KeysOfRows(q, QStringLiteral("KIKAKUMEI")));
}

bool TRyudoKikaku::CheckDefaultdata(const QStringList &Present)
{
    return !Present.contains(QStringLiteral("[0]標準"));
}

void TRyudoKikaku::SetDefaultdata(const QStringList &Present)
{
    for (const TRyudoKikakuDefault &d : RyudoKikakuDefaults()) {
        Clear();
        id_ = 0;
        RyudokikakuName = d.name;
        if (Present.contains(d.name))
            continue;
        kikakuti = d.bands;
        PutData2(d.name);
    }
}

QString TRyudoKikaku::JoinBands(const QStringList &bands)
{
    QString s;
    for (int i = 0; i < 19; ++i)
        s += bands.value(i) + QLatin1Char('\t');
    return s;
}

TRyudoKikaku &HinkanRyudoKikaku()
{
    if (!instance())
        instance() = std::make_unique<TRyudoKikaku>();
    return *instance();
}

void FreeHinkanRyudoKikaku() { instance().reset(); }
