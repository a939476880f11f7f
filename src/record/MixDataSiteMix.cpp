// Hot-bin blend, site mix tables and extraction test of the section "配合データ".

#include "record/MixDataBlocks.h"
#include "record/MixDataGroups.h"
#include "record/TIPData.h"

using namespace mixdata;

namespace {

constexpr int kBins = 10;
constexpr int kBinColumns = 18; // the hot-bin columns never include the pan
constexpr int kTableRows = 19;

void saveLabMix(const TIPData &d, QDomElement node)
{
    leaf(group(node, QStringLiteral("室内配合")), QStringLiteral("アス量"), d.ISitunai.IAsRyo.str());
}

void loadLabMix(TIPData &d, const QDomElement &node)
{
    d.ISitunai.IAsRyo = text(find(node, QStringLiteral("室内配合")), QStringLiteral("アス量"));
}

void saveHotBins(const TIPData &d, QDomElement node)
{
    const TIGenbaHaigo &h = d.IGenbaHaigo;
    const SieveColumns columns(d, kBinColumns);
    QDomElement b = group(node, QStringLiteral("ホットビン配合率"));
    for (int i = 0; i < kBins; ++i) {
        const TIGenbaHaigoBin &bin = h.IBin[i];
        QDomElement row = group(b, indexed(kData, i + 1));
        leaf(row, QStringLiteral("ビン名"), bin.IBinName.str());
        leaf(row, QStringLiteral("配合率"), bin.IHaigoritu.str());
        columns.write(group(row, QStringLiteral("粒度")), bin.IRyudo);
        columns.write(group(row, QStringLiteral("AXB")), bin.IAXB);
    }
    columns.write(group(b, QStringLiteral("フルイ目")), h.IFuruime);
    columns.write(group(b, QStringLiteral("合成粒度")), h.IGosei);
    columns.write(group(b, QStringLiteral("目標粒度")), h.IMokuhyo);
    flagLeaf(b, QStringLiteral("再生骨材統合チェック"), d.IHotbinSaikotuTougou);
}

void loadHotBins(TIPData &d, const QDomElement &node)
{
    TIGenbaHaigo &h = d.IGenbaHaigo;
    const QDomElement b = find(node, QStringLiteral("ホットビン配合率"));
    for (int i = 0; i < kBins; ++i) {
        TIGenbaHaigoBin &bin = h.IBin[i];
        const QDomElement row = find(b, indexed(kData, i + 1));
        bin.IBinName = text(row, QStringLiteral("ビン名"));
        bin.IHaigoritu = text(row, QStringLiteral("配合率"));
        readTexts(find(row, QStringLiteral("粒度")), bin.IRyudo);
        readTexts(find(row, QStringLiteral("AXB")), bin.IAXB);
    }
    readTexts(find(b, QStringLiteral("フルイ目")), h.IFuruime);
    readTexts(find(b, QStringLiteral("合成粒度")), h.IGosei);
    for (auto &v : h.IMokuhyo)
        v.clear();
    readTexts(find(b, QStringLiteral("目標粒度")), h.IMokuhyo);
    d.IHotbinSaikotuTougou = flag(b, QStringLiteral("再生骨材統合チェック"));
}

// The row of a site mix table that a row element "データ" + n (n = 1 to 19, no leading zero) fills; -1 for any
// other name.
int tableRowOf(const QString &name)
{
    if (!name.startsWith(kData))
        return -1;
    const QString number = name.mid(kData.size());
    bool ok = false;
    const int n = number.toInt(&ok);
    return ok && n >= 1 && n <= kTableRows && QString::number(n) == number ? n - 1 : -1;
}

const char *const kTableCells[5] = {"配合A", "配合B", "混合物配合", "計量重量", "記録重量"};

platform::ShortStr<12> TIGenbaHaigoHyoRow::*const kTableFields[5] = {
    &TIGenbaHaigoHyoRow::IHaigoA, &TIGenbaHaigoHyoRow::IHaigoB, &TIGenbaHaigoHyoRow::IKongoHaigo,
    &TIGenbaHaigoHyoRow::IKeijuryo, &TIGenbaHaigoHyoRow::IKijuryo};

void saveTableRows(const TIPData &d, const TIGenbaHaigoHyo &t, QDomElement b)
{
    for (int r = 0; r < kTableRows; ++r) {
        QDomElement row = group(b, indexed(kData, r + 1));
        leaf(row, QStringLiteral("ビンまたは材料名"), t.IRow[r].IName.str());
        for (int c = 0; c < 5; ++c)
            leaf(row, QString::fromUtf8(kTableCells[c]), (t.IRow[r].*kTableFields[c]).str());
        intLeaf(row, QStringLiteral("計量順"), d.IKeiryoJun.IJunban[r]);
    }
    textGroup(b, QStringLiteral("合計"), t.IHyoGokei, 5);
}

// Row element "データ" + n fills row n, whatever its name text: a row without a name keeps its values and the rows
// after it keep their places. (Older releases packed the named rows to the top, which moved rows and dropped the
// values of unnamed ones between a save and the next load.) The weighing order, when given, is read with the row.
void loadTableRow(TIGenbaHaigoHyo &t, int r, const QDomElement &row, TIKeiryoJun *order)
{
    t.IRow[r].IName = text(row, QStringLiteral("ビンまたは材料名"));
    for (int c = 0; c < 5; ++c)
        t.IRow[r].*kTableFields[c] = text(row, QString::fromUtf8(kTableCells[c]));
    if (order)
        order->IJunban[r] = intOrZero(row, QStringLiteral("計量順"));
}

void saveSiteTable(const TIPData &d, QDomElement node)
{
    const TIGenbaHaigoHyo &t = d.IGenbaHaigoHyo[0];
    QDomElement b = group(node, QStringLiteral("現場配合表"));
    intLeaf(b, QStringLiteral("再生のみで累計"), t.IRuikeiSaiseiNomi);
    intLeaf(b, QStringLiteral("アスファルトを累計"), t.IRuikeiAs);
    intLeaf(b, QStringLiteral("石粉を累計"), t.IRuikeiIsiko);
    leaf(b, QStringLiteral("添加材料混合物配合追加"), t.ITenkaZairyoTuika.str());
    leaf(b, QStringLiteral("顔料計算FLG"), t.IGanryoKeisanFlg.str());
    saveTableRows(d, t, b);
}

void loadSiteTable(TIPData &d, const QDomElement &node)
{
    TIGenbaHaigoHyo &t = d.IGenbaHaigoHyo[0];
    TIGenbaHaigoHyo &last = d.IGenbaHaigoHyo[1];
    const QDomElement b = find(node, QStringLiteral("現場配合表"));
    for (QDomElement e = b.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QStringLiteral("再生のみで累計")) {
            t.IRuikeiSaiseiNomi = intOrZero(b, name);
        } else if (name == QStringLiteral("アスファルトを累計")) {
            t.IRuikeiAs = intOrZero(b, name);
        } else if (name == QStringLiteral("石粉を累計")) {
            t.IRuikeiIsiko = intOrZero(b, name);
        } else if (name == QStringLiteral("添加材料混合物配合追加")) {
            t.ITenkaZairyoTuika = elementText(e);
            last.ITenkaZairyoTuika = t.ITenkaZairyoTuika;
        } else if (name == QStringLiteral("顔料計算FLG")) {
            t.IGanryoKeisanFlg = elementText(e);
            last.IGanryoKeisanFlg = t.IGanryoKeisanFlg;
        } else if (const int r = tableRowOf(name); r >= 0) {
            loadTableRow(t, r, e, &d.IKeiryoJun);
        } else if (name == QStringLiteral("合計")) {
            readTexts(e, t.IHyoGokei);
        }
        // Both options of both tables read "False" once the block has shown it does not carry them.
        if (t.ITenkaZairyoTuika.isEmpty())
            t.ITenkaZairyoTuika = last.ITenkaZairyoTuika = QStringLiteral("False");
        if (t.IGanryoKeisanFlg.isEmpty())
            t.IGanryoKeisanFlg = last.IGanryoKeisanFlg = QStringLiteral("False");
    }
}

