#include "record/MixMaterialSections.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "record/MixFileError.h"
#include "core/NumberText.h"
#include "core/TextHelpers.h"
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

template <class T, size_t K>
bool inSlots(const T (&)[K], int No)
{
    return No >= 0 && size_t(No) < K;
}

// Each material's section is described once (the functions below the element names) and walked in either
// direction: Walk<true> writes the record into the section, Walk<false> reads the section into the record. An
// element a description names is thus written and read alike; what one direction does alone is said so.
template <bool Saving>
struct Walk {
    using Data = std::conditional_t<Saving, const TIPData, TIPData>;

    // The text of one element.
    template <class Field>
    void text(QDomElement parent, const QString &name, Field &field) const
    {
        if constexpr (Saving)
            putText(parent, name, field);
        else
            getText(parent, name, field);
    }

    // The texts of a list of element names, in order, from or into consecutive fields.
    template <class Field, size_t K>
    void values(QDomElement parent, const QString (&names)[K], Field *fields) const
    {
        for (size_t i = 0; i < K; ++i)
            text(parent, names[i], fields[i]);
    }

    // The four names every material's 規格 record starts with; name is the record's own name field.
    template <class Kikaku, class Name>
    void names(QDomElement ND, Kikaku &k, Name &name) const
    {
        text(ND, kName, name);
        text(ND, kPrintName, k.PrintName);
        text(ND, kSanti, k.Santi);
        text(ND, kNonyusya, k.Nonyusya);
    }

    // All 19 sieve values under "粒度" (only those not empty are written; reading empties the others).
    template <class Field>
    void sieves(QDomElement parent, Field (&fields)[19]) const
    {
        if constexpr (Saving)
            putSieves(GetOrAddChild(parent, kRyudo), fields);
        else
            getSieves(GetOrAddChild(parent, kRyudo), fields);
    }

    // The values of a fixed set of sieves (0-based positions) under "粒度".
    template <class Field, size_t K>
    void fixedSieves(QDomElement parent, const int (&positions)[K], Field (&fields)[19]) const
    {
        const QDomElement ryudo = GetOrAddChild(parent, kRyudo);
        for (int s : positions)
            text(ryudo, sieveElementName(s), fields[s]);
    }

    // Fields emptied before reading (so values the section does not hold do not survive); writing leaves them.
    template <class Field, size_t K>
    void emptiedOnRead(Field (&fields)[K]) const
    {
        if constexpr (!Saving) {
            for (auto &f : fields)
                f.clear();
        }
    }

    // An element written empty and never read.
    void writtenEmpty(QDomElement parent, const QString &name) const
    {
        if constexpr (Saving)
            AddChildText(parent, name, QString());
    }

    // An integer field, written as its number and read through parse. The field lies at any offset of the packed
    // record, so its bytes are copied; it is never read or written in place as an aligned integer.
    template <class Record, class Parse>
    void integer(QDomElement parent, const QString &name, Record &record,
                 int32_t std::remove_const_t<Record>::*field, Parse parse) const
    {
        using Byte = std::conditional_t<std::is_const_v<Record>, const char, char>;
        Byte *at = reinterpret_cast<Byte *>(&(record.*field));
        int32_t value = 0;
        if constexpr (Saving) {
            std::memcpy(&value, at, sizeof value);
            AddChildText(parent, name, QString::number(value));
        } else {
            value = parse(GetChildText(parent, name));
            std::memcpy(at, &value, sizeof value);
        }
    }

    // A Boolean field (0/1), written "True" or "False".
    template <class Record>
    void flag(QDomElement parent, const QString &name, Record &record, uint8_t std::remove_const_t<Record>::*field) const
    {
        if constexpr (Saving)
            AddChildText(parent, name, record.*field ? QStringLiteral("True") : QStringLiteral("False"));
        else
            record.*field = IsTrueStr(GetChildText(parent, name)) ? 1 : 0;
    }

    // The section's "試験値" with the test record's date: a new one when writing; when reading the first one (added
    // empty when there is none, unless onlyExisting: then a null element and the test record is left as it was).
    template <class Test>
    QDomElement test(QDomElement ND, Test &d, bool onlyExisting = false) const
    {
        if constexpr (Saving) {
            return newTest(ND, d.Hiduke);
        } else {
            const QDomElement found = ND.firstChildElement(kSiken);
            if (found.isNull() && onlyExisting)
                return found;
            const QDomElement t = GetOrAddChild(ND, kSiken);
            d.Hiduke = StrToDateTimeOrZero(GetChildText(t, kSikenbi));
            return t;
        }
    }
};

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

