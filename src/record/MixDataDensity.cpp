// Density correction, recycled additive, asphalt contents, adopted densities and theoretical maximum density of
// the section "配合データ".

#include "record/MixDataBlocks.h"
#include "record/MixDataGroups.h"
#include "core/NumberText.h"
#include "record/TIPData.h"

using namespace mixdata;

namespace {


// The cells of one column of the density-correction table.
const char *const kCorrectionCells[5] = {"材料名", "配合", "密度", "計算", "補正後"};

// Rows of the adopted-density table that the file carries. Older releases wrote rows 1 to 9 only, though the
// window fills all 12; the reader takes as many as a group holds, so writing all 12 loses nothing and older files
// still load.
constexpr int kAdoptedRows = 12;

void saveCorrection(const TIHijyuHosei &h, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("密度補正"));
    intLeaf(b, QStringLiteral("密度補正チェック"), h.IHosei);
    flagLeaf(b, QStringLiteral("密度補正見掛密度チェック"), h.IMikakeFlg);
    for (int c = 0; c < 11; ++c) {
        QDomElement row = group(b, indexed(kData, c + 1));
        for (int i = 0; i < 5; ++i)
            leaf(row, QString::fromUtf8(kCorrectionCells[i]), h.IGrid1[c][i].str());
    }
}

void loadCorrection(TIHijyuHosei &h, const QDomElement &node)
{
    const QDomElement b = find(node, QStringLiteral("密度補正"));
    // A file without the leaf keeps the cleared value (1): density correction is not switched on by its absence.
    if (!find(b, QStringLiteral("密度補正チェック")).isNull())
        h.IHosei = intOrZero(b, QStringLiteral("密度補正チェック"));
    // As many columns as the block has children (the two leaves count too), at most 11; a missing column or cell
    // reads empty.
    rowGroup(b, kData, 11, [&](int c, const QDomElement &row) {
        for (int i = 0; i < 5; ++i)
            h.IGrid1[c][i] = text(row, QString::fromUtf8(kCorrectionCells[i]));
    });
    h.IMikakeFlg = flag(b, QStringLiteral("密度補正見掛密度チェック"));
}

void saveRecycledAdditive(const TIPData &d, QDomElement node)
{
    const TISaitenkaryo &s = d.ISaitenkaryo;
    QDomElement b = group(node, QStringLiteral("再生添加量"));
    textGroup(b, QStringLiteral("添加量"), s.ITenkaryo);
    textGroup(b, QStringLiteral("針入度"), s.ISinNyudo);
    leaf(b, QStringLiteral("設計針入度"), s.ISekkei.str());
    leaf(b, QStringLiteral("再生添加量"), s.ISaiSeiTenkaRyo.str());
    leaf(b, QStringLiteral("針入度規格値"), d.ISinnyudoKikaku.str());
    leaf(b, QStringLiteral("方法"), IntToStrOrBlank(s.IHouhou));
}

void loadRecycledAdditive(TIPData &d, const QDomElement &node)
{
    TISaitenkaryo &s = d.ISaitenkaryo;
    const QDomElement b = find(node, QStringLiteral("再生添加量"));
    readTexts(find(b, QStringLiteral("添加量")), s.ITenkaryo);
    readTexts(find(b, QStringLiteral("針入度")), s.ISinNyudo);
    s.ISekkei = text(b, QStringLiteral("設計針入度"));
    s.ISaiSeiTenkaRyo = text(b, QStringLiteral("再生添加量"));
    d.ISinnyudoKikaku = text(b, QStringLiteral("針入度規格値"));
    s.IHouhou = intOrZero(b, QStringLiteral("方法"));
}

// The groups of "アスファルト量計算" that hold nine asphalt contents, in file order.
struct AsphaltGroup {
    const char *name;
    platform::ShortStr<8> (TISinAsRyo::*field)[9];
};
const AsphaltGroup kAsphaltGroups[] = {
    {"再生アス内割", &TISinAsRyo::ISaiAsUti}, {"再生アス外割", &TISinAsRyo::ISaiAsSoto},
    {"新アス外割", &TISinAsRyo::ISinAsSoto},   {"改質剤外割", &TISinAsRyo::IKaiSoto1},
    {"改質剤内割", &TISinAsRyo::IKaiUti1},     {"改質剤外割2", &TISinAsRyo::IKaiSoto2},
    {"改質剤内割2", &TISinAsRyo::IKaiUti2},
};

void saveAsphalt(const TIPData &d, QDomElement node)
{
    const TISinAsRyo &a = d.ISinAsRyo;
    QDomElement b = group(node, QStringLiteral("アスファルト量計算"));
    leaf(b, QStringLiteral("混入率"), a.IKonnyuRitu1.str());
    leaf(b, QStringLiteral("旧アス外割"), a.IKyuAsSoto.str());
    leaf(b, QStringLiteral("再生添加量外割"), a.ISaitenSoto.str());
    leaf(b, QStringLiteral("対AS添加材料"), d.ITenkazairyoPer.str());
    for (int m = 0; m < 3; ++m)
        textGroup(b, indexed(QStringLiteral("添加材料外割"), m + 1), d.ITenkaZairyoSoto[m], 9,
                  QStringLiteral("Data"));
    leaf(b, QStringLiteral("混入率2"), a.IKonnyuRitu2.str());
    for (const AsphaltGroup &g : kAsphaltGroups)
        textGroup(b, QString::fromUtf8(g.name), a.*g.field);
}