void saveExtraction(const TIPData &d, QDomElement node)
{
    const TISikenNeriChusyutu &x = d.ISikenNeriChuSyutu;
    const SieveColumns columns(d, 19);
    QDomElement b = group(node, QStringLiteral("抽出骨材粒度"));
    leaf(b, QStringLiteral("AS量"), x.IAsRyo.str());
    leaf(b, QStringLiteral("AS針入度"), x.IKaisyuAsSinnyu.str());
    columns.write(group(b, QStringLiteral("粒度フルイ目")), x.IFuruiName);
    columns.write(group(b, QStringLiteral("抽出粒度")), x.IChukotuRyudo);
}

void loadExtraction(TIPData &d, const QDomElement &node)
{
    TISikenNeriChusyutu &x = d.ISikenNeriChuSyutu;
    const QDomElement b = find(node, QStringLiteral("抽出骨材粒度"));
    x.IAsRyo = text(b, QStringLiteral("AS量"));
    x.IKaisyuAsSinnyu = text(b, QStringLiteral("AS針入度"));
    readTexts(find(b, QStringLiteral("粒度フルイ目")), x.IFuruiName);
    readTexts(find(b, QStringLiteral("抽出粒度")), x.IChukotuRyudo);
}

// The final site mix table carries its rows and totals; its cumulate choices and options are those of the site
// mix table, and the weighing order of its rows is that of the site mix table too.
void saveFinalTable(const TIPData &d, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("最終現場配合表"));
    flagLeaf(b, QStringLiteral("桁統合"), d.ISaisyuGenbaHaigoCheck);
    saveTableRows(d, d.IGenbaHaigoHyo[1], b);
}

void loadFinalTable(TIPData &d, const QDomElement &node)
{
    TIGenbaHaigoHyo &t = d.IGenbaHaigoHyo[1];
    const QDomElement b = find(node, QStringLiteral("最終現場配合表"));
    for (QDomElement e = b.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QStringLiteral("桁統合"))
            d.ISaisyuGenbaHaigoCheck = isTrue(elementText(e));
        else if (const int r = tableRowOf(name); r >= 0)
            loadTableRow(t, r, e, nullptr);
        else if (name == QStringLiteral("合計"))
            readTexts(e, t.IHyoGokei);
    }
}

} // namespace

void SaveSiteMixBlocks(const TIPData &d, QDomElement node)
{
    saveLabMix(d, node);
    saveHotBins(d, node);
    saveSiteTable(d, node);
    saveExtraction(d, node);
    saveFinalTable(d, node);
}

void LoadSiteMixBlocks(TIPData &d, const QDomElement &node)
{
    loadLabMix(d, node);
    loadHotBins(d, node);
    loadSiteTable(d, node);
    loadExtraction(d, node);
    loadFinalTable(d, node);
}
