#include "record/DesignStamps.h"

#include <cstring>

#include <QCryptographicHash>

#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/WholeSettings.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/TIPData.h"

const QString TDesignStamps::kElement = QStringLiteral("計算入力控え");

namespace {

// The child of a step's decision fingerprint: the step's key with this after it.
const QString kDecisionSuffix = QStringLiteral("Decision");

const char *const kKeys[kDesignStepCount] = {
    "Mokuhyoryudo", "KotuHaigo",       "Hijyuhosei",        "SaiTenkaryo", "SinAsRyo",
    "Saiyohijyu",   "RironMax",        "Mrs",               "MrsZuhyo",    "SetAsKotuHaigo",
    "Situnai",      "MrsSetAs",        "GenbaHaigoSiken",   "GenbaHaigoHyo", "SikenneriChusyutu",
    "MrsPlant",     "SaisyuGenbaHaigoHyo",
};

// The bytes of packed record parts, fed one after another.
class Feed {
public:
    template <typename T>
    void add(const T &part)
    {
        hash_.addData(QByteArrayView(reinterpret_cast<const char *>(&part), qsizetype(sizeof(T))));
    }
    // A material's test record without its test date (its first field): a re-test with the same values is the
    // same input.
    template <typename T>
    void addTests(const T &data)
    {
        constexpr size_t skip = sizeof(data.Hiduke);
        hash_.addData(QByteArrayView(reinterpret_cast<const char *>(&data) + skip, qsizetype(sizeof(T) - skip)));
    }
    void addText(const QString &text) { hash_.addData(text.toUtf8()); }
    QString result() const { return QString::fromLatin1(hash_.result().toHex()); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha1};
};

// The materials as the blend reads them: each slot's name and gradation.
void addMaterialGradations(Feed &f, const TIPData &d)
{
    f.add(d.AsKikaku.AsfaltName);
    for (int i = 0; i < 3; ++i)
        f.add(d.KaisituKikaku[i].kaisituName);
    f.add(d.SaiseiTenkaKikaku.TenkaName);
    for (int i = 0; i < 3; ++i)
        f.add(d.TenkaZairyouKikaku[i].ZairyoName);
    for (int i = 0; i < 2; ++i) {
        f.add(d.SaikotuKikaku[i].SaikotuName);
        f.add(d.SaikotuData[i].Ryudo);
    }
    for (int i = 0; i < 7; ++i) {
        f.add(d.SinkotuKikaku[i].SinkotuName);
        f.add(d.SinkotuData[i].Ryudo);
    }
    for (int i = 0; i < 2; ++i) {
        f.add(d.IsikoKikaku[i].ISikoName);
        f.add(d.ISikoData[i].Ryudo);
    }
    for (int i = 0; i < 3; ++i) {
        f.add(d.GanryoKikaku[i].GanryoName);
        f.add(d.GanryoData[i].Ryudo);
    }
}

// The materials' test values (densities, absorptions, the asphalt's and additives' properties) and how the
// additives count.
void addMaterialTests(Feed &f, const TIPData &d)
{
    f.addTests(d.AsData);
    for (int i = 0; i < 3; ++i)
        f.addTests(d.KaiSituData[i]);
    f.addTests(d.SaiseiTenkaData);
    for (int i = 0; i < 3; ++i) {
        f.addTests(d.TenkaZairyouData[i]);
        f.add(d.TenkaZairyouKikakuData[i]);
    }
    for (int i = 0; i < 2; ++i)
        f.addTests(d.SaikotuData[i]);
    for (int i = 0; i < 7; ++i)
        f.addTests(d.SinkotuData[i]);
    for (int i = 0; i < 2; ++i)
        f.addTests(d.ISikoData[i]);
    for (int i = 0; i < 3; ++i)
        f.addTests(d.GanryoData[i]);
}

// The 規格 and settings of the mix that the calculations from the density correction on read.
void addSpecifications(Feed &f, const TIPData &d)
{
    f.add(d.KonGouKikaku);
    f.add(d.ISinnyudoKikaku);
    f.add(d.AtsuKeisu);
    f.add(d.IMokuhyoKugekiritu);
}

// A setting as the calculations take it: a yes/no setting by the one text that says yes, a count of decimals with
// its default when unset, so that a setting written with its default later changes no fingerprint.
QString settingYes(const char *name, const char *yes)
{
    return ReadSettingString(QString::fromLatin1(name)) == QLatin1String(yes) ? QStringLiteral("1") : QStringLiteral("0");
}
QString settingOr(const char *name, const char *unset)
{
    const QString text = ReadSettingString(QString::fromLatin1(name)).trimmed();
    return text.isEmpty() ? QString::fromLatin1(unset) : text;
}

// The settings that change the figures a step computes, each from the first step whose figures it changes: the
// rounding rule and the sieves listed everywhere, the blend's decimals from the blend on, the density correction's
// method and the densities' rules from the density correction on, the mixture decimals from the theoretical maximum
// density on, the F/A setting from the blend at the set asphalt content on, the site mix's rubber water and the
// final table's decimals from their steps on.
void addSettings(Feed &f, TDesignStep step)
{
    struct Setting {
        TDesignStep from;
        QString (*value)();
    };
    static const Setting kSettings[] = {
        {TDesignStep::Mokuhyoryudo, [] { return settingYes("RoundON", "TRUE"); }},
        {TDesignStep::Mokuhyoryudo, [] { return QString::number(Value1Setting()); }},
        {TDesignStep::KotuHaigo, [] { return QString::number(BlendDecimalsSetting()); }},
        {TDesignStep::Hijyuhosei, [] { return settingOr("SaikotsuMitsuHoseiSelect", "1"); }},
        {TDesignStep::SaiTenkaryo, [] { return settingYes("MrsLineIsRag2", "true"); }},
        {TDesignStep::Saiyohijyu, [] { return settingYes("PMA_Saiyomitudo", "true"); }},
        {TDesignStep::RironMax, [] { return settingYes("Prn_HaigoVKetaFloat1", "true"); }},
        {TDesignStep::SetAsKotuHaigo, [] { return settingYes("HaigouFASaiKeisan", "True"); }},
        {TDesignStep::GenbaHaigoHyo, [] { return settingYes("KaishituGomKeisan", "true"); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingYes("SaisyuGenbaKetaFlg", "True"); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("SaisyuGenbaKetaList", ""); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("SaisyuGenbaKetaListShinzai", ""); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("SaisyuGenbaKetaListShinzaiTenkazai", ""); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("Saisyu_keiryoketa", "2"); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("Saisyu_keiryoketa_R", "2"); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("Saisyu_kirokuketa", "2"); }},
        {TDesignStep::SaisyuGenbaHaigoHyo, [] { return settingOr("Saisyu_kirokuketa_R", "2"); }},
    };
    QString values;
    for (const Setting &s : kSettings)
        if (step >= s.from)
            values += s.value() + QLatin1Char('\t');
    f.addText(values);
}

// The bytes of packed record parts, kept one after another.
class Bytes {
public:
    template <typename T>
    void add(const T &part)
    {
        bytes_.append(reinterpret_cast<const char *>(&part), qsizetype(sizeof(T)));
    }
    const QByteArray &result() const { return bytes_; }

private:
    QByteArray bytes_;
};

template <class F>
void addMarshallSeries(F &f, const TIMrs &m, int from, int to)
{
    for (int s = from; s <= to; ++s)
        f.add(m.IMrsData[s]);
}

// The stored results of step, as the steps after it read them.
template <class F>
void addResults(F &f, const TIPData &d, TDesignStep step)
{
    const TIMrs &m = d.IMrs;
    switch (step) {
    case TDesignStep::Mokuhyoryudo: f.add(d.IMokuhyoRyudo); break;
    case TDesignStep::KotuHaigo: f.add(d.IKotuhaigo); break;
    case TDesignStep::Hijyuhosei: f.add(d.IHijyuHosei); break;
    case TDesignStep::SaiTenkaryo: f.add(d.ISaitenkaryo); break;
    case TDesignStep::SinAsRyo: f.add(d.ISinAsRyo); break;
    case TDesignStep::Saiyohijyu: f.add(d.ISaiyoHijyu); break;
    case TDesignStep::RironMax: f.add(d.IRironMax); break;
    case TDesignStep::Mrs:
        f.add(m.IKongoNendo);
        f.add(m.ISimekatameNendo);
        f.add(m.IKongoOndo);
        f.add(m.ISimekatameOndo);
        f.add(m.ISimekatameKaisu);
        f.add(m.IAsHijyu);
        f.add(m.IRikikei[0]);
        addMarshallSeries(f, m, 0, 8);
        break;
    case TDesignStep::MrsZuhyo:
        f.add(d.IMrsZuhyo);
        f.add(d.IMrsGraphYRangeMax);
        f.add(d.IMrsGraphYRangeMin);
        f.add(d.IMrsGraphYRangeCheck);
        break;
    case TDesignStep::SetAsKotuHaigo: f.add(d.ISetASKotuhaigo); break;
    case TDesignStep::Situnai: f.add(d.ISitunai); break;
    case TDesignStep::MrsSetAs:
        addMarshallSeries(f, m, 9, 10);
        f.add(m.ISitunaiZanAntei);
        break;
    case TDesignStep::GenbaHaigoSiken: f.add(d.IGenbaHaigo); break;
    case TDesignStep::GenbaHaigoHyo:
        f.add(d.IGenbaHaigoHyo[0]);
        f.add(d.IKeiryoJun);
        break;
    case TDesignStep::SikenneriChusyutu: f.add(d.ISikenNeriChuSyutu); break;
    case TDesignStep::MrsPlant:
        f.add(m.IRikikei[1]);
        addMarshallSeries(f, m, 11, 12);
        f.add(m.IPlantZanAntei);
        break;
    case TDesignStep::SaisyuGenbaHaigoHyo: f.add(d.IGenbaHaigoHyo[1]); break;
    }
}

template <typename T, size_t N>
bool anyText(const T (&values)[N])
{
    for (const T &v : values)
        if (!v.str().trimmed().isEmpty())
            return true;
    return false;
}

bool marshallTested(const TIMrsData &s) { return !s.IJituMituHeikin.str().trimmed().isEmpty(); }

} // namespace

