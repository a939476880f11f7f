#include "record/MixMaterialSections.h"

#include <cmath>
#include <limits>

#include "record/MixFileError.h"
#include "core/NumberText.h"
#include "core/XmlNode.h"
#include "record/MixFileValues.h"
#include "record/TIPData.h"

using namespace mixfile;
using platform::ShortStr;

namespace {

const QString kName = QStringLiteral("データ名");
const QString kPrintName = QStringLiteral("印刷名");
const QString kSanti = QStringLiteral("産地");
const QString kNonyusya = QStringLiteral("納入者");
const QString kKubun = QStringLiteral("区分");
const QString kKikaku = QStringLiteral("規格値");
const QString kSiken = QStringLiteral("試験値");
const QString kSikenbi = QStringLiteral("試験日");
const QString kRyudo = QStringLiteral("粒度");

// The four names every material's 規格 record starts with.
struct Names {
    ShortStr<32> &name, &printName, &santi, &nonyusya;
};
struct ConstNames {
    const ShortStr<32> &name, &printName, &santi, &nonyusya;
};

void putNames(QDomElement ND, const ConstNames &n)
{
    putText(ND, kName, n.name);
    putText(ND, kPrintName, n.printName);
    putText(ND, kSanti, n.santi);
    putText(ND, kNonyusya, n.nonyusya);
}

void getNames(const QDomElement &ND, const Names &n)
{
    getText(ND, kName, n.name);
    getText(ND, kPrintName, n.printName);
    getText(ND, kSanti, n.santi);
    getText(ND, kNonyusya, n.nonyusya);
}

// A new "試験値" appended as the last child of the section, holding its "試験日"; an older test of the same date
// in the section is removed first, so a section holds one test per date.
QDomElement newTest(QDomElement ND, double hiduke)
{
    const QString date = testDateText(hiduke);
    for (QDomElement e = ND.firstChildElement(kSiken); !e.isNull();) {
        const QDomElement next = e.nextSiblingElement(kSiken);
        if (GetChildText(e, kSikenbi) == date)
            ND.removeChild(e);
        e = next;
    }
    QDomElement test = ND.ownerDocument().createElement(kSiken);
    ND.appendChild(test);
    AddChildText(test, kSikenbi, date);
    return test;
}

// The values of a list of element names, in order, from or into consecutive fields.
template <int N, size_t K>
void putValues(QDomElement parent, const QString (&names)[K], const ShortStr<N> *values)
{
    for (size_t i = 0; i < K; ++i)
        putText(parent, names[i], values[i]);
}

template <int N, size_t K>
void getValues(const QDomElement &parent, const QString (&names)[K], ShortStr<N> *values)
{
    for (size_t i = 0; i < K; ++i)
        getText(parent, names[i], values[i]);
}

// The sieve values of a fixed set of sieves (0-based positions) under the element "粒度".
template <int N, size_t K>
void putFixedSieves(QDomElement parent, const int (&sieves)[K], const ShortStr<N> (&values)[19])
{
    QDomElement ryudo = GetOrAddChild(parent, kRyudo);
    for (int s : sieves)
        putText(ryudo, sieveElementName(s), values[s]);
}

template <int N, size_t K>
void getFixedSieves(QDomElement parent, const int (&sieves)[K], ShortStr<N> (&values)[19])
{
    const QDomElement ryudo = GetOrAddChild(parent, kRyudo);
    for (int s : sieves)
        getText(ryudo, sieveElementName(s), values[s]);
}

template <class T, size_t K>
bool inSlots(const T (&)[K], int No)
{
    return No >= 0 && size_t(No) < K;
}

// ---- element names of the kinds ----

const QString kAsfaltNames[15] = {
    QStringLiteral("針入度"),       QStringLiteral("軟化点"),       QStringLiteral("伸度"),
    QStringLiteral("蒸発後の針入度比"), QStringLiteral("薄膜加熱減量"), QStringLiteral("薄膜加熱針入度"),
    QStringLiteral("可溶分"),       QStringLiteral("引火点"),       QStringLiteral("密度"),
    QStringLiteral("混合粘度"),     QStringLiteral("締固粘度"),     QStringLiteral("タフネス"),
    QStringLiteral("テナシティ"),   QStringLiteral("設計針入度"),   QStringLiteral("フラース脆化点"),
};
// Written empty after the fifteen values of every asphalt group; never read.
const QString kAsfaltBendingNames[3] = {QStringLiteral("曲げ変動係数"), QStringLiteral("曲げ仕事量"),
                                        QStringLiteral("曲げスティフネス")};

const QString kKaisituNames[7] = {
    QStringLiteral("全固形分"), QStringLiteral("BF粘度"), QStringLiteral("結合スチレン量"), QStringLiteral("pH"),
    QStringLiteral("凝固形分"), QStringLiteral("密度"),   QStringLiteral("混合後密度"),
};

const QString kTenkazaiNames[5] = {QStringLiteral("密度"), QStringLiteral("動粘度"), QStringLiteral("引火点"),
                                   QStringLiteral("薄膜加熱変化率"), QStringLiteral("薄膜加熱粘性比")};
const QString kSoseiNames[8] = {
    QStringLiteral("アスファルテン"),     QStringLiteral("飽和分"),     QStringLiteral("芳香族分"),
    QStringLiteral("レジン"),             QStringLiteral("アスファルテン規格"), QStringLiteral("飽和分規格"),
    QStringLiteral("芳香族分規格"),       QStringLiteral("レジン規格"),
};

const QString kTenkaZairyoKikakuNames[4] = {QStringLiteral("密度"), QStringLiteral("セルロース含有量"),
                                            QStringLiteral("PH"), QStringLiteral("対AS計量")};
const QString kTenkaZairyoSikenNames[3] = {QStringLiteral("密度"), QStringLiteral("セルロース含有量"),
                                           QStringLiteral("PH")};

const QString kIsikoNames[7] = {
    QStringLiteral("密度"),     QStringLiteral("水分"),       QStringLiteral("PI"),      QStringLiteral("加熱質量"),
    QStringLiteral("フロー値"), QStringLiteral("吸水膨張率"), QStringLiteral("剥離試験"),
};
const int kIsikoSieves[4] = {13, 15, 16, 17}; // 0.600, 0.300, 0.150, 0.075 (0.425 is not kept)

const QString kGanryoNames[5] = {QStringLiteral("密度"), QStringLiteral("かさ密度"), QStringLiteral("ph"),
                                 QStringLiteral("平均粒子径"), QStringLiteral("水分")};
const int kGanryoSieves[3] = {15, 16, 17}; // 0.300, 0.150, 0.075

const QString kSinkotuNames[6] = {QStringLiteral("見掛密度"), QStringLiteral("表乾密度"), QStringLiteral("かさ密度"),
                                  QStringLiteral("吸水率"),   QStringLiteral("安定性損失"), QStringLiteral("ロス減量")};

const QString kSaikotuNames[4] = {QStringLiteral("旧アス含有率"), QStringLiteral("旧アス針入度"),
                                  QStringLiteral("密度"), QStringLiteral("洗い損失量")};

const QString kRKName = QStringLiteral("粒度規格名");

void putAsfaltGroup(QDomElement group, const ShortStr<16> (&values)[15])
{
    putValues(group, kAsfaltNames, values);
    for (const QString &name : kAsfaltBendingNames)
        AddChildText(group, name, QString());
}

// Integer of an additive's "区分": 0 when empty, an error when not an integer.
int32_t kubunOf(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw MixFileError(QStringLiteral("'%1' は整数ではありません。").arg(text));
    return value;
}

// Integer of a new aggregate's "区分": the characters "-", "." and digits kept, read as a number and truncated
// toward zero; 0 when nothing number-like is left.
int32_t sinkotuKubunOf(const QString &text)
{
    const double v = std::trunc(StrToFloatNumOnly(text));
    if (!std::isfinite(v) || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return 0;
    return int32_t(v);
}

} // namespace

// ---- asphalt ------------------------------------------------------------------------------------------------

void AsfaltSaveToXML(const TIPData &data, QDomElement ND)
{
    const TIAsfaltKikaku &k = data.AsKikaku;
    const TIAsfaltData &d = data.AsData;
    putNames(ND, {k.AsfaltName, k.PrintName, k.Santi, k.Nonyusya});
    putAsfaltGroup(GetOrAddChild(ND, QStringLiteral("規格値1")), k.Kikakuti[0]);
    putAsfaltGroup(GetOrAddChild(ND, QStringLiteral("規格値2")), k.Kikakuti[1]);
    QDomElement test = newTest(ND, d.Hiduke);
    putAsfaltGroup(GetOrAddChild(test, QStringLiteral("新アス")), d.Sikenti[0]);
    putAsfaltGroup(GetOrAddChild(test, QStringLiteral("混合後")), d.Sikenti[1]);
}

void AsfaltLoadToXML(TIPData &data, QDomElement ND)
{
    TIAsfaltKikaku &k = data.AsKikaku;
    TIAsfaltData &d = data.AsData;
    getNames(ND, {k.AsfaltName, k.PrintName, k.Santi, k.Nonyusya});
    getValues(GetOrAddChild(ND, QStringLiteral("規格値1")), kAsfaltNames, k.Kikakuti[0]);
    getValues(GetOrAddChild(ND, QStringLiteral("規格値2")), kAsfaltNames, k.Kikakuti[1]);
    // The test is read only from an existing "試験値"; without one the test record stays as it was.
    const QDomElement test = ND.firstChildElement(kSiken);
    if (test.isNull())
        return;
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getValues(GetOrAddChild(test, QStringLiteral("新アス")), kAsfaltNames, d.Sikenti[0]);
    getValues(GetOrAddChild(test, QStringLiteral("混合後")), kAsfaltNames, d.Sikenti[1]);
}

// ---- modifier -----------------------------------------------------------------------------------------------

void kaishitsuzaiSaveToXML(const TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.KaisituKikaku, No))
        return;
    const TIKaisituzaiKikaku &k = data.KaisituKikaku[No];
    const TIKaisituzaiData &d = data.KaiSituData[No];
    putNames(ND, {k.kaisituName, k.PrintName, k.Santi, k.Nonyusya});
    putValues(GetOrAddChild(ND, kKikaku), kKaisituNames, k.Kikakuti);
    putValues(newTest(ND, d.Hiduke), kKaisituNames, d.Sikenti);
}

