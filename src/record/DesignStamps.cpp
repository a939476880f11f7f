#include "record/DesignStamps.h"
#include "record/DesignUse.h"

#include <cstring>

#include <QCryptographicHash>

#include "core/SettingsStore.h"
#include "core/WholeSettings.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/TIPData.h"

const QString TDesignStamps::kElement = QStringLiteral("計算入力控え");

namespace {

// The child of a step's decision fingerprint: the step's key with this after it.
const QString kDecisionSuffix = QStringLiteral("Decision");
// The child saying that a step holds figures of the user's own: the step's key with this after it.
const QString kOwnFiguresSuffix = QStringLiteral("OwnFigures");
// An answer kept with the design: the element, the attribute naming the question, and the cause as its text.
const QString kAnswer = QStringLiteral("Answer");
const QString kQuestion = QStringLiteral("question");

const char *const kKeys[kDesignStepCount] = {
    "Mokuhyoryudo", "KotuHaigo",       "Hijyuhosei",        "SaiTenkaryo", "SinAsRyo",
    "Saiyohijyu",   "RironMax",        "Mrs",               "MrsZuhyo",    "SetAsKotuHaigo",
    "Situnai",      "MrsSetAs",        "GenbaHaigoSiken",   "GenbaHaigoHyo", "SikenneriChusyutu",
    "MrsPlant",     "SaisyuGenbaHaigoHyo",
};

// A part of a packed record as its bytes and their number. A number or date in a packed record may stand at any
// address, so a part is taken by its address as bytes, never bound to a reference of its own type (which would
// claim an alignment it does not have).
#define RECORD_PART(part) reinterpret_cast<const char *>(&(part)), sizeof(part)

// The bytes of packed record parts, fed one after another.
class Feed {
public:
    void add(const char *bytes, size_t size) { addBytes(bytes, size); }
    void addBytes(const char *bytes, size_t size) { hash_.addData(QByteArrayView(bytes, qsizetype(size))); }
    void addText(const QString &text) { hash_.addData(text.toUtf8()); }
    QByteArray raw() const { return hash_.result(); }
    QString result() const { return QString::fromLatin1(hash_.result().toHex()); }

private:
    QCryptographicHash hash_{QCryptographicHash::Sha1};
};

// The parts of a record, as offsets into it.
class Parts {
public:
    explicit Parts(const TIPData &d) : base_(reinterpret_cast<const char *>(&d)) {}
    void add(const char *bytes, size_t size) { parts_.push_back({size_t(bytes - base_), size}); }
    std::vector<TRecordPart> result() const { return parts_; }

private:
    const char *base_;
    std::vector<TRecordPart> parts_;
};

// What no step reads: the design's names and dates, the company, the print choices, the notes, the summary sheet's
// own copies of the results (the main window writes them from its grids), the performance and LEAB tests with
// their flags, the print options of the Marshall window, the conditions the Marshall test records (viscosities,
// temperatures, blows, test temperature: typed at any of its three windows, they change no figure), and the test
// date of each material.
template <class F>
void addUnread(F &f, const TIPData &d)
{
    f.add(RECORD_PART(d.KongoubutuName));
    f.add(RECORD_PART(d.IMrs.IKongoNendo));
    f.add(RECORD_PART(d.IMrs.ISimekatameNendo));
    f.add(RECORD_PART(d.IMrs.IKongoOndo));
    f.add(RECORD_PART(d.IMrs.ISimekatameOndo));
    f.add(RECORD_PART(d.IMrs.IKongoSetteiOndo));
    f.add(RECORD_PART(d.IMrs.ISimeSetteiOndo));
    f.add(RECORD_PART(d.IMrs.ISimekatameKaisu));
    f.add(RECORD_PART(d.IMrs.ISikenOndo));
    f.add(RECORD_PART(d.isimekatamekaisu));
    f.add(RECORD_PART(d.PrintMei1));
    f.add(RECORD_PART(d.PrintMei2));
    f.add(RECORD_PART(d.Sakuseibi));
    f.add(RECORD_PART(d.Plantmei));
    f.add(RECORD_PART(d.Bikou));
    f.add(RECORD_PART(d.Kongoubutukikaku));
    f.add(RECORD_PART(d.IComPInfo));
    f.add(RECORD_PART(d.IHinsituSeinouSikenCheck));
    f.add(RECORD_PART(d.IWheelTrackingSikenCheck));
    f.add(RECORD_PART(d.IMrsLEAB));
    f.add(RECORD_PART(d.IMrsLEAB2));
    f.add(RECORD_PART(d.IMrsSIMLEAB));
    f.add(RECORD_PART(d.IMrsSIMLEAB2));
    f.add(RECORD_PART(d.IZanryuAnteidoHide));
    f.add(RECORD_PART(d.ILabelingSikenCheck));
    f.add(RECORD_PART(d.ILabeling_Suriheriryo));
    f.add(RECORD_PART(d.ILabeling_Kikaku));
    f.add(RECORD_PART(d.IWheelTracking_DoutekiAnteido));
    f.add(RECORD_PART(d.IWheelTracking_Kikaku));
    f.add(RECORD_PART(d.IWheelTracking_KikakuType));
    f.add(RECORD_PART(d.IKaiSitsuKonnyuCheck));
    f.add(RECORD_PART(d.IKaisituKonnyuSeijo));
    f.add(RECORD_PART(d.IExtraSpace1));
    f.add(RECORD_PART(d.IExtraSpace2));
    f.add(RECORD_PART(d.IChuSyutuRyudo));
    f.add(RECORD_PART(d.ISitunaihaigo));
    f.add(RECORD_PART(d.IGoseiryudo));
    f.add(RECORD_PART(d.IMrsseijo));
    f.add(RECORD_PART(d.EtcA));
    f.add(RECORD_PART(d.EtcB));
    f.add(RECORD_PART(d.EtcC));
    f.add(RECORD_PART(d.IPrintSettei));
    f.add(RECORD_PART(d.ISuberiTeikouCheck));
    f.add(RECORD_PART(d.ISuberiTeikouBPN));
    f.add(RECORD_PART(d.ISuberiTeikouKikaku));
    f.add(RECORD_PART(d.IKimeHukasaCheck));
    f.add(RECORD_PART(d.IKimeHukasaT));
    f.add(RECORD_PART(d.IKimeHukasaKikaku));
    f.add(RECORD_PART(d.IKantaburoCheck));
    f.add(RECORD_PART(d.IKantaburoSonsitu));
    f.add(RECORD_PART(d.IKantaburoKikaku));
    f.add(RECORD_PART(d.IETCCheck1));
    f.add(RECORD_PART(d.IETCShikenName1));
    f.add(RECORD_PART(d.IETCShikenData1));
    f.add(RECORD_PART(d.IETCShikenKikaku1));
    f.add(RECORD_PART(d.IETCCheck2));
    f.add(RECORD_PART(d.IETCShikenName2));
    f.add(RECORD_PART(d.IETCShikenData2));
    f.add(RECORD_PART(d.IETCShikenKikaku2));
    f.add(RECORD_PART(d.ITeionKantaburoCheck));
    f.add(RECORD_PART(d.IDareCheck));
    f.add(RECORD_PART(d.IDareSonsitu1));
    f.add(RECORD_PART(d.IDareKikaku1));
    f.add(RECORD_PART(d.IDareSonsitu2));
    f.add(RECORD_PART(d.IDareKikaku2));
    f.add(RECORD_PART(d.ISMANogisuFivePrev));
    f.add(RECORD_PART(d.IKaishitsuKoumokuName));
    f.add(RECORD_PART(d.ITenkazairyouKoumokuName));
    f.add(RECORD_PART(d.ISByFPrev));
    f.add(RECORD_PART(d.AtsuKikaku));
    f.add(RECORD_PART(d.AtsuKongoOndo));
    f.add(RECORD_PART(d.AtsuShimeOndo));
    f.add(RECORD_PART(d.IAtsuRetsuBackDataName));
    f.add(RECORD_PART(d.IMrs.IKyoSitaiPrint));
    // A re-test of a material with the same values is the same input.
    f.add(RECORD_PART(d.AsData.Hiduke));
    for (const auto &m : d.KaiSituData)
        f.add(RECORD_PART(m.Hiduke));
    f.add(RECORD_PART(d.SaiseiTenkaData.Hiduke));
    for (const auto &m : d.TenkaZairyouData)
        f.add(RECORD_PART(m.Hiduke));
    for (const auto &m : d.SaikotuData)
        f.add(RECORD_PART(m.Hiduke));
    for (const auto &m : d.SinkotuData)
        f.add(RECORD_PART(m.Hiduke));
    for (const auto &m : d.ISikoData)
        f.add(RECORD_PART(m.Hiduke));
    for (const auto &m : d.GanryoData)
        f.add(RECORD_PART(m.Hiduke));
}

// A setting that changes the figures of a step and of every step after it, and how the calculations take it: a
// yes/no setting by the one text that says yes, a count of decimals with its default when unset (so that a setting
// written with its default later changes no fingerprint), the blend's decimals as the blend reads them.
struct Setting {
    TDesignStep from;
    const char *name;
    enum Kind { Yes, Or, Whole } kind;
    const char *text; // Yes: the text that says yes; Or: the value when unset
};

// The rounding rule and the sieves listed everywhere, the blend's decimals from the blend on, the density
// correction's method from the density correction on, the Marshall lines of the recycling agent from its step on,
// the decimals of the modifiers' shares from the new asphalt on, the densities' rule from the densities used on, the
// mixture decimals from the theoretical maximum density on, the common range's steps of 0.05 from the chart on,
// the F/A setting from the blend at the set asphalt content
// on, the site mix's rubber water and the final table's decimals from their steps on.
const Setting kSettings[] = {
    {TDesignStep::Mokuhyoryudo, "RoundON", Setting::Yes, "TRUE"},
    {TDesignStep::Mokuhyoryudo, "value1", Setting::Yes, "true"},
    {TDesignStep::KotuHaigo, "value2", Setting::Whole, nullptr},
    {TDesignStep::Hijyuhosei, "SaikotsuMitsuHoseiSelect", Setting::Or, "1"},
    {TDesignStep::SaiTenkaryo, "MrsLineIsRag2", Setting::Yes, "true"},
    {TDesignStep::SinAsRyo, "KaisituKetaCheck", Setting::Yes, "true"},
    {TDesignStep::Saiyohijyu, "PMA_Saiyomitudo", Setting::Yes, "true"},
    {TDesignStep::RironMax, "Prn_HaigoVKetaFloat1", Setting::Yes, "true"},
    {TDesignStep::MrsZuhyo, "MrsKyotsuhaniketa", Setting::Yes, "true"},
    {TDesignStep::SetAsKotuHaigo, "HaigouFASaiKeisan", Setting::Yes, "True"},
    {TDesignStep::GenbaHaigoHyo, "KaishituGomKeisan", Setting::Yes, "true"},
    {TDesignStep::SaisyuGenbaHaigoHyo, "SaisyuGenbaKetaFlg", Setting::Yes, "True"},
    {TDesignStep::SaisyuGenbaHaigoHyo, "SaisyuGenbaKetaList", Setting::Or, ""},
    {TDesignStep::SaisyuGenbaHaigoHyo, "SaisyuGenbaKetaListShinzai", Setting::Or, ""},
    {TDesignStep::SaisyuGenbaHaigoHyo, "SaisyuGenbaKetaListShinzaiTenkazai", Setting::Or, ""},
    {TDesignStep::SaisyuGenbaHaigoHyo, "Saisyu_keiryoketa", Setting::Or, "2"},
    {TDesignStep::SaisyuGenbaHaigoHyo, "Saisyu_keiryoketa_R", Setting::Or, "2"},
    {TDesignStep::SaisyuGenbaHaigoHyo, "Saisyu_kirokuketa", Setting::Or, "2"},
    {TDesignStep::SaisyuGenbaHaigoHyo, "Saisyu_kirokuketa_R", Setting::Or, "2"},
};

QString settingValue(const Setting &s)
{
    const QString name = QString::fromLatin1(s.name);
    switch (s.kind) {
    case Setting::Yes: return ReadSettingString(name) == QLatin1String(s.text) ? QStringLiteral("1") : QStringLiteral("0");
    case Setting::Or: {
        const QString text = ReadSettingString(name).trimmed();
        return text.isEmpty() ? QString::fromLatin1(s.text) : text;
    }
    case Setting::Whole: return QString::number(BlendDecimalsSetting());
    }
    return {};
}

void addSettings(Feed &f, TDesignStep step)
{
    QString values;
    for (const Setting &s : kSettings)
        if (step >= s.from)
            values += settingValue(s) + QLatin1Char('\t');
    f.addText(values);
}

// The bytes of packed record parts, kept one after another.
class Bytes {
public:
    void add(const char *bytes, size_t size) { bytes_.append(bytes, qsizetype(size)); }
    const QByteArray &result() const { return bytes_; }

private:
    QByteArray bytes_;
};

template <class F>
void addMarshallSeries(F &f, const TIMrs &m, int from, int to)
{
    for (int s = from; s <= to; ++s)
        f.add(RECORD_PART(m.IMrsData[s]));
}

// What step stores, as the steps after it read it: its results, the entries of its window that its computation
// reads again, and what the design steps copy from it into the record. Each part belongs to one step.
template <class F>
void addResults(F &f, const TIPData &d, TDesignStep step)
{
    const TIMrs &m = d.IMrs;
    switch (step) {
    case TDesignStep::Mokuhyoryudo: f.add(RECORD_PART(d.IMokuhyoRyudo)); break;
    case TDesignStep::KotuHaigo:
        f.add(RECORD_PART(d.IKotuhaigo));
        f.add(RECORD_PART(d.INarabekaeCheck));
        f.add(RECORD_PART(d.IRyudoJyogai));
        break;
    case TDesignStep::Hijyuhosei: f.add(RECORD_PART(d.IHijyuHosei)); break;
    case TDesignStep::SaiTenkaryo: f.add(RECORD_PART(d.ISaitenkaryo)); break;
    case TDesignStep::SinAsRyo:
        f.add(RECORD_PART(d.ISinAsRyo));
        f.add(RECORD_PART(d.ITenkaZairyoSoto));
        f.add(RECORD_PART(d.ITenkazairyoPer));
        break;
    case TDesignStep::Saiyohijyu: f.add(RECORD_PART(d.ISaiyoHijyu)); break;
    case TDesignStep::RironMax:
        f.add(RECORD_PART(d.IRironMax));
        f.add(RECORD_PART(d.GanryoAtaiCut));
        f.add(RECORD_PART(d.GanryoFASet));
        f.add(RECORD_PART(d.IGanryoFASetValue));
        break;
    case TDesignStep::Mrs:
        // The header of the test is the lab series' (the windows of the later series show it as it stands); its
        // recorded conditions are read by no step (addUnread).
        f.add(RECORD_PART(m.IAsHijyu));
        f.add(RECORD_PART(m.IRikikei[0]));
        f.add(RECORD_PART(m.ISimName));
        f.add(RECORD_PART(m.INogisu));
        f.add(RECORD_PART(m.IAnteidoKeisanFlg));
        addMarshallSeries(f, m, 0, 8);
        f.add(RECORD_PART(m.IMrsData[13]));
        f.add(RECORD_PART(d.ISimData));
        break;
    case TDesignStep::MrsZuhyo:
        f.add(RECORD_PART(d.IMrsZuhyo));
        f.add(RECORD_PART(d.IMrsGraphYRangeMax));
        f.add(RECORD_PART(d.IMrsGraphYRangeMin));
        f.add(RECORD_PART(d.IMrsGraphYRangeCheck));
        break;
    case TDesignStep::SetAsKotuHaigo: f.add(RECORD_PART(d.ISetASKotuhaigo)); break;
    case TDesignStep::Situnai: f.add(RECORD_PART(d.ISitunai)); break;
    case TDesignStep::MrsSetAs:
        addMarshallSeries(f, m, 9, 10);
        f.add(RECORD_PART(m.ISitunaiZanAntei));
        break;
    case TDesignStep::GenbaHaigoSiken:
        f.add(RECORD_PART(d.IGenbaHaigo));
        f.add(RECORD_PART(d.IHotBinRyudo));
        f.add(RECORD_PART(d.IHotbinSaikotuTougou));
        break;
    case TDesignStep::GenbaHaigoHyo:
        f.add(RECORD_PART(d.IGenbaHaigoHyo[0]));
        f.add(RECORD_PART(d.IKeiryoJun));
        f.add(RECORD_PART(d.KirokuMoji));
        break;
    case TDesignStep::SikenneriChusyutu: f.add(RECORD_PART(d.ISikenNeriChuSyutu)); break;
    case TDesignStep::MrsPlant:
        f.add(RECORD_PART(m.IRikikei[1]));
        addMarshallSeries(f, m, 11, 12);
        f.add(RECORD_PART(m.IPlantZanAntei));
        break;
    case TDesignStep::SaisyuGenbaHaigoHyo:
        f.add(RECORD_PART(d.IGenbaHaigoHyo[1]));
        f.add(RECORD_PART(d.ISaisyuGenbaHaigoCheck));
        f.add(RECORD_PART(d.IGenbaHaigoSiken));
        break;
    }
}

// The first step that reads the whole record but what no step reads and what later steps store; the steps before
// it (the target gradation, the blend) read what addEarlyInputs feeds.
constexpr TDesignStep kFirstWholeReader = TDesignStep::Hijyuhosei;
// The first step that reads the plant (its load-ring factor, bins and batch).
constexpr TDesignStep kFirstPlantReader = TDesignStep::Mrs;

// What the steps before kFirstWholeReader read besides their own parts and those of the steps before them: the
// gradation 規格, and from the blend on each material slot's name and gradation.
void addEarlyInputs(Feed &f, const TIPData &d, TDesignStep step)
{
    f.add(RECORD_PART(d.MainRyudo));
    if (step < TDesignStep::KotuHaigo)
        return;
    f.add(RECORD_PART(d.AsKikaku.AsfaltName));
    for (int i = 0; i < 3; ++i)
        f.add(RECORD_PART(d.KaisituKikaku[i].kaisituName));
    f.add(RECORD_PART(d.SaiseiTenkaKikaku.TenkaName));
    for (int i = 0; i < 3; ++i)
        f.add(RECORD_PART(d.TenkaZairyouKikaku[i].ZairyoName));
    for (int i = 0; i < 2; ++i) {
        f.add(RECORD_PART(d.SaikotuKikaku[i].SaikotuName));
        f.add(RECORD_PART(d.SaikotuData[i].Ryudo));
    }
    for (int i = 0; i < 7; ++i) {
        f.add(RECORD_PART(d.SinkotuKikaku[i].SinkotuName));
        f.add(RECORD_PART(d.SinkotuData[i].Ryudo));
    }
    for (int i = 0; i < 2; ++i) {
        f.add(RECORD_PART(d.IsikoKikaku[i].ISikoName));
        f.add(RECORD_PART(d.ISikoData[i].Ryudo));
    }
    for (int i = 0; i < 3; ++i) {
        f.add(RECORD_PART(d.GanryoKikaku[i].GanryoName));
        f.add(RECORD_PART(d.GanryoData[i].Ryudo));
    }
}

// The parts of each step, those no step reads and the plant, from the layout of the record.
struct Layout {
    std::array<std::vector<TRecordPart>, kDesignStepCount> steps;
    std::vector<TRecordPart> unread;
    TRecordPart plant;
};

const Layout &layout()
{
    static const Layout l = [] {
        Layout out;
        const auto d = std::make_unique<TIPData>();
        for (int s = 0; s < kDesignStepCount; ++s) {
            Parts p(*d);
            addResults(p, *d, TDesignStep(s));
            out.steps[size_t(s)] = p.result();
        }
        Parts unread(*d);
        addUnread(unread, *d);
        out.unread = unread.result();
        Parts plant(*d);
        plant.add(RECORD_PART(d->Plant));
        out.plant = plant.result().front();
        return out;
    }();
    return l;
}

void zero(TIPData &d, const std::vector<TRecordPart> &parts)
{
    for (const TRecordPart &p : parts)
        std::memset(reinterpret_cast<char *>(&d) + p.offset, 0, p.size);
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

std::vector<TRecordPart> DesignStepParts(TDesignStep step) { return layout().steps[size_t(step)]; }

std::vector<TRecordPart> DesignUnreadParts() { return layout().unread; }

QStringList DesignStepSettings(TDesignStep step)
{
    QStringList names;
    for (const Setting &s : kSettings)
        if (step >= s.from)
            names << QString::fromLatin1(s.name);
    return names;
}

std::vector<TRecordPart> DesignStepPartsNotRead(TDesignStep step)
{
    const Layout &l = layout();
    std::vector<TRecordPart> parts = l.unread;
    for (int t = int(step) + 1; t < kDesignStepCount; ++t)
        parts.insert(parts.end(), l.steps[size_t(t)].begin(), l.steps[size_t(t)].end());
    if (step < kFirstPlantReader)
        parts.push_back(l.plant);
    return parts;
}

std::array<QString, kDesignStepCount> DesignStepInputFingerprints(const TIPData &kept, TDesignStep last)
{
    const Layout &l = layout();
    // What the steps from the density correction on read alike: the record without the parts no step reads, the
    // plant and the parts of every step; then, step by step, the plant from the Marshall test on and the parts of
    // each step, which the steps from it on read.
    Feed common;
    {
        const auto rest = std::make_unique<TIPData>(kept);
        zero(*rest, l.unread);
        zero(*rest, {l.plant});
        for (const auto &parts : l.steps)
            zero(*rest, parts);
        common.add(RECORD_PART(*rest));
    }
    const auto bytes = [&kept](Feed &f, const TRecordPart &p) {
        f.addBytes(reinterpret_cast<const char *>(&kept) + p.offset, p.size);
    };
    std::array<QString, kDesignStepCount> fingerprints;
    Feed steps; // the parts of the steps so far
    for (int s = 0; s <= int(last); ++s) {
        const auto step = TDesignStep(s);
        for (const TRecordPart &p : l.steps[size_t(s)])
            bytes(steps, p);
        Feed f;
        if (step < kFirstWholeReader) {
            // The target reads the gradation 規格, the blend the materials' names and gradations too.
            addEarlyInputs(f, kept, step);
        } else {
            f.addBytes(common.raw().constData(), size_t(common.raw().size()));
            if (step >= kFirstPlantReader)
                bytes(f, l.plant);
        }
        const QByteArray own = steps.raw();
        f.addBytes(own.constData(), size_t(own.size()));
        addSettings(f, step);
        fingerprints[size_t(s)] = f.result();
    }
    return fingerprints;
}

QString DesignStepInputFingerprint(const TIPData &kept, TDesignStep step)
{
    return DesignStepInputFingerprints(kept, step)[size_t(step)];
}

QString DesignStepDecisionFingerprint(const TIPData &d, TDesignStep step)
{
    // The specimens of a Marshall test were made at the asphalt contents of its series: the lab series at the
    // contents of the new asphalt step, the standard test at the set content, the plant test at the trial mix's.
    Feed f;
    const TIMrs &m = d.IMrs;
    switch (step) {
    case TDesignStep::Mrs: f.add(RECORD_PART(d.ISinAsRyo.ISaiAsUti)); break;
    case TDesignStep::MrsSetAs: f.add(RECORD_PART(d.ISitunai.IAsRyo)); break;
    case TDesignStep::MrsPlant:
        f.add(RECORD_PART(m.IMrsData[11].IAsRyo));
        f.add(RECORD_PART(m.IMrsData[12].IAsRyo));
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

void CopyDesignStepResults(TIPData &to, const TIPData &from, TDesignStep step)
{
    for (const TRecordPart &p : layout().steps[size_t(step)])
        std::memcpy(reinterpret_cast<char *>(&to) + p.offset, reinterpret_cast<const char *>(&from) + p.offset, p.size);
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
    stampKept(*kept, step, DesignStepInputFingerprint(*kept, step));
}

void TDesignStamps::stampKept(const TIPData &kept, TDesignStep step, const QString &fingerprint)
{
    const bool results = DesignStepHasResults(kept, step);
    stamps_[size_t(step)] = results ? fingerprint : QString();
    decisions_[size_t(step)] = results ? DesignStepDecisionFingerprint(kept, step) : QString();
    ownFigures_[size_t(step)] = false;
}

bool TDesignStamps::decidedAsNow(const TIPData &kept, TDesignStep step) const
{
    return decisions_[size_t(step)] == DesignStepDecisionFingerprint(kept, step);
}

void TDesignStamps::adoptUnstamped(const TIPData &d)
{
    const auto kept = MixRecordAsFileKeepsIt(d);
    const auto fingerprints = DesignStepInputFingerprints(*kept);
    for (int s = 0; s < kDesignStepCount; ++s)
        if (stamps_[size_t(s)].isEmpty())
            stampKept(*kept, TDesignStep(s), fingerprints[size_t(s)]);
}

bool TDesignStamps::answeredFor(const QString &question, const QString &cause) const
{
    const auto it = answers_.find(question);
    return it != answers_.end() && it->second.cause == cause;
}

void TDesignStamps::setAnswered(const QString &question, const QString &cause, bool kept)
{
    answers_[question] = {cause, kept};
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
        if (ownFigures_[size_t(s)])
            AddChildText(e, QString::fromLatin1(kKeys[s]) + kOwnFiguresSuffix, QStringLiteral("1"));
    }
    for (const auto &[question, answer] : answers_) {
        if (!answer.kept)
            continue;
        QDomElement a = e.ownerDocument().createElement(kAnswer);
        a.setAttribute(kQuestion, question);
        a.appendChild(e.ownerDocument().createTextNode(answer.cause));
        e.appendChild(a);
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
        ownFigures_[size_t(s)] =
            GetChildText(e, QString::fromLatin1(kKeys[s]) + kOwnFiguresSuffix).trimmed() == QStringLiteral("1");
    }
    for (QDomElement a = e.firstChildElement(kAnswer); !a.isNull(); a = a.nextSiblingElement(kAnswer))
        answers_[a.attribute(kQuestion)] = {a.text(), true};
}

// --- the judgement before a use ------------------------------------------------------------------------------------

namespace {

TDesignUseCheck &installedUseCheck()
{
    static TDesignUseCheck check;
    return check;
}

} // namespace

void SetDesignUseCheck(TDesignUseCheck check) { installedUseCheck() = std::move(check); }

bool ConfirmDesignUse(const QString &action, std::optional<TDesignStep> shown)
{
    const TDesignUseCheck &check = installedUseCheck();
    return !check || check(action, shown);
}

QByteArray DesignStateOf(const TIPData &d)
{
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(&d), qsizetype(sizeof(TIPData))),
                                    QCryptographicHash::Sha1);
}

#undef RECORD_PART
