#include "record/TPrintHaigoritu.h"

#include <cstring>

#include <QFileInfo>
#include <memory>

#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "core/XmlNode.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/MixFileError.h"
#include "record/MixPlantIndex.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TGanryo.h"
#include "registers/TIsiko.h"
#include "registers/TKaisituzai.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/TSinkotuzai.h"
#include "registers/TTenkaZairyo.h"
#include "registers/TTenkazai.h"

namespace {

// Every text of a field, however deeply nested in arrays, emptied.
template <int N>
void clearTexts(platform::ShortStr<N> &s)
{
    s.clear();
}

template <class T, size_t K>
void clearTexts(T (&a)[K])
{
    for (auto &e : a)
        clearTexts(e);
}

template <class T, size_t K>
void fill(T (&a)[K], bool value)
{
    for (auto &e : a)
        e = value;
}

// The numbers of a record's field set to 0. The field is passed by its address: the packing leaves numbers at any
// address, and a reference to a misaligned number is undefined behaviour.
void zeroBytes(void *field, size_t size) { std::memset(field, 0, size); }

const QString kPrintHaigorituNot = QStringLiteral("Not");

void setChartBounds(TIPData &d)
{
    for (int i = 0; i < 6; ++i) {
        d.IMrsGraphYRangeMax[i] = QStringLiteral("100.00");
        d.IMrsGraphYRangeMin[i] = QStringLiteral("0.00");
    }
}

void clearBlend(TIKotuhaigo &k)
{
    clearTexts(k.IGrid1);
    clearTexts(k.IGrid2);
    fill(k.ICheckBox, false);
    zeroBytes(&k.ISinkotuIndex, sizeof k.ISinkotuIndex);
    zeroBytes(&k.ISaikotuIndex, sizeof k.ISaikotuIndex);
    zeroBytes(&k.IIsikoIndex, sizeof k.IIsikoIndex);
    k.IGanryoIndex = 0;
}

// Every material slot as its register's Clear leaves it; the registers' current records stay cleared too.
void clearMaterials(TIPData &d)
{
    TAsfalt &as = Asfalt();
    as.Clear();
    d.AsKikaku = as.IAs.IAsKikaku;
    d.AsData = as.IAs.IAsData;
    TKaisituzai &kai = Kaisituzai();
    for (int i = 0; i < 3; ++i) {
        kai.Clear();
        d.KaisituKikaku[i] = kai.IKai.IKaikikaku;
        d.KaiSituData[i] = kai.IKai.IkaiData;
    }
    TTenkazai &ten = Tenkazai();
    ten.Clear();
    d.SaiseiTenkaData = ten.TAll.ItenData;
    d.SaiseiTenkaKikaku = ten.TAll.ITenKikaku;
    TIsiko &isiko = Isiko();
    for (int i = 0; i < 2; ++i) {
        isiko.Clear();
        d.ISikoData[i] = isiko.TAll.IIsiData;
        d.IsikoKikaku[i] = isiko.TAll.IIsikikaku;
    }
    TGanryo &ganryo = Ganryo();
    for (int i = 0; i < 3; ++i) {
        ganryo.Clear();
        d.GanryoData[i] = ganryo.TAll.IGanData;
        d.GanryoKikaku[i] = ganryo.TAll.IGanKikaku;
    }
    TTenkaZairyo &zairyo = TenkaZairyo();
    for (int i = 0; i < 3; ++i) {
        zairyo.Clear();
        d.TenkaZairyouData[i] = zairyo.DAll.ITenkaZairyoData;
        d.TenkaZairyouKikaku[i] = zairyo.DAll.ITenkaZairyoKikaku;
        d.TenkaZairyouKikakuData[i] = zairyo.DAll.ITenkaZairyoKikakuData;
    }
    TSinkotuzai &sin = Sinkotuzai();
    for (int i = 0; i < 7; ++i) {
        sin.Clear();
        d.SinkotuData[i] = sin.TAll.ISinkotuData;
        d.SinkotuKikaku[i] = sin.TAll.ISinkotuKikaku;
    }
    TSaiseikotuzai &sai = Saiseikotuzai();
    for (int i = 0; i < 2; ++i) {
        sai.Clear();
        d.SaikotuData[i] = sai.TAll.ISaikotuData;
        d.SaikotuKikaku[i] = sai.TAll.ISaikotuKikaku;
    }
}

std::unique_ptr<TPrintHaigoritu> &instance()
{
    static std::unique_ptr<TPrintHaigoritu> object;
    return object;
}

} // namespace