// Integer of an additive's "区分": 0 when empty, an error when not an integer.
int32_t kubunOf(const QString &text)
{
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw MixFileError(QStringLiteral("'%1' は整数ではありません。").arg(ValueForMessage(text)));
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

// ---- the sections, one description each ----------------------------------------------------------------------

template <class Io, class Group>
void asfaltGroup(const Io &io, QDomElement group, Group &values)
{
    io.values(group, kAsfaltNames, values);
    for (const QString &name : kAsfaltBendingNames)
        io.writtenEmpty(group, name);
}

template <class Io>
void asfaltSection(const Io &io, typename Io::Data &data, QDomElement ND)
{
    auto &k = data.AsKikaku;
    auto &d = data.AsData;
    io.names(ND, k, k.AsfaltName);
    asfaltGroup(io, GetOrAddChild(ND, QStringLiteral("規格値1")), k.Kikakuti[0]);
    asfaltGroup(io, GetOrAddChild(ND, QStringLiteral("規格値2")), k.Kikakuti[1]);
    const QDomElement test = io.test(ND, d, /*onlyExisting=*/true);
    if (test.isNull())
        return;
    asfaltGroup(io, GetOrAddChild(test, QStringLiteral("新アス")), d.Sikenti[0]);
    asfaltGroup(io, GetOrAddChild(test, QStringLiteral("混合後")), d.Sikenti[1]);
}

template <class Io>
void kaisituSection(const Io &io, typename Io::Data &data, QDomElement ND, int No)
{
    if (!inSlots(data.KaisituKikaku, No))
        return;
    auto &k = data.KaisituKikaku[No];
    auto &d = data.KaiSituData[No];
    io.names(ND, k, k.kaisituName);
    io.values(GetOrAddChild(ND, kKikaku), kKaisituNames, k.Kikakuti);
    io.values(io.test(ND, d), kKaisituNames, d.Sikenti);
}

template <class Io>
void saiseiTenkazaiSection(const Io &io, typename Io::Data &data, QDomElement ND)
{
    auto &k = data.SaiseiTenkaKikaku;
    auto &d = data.SaiseiTenkaData;
    io.names(ND, k, k.TenkaName);
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    io.values(kikaku, kTenkazaiNames, k.Kikakuti);
    io.values(kikaku, kSoseiNames, &d.SoseiBunseki[0][0]); // the composition comes from the test record
    io.values(io.test(ND, d), kTenkazaiNames, d.Sikenti);
}

template <class Io>
void tenkaZairyoSection(const Io &io, typename Io::Data &data, QDomElement ND, int No)
{
    if (!inSlots(data.TenkaZairyouKikaku, No))
        return;
    auto &k = data.TenkaZairyouKikaku[No];
    auto &kd = data.TenkaZairyouKikakuData[No];
    auto &d = data.TenkaZairyouData[No];
    io.names(ND, k, k.ZairyoName);
    io.values(GetOrAddChild(ND, kKikaku), kTenkaZairyoKikakuNames, kd.Kikakuti);
    const QDomElement test = io.test(ND, d);
    io.values(test, kTenkaZairyoSikenNames, d.Sikenti);
    io.integer(test, kKubun, kd, &TITenkaZairyoKikakuData::Kubun, kubunOf);
    io.text(test, QStringLiteral("対As規格"), d.Sikenti[3]);
    io.flag(test, QStringLiteral("対As外割"), kd, &TITenkaZairyoKikakuData::Shitsunai);
}

// Stone dust and pigment: a few sieves and the values, in the 規格 and in the test alike.
template <class Io, class Kikaku, class Name, class Value, class Test, size_t S, size_t V>
void fineMaterialSection(const Io &io, QDomElement ND, Kikaku &k, Name &name, Value *kikakuti, Test &d,
                         const int (&sieves)[S], const QString (&names)[V])
{
    io.names(ND, k, name);
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    io.fixedSieves(kikaku, sieves, k.Ryudo);
    io.values(kikaku, names, kikakuti);
    const QDomElement test = io.test(ND, d);
    io.fixedSieves(test, sieves, d.Ryudo);
    io.values(test, names, d.Sikenti);
}

template <class Io>
void isikoSection(const Io &io, typename Io::Data &data, QDomElement ND, int No)
{
    if (!inSlots(data.IsikoKikaku, No))
        return;
    auto &k = data.IsikoKikaku[No];
    auto &d = data.ISikoData[No];
    io.emptiedOnRead(k.Ryudo);
    io.emptiedOnRead(d.Ryudo);
    fineMaterialSection(io, ND, k, k.ISikoName, k.Kikakuti, d, kIsikoSieves, kIsikoNames);
}

template <class Io>
void ganryoSection(const Io &io, typename Io::Data &data, QDomElement ND, int No)
{
    if (!inSlots(data.GanryoKikaku, No))
        return;
    auto &k = data.GanryoKikaku[No];
    fineMaterialSection(io, ND, k, k.GanryoName, k.kikakuti, data.GanryoData[No], kGanryoSieves, kGanryoNames);
}

template <class Io>
void sinkotuSection(const Io &io, typename Io::Data &data, QDomElement ND, int No)
{
    if (!inSlots(data.SinkotuKikaku, No))
        return;
    auto &k = data.SinkotuKikaku[No];
    auto &d = data.SinkotuData[No];
    io.names(ND, k, k.SinkotuName);
    io.integer(ND, kKubun, k, &TISinkotuzaiKikaku::kubun, sinkotuKubunOf);
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    io.text(kikaku, kRKName, k.RKName);
    io.sieves(kikaku, k.Ryudo);
    const QDomElement test = io.test(ND, d);
    io.sieves(test, d.Ryudo);
    io.values(test, kSinkotuNames, d.Sikenti);
    io.text(test, QStringLiteral("細長扁平"), data.ShinkotsuSokotsuHenpei[No]);
    io.text(test, QStringLiteral("粘土塊量"), d.Nendokai);
    io.text(test, QStringLiteral("軟石量"), d.Nanseki);
}

template <class Io>
void saikotuSection(const Io &io, typename Io::Data &data, QDomElement ND, int No)
{
    if (!inSlots(data.SaikotuKikaku, No))
        return;
    auto &k = data.SaikotuKikaku[No];
    auto &d = data.SaikotuData[No];
    io.names(ND, k, k.SaikotuName);
    io.writtenEmpty(ND, kKubun);
    const QDomElement kikaku = GetOrAddChild(ND, kKikaku);
    io.text(kikaku, kRKName, k.RKName);
    io.sieves(kikaku, k.Ryudo);
    io.values(kikaku, kSaikotuNames, data.SaiseikotuzaiKikakuchi[No]);
    const QDomElement test = io.test(ND, d);
    io.sieves(test, d.Ryudo);
    io.values(test, kSaikotuNames, d.Sikenti);
}

constexpr Walk<true> kWrite;
constexpr Walk<false> kRead;

} // namespace

