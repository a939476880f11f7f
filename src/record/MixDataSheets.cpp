// The summary-sheet tables, the laboratory mix at the set asphalt content and the pigment F/A table of the section
// "配合データ".

#include "record/MixDataBlocks.h"
#include "record/MixDataGroups.h"
#include "record/TIPData.h"

using namespace mixdata;

namespace {

const QString kSheetsK = QStringLiteral("K");

void saveSheets(const TIPData &d, QDomElement node)
{
    const SieveColumns columns(d, 19);

    QDomElement b = group(node, QStringLiteral("フォーム配合率"));
    textGroup(b, QStringLiteral("材料名"), d.ISitunaihaigo.ZairyoName);
    textGroup(b, QStringLiteral("骨材配合率"), d.ISitunaihaigo.Kotuzaihi);
    textGroup(b, QStringLiteral("全配合率"), d.ISitunaihaigo.Zenhaigo);

    b = group(node, QStringLiteral("フォーム合成粒度"));
    columns.write(group(b, QStringLiteral("室内")), d.IGoseiryudo.Situnai);
    columns.write(group(b, QStringLiteral("プラント")), d.IGoseiryudo.Plant);

    b = group(node, QStringLiteral("フォームホットビン粒度"));
    for (int i = 0; i < 15; ++i) {
        QDomElement row = group(b, indexed(QStringLiteral("データ"), i + 1));
        leaf(row, QStringLiteral("ビン名"), d.IHotBinRyudo.BinName[i].str());
        columns.write(group(row, QStringLiteral("粒度")), d.IHotBinRyudo.Ryudo[i]);
    }

    b = group(node, QStringLiteral("フォームマーシャル性状"));
    textGroup(b, QStringLiteral("規格値"), d.IMrsseijo.Kikakuti);
    textGroup(b, QStringLiteral("室内"), d.IMrsseijo.Situnai);
    textGroup(b, QStringLiteral("プラント"), d.IMrsseijo.Plant);

    // The site mix test table of the sheet has 15 rows; rows 16 to 19 of the record are not part of it.
    const TGenbaHaigoSiken &s = d.IGenbaHaigoSiken;
    b = group(node, QStringLiteral("フォーム現場配合試験"));
    textGroup(b, QStringLiteral("ビン名"), s.BinName, 15);
    textGroup(b, QStringLiteral("骨材A"), s.KotuzaiA, 15);
    textGroup(b, QStringLiteral("骨材B"), s.KotuzaiB, 15);
    textGroup(b, QStringLiteral("全配合"), s.Zenhaigo, 15);
    textGroup(b, QStringLiteral("計量重量"), s.Keijuryo, 15);
    textGroup(b, QStringLiteral("記録重量"), s.Kijuryo, 15);

    b = group(node, QStringLiteral("フォーム抽出粒度"));
    leaf(b, QStringLiteral("AS量"), d.IChuSyutuRyudo.AsRyo.str());
    columns.write(group(b, QStringLiteral("粒度")), d.IChuSyutuRyudo.Ryudo);

    b = group(node, QStringLiteral("フォーム再生骨材規格2"));
    leaves(b, kSheetsK, 25, [&](int i) { return d.SaikotuKikaku2.Kikakuti[i].str(); });
}

void loadSheets(TIPData &d, const QDomElement &node)
{
    QDomElement b = find(node, QStringLiteral("フォーム配合率"));
    readTexts(find(b, QStringLiteral("材料名")), d.ISitunaihaigo.ZairyoName);
    readTexts(find(b, QStringLiteral("骨材配合率")), d.ISitunaihaigo.Kotuzaihi);
    readTexts(find(b, QStringLiteral("全配合率")), d.ISitunaihaigo.Zenhaigo);

    b = find(node, QStringLiteral("フォーム合成粒度"));
    readTexts(find(b, QStringLiteral("室内")), d.IGoseiryudo.Situnai);
    readTexts(find(b, QStringLiteral("プラント")), d.IGoseiryudo.Plant);

    rowGroup(find(node, QStringLiteral("フォームホットビン粒度")), QStringLiteral("データ"), 15,
             [&](int i, const QDomElement &row) {
                 d.IHotBinRyudo.BinName[i] = text(row, QStringLiteral("ビン名"));
                 readTexts(find(row, QStringLiteral("粒度")), d.IHotBinRyudo.Ryudo[i]);
             });

    b = find(node, QStringLiteral("フォームマーシャル性状"));
    readTexts(find(b, QStringLiteral("規格値")), d.IMrsseijo.Kikakuti);
    readTexts(find(b, QStringLiteral("室内")), d.IMrsseijo.Situnai);
    readTexts(find(b, QStringLiteral("プラント")), d.IMrsseijo.Plant);

    TGenbaHaigoSiken &s = d.IGenbaHaigoSiken;
    b = find(node, QStringLiteral("フォーム現場配合試験"));
    const auto read15 = [&](const QString &name, auto &values) {
        byPosition(find(b, name), 15, [&](int i, const QString &v) { values[i] = v; });
    };
    read15(QStringLiteral("ビン名"), s.BinName);
    read15(QStringLiteral("骨材A"), s.KotuzaiA);
    read15(QStringLiteral("骨材B"), s.KotuzaiB);
    read15(QStringLiteral("全配合"), s.Zenhaigo);
    read15(QStringLiteral("計量重量"), s.Keijuryo);
    read15(QStringLiteral("記録重量"), s.Kijuryo);

    b = find(node, QStringLiteral("フォーム抽出粒度"));
    d.IChuSyutuRyudo.AsRyo = text(b, QStringLiteral("AS量"));
    readTexts(find(b, QStringLiteral("粒度")), d.IChuSyutuRyudo.Ryudo);

    readTexts(find(node, QStringLiteral("フォーム再生骨材規格2")), d.SaikotuKikaku2.Kikakuti);
}

// ---- "室内配合データ" ------------------------------------------------------------------------------------------

// The leaf names of a material row: the row word followed by "名", "外", "内".
void savePalams(QDomElement row, const QString &word, const TIPalams &p)
{
    leaf(row, word + QStringLiteral("名"), p.Name.str());
    leaf(row, word + QStringLiteral("外"), p.Soto.str());
    leaf(row, word + QStringLiteral("内"), p.Uti.str());
}

void loadPalams(const QDomElement &row, const QString &word, TIPalams &p)
{
    p.Name = text(row, word + QStringLiteral("名"));
    p.Soto = text(row, word + QStringLiteral("外"));
    p.Uti = text(row, word + QStringLiteral("内"));
}

// Rows word + 1 … word + m of a group with m children (at most K), looked up by name; a row that is not there
// reads as empty.
template <class T, std::size_t K, class F>
void loadNamedRows(const QDomElement &g, const QString &word, T (&rows)[K], F &&loadRow)
{
    rowGroup(g, word, int(K), [&](int i, const QDomElement &row) { loadRow(row, rows[i]); });
}

void saveLabTable(const TISitunai &t, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("室内配合データ"));