TPrintHaigoritu::TPrintHaigoritu(QObject *owner) : QObject(owner)
{
    dekiDm().CheckTableHaigou(QStringLiteral("HAIGOUDATA"));
}

TPrintHaigoritu::~TPrintHaigoritu() = default;

void TPrintHaigoritu::DataClear()
{
    TIPData &d = PData;
    Stamps.clear();

    TPlant &plant = Plant();
    plant.Clear();
    d.Plant = plant.GetDefaultPlantData2();
    d.Plantmei = d.Plant.PlantName.str();
    d.Bikou.clear();

    const QString standard = QString::fromUtf8(kHyoujyunKikakuName);
    d.RyudoName = standard;
    TRyudokikaku &ryudo = HaigoRyudoKikaku();
    if (ryudo.CheckHyoujyunRyudo())
        ryudo.CheckDataFile();
    ryudo.GetData(standard);
    d.MainRyudo = ryudo.RK;

    d.Kongoubutukikaku = standard;
    TKongoukikaku &kongou = Kongoukikaku();
    if (kongou.CheckDataKongou())
        kongou.CheckDataFile();
    kongou.XmlGetData(standard);
    d.KonGouKikaku = kongou.kikaku;

    setChartBounds(d);
    d.ISikenNeriChuSyutu = TISikenNeriChusyutu{};

    clearMaterials(d);

    clearTexts(d.ShinkotsuSokotsuHenpei);
    clearTexts(d.SaiseikotuzaiKikakuchi[0]);
    clearTexts(d.SaiseikotuzaiKikakuchi[1]);
    clearTexts(d.SaikotuKikaku2.Kikakuti);

    d.KongoubutuName.clear();
    d.PrintMei1.clear();
    d.PrintMei2.clear();
    d.Sakuseibi.clear();
    d.ISimData.ISimName.clear();
    d.IMokuhyoKugekiritu.clear();

    d.IHinsituSeinouSikenCheck = false;
    d.IWheelTrackingSikenCheck = false;
    d.ILabelingSikenCheck = false;
    d.ISuberiTeikouCheck = false;
    d.IKimeHukasaCheck = false;
    d.IKantaburoCheck = false;
    d.IETCCheck1 = false;
    d.IETCCheck2 = false;
    d.IKaiSitsuKonnyuCheck = false;
    for (auto *text : {&d.ILabeling_Suriheriryo, &d.ILabeling_Kikaku, &d.IWheelTracking_DoutekiAnteido,
                       &d.IWheelTracking_Kikaku})
        text->clear();
    d.IKaisituKonnyuSeijo.clear();
    for (auto *text : {&d.ISuberiTeikouBPN, &d.ISuberiTeikouKikaku, &d.IKimeHukasaT, &d.IKimeHukasaKikaku,
                       &d.IKantaburoSonsitu, &d.IKantaburoKikaku})
        text->clear();
    for (auto *text : {&d.IETCShikenName1, &d.IETCShikenData1, &d.IETCShikenKikaku1, &d.IETCShikenName2,
                       &d.IETCShikenData2, &d.IETCShikenKikaku2})
        text->clear();
    d.IWheelTracking_KikakuType = 0;

    HaigoClear();

    d.EtcA.clear();
    d.EtcB.clear();
    d.EtcC.clear();

    d.IPrintSettei = ReadSettingString(QStringLiteral("Check"));

    d.ITeionKantaburoCheck = false;
    clearTexts(d.ISaikotuKikakuNomi);
    d.IDareCheck = false;
    for (auto *text : {&d.IDareSonsitu1, &d.IDareKikaku1, &d.IDareSonsitu2, &d.IDareKikaku2})
        text->clear();

    d.IKaishitsuKoumokuName = kPrintHaigorituNot;
    d.ITenkazairyouKoumokuName = kPrintHaigorituNot;

    clearTexts(d.IGanryoFASetValue);
    d.KirokuMoji = false;
    for (auto *text : {&d.AtsuKeisu, &d.AtsuKikaku, &d.AtsuKongoOndo, &d.AtsuShimeOndo})
        text->clear();
    d.IAtsuRetsuBackDataName.clear();
}