std::unique_ptr<TIPData> MixRecordAsFileKeepsIt(const TIPData &d)
{
    platform::XmlDocument doc(platform::XmlEncoding::Utf16);
    WriteMixDocument(d, doc);
    auto kept = std::make_unique<TIPData>();
    ReadMixDocument(*kept, doc);
    return kept;
}

QString DesignStepInputFingerprint(const TIPData &d, TDesignStep step)
{
    // The target reads the gradation 規格 only, the blend the materials' gradations too; the density correction and
    // every step after it the materials' test values and the mixture 規格; the Marshall tests and the site mix the
    // plant (its load-ring factor, bins and batch).
    Feed f;
    f.add(d.MainRyudo);
    if (step >= TDesignStep::KotuHaigo)
        addMaterialGradations(f, d);
    if (step >= TDesignStep::Hijyuhosei) {
        addMaterialTests(f, d);
        addSpecifications(f, d);
    }
    if (step >= TDesignStep::Mrs)
        f.add(d.Plant);
    for (int s = 0; s < int(step); ++s)
        addResults(f, d, TDesignStep(s));
    addSettings(f, step);
    return f.result();
}

QString DesignStepDecisionFingerprint(const TIPData &d, TDesignStep step)
{
    // The specimens of a Marshall test were made at the asphalt contents of its series: the lab series at the
    // contents of the new asphalt step, the standard test at the set content, the plant test at the trial mix's.
    Feed f;
    const TIMrs &m = d.IMrs;
    switch (step) {
    case TDesignStep::Mrs: f.add(d.ISinAsRyo.ISaiAsUti); break;
    case TDesignStep::MrsSetAs: f.add(d.ISitunai.IAsRyo); break;
    case TDesignStep::MrsPlant:
        f.add(m.IMrsData[11].IAsRyo);
        f.add(m.IMrsData[12].IAsRyo);
        break;
    default: return {};
    }
    return f.result();
}

