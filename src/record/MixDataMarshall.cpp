// The Marshall test and its result charts in the section "配合データ".

#include "record/MixDataBlocks.h"
#include "record/MixDataGroups.h"
#include "record/TIPData.h"

using namespace mixdata;

namespace {

const QString kMarshallK = QStringLiteral("K");

// Test blocks 1 to 13 are kept; block 14 is not used.
constexpr int kTestBlocks = 13;
constexpr int kMixDataMarshallSpecimens = 6;

// The specimen groups of a test block in file order, with the specimen value each holds.
struct SpecimenGroup {
    const char *name;
    int value;
};
const SpecimenGroup kSpecimenGroups[] = {
    {"供試体平均厚", 0},    {"空中重量", 1},         {"水中重量", 2},       {"表乾重量", 3},
    {"容積", 4},            {"実際密度", 5},         {"力計の読み", 6},     {"安定度", 7},
    {"フロー値", 8},        {"安定度フロー値", 13},  {"追加供試体直径", 9}, {"追加供試体断面積", 10},
    {"追加供試体容積", 11}, {"追加供試体実際密度", 12},
};

// The results of a test block in file order.
struct AverageLeaf {
    const char *name;
    platform::ShortStr<8> TIMrsData::*field;
};
const AverageLeaf kAverages[] = {
    {"実際密度平均", &TIMrsData::IJituMituHeikin}, {"理論密度", &TIMrsData::IRironMitudo},
    {"アス容積", &TIMrsData::IAsYosekiRitu},       {"空隙率", &TIMrsData::IKugekiritu},
    {"骨材間隙率", &TIMrsData::IKotuKangeki},      {"飽和度", &TIMrsData::IHowado},
    {"安定度平均", &TIMrsData::IAnteidoHeikin},    {"フロー値平均", &TIMrsData::IFllowHeikin},
    {"ISBYF", &TIMrsData::ISByF},                  {"供試体実際密度平均", &TIMrsData::IKyoJitumituHeikin},
};

// The point groups of the chart block: the chart data cell each holds, for the measured points (rows 1 to 9) and
// the chart's second point set (rows 10 to 18).
struct ChartCell {
    const char *tval, *pval;
    int cell;
};
const ChartCell kChartCells[] = {
    {"実際密度TVal", "実際密度PVal", 9}, {"空隙率TVal", "空隙率PVal", 11}, {"飽和度TVal", "飽和度PVal", 13},
    {"安定度TVal", "安定度PVal", 14},    {"フローTVal", "フローPVal", 15}, {"ISBYFTVal", "ISBYFPVal", 16},
};

constexpr int kPoints = 9;
constexpr int kCharts = 6;

void saveTest(const TIPData &d, QDomElement node)
{
    const TIMrs &m = d.IMrs;
    QDomElement b = group(node, QStringLiteral("マーシャル試験"));
    leaf(b, QStringLiteral("混合時粘度"), m.IKongoNendo.str());
    leaf(b, QStringLiteral("締固め時粘度"), m.ISimekatameNendo.str());
    leaf(b, QStringLiteral("混合時温度"), m.IKongoOndo.str());
    leaf(b, QStringLiteral("締固め時温度"), m.ISimekatameOndo.str());
    leaf(b, QStringLiteral("混合時設定温度"), m.IKongoSetteiOndo.str());
    leaf(b, QStringLiteral("締固め時設定温度"), m.ISimeSetteiOndo.str());
    leaf(b, QStringLiteral("アスファルト密度"), m.IAsHijyu.str());
    leaf(b, QStringLiteral("力計係数"), m.IRikikei[0].str());
    leaf(b, QStringLiteral("力計係数現場"), m.IRikikei[1].str());
    leaf(b, QStringLiteral("締固め回数"), m.ISimekatameKaisu.str());
    leaf(b, QStringLiteral("試験温度"), m.ISikenOndo.str());
    // "True" means the residual stability is hidden, whatever the element's name says.
    flagLeaf(b, QStringLiteral("残留安定度表示"), d.IZanryuAnteidoHide);
    flagLeaf(b, QStringLiteral("ノギス法"), m.INogisu);
    flagLeaf(b, QStringLiteral("供試体プリントチェック"), m.IKyoSitaiPrint);
    flagLeaf(b, QStringLiteral("安定度入力チェック"), m.IAnteidoKeisanFlg);
    for (int n = 0; n < kTestBlocks; ++n) {
        const TIMrsData &t = m.IMrsData[n];
        QDomElement e = group(b, indexed(QStringLiteral("マーシャルデータ"), n + 1));
        leaf(e, QStringLiteral("アス量"), t.IAsRyo.str());
        for (const SpecimenGroup &g : kSpecimenGroups)
            leaves(group(e, QString::fromUtf8(g.name)), kMarshallK, kMixDataMarshallSpecimens,
                   [&](int s) { return t.IKyoSitaiData[s][g.value].str(); });
        for (const AverageLeaf &a : kAverages)
            leaf(e, QString::fromUtf8(a.name), (t.*a.field).str());
    }
}

void loadTest(TIPData &d, const QDomElement &node)
{
    TIMrs &m = d.IMrs;
    const QDomElement b = find(node, QStringLiteral("マーシャル試験"));
    m.IKongoNendo = text(b, QStringLiteral("混合時粘度"));
    m.ISimekatameNendo = text(b, QStringLiteral("締固め時粘度"));
    m.IKongoOndo = text(b, QStringLiteral("混合時温度"));
    m.ISimekatameOndo = text(b, QStringLiteral("締固め時温度"));
    m.IKongoSetteiOndo = text(b, QStringLiteral("混合時設定温度"));
    m.ISimeSetteiOndo = text(b, QStringLiteral("締固め時設定温度"));
    m.IAsHijyu = text(b, QStringLiteral("アスファルト密度"));
    m.IRikikei[0] = text(b, QStringLiteral("力計係数"));
    m.IRikikei[1] = text(b, QStringLiteral("力計係数現場"));
    m.ISimekatameKaisu = text(b, QStringLiteral("締固め回数"));
    m.ISikenOndo = text(b, QStringLiteral("試験温度"));
    d.IZanryuAnteidoHide = flag(b, QStringLiteral("残留安定度表示"));
    m.INogisu = flag(b, QStringLiteral("ノギス法"));
    m.IKyoSitaiPrint = flag(b, QStringLiteral("供試体プリントチェック"));
    m.IAnteidoKeisanFlg = flag(b, QStringLiteral("安定度入力チェック"));
    for (int n = 0; n < kTestBlocks; ++n) {
        TIMrsData &t = m.IMrsData[n];
        const QDomElement e = find(b, indexed(QStringLiteral("マーシャルデータ"), n + 1));
        t.IAsRyo = text(e, QStringLiteral("アス量"));
        if (childCount(e) == 0)
            continue; // a block the file lacks keeps its specimens and results
        for (const SpecimenGroup &g : kSpecimenGroups)
            byPosition(find(e, QString::fromUtf8(g.name)), kMixDataMarshallSpecimens,
                       [&](int s, const QString &v) { t.IKyoSitaiData[s][g.value] = v; });
        for (const AverageLeaf &a : kAverages)
            t.*a.field = text(e, QString::fromUtf8(a.name));
    }
}

// "ASデータ1" (rows 10 to 18) and "ASデータ2" (rows 1 to 9): row elements "アス" + k with cells 1 to 9.
void saveChartRows(QDomElement b, const QString &name, const TIMrsZuhyo &z, int firstRow)
{
    QDomElement g = group(b, name);
    for (int k = 0; k < kPoints; ++k)
        leaves(group(g, indexed(QStringLiteral("アス"), k + 1)), kMarshallK, 9,
               [&](int c) { return z.IMrsZuhyoData[firstRow + k][c].str(); });
}

void loadChartRows(const QDomElement &b, const QString &name, TIMrsZuhyo &z, int firstRow)
{
    rowGroup(find(b, name), QStringLiteral("アス"), kPoints, [&](int k, const QDomElement &row) {
        byPosition(row, 9, [&](int c, const QString &v) { z.IMrsZuhyoData[firstRow + k][c] = v; });
    });
}

// Points 1 to 9 of one cell, from rows firstRow to firstRow + 8.
void saveChartCell(QDomElement b, const QString &name, const TIMrsZuhyo &z, int firstRow, int cell)
{
    leaves(group(b, name), kMarshallK, kPoints, [&](int k) { return z.IMrsZuhyoData[firstRow + k][cell].str(); });
}

void loadChartCell(const QDomElement &b, const QString &name, TIMrsZuhyo &z, int firstRow, int cell)
{
    byPosition(find(b, name), kPoints, [&](int k, const QString &v) { z.IMrsZuhyoData[firstRow + k][cell] = v; });
}

void saveCharts(const TIPData &d, QDomElement node)
{
    const TIMrsZuhyo &z = d.IMrsZuhyo;
    QDomElement b = group(node, QStringLiteral("マーシャル試験図表"));
    leaf(b, QStringLiteral("アスファルト密度"), z.IAsHijyu.str());
    flagLeaf(b, QStringLiteral("OverRange"), z.IOverRange);
    flagLeaf(b, QStringLiteral("GraphYRangeCheck"), d.IMrsGraphYRangeCheck);
    leaf(b, QStringLiteral("OAC記事"), z.IOACKiji.str());
    saveChartRows(b, QStringLiteral("ASデータ1"), z, kPoints);
    saveChartRows(b, QStringLiteral("ASデータ2"), z, 0);
    for (const ChartCell &c : kChartCells) {
        saveChartCell(b, QString::fromUtf8(c.tval), z, kPoints, c.cell);
        saveChartCell(b, QString::fromUtf8(c.pval), z, 0, c.cell);
    }
    saveChartCell(b, QStringLiteral("理論密度"), z, 0, 10);
    textGroup(b, QStringLiteral("基準値"), z.IKijun, kCharts);
    textGroup(b, QStringLiteral("範囲下限"), z.IRange[0], kCharts);
    textGroup(b, QStringLiteral("範囲上限"), z.IRange[1], kCharts);
    leaf(b, QStringLiteral("共通範囲下限値"), z.IKyotsu[0].str());
    leaf(b, QStringLiteral("共通範囲上限値"), z.IKyotsu[1].str());
    leaf(b, QStringLiteral("目標空隙率"), d.IMokuhyoKugekiritu.str());
}

void loadCharts(TIPData &d, const QDomElement &node)
{
    TIMrsZuhyo &z = d.IMrsZuhyo;
    const QDomElement b = find(node, QStringLiteral("マーシャル試験図表"));
    z.IAsHijyu = text(b, QStringLiteral("アスファルト密度"));
    z.IOverRange = flag(b, QStringLiteral("OverRange"));
    d.IMrsGraphYRangeCheck = flag(b, QStringLiteral("GraphYRangeCheck"));
    z.IOACKiji = text(b, QStringLiteral("OAC記事"));
    loadChartRows(b, QStringLiteral("ASデータ1"), z, kPoints);
    loadChartRows(b, QStringLiteral("ASデータ2"), z, 0);
    for (const ChartCell &c : kChartCells) {
        loadChartCell(b, QString::fromUtf8(c.tval), z, kPoints, c.cell);
        loadChartCell(b, QString::fromUtf8(c.pval), z, 0, c.cell);
    }
    loadChartCell(b, QStringLiteral("理論密度"), z, 0, 10);
    byPosition(find(b, QStringLiteral("基準値")), kCharts, [&](int i, const QString &v) { z.IKijun[i] = v; });
    byPosition(find(b, QStringLiteral("範囲下限")), kCharts, [&](int i, const QString &v) { z.IRange[0][i] = v; });
    byPosition(find(b, QStringLiteral("範囲上限")), kCharts, [&](int i, const QString &v) { z.IRange[1][i] = v; });
    z.IKyotsu[0] = text(b, QStringLiteral("共通範囲下限値"));
    z.IKyotsu[1] = text(b, QStringLiteral("共通範囲上限値"));
    d.IMokuhyoKugekiritu = text(b, QStringLiteral("目標空隙率"));
}

} // namespace

void SaveMarshallBlocks(const TIPData &d, QDomElement node)
{
    saveTest(d, node);
    saveCharts(d, node);
}

void LoadMarshallBlocks(TIPData &d, const QDomElement &node)
{
    loadTest(d, node);
    loadCharts(d, node);
}