    QDomElement g = group(b, QStringLiteral("ASデータ"));
    flagLeaf(g, QStringLiteral("ASICheck"), t.ICheck);
    leaf(g, QStringLiteral("AS量"), t.IAsRyo.str());
    savePalams(g, QStringLiteral("AS"), t.IAsfalt);

    g = group(b, QStringLiteral("石粉データ"));
    for (int i = 0; i < 2; ++i)
        savePalams(group(g, indexed(QStringLiteral("石粉"), i + 1)), QStringLiteral("石粉"), t.IIsiko[i]);

    g = group(b, QStringLiteral("新骨データ"));
    for (int i = 0; i < 7; ++i) {
        const TISinkotuPalams &p = t.ISinkotu[i];
        QDomElement row = group(g, indexed(QStringLiteral("新骨"), i + 1));
        flagLeaf(row, QStringLiteral("新骨固定"), p.Kotei);
        leaf(row, QStringLiteral("新骨名"), p.Name.str());
        leaf(row, QStringLiteral("新骨外"), p.Soto.str());
        leaf(row, QStringLiteral("新骨内"), p.Uti.str());
    }

    g = group(b, QStringLiteral("再生骨材データ"));
    for (int i = 0; i < 2; ++i) {
        const TISaikotuPalams &p = t.ISaikotu[i];
        QDomElement row = group(g, indexed(QStringLiteral("再生骨材"), i + 1));
        leaf(row, QStringLiteral("再生骨材名"), p.Name.str());
        leaf(row, QStringLiteral("再生骨材外"), p.Soto.str());
        leaf(row, QStringLiteral("再生抽出外"), p.ChusyutuSoto.str());
        leaf(row, QStringLiteral("再生骨材内"), p.Uti.str());
        leaf(row, QStringLiteral("再生抽出内"), p.ChusyutuUti.str());
    }

    savePalams(group(b, QStringLiteral("再生添加剤データ")), QStringLiteral("再生添加剤"), t.ISaiten);

    g = group(b, QStringLiteral("顔料データ"));
    for (int i = 0; i < 3; ++i)
        savePalams(group(g, indexed(QStringLiteral("顔料"), i + 1)), QStringLiteral("顔料"), t.IGanryo[i]);
    g = group(b, QStringLiteral("改質剤データ"));
    for (int i = 0; i < 2; ++i)
        savePalams(group(g, indexed(QStringLiteral("改質剤"), i + 1)), QStringLiteral("改質剤"), t.IKaisitu[i]);
    g = group(b, QStringLiteral("添加材料データ"));
    for (int i = 0; i < 3; ++i)
        savePalams(group(g, indexed(QStringLiteral("添加材料"), i + 1)), QStringLiteral("添加材料"), t.ITenzai[i]);

    textGroup(b, QStringLiteral("再AS量"), t.ISaiAsRyo);
    textGroup(b, QStringLiteral("合計"), t.IGokei);
}

