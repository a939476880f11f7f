// Target gradation and the two aggregate blend tables of the section "配合データ".

#include "record/BlendColumns.h"
#include "record/MixDataBlocks.h"
#include "record/MixDataGroups.h"
#include "record/TIPData.h"

using namespace mixdata;

namespace {

// The element names of one blend table; the table at the set asphalt content prefixes them with "設定アス" and has
// no reorder flag.
struct BlendNames {
    QString block, names, ratios, gradings, row, combined, target, autoCalc;
    bool hasReorder;
};

BlendNames blendNames(bool setAs)
{
    const QString p = setAs ? QStringLiteral("設定アス") : QString();
    return {p + QStringLiteral("骨材配合率の設定"),
            p + QStringLiteral("骨材名"),
            p + QStringLiteral("骨材配合率"),
            p + QStringLiteral("骨材粒度"),
            setAs ? QStringLiteral("設定アスデータ") : QStringLiteral("データ"),
            p + QStringLiteral("合成粒度"),
            p + QStringLiteral("目標粒度"),
            p + QStringLiteral("骨材自動計算"),
            !setAs};
}

constexpr int kRows = 9;     // material rows of the blend grid
constexpr int kMixDataBlendColumns = 19; // sieve columns: cells 3 to 21 of a row

void saveBlend(const TIPData &d, const TIKotuhaigo &t, const BlendNames &n, QDomElement node)
{
    const SieveColumns columns(d, kMixDataBlendColumns);
    QDomElement b = group(node, n.block);
    leaves(group(b, n.names), QStringLiteral("K"), kRows, [&](int r) { return t.IGrid1[r][0].str(); });
    leaves(group(b, n.ratios), QStringLiteral("K"), kRows, [&](int r) { return t.IGrid1[r][1].str(); });
    QDomElement gradings = group(b, n.gradings);
    for (int r = 0; r < kRows; ++r)
        columns.write(group(gradings, indexed(n.row, r + 1)), kMixDataBlendColumns,
                      [&](int j) { return t.IGrid1[r][2 + j].str(); });
    columns.write(group(b, n.combined), t.IGrid2[0]);
    columns.write(group(b, n.target), t.IGrid2[1]);
    flagGroup(b, n.autoCalc, t.ICheckBox);
    if (n.hasReorder)
        flagLeaf(b, QStringLiteral("骨材並べ替え"), d.INarabekaeCheck);
}

void loadBlend(TIPData &d, TIKotuhaigo &t, const BlendNames &n, const QDomElement &node)
{
    const QDomElement b = find(node, n.block);
    byPosition(find(b, n.names), kRows, [&](int r, const QString &s) { t.IGrid1[r][0] = s; });
    byPosition(find(b, n.ratios), kRows, [&](int r, const QString &s) { t.IGrid1[r][1] = s; });
    rowGroup(find(b, n.gradings), n.row, kRows, [&](int r, const QDomElement &row) {
        byPosition(row, kMixDataBlendColumns, [&](int j, const QString &s) { t.IGrid1[r][2 + j] = s; });
    });
    readTexts(find(b, n.combined), t.IGrid2[0]);
    readTexts(find(b, n.target), t.IGrid2[1]);
    readFlags(find(b, n.autoCalc), t.ICheckBox);
    if (n.hasReorder)
        d.INarabekaeCheck = flag(b, QStringLiteral("骨材並べ替え"));
}

} // namespace

void SaveBlendBlocks(const TIPData &d, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("目標粒度の設定"));
    sieveLeaves(group(b, QStringLiteral("粒度範囲")), d.MainRyudo.kikakuti);
    sieveLeaves(group(b, QStringLiteral("中央粒度")), d.IMokuhyoRyudo.ChuouRyudo);
    sieveLeaves(group(b, QStringLiteral("目標粒度")), d.IMokuhyoRyudo.MokuhyoRyudo);
    flagLeaf(b, QStringLiteral("中央粒度文字"), d.IMokuhyoRyudo.CyuouMoji);

    saveBlend(d, d.IKotuhaigo, blendNames(false), node);
    saveBlend(d, d.ISetASKotuhaigo, blendNames(true), node);
}

void LoadBlendBlocks(TIPData &d, const QDomElement &node)
{
    // The bands read here replace, sieve by sieve, those of the 粒度規格 section.
    const QDomElement b = find(node, QStringLiteral("目標粒度の設定"));
    readSievesByName(find(b, QStringLiteral("粒度範囲")), d.MainRyudo.kikakuti);
    readSievesByName(find(b, QStringLiteral("中央粒度")), d.IMokuhyoRyudo.ChuouRyudo);
    readSievesByName(find(b, QStringLiteral("目標粒度")), d.IMokuhyoRyudo.MokuhyoRyudo);
    d.IMokuhyoRyudo.CyuouMoji = flag(b, QStringLiteral("中央粒度文字"));

    loadBlend(d, d.IKotuhaigo, blendNames(false), node);
    loadBlend(d, d.ISetASKotuhaigo, blendNames(true), node);
    // The file keeps the columns, not which material each holds: the materials are read before this section.
    RestoreBlendIndexes(d, d.IKotuhaigo);
    RestoreBlendIndexes(d, d.ISetASKotuhaigo);
}
