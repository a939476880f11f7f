// The section "配合データ" of a mix file converted from an old mix record: the design blocks of the old record under
// the element names of today's mix file, so that the reader of today's file finds them where it looks.

#include <cstdint>

#include "core/NumberText.h"
#include "record/MixDataGroups.h"
#include "settings/TPrintHaigorituXML.h"

using namespace mixdata;

namespace {

using OldRecord = UPDataXMLConvert::TIPData;

// A flag of the old record: any byte but 0 is on (platform::StoredFlag).
bool on(platform::StoredFlag flag) { return flag; }
void flagOf(QDomElement parent, const QString &name, platform::StoredFlag flag) { flagLeaf(parent, name, flag); }

// "K1" … "K" + count holding textAt(0) … textAt(count - 1).
template <class F>
void kList(QDomElement parent, const QString &name, int count, F &&textAt)
{
    leaves(group(parent, name), QStringLiteral("K"), count, textAt);
}

// Only a pointer reaches this function, so count is not checked against the array and must not
// exceed its length. A smaller count drops the tail: the site mix totals have six cells and five
// are written.
template <int N>
void kCells(QDomElement parent, const QString &name, const platform::ShortStr<N> *cells, int count)
{
    kList(parent, name, count, [&](int i) { return cells[i].str(); });
}

// The compact sieve walk: each sieve j < sieveCount whose range cell of the mix's gradation specification is not
// empty gets the next cell of the source, the first such sieve cell 0. With 19 sieves the pan is one of them, with
// 18 it never is. The source arrays hold at least sieveCount cells, so the counter never passes their end.
template <class F>
void compactSieves(const OldRecord &d, QDomElement g, int sieveCount, F &&cellAt)
{
    // Counts the filled sieves, not all sieves. If the range cells 0 and 1 are empty and 2 and 3
    // are filled, sieve 2 gets cell 0 and sieve 3 gets cell 1.
    int next = 0;
    // A sieve with an empty range cell gets no element and uses up no source cell. Advancing the
    // counter for it would shift the values of all later sieves.
    for (int j = 0; j < sieveCount; ++j)
        if (!d.MainRyudo.kikakuti[j].isEmpty())
            leaf(g, sieveName(j), cellAt(next++));
}

// Taking the array by reference with its length fixed makes the compiler reject a source of
// another length, so the sieve count and the cells cannot drift apart.
template <int N>
void compact19(const OldRecord &d, QDomElement g, const platform::ShortStr<N> (&cells)[19])
{
    compactSieves(d, g, 19, [&](int k) { return cells[k].str(); });
}

// For the hot-bin sources, which have 18 cells. The walk stops at sieve 17, so a range given for
// sieve 18 yields no element here, although compact19 writes one for it.
template <int N>
void compact18(const OldRecord &d, QDomElement g, const platform::ShortStr<N> (&cells)[18])
{
    compactSieves(d, g, 18, [&](int k) { return cells[k].str(); });
}

// These three arrays go to sieveLeaves whole, not through the compact walk, because central and
// target gradation keep one cell per sieve. The range cells written first are the same ones
// compactSieves tests to decide which sieves exist.
void targetGradation(const OldRecord &d, QDomElement n1)
{
    QDomElement b = group(n1, QStringLiteral("目標粒度の設定"));
    sieveLeaves(group(b, QStringLiteral("粒度範囲")), d.MainRyudo.kikakuti);
    sieveLeaves(group(b, QStringLiteral("中央粒度")), d.IMokuhyoRyudo.ChuouRyudo);
    sieveLeaves(group(b, QStringLiteral("目標粒度")), d.IMokuhyoRyudo.MokuhyoRyudo);
}

// In a row of IGrid1, column 0 is the material name, column 1 its percentage, and the gradation
// starts at column 2. The names and percentages become two lists, so K3 in both belongs to row 2.
void blend(const OldRecord &d, QDomElement n1)
{
    const TIKotuhaigo &t = d.IKotuhaigo;
    QDomElement b = group(n1, QStringLiteral("骨材配合率の設定"));
    kList(b, QStringLiteral("骨材名"), 9, [&](int r) { return t.IGrid1[r][0].str(); });
    kList(b, QStringLiteral("骨材配合率"), 9, [&](int r) { return t.IGrid1[r][1].str(); });
    QDomElement rows = group(b, QStringLiteral("骨材粒度"));
    // The gradation columns are packed, so the k-th filled sieve reads column 2 + k. With all 19
    // sieves in use the last one reads column 20.
    for (int r = 0; r < 9; ++r)
        compactSieves(d, group(rows, indexed(QStringLiteral("データ"), r + 1)), 19,
                      [&](int k) { return t.IGrid1[r][2 + k].str(); });
    // Row 0 of IGrid2 is the combined gradation and row 1 the target. This target is packed,
    // unlike the one in targetGradation, which comes from another block of the record with a cell
    // for each sieve.
    compact19(d, group(b, QStringLiteral("合成粒度")), t.IGrid2[0]);
    compact19(d, group(b, QStringLiteral("目標粒度")), t.IGrid2[1]);
    kList(b, QStringLiteral("骨材自動計算"), 9, [&](int r) { return BoolToTrueFalse(on(t.ICheckBox[r])); });
    flagOf(b, QStringLiteral("骨材並べ替え"), d.INarabekaeCheck);
}

void densityCorrection(const OldRecord &d, QDomElement n1)
{
    QDomElement b = group(n1, QStringLiteral("密度補正"));
    intLeaf(b, QStringLiteral("密度補正チェック"), d.IHijyuHosei.IHosei);
    // The order must follow the columns of IGrid1, since the name at position c labels column c.
    // Swapping two names would put values under the wrong element without any error.
    static const char *const names[5] = {"材料名", "配合", "密度", "計算", "補正後"};
    // All 11 rows are written, empty ones included, so データ1 to データ11 are there whatever the record
    // holds.
    for (int r = 0; r < 11; ++r) {
        QDomElement row = group(b, indexed(QStringLiteral("データ"), r + 1));
        for (int c = 0; c < 5; ++c)
            leaf(row, QString::fromUtf8(names[c]), d.IHijyuHosei.IGrid1[r][c]);
    }
}

// The two lists run in parallel: K1 of 添加量 and K1 of 針入度 are the same trial point. The penetration
// specification is not part of this block in the record, so it is read from d. IZeroChi is not
// written.
void recyclingAgent(const OldRecord &d, QDomElement n1)
{
    const UPDataXMLConvert::TISaitenkaryo &t = d.ISaitenkaryo;
    QDomElement b = group(n1, QStringLiteral("再生添加量"));
    kCells(b, QStringLiteral("添加量"), t.ITenkaryo, 3);
    kCells(b, QStringLiteral("針入度"), t.ISinNyudo, 3);
    leaf(b, QStringLiteral("設計針入度"), t.ISekkei);
    leaf(b, QStringLiteral("再生添加量"), t.ISaiSeiTenkaRyo);
    leaf(b, QStringLiteral("針入度規格値"), d.ISinnyudoKikaku);
}

void asphaltAmounts(const OldRecord &d, QDomElement n1)
{
    const UPDataXMLConvert::TISinAsRyo &t = d.ISinAsRyo;
    QDomElement b = group(n1, QStringLiteral("アスファルト量計算"));
    leaf(b, QStringLiteral("混入率"), t.IKonnyuRitu);
    leaf(b, QStringLiteral("旧アス外割"), t.IKyuAsSoto);
    leaf(b, QStringLiteral("再生添加量外割"), t.ISaitenSoto);
    // The amounts of the additive materials lie at the very end of the record, outside TISinAsRyo.
    // Of the nine cells there, the first three go out, under the numbers 1 to 3.
    for (int i = 0; i < 3; ++i)
        leaf(b, indexed(QStringLiteral("添加材料外割"), i + 1), d.ITenkaZairyoSoto[i]);
    // Each list below has nine entries, also the empty ones for the second modifier, so every list
    // of this group has K1 to K9.
    kCells(b, QStringLiteral("再生アス内割"), t.ISaiAsUti, 9);
    kCells(b, QStringLiteral("再生アス外割"), t.ISaiAsSoto, 9);
    kCells(b, QStringLiteral("新アス外割"), t.ISinAsSoto, 9);
    kCells(b, QStringLiteral("改質剤外割"), t.IKaiSoto, 9);
    kCells(b, QStringLiteral("改質剤内割"), t.IKaiUti, 9);
    // The old record has one modifier: the second one's columns are empty.
    kList(b, QStringLiteral("改質剤外割2"), 9, [](int) { return QString(); });
    kList(b, QStringLiteral("改質剤内割2"), 9, [](int) { return QString(); });
}

// Lists run by material: entry K1 to K9 of the name, densities and water absorption share one
// index, so the same count has to be used for all five.
void adoptedDensities(const OldRecord &d, QDomElement n1)
{
    const TISaiyoHijyu &t = d.ISaiyoHijyu;
    QDomElement b = group(n1, QStringLiteral("採用比重"));
    intLeaf(b, QStringLiteral("条件"), t.IJoken);
    kCells(b, QStringLiteral("材料名"), t.IZairyoName, 9);
    kCells(b, QStringLiteral("見掛密度"), t.IMikakeHijyu, 9);
    kCells(b, QStringLiteral("表乾密度"), t.IHyokanHijyu, 9);
    kCells(b, QStringLiteral("吸水率"), t.IKyusuiritu, 9);
    kCells(b, QStringLiteral("密度"), t.IHijyu, 9);
}

void theoreticalMaximum(const OldRecord &d, QDomElement n1)
{
    const TIRironMax &t = d.IRironMax;
    QDomElement b = group(n1, QStringLiteral("理論最大密度"));
    leaf(b, QStringLiteral("DBYA"), t.IFbyA);
    kCells(b, QStringLiteral("材料名"), t.IZairyoName, 11);
    // The flags are turned into text with BoolToTrueFalse because kList writes text leaves, while
    // flagOf serves single flags only.
    kList(b, QStringLiteral("固定"), 11, [&](int i) { return BoolToTrueFalse(on(t.IKoteiCheck[i])); });
    kCells(b, QStringLiteral("配合率石粉含む"), t.IKHaigorituInIsiko, 11);
    kCells(b, QStringLiteral("配合率石粉含まない"), t.IKHaigorituNotIsiko, 11);
    kCells(b, QStringLiteral("シグマK"), t.ISigmaK, 11);
    kCells(b, QStringLiteral("理論最大"), t.IRironSaidai, 11);
    // Both tables are 11 by 11 and written alike: the first index becomes データ1 to データ11, the
    // second K1 to K11. Cell [2][4] of IK ends up as IK/データ3/K5. The pairs hold pointers, so the
    // tables are not copied, and both must have the same type for the list to compile.
    for (const auto &[name, table] : {std::pair{QStringLiteral("配合率"), &t.IHaigoritu}, std::pair{QStringLiteral("IK"), &t.IK}}) {
        QDomElement g = group(b, name);
        for (int i = 0; i < 11; ++i)
            kCells(g, indexed(QStringLiteral("データ"), i + 1), (*table)[i], 11);
    }
}

void marshall(const OldRecord &d, QDomElement n1)
{
    const UPDataXMLConvert::TIMrs &t = d.IMrs;
    QDomElement b = group(n1, QStringLiteral("マーシャル試験"));
    leaf(b, QStringLiteral("混合時粘度"), t.IKongoNendo);
    leaf(b, QStringLiteral("締固め時粘度"), t.ISimekatameNendo);
    leaf(b, QStringLiteral("混合時温度"), t.IKongoOndo);
    leaf(b, QStringLiteral("締固め時温度"), t.ISimekatameOndo);
    leaf(b, QStringLiteral("混合時設定温度"), t.IKongoSetteiOndo);
    leaf(b, QStringLiteral("締固め時設定温度"), t.ISimeSetteiOndo);
    leaf(b, QStringLiteral("アスファルト密度"), t.IAsHijyu);
    leaf(b, QStringLiteral("力計係数"), t.IRikikei);
    leaf(b, QStringLiteral("締固め回数"), t.ISimekatameKaisu);
    leaf(b, QStringLiteral("試験温度"), t.ISikenOndo);
    // This flag is kept beside the Marshall block in the record, not in it, hence d and not t.
    flagOf(b, QStringLiteral("残留安定度表示"), d.IZanryuAnteidoHide);
    flagOf(b, QStringLiteral("ノギス法"), t.INogisu);
    // Labels for the nine columns of IKyoSitaiData, in column order from thickness to flow. The
    // second index of that array selects the label, so the two orders must stay equal.
    static const char *const specimen[9] = {"供試体平均厚", "空中重量", "水中重量", "表乾重量", "容積",
                                            "実際密度",     "力計の読み", "安定度",   "フロー値"};
    // Labels for IKekka from cell 1 on. Cell 0, the asphalt content, is written separately, so
    // label c belongs to cell c + 1 and the last label, ISBYF, to cell 9.
    static const char *const results[9] = {"実際密度平均", "理論密度", "アス容積",   "空隙率", "骨材間隙率",
                                           "飽和度",       "安定度平均", "フロー値平均", "ISBYF"};
    // Blocks 0 to 12; the fourteenth is not part of the file.
    for (int n = 0; n < 13; ++n) {
        const UPDataXMLConvert::TIMrsData &m = t.IMrsData[n];
        QDomElement g = group(b, indexed(QStringLiteral("マーシャルデータ"), n + 1));
        leaf(g, QStringLiteral("アス量"), m.IKekka[0]);
        // The table is turned round: the record keeps nine values per specimen, the file one list
        // per value with the specimens as K1 to K5. The flow of the third specimen,
        // IKyoSitaiData[2][8], becomes K3 of フロー値.
        for (int c = 0; c < 9; ++c)
            kList(g, QString::fromUtf8(specimen[c]), 5, [&](int s) { return m.IKyoSitaiData[s][c].str(); });
        for (int c = 0; c < 9; ++c)
            leaf(g, QString::fromUtf8(results[c]), m.IKekka[c + 1]);
    }
}

// The point sets are written twice in different cuts: cells 0 to 8 point by point in the ASデータ
// groups, then cells 9 to 16, except 12, as one list per chart.
void marshallCharts(const OldRecord &d, QDomElement n1)
{
    const UPDataXMLConvert::TIMrsZuhyo &t = d.IMrsZuhyo;
    QDomElement b = group(n1, QStringLiteral("マーシャル試験図表"));
    leaf(b, QStringLiteral("アスファルト密度"), t.IAsHijyu);
    flagOf(b, QStringLiteral("OverRange"), t.IOverRange);
    flagOf(b, QStringLiteral("GraphYRangeCheck"), d.IMrsGraphYRangeCheck);
    // ASデータ1 is point set 1, ASデータ2 set 0: points 0 to 5, cells 0 to 8.
    for (int n = 0; n < 2; ++n) {
        const int set = 1 - n;
        QDomElement g = group(b, indexed(QStringLiteral("ASデータ"), n + 1));
        for (int p = 0; p < 6; ++p)
            kCells(g, indexed(QStringLiteral("アス"), p + 1), t.IMrsZuhyoData[set][p], 9);
    }
    // Per chart the value of each of the nine points: set 1 (TVal) before set 0 (PVal).
    const auto points = [&](const QString &name, int set, int cell) {
        // Here the cell stays fixed and the point runs, over all nine points, where the ASデータ
        // groups stop after six. 実際密度TVal/K1 is therefore IMrsZuhyoData[1][0][9].
        kList(b, name, 9, [&](int p) { return t.IMrsZuhyoData[set][p][cell].str(); });
    };
    // The cell numbers have gaps on purpose of the layout: cell 10 is written below for set 0
    // only, and cell 12 is not written.
    static const std::pair<const char *, int> charts[] = {{"実際密度", 9}, {"空隙率", 11}, {"飽和度", 13},
                                                          {"安定度", 14},   {"フロー", 15}, {"ISBYF", 16}};
    for (const auto &[name, cell] : charts) {
        points(QString::fromUtf8(name) + QStringLiteral("TVal"), 1, cell);
        points(QString::fromUtf8(name) + QStringLiteral("PVal"), 0, cell);
    }
    points(QStringLiteral("理論密度"), 0, 10);
    // The reference values and both range rows have seven cells in the record; the first six are
    // written.
    kCells(b, QStringLiteral("基準値"), t.IKijun, 6);
    kCells(b, QStringLiteral("範囲下限"), t.IRange[0], 6);
    kCells(b, QStringLiteral("範囲上限"), t.IRange[1], 6);
    leaf(b, QStringLiteral("共通範囲下限値"), t.IKyotsu[0]);
    leaf(b, QStringLiteral("共通範囲上限値"), t.IKyotsu[1]);
    leaf(b, QStringLiteral("目標空隙率"), d.IMokuhyoKugekiritu);
}

// Everything sieve-related in this block is packed and has 18 cells, so compact18 is used
// throughout, for the sieve labels too. Labels and values therefore skip the same sieves and stay
// in step.
void hotBins(const OldRecord &d, QDomElement n1)
{
    const TIGenbaHaigo &t = d.IGenbaHaigo;
    QDomElement b = group(n1, QStringLiteral("ホットビン配合率"));
    for (int i = 0; i < 10; ++i) {
        QDomElement g = group(b, indexed(QStringLiteral("データ"), i + 1));
        leaf(g, QStringLiteral("ビン名"), t.IBin[i].IBinName);
        leaf(g, QStringLiteral("配合率"), t.IBin[i].IHaigoritu);
        compact18(d, group(g, QStringLiteral("粒度")), t.IBin[i].IRyudo);
        compact18(d, group(g, QStringLiteral("AXB")), t.IBin[i].IAXB);
    }
    compact18(d, group(b, QStringLiteral("フルイ目")), t.IFuruime);
    compact18(d, group(b, QStringLiteral("合成粒度")), t.IGosei);
    compact18(d, group(b, QStringLiteral("目標粒度")), t.IMokuhyo);
    flagOf(b, QStringLiteral("再生骨材統合チェック"), d.IHotbinSaikotuTougou);
}

// The 15 rows and the totals of a site mix table; 計量順 of row r is the weighing order entry r.
void siteMixRows(const OldRecord &d, const UPDataXMLConvert::TIGenbaHaigoHyo &t, QDomElement b)
{
    // Serves both tables of IGenbaHaigoHyo. The weighing order is stored once, outside them, which
    // is why d is needed beside t and why both tables get the same 計量順 values.
    for (int r = 0; r < 15; ++r) {
        const TIGenbaHaigoHyoRow &row = t.IRow[r];
        QDomElement g = group(b, indexed(QStringLiteral("データ"), r + 1));
        leaf(g, QStringLiteral("ビンまたは材料名"), row.IName);
        leaf(g, QStringLiteral("配合A"), row.IHaigoA);
        leaf(g, QStringLiteral("配合B"), row.IHaigoB);
        leaf(g, QStringLiteral("混合物配合"), row.IKongoHaigo);
        leaf(g, QStringLiteral("計量重量"), row.IKeijuryo);
        leaf(g, QStringLiteral("記録重量"), row.IKijuryo);
        intLeaf(g, QStringLiteral("計量順"), d.IKeiryoJun.IJunban[r]);
    }
    kCells(b, QStringLiteral("合計"), t.IHyoGokei, 5);
}

void siteMix(const OldRecord &d, QDomElement n1)
{
    // Block 0 is the site mix table, block 1 the final one, which finalSiteMix writes. Only block
    // 0 has its two accumulation switches written.
    const UPDataXMLConvert::TIGenbaHaigoHyo &t = d.IGenbaHaigoHyo[0];
    QDomElement b = group(n1, QStringLiteral("現場配合表"));
    intLeaf(b, QStringLiteral("再生のみで累計"), t.IRuikeiSaiseiNomi);
    intLeaf(b, QStringLiteral("アスファルトを累計"), t.IRuikeiAs);
    siteMixRows(d, t, b);
}

void extraction(const OldRecord &d, QDomElement n1)
{
    const TISikenNeriChusyutu &t = d.ISikenNeriChuSyutu;
    QDomElement b = group(n1, QStringLiteral("抽出骨材粒度"));
    leaf(b, QStringLiteral("AS量"), t.IAsRyo);
    leaf(b, QStringLiteral("AS針入度"), t.IKaisyuAsSinnyu);
    // The sieve labels and the extracted gradation go through the same walk, so a label and its
    // value land under the same sieve name.
    compact19(d, group(b, QStringLiteral("粒度フルイ目")), t.IFuruiName);
    compact19(d, group(b, QStringLiteral("抽出粒度")), t.IChukotuRyudo);
}

void finalSiteMix(const OldRecord &d, QDomElement n1)
{
    QDomElement b = group(n1, QStringLiteral("最終現場配合表"));
    flagOf(b, QStringLiteral("桁統合"), d.ISaisyuGenbaHaigoCheck);
    siteMixRows(d, d.IGenbaHaigoHyo[1], b);
}

void sheetBlocks(const OldRecord &d, QDomElement n1)
{
    QDomElement b = group(n1, QStringLiteral("フォーム配合率"));
    kCells(b, QStringLiteral("材料名"), d.ISitunaihaigo.ZairyoName, 15);
    kCells(b, QStringLiteral("骨材配合率"), d.ISitunaihaigo.Kotuzaihi, 15);
    kCells(b, QStringLiteral("全配合率"), d.ISitunaihaigo.Zenhaigo, 15);

    // QDomElement is a handle to a node, so giving b a new group leaves the group written before
    // untouched in the document.
    b = group(n1, QStringLiteral("フォーム合成粒度"));
    compact19(d, group(b, QStringLiteral("室内")), d.IGoseiryudo.Situnai);
    compact19(d, group(b, QStringLiteral("プラント")), d.IGoseiryudo.Plant);

    b = group(n1, QStringLiteral("フォームホットビン粒度"));
    // The printed sheet has 15 bins with 19 cells each, against 10 bins with 18 cells in hotBins,
    // so the two loops cannot share their limits.
    for (int r = 0; r < 15; ++r) {
        QDomElement g = group(b, indexed(QStringLiteral("データ"), r + 1));
        leaf(g, QStringLiteral("ビン名"), d.IHotBinRyudo.BinName[r]);
        compact19(d, group(g, QStringLiteral("粒度")), d.IHotBinRyudo.Ryudo[r]);
    }

    b = group(n1, QStringLiteral("フォームマーシャル性状"));
    kCells(b, QStringLiteral("規格値"), d.IMrsseijo.Kikakuti, 11);
    kCells(b, QStringLiteral("室内"), d.IMrsseijo.Situnai, 11);
    kCells(b, QStringLiteral("プラント"), d.IMrsseijo.Plant, 11);

    const UPDataXMLConvert::TGenbaHaigoSiken &s = d.IGenbaHaigoSiken;
    b = group(n1, QStringLiteral("フォーム現場配合試験"));
    kCells(b, QStringLiteral("ビン名"), s.BinName, 15);
    kCells(b, QStringLiteral("骨材A"), s.KotuzaiA, 15);
    kCells(b, QStringLiteral("骨材B"), s.KotuzaiB, 15);
    kCells(b, QStringLiteral("全配合"), s.Zenhaigo, 15);
    kCells(b, QStringLiteral("計量重量"), s.Keijuryo, 15);
    kCells(b, QStringLiteral("記録重量"), s.Kijuryo, 15);

    b = group(n1, QStringLiteral("フォーム抽出粒度"));
    leaf(b, QStringLiteral("AS量"), d.IChuSyutuRyudo.AsRyo);
    compact19(d, group(b, QStringLiteral("粒度")), d.IChuSyutuRyudo.Ryudo);

    leaves(group(n1, QStringLiteral("フォーム再生骨材規格2")), QStringLiteral("K"), 25,
           [&](int i) { return d.SaikotuKikaku2.Kikakuti[i].str(); });
}

// Name, outer and inner percentage of one material of the indoor mix, under the element names prefix + 名/外/内.
void palams(QDomElement g, const QString &prefix, const QString &name, const QString &soto, const QString &uti)
{
    // The prefix makes the element names: 石粉 gives 石粉名, 石粉外 and 石粉内.
    leaf(g, prefix + QStringLiteral("名"), name);
    leaf(g, prefix + QStringLiteral("外"), soto);
    leaf(g, prefix + QStringLiteral("内"), uti);
}

void palams(QDomElement g, const QString &prefix, const TIPalams &p) { palams(g, prefix, p.Name, p.Soto, p.Uti); }

void indoorMix(const OldRecord &d, QDomElement n1)
{
    const UPDataXMLConvert::TISitunai &t = d.ISitunai;
    QDomElement b = group(n1, QStringLiteral("室内配合データ"));
    QDomElement as = group(b, QStringLiteral("ASデータ"));
    flagOf(as, QStringLiteral("ASICheck"), t.ICheck);
    leaf(as, QStringLiteral("AS量"), t.IAsRyo);
    palams(as, QStringLiteral("AS"), t.IAsfalt);

    QDomElement g = group(b, QStringLiteral("石粉データ"));
    for (int i = 0; i < 2; ++i)
        palams(group(g, indexed(QStringLiteral("石粉"), i + 1)), QStringLiteral("石粉"), t.IIsiko[i]);

    g = group(b, QStringLiteral("新骨データ"));
    for (int i = 0; i < 7; ++i) {
        QDomElement e = group(g, indexed(QStringLiteral("新骨"), i + 1));
        flagOf(e, QStringLiteral("新骨固定"), t.ISinkotu[i].Kotei);
        // The fields are passed one by one because a new aggregate is a TISinkotuPalams with a
        // fixed flag, which the TIPalams overload does not take.
        palams(e, QStringLiteral("新骨"), t.ISinkotu[i].Name, t.ISinkotu[i].Soto, t.ISinkotu[i].Uti);
    }

    g = group(b, QStringLiteral("再生骨材データ"));
    for (int i = 0; i < 2; ++i) {
        // Recycled aggregate has five values, two of them for the extracted part under names that
        // do not start with 再生骨材, so palams cannot write it.
        const TISaikotuPalams &p = t.ISaikotu[i];
        QDomElement e = group(g, indexed(QStringLiteral("再生骨材"), i + 1));
        leaf(e, QStringLiteral("再生骨材名"), p.Name);
        leaf(e, QStringLiteral("再生骨材外"), p.Soto);
        leaf(e, QStringLiteral("再生抽出外"), p.ChusyutuSoto);
        leaf(e, QStringLiteral("再生骨材内"), p.Uti);
        leaf(e, QStringLiteral("再生抽出内"), p.ChusyutuUti);
    }

    palams(group(b, QStringLiteral("再生添加剤データ")), QStringLiteral("再生添加剤"), t.ISaiten);

    // The old record holds one pigment, modifier and additive material; the further slots are written empty.
    const auto materialSlots = [&](const QString &block, const QString &word, int count, const TIPalams &first) {
        // With a count of 3, slot 1 takes the values of the record and slots 2 and 3 get the same
        // three elements without text. Each slot thus has the same shape, filled or not.
        QDomElement e = group(b, block);
        for (int i = 0; i < count; ++i) {
            QDomElement slot = group(e, indexed(word, i + 1));
            if (i == 0)
                palams(slot, word, first);
            else
                palams(slot, word, {}, {}, {});
        }
    };
    materialSlots(QStringLiteral("顔料データ"), QStringLiteral("顔料"), 3, t.IGanryo);
    materialSlots(QStringLiteral("改質剤データ"), QStringLiteral("改質剤"), 2, t.IKaisitu);
    materialSlots(QStringLiteral("添加材料データ"), QStringLiteral("添加材料"), 3, t.ITenzai);

    kCells(b, QStringLiteral("再AS量"), t.ISaiAsRyo, 2);
    kCells(b, QStringLiteral("合計"), t.IGokei, 2);
}

void propertyPrints(const OldRecord &d, QDomElement n1)
{
    QDomElement b = group(n1, QStringLiteral("性状印刷"));
    flagOf(b, QStringLiteral("印刷チェック"), d.IHinsituSeinouSikenCheck);
    QDomElement g = group(b, QStringLiteral("ホイールトラッキング試験"));
    flagOf(g, QStringLiteral("印刷"), d.IWheelTrackingSikenCheck);
    leaf(g, QStringLiteral("動的安定度"), d.IWheelTracking_DoutekiAnteido);
    leaf(g, QStringLiteral("規格値"), d.IWheelTracking_Kikaku);
    intLeaf(g, QStringLiteral("単位"), d.IWheelTracking_KikakuType);
    g = group(b, QStringLiteral("ラベリング試験"));
    flagOf(g, QStringLiteral("印刷"), d.ILabelingSikenCheck);
    leaf(g, QStringLiteral("すり減り量"), d.ILabeling_Suriheriryo);
    leaf(g, QStringLiteral("規格値"), d.ILabeling_Kikaku);
    // Tests the old record does not know: not printed, no values.
    static const std::pair<const char *, const char *> absent[] = {
        {"すべり抵抗試験", "BPN"}, {"きめ深さ測定試験", "きめ深さ"}, {"カンタブロ試験", "損失率"}};
    // Each group has the same three parts as the tests above: print flag, value and specification.
    // Only the name of the value element changes from test to test.
    for (const auto &[test, value] : absent) {
        g = group(b, QString::fromUtf8(test));
        flagLeaf(g, QStringLiteral("印刷"), false);
        leaf(g, QString::fromUtf8(value), QString());
        leaf(g, QStringLiteral("規格値"), QString());
    }
}

void notesCompanyAndSelection(const OldRecord &d, QDomElement n1)
{
    leaf(group(n1, QStringLiteral("備考")), QStringLiteral("備考内容"), d.IExtraSpace2);
    QDomElement b = group(n1, QStringLiteral("会社情報"));
    leaf(b, QStringLiteral("会社名"), d.IComPInfo.ICompName);
    leaf(b, QStringLiteral("事業所"), d.IComPInfo.IJigyosyo);
    leaf(b, QStringLiteral("住所1"), d.IComPInfo.IAdress1);
    leaf(b, QStringLiteral("住所2"), d.IComPInfo.IAdress2);
    leaf(b, QStringLiteral("TEL"), d.IComPInfo.ITelNo);
    leaf(b, QStringLiteral("FAX"), d.IComPInfo.IFaxNo);
    // Every sheet selected.
    leaf(group(n1, QStringLiteral("印刷選択")), QStringLiteral("選択"), QString(18, QLatin1Char('t')));
}

} // namespace

// N1 is passed by value but still refers to the caller's node, so the groups appear in the
// caller's document. Each function reads the record and writes its own groups under N1; none reads
// what another has written.
void TPrintHaigorituXML::HaigoDataSaveToXML(QDomElement N1) const
{
    const OldRecord &d = PData;
    targetGradation(d, N1);
    blend(d, N1);
    densityCorrection(d, N1);
    recyclingAgent(d, N1);
    asphaltAmounts(d, N1);
    adoptedDensities(d, N1);
    theoreticalMaximum(d, N1);
    marshall(d, N1);
    marshallCharts(d, N1);
    // The same asphalt content is written a second time by indoorMix, as AS量 under 室内配合データ. Both
    // come from ISitunai.IAsRyo and so agree.
    leaf(group(N1, QStringLiteral("室内配合")), QStringLiteral("アス量"), d.ISitunai.IAsRyo);
    hotBins(d, N1);
    siteMix(d, N1);
    extraction(d, N1);
    finalSiteMix(d, N1);
    sheetBlocks(d, N1);
    indoorMix(d, N1);
    propertyPrints(d, N1);
    notesCompanyAndSelection(d, N1);
}