void KaishitsuzaiLoadToXML(TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.KaisituKikaku, No))
        return;
    TIKaisituzaiKikaku &k = data.KaisituKikaku[No];
    TIKaisituzaiData &d = data.KaiSituData[No];
    getNames(ND, {k.kaisituName, k.PrintName, k.Santi, k.Nonyusya});
    getValues(GetOrAddChild(ND, kKikaku), kKaisituNames, k.Kikakuti);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getValues(test, kKaisituNames, d.Sikenti);
}

// ---- recycling agent ----------------------------------------------------------------------------------------

void SaiseiTenkazaiSaveToXML(const TIPData &data, QDomElement ND)
{
    const TITenkazaiKikaku &k = data.SaiseiTenkaKikaku;
    const TiTenkazaiData &d = data.SaiseiTenkaData;
    putNames(ND, {k.TenkaName, k.PrintName, k.Santi, k.Nonyusya});
    QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    putValues(kikaku, kTenkazaiNames, k.Kikakuti);
    putValues(kikaku, kSoseiNames, &d.SoseiBunseki[0][0]); // the composition comes from the test record
    putValues(newTest(ND, d.Hiduke), kTenkazaiNames, d.Sikenti);
}

void SaiseiTenkazaiLoadToXML(TIPData &data, QDomElement ND)
{
    TITenkazaiKikaku &k = data.SaiseiTenkaKikaku;
    TiTenkazaiData &d = data.SaiseiTenkaData;
    getNames(ND, {k.TenkaName, k.PrintName, k.Santi, k.Nonyusya});
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    getValues(kikaku, kTenkazaiNames, k.Kikakuti);
    getValues(kikaku, kSoseiNames, &d.SoseiBunseki[0][0]);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getValues(test, kTenkazaiNames, d.Sikenti);
}