void loadAsphalt(TIPData &d, const QDomElement &node)
{
    TISinAsRyo &a = d.ISinAsRyo;
    const QDomElement b = find(node, QStringLiteral("アスファルト量計算"));
    a.IKonnyuRitu1 = text(b, QStringLiteral("混入率"));
    a.IKyuAsSoto = text(b, QStringLiteral("旧アス外割"));
    a.ISaitenSoto = text(b, QStringLiteral("再生添加量外割"));
    d.ITenkazairyoPer = text(b, QStringLiteral("対AS添加材料"));
    for (int m = 0; m < 3; ++m)
        readTexts(find(b, indexed(QStringLiteral("添加材料外割"), m + 1)), d.ITenkaZairyoSoto[m]);
    a.IKonnyuRitu2 = text(b, QStringLiteral("混入率2"));
    for (const AsphaltGroup &g : kAsphaltGroups)
        readTexts(find(b, QString::fromUtf8(g.name)), a.*g.field);
}

void saveAdopted(const TISaiyoHijyu &h, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("採用比重"));
    intLeaf(b, QStringLiteral("条件"), h.IJoken);
    textGroup(b, QStringLiteral("材料名"), h.IZairyoName, kAdoptedRows);
    textGroup(b, QStringLiteral("見掛密度"), h.IMikakeHijyu, kAdoptedRows);
    textGroup(b, QStringLiteral("表乾密度"), h.IHyokanHijyu, kAdoptedRows);
    textGroup(b, QStringLiteral("吸水率"), h.IKyusuiritu, kAdoptedRows);
    textGroup(b, QStringLiteral("密度"), h.IHijyu, kAdoptedRows);
}

void loadAdopted(TISaiyoHijyu &h, const QDomElement &node)
{
    const QDomElement b = find(node, QStringLiteral("採用比重"));
    h.IJoken = intOrZero(b, QStringLiteral("条件"));
    readTexts(find(b, QStringLiteral("材料名")), h.IZairyoName);
    readTexts(find(b, QStringLiteral("見掛密度")), h.IMikakeHijyu);
    readTexts(find(b, QStringLiteral("表乾密度")), h.IHyokanHijyu);
    readTexts(find(b, QStringLiteral("吸水率")), h.IKyusuiritu);
    readTexts(find(b, QStringLiteral("密度")), h.IHijyu);
}

// "配合率" and "IK": one row element per asphalt-content column, "K" + row inside.
void saveColumnTable(QDomElement b, const QString &name, const platform::ShortStr<8> (&t)[11][11])
{
    QDomElement g = group(b, name);
    for (int c = 0; c < 11; ++c)
        textGroup(g, indexed(kData, c + 1), t[c]);
}

void loadColumnTable(const QDomElement &b, const QString &name, platform::ShortStr<8> (&t)[11][11])
{
    rowGroup(find(b, name), kData, 11, [&](int c, const QDomElement &row) { readTexts(row, t[c]); });
}

void saveMaxDensity(const TIRironMax &r, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("理論最大密度"));
    leaf(b, QStringLiteral("DBYA"), r.IFbyA.str());
    textGroup(b, QStringLiteral("材料名"), r.IZairyoName);
    flagGroup(b, QStringLiteral("固定"), r.IKoteiCheck);
    textGroup(b, QStringLiteral("配合率石粉含む"), r.IKHaigorituInIsiko);
    textGroup(b, QStringLiteral("配合率石粉含まない"), r.IKHaigorituNotIsiko);
    textGroup(b, QStringLiteral("シグマK"), r.ISigmaK);
    textGroup(b, QStringLiteral("理論最大"), r.IRironSaidai);
    saveColumnTable(b, QStringLiteral("配合率"), r.IHaigoritu);
    saveColumnTable(b, QStringLiteral("IK"), r.IK);
}

void loadMaxDensity(TIRironMax &r, const QDomElement &node)
{
    const QDomElement b = find(node, QStringLiteral("理論最大密度"));
    r.IFbyA = text(b, QStringLiteral("DBYA"));
    readTexts(find(b, QStringLiteral("材料名")), r.IZairyoName);
    readFlags(find(b, QStringLiteral("固定")), r.IKoteiCheck);
    readTexts(find(b, QStringLiteral("配合率石粉含む")), r.IKHaigorituInIsiko);
    readTexts(find(b, QStringLiteral("配合率石粉含まない")), r.IKHaigorituNotIsiko);
    readTexts(find(b, QStringLiteral("シグマK")), r.ISigmaK);
    readTexts(find(b, QStringLiteral("理論最大")), r.IRironSaidai);
    loadColumnTable(b, QStringLiteral("配合率"), r.IHaigoritu);
    loadColumnTable(b, QStringLiteral("IK"), r.IK);
}

} // namespace

void SaveDensityBlocks(const TIPData &d, QDomElement node)
{
    saveCorrection(d.IHijyuHosei, node);
    saveRecycledAdditive(d, node);
    saveAsphalt(d, node);
    saveAdopted(d.ISaiyoHijyu, node);
    saveMaxDensity(d.IRironMax, node);
}

void LoadDensityBlocks(TIPData &d, const QDomElement &node)
{
    loadCorrection(d.IHijyuHosei, node);
    loadRecycledAdditive(d, node);
    loadAsphalt(d, node);
    loadAdopted(d.ISaiyoHijyu, node);
    loadMaxDensity(d.IRironMax, node);
}