void TPrintHaigoritu::HaigoClear()
{
    TIPData &d = PData;

    d.ISitunaihaigo = TSitunaiHaigo{};
    d.IMrsseijo = TMrsseijo{};
    d.IGoseiryudo = TGoseiRyudo{};
    d.IMokuhyoRyudo = TIMokuhyoRyudo{};
    d.IChuSyutuRyudo = TChuSyutuRyudo{};
    d.IHotBinRyudo = THotBinRyudo{};
    d.IRironMax = TIRironMax{};
    d.IMrsZuhyo = TIMrsZuhyo{};
    d.IGenbaHaigo = TIGenbaHaigo{};

    // The rows 15 to 18 of the site mix test table are not part of a new design.
    TGenbaHaigoSiken &siken = d.IGenbaHaigoSiken;
    for (int i = 0; i < 15; ++i) {
        siken.BinName[i].clear();
        siken.KotuzaiA[i].clear();
        siken.KotuzaiB[i].clear();
        siken.Zenhaigo[i].clear();
        siken.Keijuryo[i].clear();
        siken.Kijuryo[i].clear();
    }

    clearBlend(d.IKotuhaigo);
    clearBlend(d.ISetASKotuhaigo);

    TISinAsRyo &as = d.ISinAsRyo; // ISinAsSoto keeps its values
    as.IKonnyuRitu1.clear();
    as.IKonnyuRitu2.clear();
    as.IKyuAsSoto.clear();
    as.ISaitenSoto.clear();
    clearTexts(as.ISaiAsUti);
    clearTexts(as.ISaiAsSoto);
    clearTexts(as.IKaiSoto1);
    clearTexts(as.IKaiUti1);
    clearTexts(as.IKaiSoto2);
    clearTexts(as.IKaiUti2);

    d.ISaiyoHijyu = TISaiyoHijyu{};
    d.IMrs = TIMrs{};

    // The 14th value of each LEAB specimen row is not part of a new design.
    TIMrsLEAB &leab = d.IMrsLEAB;
    platform::ShortStr<8> kept[2][5][5];
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r < 5; ++r) {
            kept[0][b][r] = leab.IMrsDataTsujyou[b].IKyoSitaiData[r][13];
            kept[1][b][r] = leab.IMrsDataINLeab[b].IKyoSitaiData[r][13];
        }
    leab = TIMrsLEAB{};
    for (int b = 0; b < 5; ++b)
        for (int r = 0; r < 5; ++r) {
            leab.IMrsDataTsujyou[b].IKyoSitaiData[r][13] = kept[0][b][r];
            leab.IMrsDataINLeab[b].IKyoSitaiData[r][13] = kept[1][b][r];
        }
    leab.ITsukikatameKaisu = QStringLiteral("50");

    for (TIGenbaHaigoHyo &hyo : d.IGenbaHaigoHyo) { // IGanryoKeisanFlg keeps its value
        for (TIGenbaHaigoHyoRow &row : hyo.IRow)
            row = TIGenbaHaigoHyoRow{};
        clearTexts(hyo.IHyoGokei);
        hyo.IRuikeiSaiseiNomi = 0;
        hyo.IRuikeiAs = 0;
        hyo.IRuikeiIsiko = 0;
        hyo.ITenkaZairyoTuika.clear();
    }

    zeroBytes(&d.IKeiryoJun.IJunban, sizeof d.IKeiryoJun.IJunban);
    d.ISikenNeriChuSyutu = TISikenNeriChusyutu{};

    TISimData &sim = d.ISimData; // IETCData_R and ISimName2 keep their values
    sim.ISimName.clear();
    sim.ICount.clear();
    fill(sim.ICheck, false);
    clearTexts(sim.ISaiAsRyo);
    clearTexts(sim.IAtusa_R);
    clearTexts(sim.IKuchu_R);
    clearTexts(sim.IKyusui_R);
    clearTexts(sim.IKugeki_R);
    clearTexts(sim.IAntei_R);
    clearTexts(sim.IFllow_R);

    setChartBounds(d);
    d.IMrsGraphYRangeCheck = false;

    d.IHotbinSaikotuTougou = false;
    d.INarabekaeCheck = false;
    d.IZanryuAnteidoHide = false;
    d.ISaisyuGenbaHaigoCheck = false;
    d.ISMANogisuFivePrev = false;
    d.ISByFPrev = false;
    d.GanryoAtaiCut = false;
    d.GanryoFASet = false;
    d.IRyudoJyogai = true;

    d.isimekatamekaisu.clear();
    d.IExtraSpace1.clear();
    d.IExtraSpace2.clear();
    d.ITenkazairyoPer.clear();
    clearTexts(d.ITenkaZairyoSoto);
    for (auto *text : {&d.AtsuKeisu, &d.AtsuKikaku, &d.AtsuKongoOndo, &d.AtsuShimeOndo})
        text->clear();
    d.IAtsuRetsuBackDataName.clear();

    d.ISaitenkaryo = TISaitenkaryo{};
    d.IHijyuHosei = TIHijyuHosei{};
    d.IHijyuHosei.IHosei = 1;

    TISitunai &situnai = d.ISitunai; // ICheck keeps its value
    const bool check = situnai.ICheck;
    situnai = TISitunai{};
    situnai.ICheck = check;

    d.IKaishitsuKoumokuName = kPrintHaigorituNot;
    d.ITenkazairyouKoumokuName = kPrintHaigorituNot;

    TKankyouPack &company = d.IComPInfo;
    company.ICompName = ReadSettingString(QStringLiteral("LicName"));
    company.IJigyosyo = ReadSettingString(QStringLiteral("LicJigyosyo"));
    company.IAdress1 = ReadSettingString(QStringLiteral("LicAddr1"));
    company.IAdress2 = ReadSettingString(QStringLiteral("LicAddr2"));
    company.ITelNo = ReadSettingString(QStringLiteral("LicTel"));
    company.IFaxNo = ReadSettingString(QStringLiteral("LicFax"));
}