void loadLabTable(TISitunai &t, const QDomElement &node)
{
    const QDomElement b = find(node, QStringLiteral("室内配合データ"));

    QDomElement g = find(b, QStringLiteral("ASデータ"));
    t.ICheck = flag(g, QStringLiteral("ASICheck"));
    t.IAsRyo = text(g, QStringLiteral("AS量"));
    loadPalams(g, QStringLiteral("AS"), t.IAsfalt);

    loadNamedRows(find(b, QStringLiteral("石粉データ")), QStringLiteral("石粉"), t.IIsiko,
                  [](const QDomElement &row, TIPalams &p) { loadPalams(row, QStringLiteral("石粉"), p); });
    loadNamedRows(find(b, QStringLiteral("新骨データ")), QStringLiteral("新骨"), t.ISinkotu,
                  [](const QDomElement &row, TISinkotuPalams &p) {
                      p.Kotei = flag(row, QStringLiteral("新骨固定"));
                      p.Name = text(row, QStringLiteral("新骨名"));
                      p.Soto = text(row, QStringLiteral("新骨外"));
                      p.Uti = text(row, QStringLiteral("新骨内"));
                  });
    loadNamedRows(find(b, QStringLiteral("再生骨材データ")), QStringLiteral("再生骨材"), t.ISaikotu,
                  [](const QDomElement &row, TISaikotuPalams &p) {
                      p.Name = text(row, QStringLiteral("再生骨材名"));
                      p.Soto = text(row, QStringLiteral("再生骨材外"));
                      p.ChusyutuSoto = text(row, QStringLiteral("再生抽出外"));
                      p.Uti = text(row, QStringLiteral("再生骨材内"));
                      p.ChusyutuUti = text(row, QStringLiteral("再生抽出内"));
                  });

    loadPalams(find(b, QStringLiteral("再生添加剤データ")), QStringLiteral("再生添加剤"), t.ISaiten);

    // Pigments: child i of the group fills pigment i when it is a row "顔料1" to "顔料3" (the first row of that
    // name). Older files hold one pigment's leaves directly in the group: the first child that is no row reads
    // them into pigment 1 and ends the group.
    const QString pigment = QStringLiteral("顔料");
    g = find(b, QStringLiteral("顔料データ"));
    int i = 0;
    for (QDomElement e = g.firstChildElement(); !e.isNull() && i < 3; e = e.nextSiblingElement(), ++i) {
        const QString name = e.tagName();
        if (name != pigment + QLatin1Char('1') && name != pigment + QLatin1Char('2') &&
            name != pigment + QLatin1Char('3')) {
            loadPalams(g, pigment, t.IGanryo[0]);
            break;
        }
        loadPalams(find(g, name), pigment, t.IGanryo[i]);
    }

    // Modifiers: row "改質剤" + i, or in older files one row "改質剤" for modifier 1; without either the entry keeps
    // its values.
    const QString modifier = QStringLiteral("改質剤");
    g = find(b, QStringLiteral("改質剤データ"));
    const int modifiers = std::min(childCount(g), 2);
    for (int k = 0; k < modifiers; ++k) {
        if (QDomElement row = find(g, indexed(modifier, k + 1)); !row.isNull())
            loadPalams(row, modifier, t.IKaisitu[k]);
        else if (QDomElement old = find(g, modifier); !old.isNull())
            loadPalams(old, modifier, t.IKaisitu[0]);
    }

    loadNamedRows(find(b, QStringLiteral("添加材料データ")), QStringLiteral("添加材料"), t.ITenzai,
                  [](const QDomElement &row, TIPalams &p) { loadPalams(row, QStringLiteral("添加材料"), p); });

    readTexts(find(b, QStringLiteral("再AS量")), t.ISaiAsRyo);
    readTexts(find(b, QStringLiteral("合計")), t.IGokei);
}

// ---- "顔料FAデータ" ----------------------------------------------------------------------------------------------

const char *const kFaCells[5] = {"AS量項目", "石粉", "顔料1", "顔料2", "顔料3"};

void saveFaTable(const TIPData &d, QDomElement node)
{
    QDomElement g = group(group(node, QStringLiteral("顔料FAデータ")), QStringLiteral("データ"));
    for (int r = 0; r < 10; ++r) {
        QDomElement row = group(g, indexed(QStringLiteral("AS"), r + 1));
        for (int c = 0; c < 5; ++c)
            leaf(row, QString::fromUtf8(kFaCells[c]), d.IGanryoFASetValue[r][c].str());
    }
}

void loadFaTable(TIPData &d, const QDomElement &node)
{
    rowGroup(find(find(node, QStringLiteral("顔料FAデータ")), QStringLiteral("データ")), QStringLiteral("AS"), 10,
             [&](int r, const QDomElement &row) {
                 for (int c = 0; c < 5; ++c)
                     d.IGanryoFASetValue[r][c] = text(row, QString::fromUtf8(kFaCells[c]));
             });
}

} // namespace

void SaveSheetBlocks(const TIPData &d, QDomElement node)
{
    saveSheets(d, node);
    saveLabTable(d.ISitunai, node);
    saveFaTable(d, node);
}

void LoadSheetBlocks(TIPData &d, const QDomElement &node)
{
    loadSheets(d, node);
    loadLabTable(d.ISitunai, node);
    loadFaTable(d, node);
}