// ---- additive material --------------------------------------------------------------------------------------

void TenkazairyouSaveToXML(const TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.TenkaZairyouKikaku, No))
        return;
    const TITenkaZairyoKikaku &k = data.TenkaZairyouKikaku[No];
    const TITenkaZairyoKikakuData &kd = data.TenkaZairyouKikakuData[No];
    const TITenkaZairyoData &d = data.TenkaZairyouData[No];
    putNames(ND, {k.ZairyoName, k.PrintName, k.Santi, k.Nonyusya});
    putValues(GetOrAddChild(ND, kKikaku), kTenkaZairyoKikakuNames, kd.Kikakuti);
    QDomElement test = newTest(ND, d.Hiduke);
    putValues(test, kTenkaZairyoSikenNames, d.Sikenti);
    AddChildText(test, kKubun, QString::number(kd.Kubun));
    putText(test, QStringLiteral("対As規格"), d.Sikenti[3]);
    AddChildText(test, QStringLiteral("対As外割"), kd.Shitsunai ? QStringLiteral("True") : QStringLiteral("False"));
}

void TenkazairyouLoadToXML(TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.TenkaZairyouKikaku, No))
        return;
    TITenkaZairyoKikaku &k = data.TenkaZairyouKikaku[No];
    TITenkaZairyoKikakuData &kd = data.TenkaZairyouKikakuData[No];
    TITenkaZairyoData &d = data.TenkaZairyouData[No];
    getNames(ND, {k.ZairyoName, k.PrintName, k.Santi, k.Nonyusya});
    getValues(GetOrAddChild(ND, kKikaku), kTenkaZairyoKikakuNames, kd.Kikakuti);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getValues(test, kTenkaZairyoSikenNames, d.Sikenti);
    kd.Kubun = kubunOf(GetChildText(test, kKubun));
    getText(test, QStringLiteral("対As規格"), d.Sikenti[3]);
    kd.Shitsunai = IsTrueStr(GetChildText(test, QStringLiteral("対As外割"))) ? 1 : 0;
}