QByteArray DesignStepResults(const TIPData &kept, TDesignStep step)
{
    Bytes b;
    addResults(b, kept, step);
    return b.result();
}

bool DesignStepHasResults(const TIPData &d, TDesignStep step)
{
    switch (step) {
    case TDesignStep::Mokuhyoryudo: return anyText(d.IMokuhyoRyudo.MokuhyoRyudo);
    case TDesignStep::KotuHaigo: return anyText(d.IKotuhaigo.IGrid2[0]);
    case TDesignStep::Hijyuhosei:
        for (const auto &row : d.IHijyuHosei.IGrid1)
            if (anyText(row))
                return true;
        return false;
    case TDesignStep::SaiTenkaryo:
        return !d.ISaitenkaryo.ISaiSeiTenkaRyo.str().trimmed().isEmpty() ||
               !d.ISaitenkaryo.ISekkei.str().trimmed().isEmpty();
    case TDesignStep::SinAsRyo: return anyText(d.ISinAsRyo.ISaiAsUti);
    case TDesignStep::Saiyohijyu: return anyText(d.ISaiyoHijyu.IHijyu);
    case TDesignStep::RironMax: return anyText(d.IRironMax.IRironSaidai);
    case TDesignStep::Mrs:
        for (int s = 0; s < 9; ++s)
            if (marshallTested(d.IMrs.IMrsData[s]))
                return true;
        return false;
    case TDesignStep::MrsZuhyo: {
        // The chart's table counts too: a showing left with "＜前へ" may leave it without its common range.
        bool table = false;
        for (const auto &row : d.IMrsZuhyo.IMrsZuhyoData)
            table = table || !row[0].str().trimmed().isEmpty();
        return table || !d.IMrsZuhyo.ICenter.str().trimmed().isEmpty() || anyText(d.IMrsZuhyo.IKyotsu);
    }
    case TDesignStep::SetAsKotuHaigo: return anyText(d.ISetASKotuhaigo.IGrid2[0]);
    case TDesignStep::Situnai: return !d.ISitunai.IAsRyo.str().trimmed().isEmpty();
    case TDesignStep::MrsSetAs: return marshallTested(d.IMrs.IMrsData[9]) || marshallTested(d.IMrs.IMrsData[10]);
    case TDesignStep::GenbaHaigoSiken: return anyText(d.IGenbaHaigo.IGosei);
    case TDesignStep::GenbaHaigoHyo:
        for (const auto &row : d.IGenbaHaigoHyo[0].IRow)
            if (!row.IName.str().trimmed().isEmpty())
                return true;
        return false;
    case TDesignStep::SikenneriChusyutu: return !d.ISikenNeriChuSyutu.IAsRyo.str().trimmed().isEmpty();
    case TDesignStep::MrsPlant: return marshallTested(d.IMrs.IMrsData[11]) || marshallTested(d.IMrs.IMrsData[12]);
    case TDesignStep::SaisyuGenbaHaigoHyo:
        for (const auto &row : d.IGenbaHaigoHyo[1].IRow)
            if (!row.IName.str().trimmed().isEmpty())
                return true;
        return false;
    }
    return false;
}