int TPrintHaigoritu::RyudoMojiToRow(const QString &S)
{
    static const char16_t *const labels[19] = {
        u"106.0", u"75.0", u"63.0", u"53.0", u"37.5", u"31.5", u"26.5", u"19.0", u"13.2", u"9.5",
        u"4.75",  u"2.36", u"1.18", u"600μ", u"425μ", u"300μ", u"150μ", u"75μ",  u"受皿",
    };
    for (int i = 0; i < 19; ++i)
        if (S == QString::fromUtf16(labels[i]))
            return i;
    return 0;
}

void TPrintHaigoritu::PutDataXML(const QString &GName)
{
    UpdateHaigoDataFolder();
    if (!IsValidMixName(GName))
        throw MixFileError(QStringLiteral("「%1」はデータ名として使用できません。").arg(GName));
    WriteMixFile(PData, MixFilePath(GName), &Stamps);
}

void TPrintHaigoritu::GetDataXML(const QString &GName)
{
    UpdateHaigoDataFolder();
    if (!IsValidMixName(GName))
        return;
    const QString file = MixFilePath(GName);
    if (platform::nothingAt(file))
        return;
    TDesignStamps stamps;
    ReadMixFile(PData, file, &stamps);
    Stamps = stamps;
    Stamps.adoptUnstamped(PData);
}

bool TPrintHaigoritu::FlgGetDataXML(const QString &GName)
{
    UpdateHaigoDataFolder();
    return IsValidMixName(GName) && platform::existsAt(MixFilePath(GName));
}

void TPrintHaigoritu::MakeXMLList(QStringList &SL)
{
    SL = ListNamesWithExtension(UpdateHaigoDataFolder(), QStringLiteral(".XGoz"));
}

void TPrintHaigoritu::MakeXMLListPlantBetsu(const QString &PlName, QStringList &SL)
{
    SL = MixPlantIndex::NamesOfPlant(UpdateHaigoDataFolder(), PlName);
}

bool TPrintHaigoritu::XMLPlantCheck(const QString &GName2, const QString &PlName)
{
    UpdateHaigoDataFolder();
    if (!IsValidMixName(GName2))
        return false;
    const QString file = MixFilePath(GName2);
    if (platform::nothingAt(file))
        return false;
    return MixFilePlantName(file) == PlName;
}

void TPrintHaigoritu::GaiyoList(QStringList &SL)
{
    SL = ListNamesWithExtension(UpdateHaigoDataFolder(), QStringLiteral(".LEGA"));
}

TPrintHaigoritu &PrintHaigoritu()
{
    if (!instance())
        instance() = std::make_unique<TPrintHaigoritu>();
    return *instance();
}

void FreePrintHaigoritu() { instance().reset(); }