// ---- stone dust ---------------------------------------------------------------------------------------------

void IshikoSaveToXML(const TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.IsikoKikaku, No))
        return;
    const TIIsikokikaku &k = data.IsikoKikaku[No];
    const TIIsikoData &d = data.ISikoData[No];
    putNames(ND, {k.ISikoName, k.PrintName, k.Santi, k.Nonyusya});
    QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    putFixedSieves(kikaku, kIsikoSieves, k.Ryudo);
    putValues(kikaku, kIsikoNames, k.Kikakuti);
    QDomElement test = newTest(ND, d.Hiduke);
    putFixedSieves(test, kIsikoSieves, d.Ryudo);
    putValues(test, kIsikoNames, d.Sikenti);
}

void IShikoLoadToXML(TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.IsikoKikaku, No))
        return;
    TIIsikokikaku &k = data.IsikoKikaku[No];
    TIIsikoData &d = data.ISikoData[No];
    for (auto &v : k.Ryudo)
        v.clear();
    for (auto &v : d.Ryudo)
        v.clear();
    getNames(ND, {k.ISikoName, k.PrintName, k.Santi, k.Nonyusya});
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    getFixedSieves(kikaku, kIsikoSieves, k.Ryudo);
    getValues(kikaku, kIsikoNames, k.Kikakuti);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getFixedSieves(test, kIsikoSieves, d.Ryudo);
    getValues(test, kIsikoNames, d.Sikenti);
}

// ---- pigment ------------------------------------------------------------------------------------------------

void GanryoSaveToXML(const TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.GanryoKikaku, No))
        return;
    const TIGanryoKikaku &k = data.GanryoKikaku[No];
    const TIGanryoData &d = data.GanryoData[No];
    putNames(ND, {k.GanryoName, k.PrintName, k.Santi, k.Nonyusya});
    QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    putFixedSieves(kikaku, kGanryoSieves, k.Ryudo);
    putValues(kikaku, kGanryoNames, k.kikakuti);
    QDomElement test = newTest(ND, d.Hiduke);
    putFixedSieves(test, kGanryoSieves, d.Ryudo);
    putValues(test, kGanryoNames, d.Sikenti);
}

void GanryoLoadToXML(TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.GanryoKikaku, No))
        return;
    TIGanryoKikaku &k = data.GanryoKikaku[No];
    TIGanryoData &d = data.GanryoData[No];
    getNames(ND, {k.GanryoName, k.PrintName, k.Santi, k.Nonyusya});
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    getFixedSieves(kikaku, kGanryoSieves, k.Ryudo);
    getValues(kikaku, kGanryoNames, k.kikakuti);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getFixedSieves(test, kGanryoSieves, d.Ryudo);
    getValues(test, kGanryoNames, d.Sikenti);
}

