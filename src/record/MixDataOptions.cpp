// Performance tests, cover notes, company information, print selection, Marshall chart ranges and the options of
// the design and print windows: the last blocks of the section "配合データ".

#include "record/MixDataBlocks.h"
#include "record/MixDataGroups.h"
#include "core/NumberText.h"
#include "record/TIPData.h"

using namespace mixdata;

namespace {

const QString kPrint = QStringLiteral("印刷");
const QString kSpec = QStringLiteral("規格値");
const QString kCheck = QStringLiteral("チェック");
const QString kNot = QStringLiteral("Not");

// A test of "性状印刷" with a print flag, a value and a 規格 value.
template <int N>
struct ValueTest {
    const char *group;
    const char *value;
    platform::StoredFlag TIPData::*check;
    platform::ShortStr<N> TIPData::*data;
    platform::ShortStr<N> TIPData::*spec;
};

const ValueTest<7> kWheelTracking = {"ホイールトラッキング試験", "動的安定度", &TIPData::IWheelTrackingSikenCheck,
                                     &TIPData::IWheelTracking_DoutekiAnteido, &TIPData::IWheelTracking_Kikaku};
const ValueTest<7> kRavelling = {"ラベリング試験", "すり減り量", &TIPData::ILabelingSikenCheck,
                                 &TIPData::ILabeling_Suriheriryo, &TIPData::ILabeling_Kikaku};
const ValueTest<16> kSkid = {"すべり抵抗試験", "BPN", &TIPData::ISuberiTeikouCheck, &TIPData::ISuberiTeikouBPN,
                             &TIPData::ISuberiTeikouKikaku};
const ValueTest<16> kTexture = {"きめ深さ測定試験", "きめ深さ", &TIPData::IKimeHukasaCheck, &TIPData::IKimeHukasaT,
                                &TIPData::IKimeHukasaKikaku};
const ValueTest<16> kCantabro = {"カンタブロ試験", "損失率", &TIPData::IKantaburoCheck, &TIPData::IKantaburoSonsitu,
                                 &TIPData::IKantaburoKikaku};

// A free test: print flag, name, value, 規格 value.
struct FreeTest {
    const char *group;
    platform::StoredFlag TIPData::*check;
    platform::ShortStr<32> TIPData::*name, TIPData::*data, TIPData::*spec;
};
const FreeTest kFreeTests[2] = {
    {"その他1試験", &TIPData::IETCCheck1, &TIPData::IETCShikenName1, &TIPData::IETCShikenData1,
     &TIPData::IETCShikenKikaku1},
    {"その他2試験", &TIPData::IETCCheck2, &TIPData::IETCShikenName2, &TIPData::IETCShikenData2,
     &TIPData::IETCShikenKikaku2},
};

template <int N>
QDomElement saveValueTest(const TIPData &d, QDomElement parent, const ValueTest<N> &t)
{
    QDomElement g = group(parent, QString::fromUtf8(t.group));
    flagLeaf(g, kPrint, d.*t.check);
    leaf(g, QString::fromUtf8(t.value), (d.*t.data).str());
    leaf(g, kSpec, (d.*t.spec).str());
    return g;
}

template <int N>
void loadValueTest(TIPData &d, const QDomElement &g, const ValueTest<N> &t)
{
    d.*t.check = flag(g, kPrint);
    d.*t.data = text(g, QString::fromUtf8(t.value));
    d.*t.spec = text(g, kSpec);
}

void savePerformance(const TIPData &d, QDomElement node)
{
    QDomElement b = group(node, QStringLiteral("性状印刷"));
    flagLeaf(b, QStringLiteral("印刷チェック"), d.IHinsituSeinouSikenCheck);
    intLeaf(saveValueTest(d, b, kWheelTracking), QStringLiteral("単位"), d.IWheelTracking_KikakuType);
    saveValueTest(d, b, kRavelling);
    saveValueTest(d, b, kSkid);
    saveValueTest(d, b, kTexture);
    saveValueTest(d, b, kCantabro);
    for (const FreeTest &t : kFreeTests) {
        QDomElement g = group(b, QString::fromUtf8(t.group));
        flagLeaf(g, kPrint, d.*t.check);
        leaf(g, QStringLiteral("試験名"), (d.*t.name).str());
        leaf(g, QStringLiteral("試験値"), (d.*t.data).str());
        leaf(g, kSpec, (d.*t.spec).str());
    }
}

void loadPerformance(TIPData &d, const QDomElement &node)
{
    const QDomElement b = find(node, QStringLiteral("性状印刷"));
    d.IHinsituSeinouSikenCheck = flag(b, QStringLiteral("印刷チェック"));
    const QDomElement wheel = find(b, QString::fromUtf8(kWheelTracking.group));
    loadValueTest(d, wheel, kWheelTracking);
    d.IWheelTracking_KikakuType = intOrZero(wheel, QStringLiteral("単位"));
    loadValueTest(d, find(b, QString::fromUtf8(kRavelling.group)), kRavelling);

    // The later tests are read only where the file has them (a repeated one: the last decides).
    for (QDomElement e = b.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.tagName();
        if (name == QString::fromUtf8(kSkid.group))
            loadValueTest(d, e, kSkid);
        else if (name == QString::fromUtf8(kTexture.group))
            loadValueTest(d, e, kTexture);
        else if (name == QString::fromUtf8(kCantabro.group))
            loadValueTest(d, e, kCantabro);
        for (const FreeTest &t : kFreeTests)
            if (name == QString::fromUtf8(t.group)) {
                d.*t.check = flag(e, kPrint);
                d.*t.name = text(e, QStringLiteral("試験名"));
                d.*t.data = text(e, QStringLiteral("試験値"));
                d.*t.spec = text(e, kSpec);
            }
    }
}

const char *const kCompanyLeaves[6] = {"会社名", "事業所", "住所1", "住所2", "TEL", "FAX"};

platform::ShortStr<64> TKankyouPack::*const kCompanyFields[6] = {
    &TKankyouPack::ICompName, &TKankyouPack::IJigyosyo, &TKankyouPack::IAdress1,
    &TKankyouPack::IAdress2,  &TKankyouPack::ITelNo,    &TKankyouPack::IFaxNo};

// The one-flag option blocks, each with its leaf "チェック", in file order.
// onWhenEmpty: a file without the option (or with an empty one) turns it on.
struct OptionFlag {
    const char *block;
    platform::StoredFlag TIPData::*field;
    bool onWhenEmpty = false;
};
const OptionFlag kOptionsBeforeNames[] = {{"SMAノギス描画", &TIPData::ISMANogisuFivePrev}};
const OptionFlag kOptionsAfterNames[] = {
    {"SBYF描画", &TIPData::ISByFPrev},
    {"顔料切り取り", &TIPData::GanryoAtaiCut},
    {"粒度計算除外", &TIPData::IRyudoJyogai, true}, // sieves without a band are left out of the blend
    {"顔料FASET", &TIPData::GanryoFASet},
    {"記録文字変更", &TIPData::KirokuMoji},
};

bool loadOptionFlag(const QDomElement &node, const OptionFlag &o)
{
    const QString t = text(find(node, QString::fromUtf8(o.block)), QStringLiteral("チェック"));
    return o.onWhenEmpty ? IsTrueStrOrEmpty(t) : isTrue(t);
}

// The one-text blocks at the end, each with one leaf.
struct OptionText {
    const char *block, *leaf;
    platform::ShortStr<16> TIPData::*field;
};
const OptionText kIndirectTensile[] = {
    {"設計圧裂係数", "係数", &TIPData::AtsuKeisu},
    {"設計圧裂係数規格", "係数", &TIPData::AtsuKikaku},
    {"設計圧裂混合温度", "温度", &TIPData::AtsuKongoOndo},
    {"設計圧裂締固め温度", "温度", &TIPData::AtsuShimeOndo},
};

const char *const kDraindownLeaves[5] = {"印刷", "損失率1", "規格値1", "損失率2", "規格値2"};
platform::ShortStr<16> TIPData::*const kDraindownFields[4] = {&TIPData::IDareSonsitu1, &TIPData::IDareKikaku1,
                                                              &TIPData::IDareSonsitu2, &TIPData::IDareKikaku2};

void saveRest(const TIPData &d, QDomElement node)
{
    leaf(group(node, QStringLiteral("備考")), QStringLiteral("備考内容"), d.IExtraSpace2.str());

    QDomElement b = group(node, QStringLiteral("会社情報"));
    for (int i = 0; i < 6; ++i)
        leaf(b, QString::fromUtf8(kCompanyLeaves[i]), (d.IComPInfo.*kCompanyFields[i]).str());

    leaf(group(node, QStringLiteral("印刷選択")), QStringLiteral("選択"), d.IPrintSettei.str());

    b = group(node, QStringLiteral("マーシャルYセット"));
    for (int r = 0; r < 6; ++r) {
        QDomElement row = group(b, indexed(QStringLiteral("Yセット"), r + 1));
        leaf(row, QStringLiteral("YMAX"), d.IMrsGraphYRangeMax[r].str());
        leaf(row, QStringLiteral("YMIN"), d.IMrsGraphYRangeMin[r].str());
    }

    b = group(node, QStringLiteral("低温カンタブロチェック"));
    flagLeaf(b, kCheck, d.ITeionKantaburoCheck);
    QDomElement g = group(b, QStringLiteral("ダレ試験"));
    flagLeaf(g, QString::fromUtf8(kDraindownLeaves[0]), d.IDareCheck);
    for (int i = 0; i < 4; ++i)
        leaf(g, QString::fromUtf8(kDraindownLeaves[i + 1]), (d.*kDraindownFields[i]).str());

    for (const OptionFlag &o : kOptionsBeforeNames)
        flagLeaf(group(node, QString::fromUtf8(o.block)), kCheck, d.*o.field);
    leaf(group(node, QStringLiteral("改質剤項目名前")), QStringLiteral("名前"), d.IKaishitsuKoumokuName.str());
    leaf(group(node, QStringLiteral("添加材料項目名前")), QStringLiteral("名前"), d.ITenkazairyouKoumokuName.str());
    for (const OptionFlag &o : kOptionsAfterNames)
        flagLeaf(group(node, QString::fromUtf8(o.block)), kCheck, d.*o.field);
    for (const OptionText &o : kIndirectTensile)
        leaf(group(node, QString::fromUtf8(o.block)), QString::fromUtf8(o.leaf), (d.*o.field).str());
    leaf(group(node, QStringLiteral("圧裂係数バックデータ")), QStringLiteral("名前"), d.IAtsuRetsuBackDataName.str());
}

void loadRest(TIPData &d, const QDomElement &node)
{
    d.IExtraSpace2 = text(find(node, QStringLiteral("備考")), QStringLiteral("備考内容"));

    QDomElement b = find(node, QStringLiteral("会社情報"));
    for (int i = 0; i < 6; ++i)
        d.IComPInfo.*kCompanyFields[i] = text(b, QString::fromUtf8(kCompanyLeaves[i]));

    d.IPrintSettei = text(find(node, QStringLiteral("印刷選択")), QStringLiteral("選択"));

    // Rows by position, whatever their names.
    b = find(node, QStringLiteral("マーシャルYセット"));
    int r = 0;
    for (QDomElement row = b.firstChildElement(); !row.isNull() && r < 6; row = row.nextSiblingElement(), ++r) {
        d.IMrsGraphYRangeMax[r] = text(row, QStringLiteral("YMAX"));
        d.IMrsGraphYRangeMin[r] = text(row, QStringLiteral("YMIN"));
    }

    b = find(node, QStringLiteral("低温カンタブロチェック"));
    d.ITeionKantaburoCheck = flag(b, kCheck);
    const QDomElement g = find(b, QStringLiteral("ダレ試験"));
    d.IDareCheck = flag(g, QString::fromUtf8(kDraindownLeaves[0]));
    for (int i = 0; i < 4; ++i)
        d.*kDraindownFields[i] = text(g, QString::fromUtf8(kDraindownLeaves[i + 1]));

    for (const OptionFlag &o : kOptionsBeforeNames)
        d.*o.field = loadOptionFlag(node, o);
    for (const OptionFlag &o : kOptionsAfterNames)
        d.*o.field = loadOptionFlag(node, o);

    const auto itemNames = [&](const char *block) {
        const QString name = text(find(node, QString::fromUtf8(block)), QStringLiteral("名前"));
        return name.isEmpty() ? kNot : name;
    };
    d.IKaishitsuKoumokuName = itemNames("改質剤項目名前");
    d.ITenkazairyouKoumokuName = itemNames("添加材料項目名前");

    for (const OptionText &o : kIndirectTensile)
        d.*o.field = text(find(node, QString::fromUtf8(o.block)), QString::fromUtf8(o.leaf));
    d.IAtsuRetsuBackDataName = text(find(node, QStringLiteral("圧裂係数バックデータ")), QStringLiteral("名前"));
}

} // namespace

void SaveOptionBlocks(const TIPData &d, QDomElement node)
{
    savePerformance(d, node);
    saveRest(d, node);
}

void LoadOptionBlocks(TIPData &d, const QDomElement &node)
{
    loadPerformance(d, node);
    loadRest(d, node);
}