void TDesignStamps::stamp(const TIPData &d, TDesignStep step)
{
    const auto kept = MixRecordAsFileKeepsIt(d);
    stampKept(*kept, step);
}

void TDesignStamps::stampKept(const TIPData &kept, TDesignStep step)
{
    const bool results = DesignStepHasResults(kept, step);
    stamps_[size_t(step)] = results ? DesignStepInputFingerprint(kept, step) : QString();
    decisions_[size_t(step)] = results ? DesignStepDecisionFingerprint(kept, step) : QString();
}

bool TDesignStamps::decidedAsNow(const TIPData &kept, TDesignStep step) const
{
    return decisions_[size_t(step)] == DesignStepDecisionFingerprint(kept, step);
}

void TDesignStamps::adoptUnstamped(const TIPData &d)
{
    const auto kept = MixRecordAsFileKeepsIt(d);
    for (int s = 0; s < kDesignStepCount; ++s)
        if (stamps_[size_t(s)].isEmpty())
            stampKept(*kept, TDesignStep(s));
}

void TDesignStamps::SaveToXML(QDomElement root) const
{
    for (QDomElement old = root.firstChildElement(kElement); !old.isNull(); old = root.firstChildElement(kElement))
        root.removeChild(old);
    QDomElement e = GetOrAddChild(root, kElement);
    for (int s = 0; s < kDesignStepCount; ++s) {
        if (!stamps_[size_t(s)].isEmpty())
            AddChildText(e, QString::fromLatin1(kKeys[s]), stamps_[size_t(s)]);
        if (!decisions_[size_t(s)].isEmpty())
            AddChildText(e, QString::fromLatin1(kKeys[s]) + kDecisionSuffix, decisions_[size_t(s)]);
    }
}

void TDesignStamps::LoadFromXML(const QDomElement &root)
{
    clear();
    const QDomElement e = root.firstChildElement(kElement);
    if (e.isNull())
        return;
    for (int s = 0; s < kDesignStepCount; ++s) {
        stamps_[size_t(s)] = GetChildText(e, QString::fromLatin1(kKeys[s])).trimmed();
        decisions_[size_t(s)] = GetChildText(e, QString::fromLatin1(kKeys[s]) + kDecisionSuffix).trimmed();
    }
}