// ---- new aggregate ------------------------------------------------------------------------------------------

void ShinkotsuzaiSaveToXML(const TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.SinkotuKikaku, No))
        return;
    const TISinkotuzaiKikaku &k = data.SinkotuKikaku[No];
    const TISinkotuzaiData &d = data.SinkotuData[No];
    putNames(ND, {k.SinkotuName, k.PrintName, k.Santi, k.Nonyusya});
    AddChildText(ND, kKubun, QString::number(k.kubun));
    QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    putText(kikaku, kRKName, k.RKName);
    putSieves(GetOrAddChild(kikaku, kRyudo), k.Ryudo);
    QDomElement test = newTest(ND, d.Hiduke);
    putSieves(GetOrAddChild(test, kRyudo), d.Ryudo);
    putValues(test, kSinkotuNames, d.Sikenti);
    putText(test, QStringLiteral("細長扁平"), data.ShinkotsuSokotsuHenpei[No]);
    putText(test, QStringLiteral("粘土塊量"), d.Nendokai);
    putText(test, QStringLiteral("軟石量"), d.Nanseki);
}

void ShinkotuLoadToXML(TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.SinkotuKikaku, No))
        return;
    TISinkotuzaiKikaku &k = data.SinkotuKikaku[No];
    TISinkotuzaiData &d = data.SinkotuData[No];
    getNames(ND, {k.SinkotuName, k.PrintName, k.Santi, k.Nonyusya});
    k.kubun = sinkotuKubunOf(GetChildText(ND, kKubun));
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    getText(kikaku, kRKName, k.RKName);
    getSieves(GetOrAddChild(kikaku, kRyudo), k.Ryudo);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getSieves(GetOrAddChild(test, kRyudo), d.Ryudo);
    getValues(test, kSinkotuNames, d.Sikenti);
    getText(test, QStringLiteral("細長扁平"), data.ShinkotsuSokotsuHenpei[No]);
    getText(test, QStringLiteral("粘土塊量"), d.Nendokai);
    getText(test, QStringLiteral("軟石量"), d.Nanseki);
}

// ---- recycled aggregate -------------------------------------------------------------------------------------

void RecycleSaveToXML(const TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.SaikotuKikaku, No))
        return;
    const TISaiseikotuzaiKikaku &k = data.SaikotuKikaku[No];
    const TISaiseiKotuzaiData &d = data.SaikotuData[No];
    putNames(ND, {k.SaikotuName, k.PrintName, k.Santi, k.Nonyusya});
    AddChildText(ND, kKubun, QString());
    QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    putText(kikaku, kRKName, k.RKName);
    putSieves(GetOrAddChild(kikaku, kRyudo), k.Ryudo);
    putValues(kikaku, kSaikotuNames, data.SaiseikotuzaiKikakuchi[No]);
    QDomElement test = newTest(ND, d.Hiduke);
    putSieves(GetOrAddChild(test, kRyudo), d.Ryudo);
    putValues(test, kSaikotuNames, d.Sikenti);
}

void SaiseikotsuzaiLoadToXML(TIPData &data, QDomElement ND, int No)
{
    if (!inSlots(data.SaikotuKikaku, No))
        return;
    TISaiseikotuzaiKikaku &k = data.SaikotuKikaku[No];
    TISaiseiKotuzaiData &d = data.SaikotuData[No];
    getNames(ND, {k.SaikotuName, k.PrintName, k.Santi, k.Nonyusya});
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    getText(kikaku, kRKName, k.RKName);
    getSieves(GetOrAddChild(kikaku, kRyudo), k.Ryudo);
    getValues(kikaku, kSaikotuNames, data.SaiseikotuzaiKikakuchi[No]);
    const QDomElement test = GetOrAddChild(ND, kSiken);
    d.Hiduke = StrToDateTimeOrZero(GetChildText(test, kSikenbi));
    getSieves(GetOrAddChild(test, kRyudo), d.Ryudo);
    getValues(test, kSaikotuNames, d.Sikenti);
}