void AsfaltSaveToXML(const TIPData &data, QDomElement ND) { asfaltSection(kWrite, data, ND); }
void AsfaltLoadToXML(TIPData &data, QDomElement ND) { asfaltSection(kRead, data, ND); }

void kaishitsuzaiSaveToXML(const TIPData &data, QDomElement ND, int No) { kaisituSection(kWrite, data, ND, No); }
void KaishitsuzaiLoadToXML(TIPData &data, QDomElement ND, int No) { kaisituSection(kRead, data, ND, No); }

void SaiseiTenkazaiSaveToXML(const TIPData &data, QDomElement ND) { saiseiTenkazaiSection(kWrite, data, ND); }
void SaiseiTenkazaiLoadToXML(TIPData &data, QDomElement ND) { saiseiTenkazaiSection(kRead, data, ND); }

void TenkazairyouSaveToXML(const TIPData &data, QDomElement ND, int No) { tenkaZairyoSection(kWrite, data, ND, No); }
void TenkazairyouLoadToXML(TIPData &data, QDomElement ND, int No) { tenkaZairyoSection(kRead, data, ND, No); }

void IshikoSaveToXML(const TIPData &data, QDomElement ND, int No) { isikoSection(kWrite, data, ND, No); }
void IShikoLoadToXML(TIPData &data, QDomElement ND, int No) { isikoSection(kRead, data, ND, No); }

void GanryoSaveToXML(const TIPData &data, QDomElement ND, int No) { ganryoSection(kWrite, data, ND, No); }
void GanryoLoadToXML(TIPData &data, QDomElement ND, int No) { ganryoSection(kRead, data, ND, No); }

void ShinkotsuzaiSaveToXML(const TIPData &data, QDomElement ND, int No) { sinkotuSection(kWrite, data, ND, No); }
void ShinkotuLoadToXML(TIPData &data, QDomElement ND, int No) { sinkotuSection(kRead, data, ND, No); }

void RecycleSaveToXML(const TIPData &data, QDomElement ND, int No) { saikotuSection(kWrite, data, ND, No); }
void SaiseikotsuzaiLoadToXML(TIPData &data, QDomElement ND, int No) { saikotuSection(kRead, data, ND, No); }
