/*
 * Holds one old mix record in PData, fills it from a database row and writes it out as an XML mix
 * file. DataClear puts defaults in place, GetData copies the row's bytes over them, and PutDataXML
 * walks through PData section by section with writers that only read it. DataClear has to come
 * first, because a short or absent row leaves the remaining fields as they were. The helpers at
 * the top pair a list of element names with an array of cells by position, so the order of the
 * names is tied to the layout of the record.
 */
#include "settings/TPrintHaigorituXML.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <QFileInfo>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "core/StoredName.h"
#include "core/Sieves.h"
#include "core/TdekiDm.h"
#include "core/XmlNode.h"
#include "platform/DelphiFormat.h"
#include "platform/Dialogs.h"
#include "platform/RegularFile.h"
#include "platform/System.h"
#include "platform/XmlDocument.h"
#include "registers/KeyedRows.h"
#include "registers/TKongoukikaku.h"
#include "registers/TPlant.h"
#include "registers/TRyudokikaku.h"
#include "record/HaigouDataTable.h"
#include "record/TPrintHaigoritu.h"

using OldRecord = UPDataXMLConvert::TIPData;

namespace {

// Returned by reference so that PrintHaigorituXML can fill the pointer and FreePrintHaigorituXML
// can empty it; the static is made at the first call.
std::unique_ptr<TPrintHaigorituXML> &instance()
{
    static std::unique_ptr<TPrintHaigorituXML> converter;
    return converter;
}

QString dateText(platform::TDateTime d) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), d); }

// Takes the sieve's index counted from 0, the same index that selects the cell in the gradation
// arrays.
QString sieve(int i0) { return QStringLiteral("F") + GetFuruimeStr0(i0); }

// Overwrites the object's bytes, so it suits only plain record types without pointers or owned
// memory. Given an array, it clears the whole array, since T is then the array type.
template <typename T>
void zero(T &value)
{
    std::memset(static_cast<void *>(&value), 0, sizeof value);
}

// The number of names decides how many cells are read, so the array must hold at least that many.
// With null cells every element is still written, with an empty text.
template <int N>
void addAll(QDomElement node, const QStringList &names, const platform::ShortStr<N> *cells)
{
    for (int i = 0; i < names.size(); ++i)
        AddChildText(node, names.at(i), cells ? cells[i].str() : QString());
}

void addNames(QDomElement ND, const QString &name, const QString &print, const QString &santi, const QString &nonyu)
{
    AddChildText(ND, QStringLiteral("データ名"), name);
    AddChildText(ND, QStringLiteral("印刷名"), print);
    AddChildText(ND, QStringLiteral("産地"), santi);
    AddChildText(ND, QStringLiteral("納入者"), nonyu);
}

// The new test element of a material section, after removing the last one of the same date.
QDomElement newTest(QDomElement ND, const QString &date)
{
    // Searches from the end and removes at most one match; earlier tests of the same date stay. A
    // section that has no tests yet simply gets its first one.
    const QList<QDomElement> tests = platform::xml::children(ND, QStringLiteral("試験値"));
    for (auto it = tests.crbegin(); it != tests.crend(); ++it) {
        if (GetChildText(*it, QStringLiteral("試験日")) == date) {
            ND.removeChild(*it);
            break;
        }
    }
    QDomElement test = platform::xml::addChild(ND, QStringLiteral("試験値"));
    AddChildText(test, QStringLiteral("試験日"), date);
    return test;
}

// Sieve elements for the cells of the given positions that are not empty (all positions when none are given).
template <int N>
void addSieves(QDomElement node, const platform::ShortStr<N> *cells, std::initializer_list<int> positions = {})
{
    // Without positions, cells must not be null and must hold kFuruiCount entries; an empty cell
    // produces no element. With positions, each listed sieve gets an element even when its cell is
    // empty or cells is null.
    if (positions.size() == 0) {
        for (int i = 0; i < kFuruiCount; ++i)
            if (!cells[i].isEmpty())
                AddChildText(node, sieve(i), cells[i]);
        return;
    }
    for (int i : positions)
        AddChildText(node, sieve(i), cells ? cells[i].str() : QString());
}

// The order follows the cells of Kikakuti and Sikenti: the first name takes cell 0, the fifteenth
// cell 14. Moving a name would put a value under the wrong element.
const QStringList kAsfaltNames = {
    QStringLiteral("針入度"), QStringLiteral("軟化点"), QStringLiteral("伸度"), QStringLiteral("蒸発後の針入度比"),
    QStringLiteral("薄膜加熱減量"), QStringLiteral("薄膜加熱針入度"), QStringLiteral("可溶分"),
    QStringLiteral("引火点"), QStringLiteral("密度"), QStringLiteral("混合粘度"), QStringLiteral("締固粘度"),
    QStringLiteral("タフネス"), QStringLiteral("テナシティ"), QStringLiteral("設計針入度"),
    QStringLiteral("フラース脆化点")};
// These have no cell in the arrays passed in and are written as empty elements after the fifteen
// values.
const QStringList kAsfaltEmpty = {QStringLiteral("曲げ変動係数"), QStringLiteral("曲げ仕事量"),
                                  QStringLiteral("曲げスティフネス")};

void addAsfaltValues(QDomElement node, const platform::ShortStr<16> *cells)
{
    addAll(node, kAsfaltNames, cells);
    // The size is given explicitly because it cannot be deduced from a null pointer.
    addAll<16>(node, kAsfaltEmpty, nullptr);
}

// The mix data folder as set (HaigoDataPath09FHaigou, else HaigoDataPath09), without the delimiter that
// GetMixDataFolder adds, so that an empty setting stays empty.
QString mixFolderSetting()
{
    const QString network = ReadSettingString(QStringLiteral("HaigoDataPath09FHaigou"));
    return network.isEmpty() ? ReadSettingString(QStringLiteral("HaigoDataPath09")) : network;
}

} // namespace

// A call after FreePrintHaigorituXML makes a new converter, whose PData is zero-filled again.
TPrintHaigorituXML &PrintHaigorituXML()
{
    if (!instance())
        instance() = std::make_unique<TPrintHaigorituXML>();
    return *instance();
}

// References obtained earlier from PrintHaigorituXML are invalid after this.
void FreePrintHaigorituXML() { instance().reset(); }

TPrintHaigorituXML::TPrintHaigorituXML(QObject *owner) : QObject(owner)
{
    zero(PData);
    TdekiDm &dm = dekiDm();
    dm.CheckTableHaigou(QStringLiteral("HAIGOUDATA"));
}

void TPrintHaigorituXML::MakeZList(QStringList &TS)
{
    TS = HaigouDataTable::Names();
}

// False has two meanings for PData: an empty K leaves it alone, a name without a row changes
// KongoubutuName and nothing else. The caller has to run DataClear first, or the values of the
// previous mix remain under the new name.
bool TPrintHaigorituXML::GetData(const QString &K)
{
    if (K.isEmpty())
        return false;
    const std::optional<QByteArray> blob = HaigouDataTable::Blob(K);
    if (!blob) {
        PData.KongoubutuName = K;
        return false;
    }
    // The blob is the record's memory image, so the order, sizes and packing of the fields in
    // TIPData must stay as stored. The smaller of the two sizes bounds the copy: a blob of 100
    // bytes replaces the first 100 bytes of PData and nothing after them.
    std::memcpy(static_cast<void *>(&PData), blob->constData(),
                std::min<size_t>(size_t(blob->size()), sizeof PData));
    return true;
}

// The counterpart of GetData: the record goes into the DATA column as one block, not field by
// field.
void TPrintHaigorituXML::PutData(const QString &K)
{
    if (K.isEmpty()) {
        platform::Dialogs::information(QStringLiteral("混合物名を選択してください。"));
        return;
    }
    // The limit is the capacity of the record's own name field, so a key accepted here also fits
    // KongoubutuName.
    RequireStoredName(QStringLiteral("混合物名"), K, decltype(TIPData::KongoubutuName)::capacity);
    // The row is the one named K, also when the record's own name differs.
    const QString key = StoredNameOf(K);
    auto db = CreateDBConnection(GetFileDBNameHaigou());
    // The same condition finds the row and limits the update, so both speak of the same rows.
    const QString named = NamedRowWhere(QStringLiteral("KONGOUBUTUNAME"));
    PutRow(
        *db, QStringLiteral("HAIGOUDATA"), named,
        {QStringLiteral("insert into HAIGOUDATA (KONGOUBUTUNAME,DATA) values (:A,:B)")},
        {QStringLiteral("update HAIGOUDATA set DATA=:B where ") + named},
        [&](platform::Query &q) {
            BindNamedRow(q, QStringLiteral("A"), key);
            q.setRecord(QStringLiteral("B"), PData);
        },
        [&](platform::Query &q) { HaigouDataTable::RekeyPadded(q, key); });
    FreeDBConnection(db);
}

void TPrintHaigorituXML::DelData(const QString &K)
{
    HaigouDataTable::Delete(K);
}

int TPrintHaigorituXML::RyudoMojiToRow(const QString &S) { return TPrintHaigoritu::RyudoMojiToRow(S); }

// Works through the shared plant, gradation and mix specification registers, so whatever those
// objects held before is replaced too. Every part of PData that is set here serves as the default
// for a row whose blob ends early.
void TPrintHaigorituXML::DataClear()
{
    OldRecord &d = PData;
    TPlant &plant = Plant();
    plant.Clear();
    // Taken after the register was emptied; the plant's name is then copied from the record just
    // filled, so the two lines below Clear must keep their order.
    d.Plant = plant.GetDefaultPlantData2();
    d.Plantmei = d.Plant.PlantName.str();
    d.Bikou.clear();

    const QString standard = QString::fromUtf8(kHyoujyunKikakuName);
    d.RyudoName = standard;
    TRyudokikaku &ryudo = HaigoRyudoKikaku();
    // Makes sure the standard entry exists before it is read; reading first could find nothing on
    // a new data folder. The mix specification below follows the same order.
    ryudo.CheckDataFileHyoujyun();
    ryudo.GetData(standard);
    d.MainRyudo = ryudo.RK;
    d.Kongoubutukikaku = standard;
    TKongoukikaku &kongou = Kongoukikaku();
    kongou.CheckDataFileHyoujyun();
    kongou.XmlGetData(standard);
    d.KonGouKikaku = kongou.kikaku;

    // The material records as the registers' emptied records: no names, no values, no dates.
    zero(d.AsData);
    zero(d.AsKikaku);
    zero(d.KaiSituData);
    // Set after the zeroing, which would otherwise wipe it; this is the one text among the
    // material records that does not start empty.
    d.KaiSituData.KoumokuName = QStringLiteral("Not");
    zero(d.KaisituKikaku);
    zero(d.SaiseiTenkaData);
    zero(d.SaiseiTenkaKikaku);
    zero(d.ISikoData);
    zero(d.IsikoKikaku);
    zero(d.GanryoData);
    zero(d.GanryoKikaku);
    zero(d.TenkaZairyouData);
    zero(d.TenkaZairyouKikaku);
    zero(d.SinkotuData);
    zero(d.SinkotuKikaku);
    zero(d.SaikotuData);
    zero(d.SaikotuKikaku);
    zero(d.SaikotuKikaku2);

    for (auto *text : {&d.KongoubutuName, &d.PrintMei1, &d.PrintMei2})
        text->clear();
    d.Sakuseibi.clear();
    d.IMokuhyoKugekiritu.clear();
    for (auto *text : {&d.IWheelTracking_DoutekiAnteido, &d.IWheelTracking_Kikaku, &d.ILabeling_Suriheriryo,
                       &d.ILabeling_Kikaku})
        text->clear();
    d.IKaisituKonnyuSeijo.clear();
    d.IHinsituSeinouSikenCheck = 0;
    d.IWheelTrackingSikenCheck = 0;
    d.ILabelingSikenCheck = 0;
    d.IKaiSitsuKonnyuCheck = 0;
    d.IWheelTracking_KikakuType = 0;
    // Covers the design blocks only; the names and checks above and the three texts below are not
    // touched by it, so they are cleared here.
    HaigoClear();
    d.EtcA.clear();
    d.EtcB.clear();
    d.EtcC.clear();
}

// Used on its own it leaves the mix name, the plant, the specifications and the material records
// alone, so a design can be emptied while its materials stay.
void TPrintHaigorituXML::HaigoClear()
{
    OldRecord &d = PData;
    // The design and test blocks: every text empty, every number 0, every switch off; the few fields named below
    // keep what they hold.
    zero(d.ISitunaihaigo);
    zero(d.IGoseiryudo);
    zero(d.IHotBinRyudo);
    zero(d.IMrsseijo);
    zero(d.IGenbaHaigoSiken);
    zero(d.IChuSyutuRyudo);
    d.isimekatamekaisu.clear();
    zero(d.IMokuhyoRyudo);
    {
        TIKotuhaigo &k = d.IKotuhaigo; // its gradation specification stays
        zero(k.IGrid1);
        zero(k.IGrid2);
        zero(k.ICheckBox);
        // Integer arrays at odd offsets of the packed record: cleared through their bytes, never bound to a reference.
        std::memset(&k.ISinkotuIndex, 0, sizeof k.ISinkotuIndex);
        std::memset(&k.ISaikotuIndex, 0, sizeof k.ISaikotuIndex);
        std::memset(&k.IIsikoIndex, 0, sizeof k.IIsikoIndex);
        k.IGanryoIndex = 0;
    }
    zero(d.ISinAsRyo);
    zero(d.ISaiyoHijyu);
    zero(d.IRironMax);
    zero(d.IMrs);
    {
        TISimData &s = d.ISimData; // its further values and second name stay
        s.ISimName.clear();
        s.ICount.clear();
        zero(s.ICheck);
        zero(s.ISaiAsRyo);
        zero(s.IAtusa_R);
        zero(s.IKuchu_R);
        zero(s.IKyusui_R);
        zero(s.IKugeki_R);
        zero(s.IAntei_R);
        zero(s.IFllow_R);
    }
    zero(d.IMrsZuhyo);
    {
        uint8_t check; // the switch of the indoor mix stays, byte as stored
        // The zeroing covers the whole block, so the byte is saved before it and put back after
        // it. Copying it as a byte keeps a stored value other than 0 or 1 intact.
        std::memcpy(&check, &d.ISitunai.ICheck, 1);
        zero(d.ISitunai);
        std::memcpy(&d.ISitunai.ICheck, &check, 1);
    }
    zero(d.IGenbaHaigo);
    zero(d.IGenbaHaigoHyo);
    zero(d.ISikenNeriChuSyutu);
    // The starting content of IJunban; the array must have room for all 15 numbers. They are set
    // here because zeros are not its cleared state.
    const int order[15] = {1, 2, 3, 4, 5, 6, 7, 8, 3, 0, 1, 2, 1, 3, 2};
    std::copy(std::begin(order), std::end(order), d.IKeiryoJun.IJunban);
    zero(d.IHijyuHosei);
    // Must follow the zeroing of the block, since this switch starts at 1 and not at 0.
    d.IHijyuHosei.IHosei = 1;
    zero(d.ISaitenkaryo);

    // The company block comes from the settings at the time of clearing. A GetData afterwards
    // replaces it with the block stored in the row, as far as the blob reaches.
    d.IComPInfo.ICompName = ReadSettingString(QStringLiteral("LicName"));
    d.IComPInfo.IJigyosyo = ReadSettingString(QStringLiteral("LicJigyosyo"));
    d.IComPInfo.IAdress1 = ReadSettingString(QStringLiteral("LicAddr1"));
    d.IComPInfo.IAdress2 = ReadSettingString(QStringLiteral("LicAddr2"));
    d.IComPInfo.ITelNo = ReadSettingString(QStringLiteral("LicTel"));
    d.IComPInfo.IFaxNo = ReadSettingString(QStringLiteral("LicFax"));

    // The axis limits are texts in the record, so the defaults are written with their two decimals
    // and not as numbers.
    for (int i = 0; i < 6; ++i) {
        d.IMrsGraphYRangeMax[i] = QStringLiteral("100.00");
        d.IMrsGraphYRangeMin[i] = QStringLiteral("0.00");
    }
    d.IMrsGraphYRangeCheck = 0;
    d.ISaisyuGenbaHaigoCheck = 0;
    d.IHotbinSaikotuTougou = 0;
    d.INarabekaeCheck = 0;
    d.IZanryuAnteidoHide = 0;
    d.IExtraSpace1.clear();
    d.IExtraSpace2.clear();
    for (auto &cell : d.ITenkaZairyoSoto)
        cell.clear();
}

// All checks come before the document is built and the file is written only by the last statement,
// so a refused name or folder leaves an existing mix file as it was.
void TPrintHaigorituXML::PutDataXML(const QString &GName)
{
    // Tests the setting itself: GetMixDataFolder adds a delimiter, so its result would not be
    // empty for an empty setting and the path would point somewhere unintended.
    if (mixFolderSetting().isEmpty())
        throw platform::XmlError(QStringLiteral("データの保存先が設定されていません。"));
    if (!IsValidDataFileName(GName))
        throw platform::XmlError(QStringLiteral("ファイル名に使用できない文字が含まれています。") + GName);
    // PutDataXML asks again even if the caller already did, because the folder can vanish or
    // become read-only in between.
    if (const QString problem = SaveProblem(GName); !problem.isEmpty())
        throw platform::XmlError(problem);

    platform::XmlDocument doc(platform::XmlEncoding::Utf16);
    QDomElement root = doc.resetRoot(QStringLiteral("配合設計書"));
    AddChildText(root, QStringLiteral("データ名"), PData.KongoubutuName);
    AddChildText(root, QStringLiteral("印刷名1"), PData.PrintMei1);
    AddChildText(root, QStringLiteral("印刷名2"), PData.PrintMei2);
    AddChildText(root, QStringLiteral("作成年月日"), PData.Sakuseibi);
    // Captures root by reference and appends, so the sections stand in the file in the order of
    // the calls below.
    auto section = [&root](const QString &name) { return platform::xml::addChild(root, name); };
    RyudoKikakuSaveToXML(section(QStringLiteral("粒度規格")));
    KongouKikakuSaveToXML(section(QStringLiteral("混合物規格")));
    PlantSaveToXML(section(QStringLiteral("プラント情報")));
    AsfaltSaveToXML(section(QStringLiteral("アスファルト")));
    // The writer takes no number: the record has a single modifier, and the three sections receive
    // the same values.
    for (int i = 1; i <= 3; ++i)
        kaishitsuzaiSaveToXML(section(QStringLiteral("改質剤%1").arg(i)));
    SaiseiTenkazaiSaveToXML(section(QStringLiteral("再生添加剤")));
    // The element names count from 1 and the writers from 0: 添加材料1 is written with No 0.
    for (int i = 0; i < 3; ++i)
        TenkazairyouSaveToXML(section(QStringLiteral("添加材料%1").arg(i + 1)), i);
    for (int i = 0; i < 2; ++i)
        IshikoSaveToXML(section(QStringLiteral("石粉%1").arg(i + 1)), i);
    for (int i = 0; i < 3; ++i)
        GanryoSaveToXML(section(QStringLiteral("顔料%1").arg(i + 1)), i);
    for (int i = 0; i < 7; ++i)
        ShinkotsuzaiSaveToXML(section(QStringLiteral("新骨材%1").arg(i + 1)), i);
    for (int i = 0; i < 2; ++i)
        RecycleSaveToXML(section(QStringLiteral("再生骨材%1").arg(i + 1)), i);
    HaigoDataSaveToXML(section(QStringLiteral("配合データ")));
    // For the name "A" this writes A.XGoz in the mix data folder.
    doc.saveOrThrow(GetMixDataFolder() + GName + QStringLiteral(".XGoz"));
}

// Looks at the folder only. Whether GName can be a file name is checked separately in PutDataXML.
QString TPrintHaigorituXML::SaveProblem(const QString &GName) const
{
    const QString problem = platform::FolderProblem(mixFolderSetting());
    if (problem.isEmpty())
        return {};
    return QStringLiteral("「%1.XGoz」に変換できません。").arg(GName) + problem +
           QStringLiteral("配合設計データの保存先を確かめてください。");
}

bool TPrintHaigorituXML::MixFileExists(const QString &GName) const
{
    // An empty name is answered first; otherwise a file called just ".XGoz" would be looked for.
    return !GName.isEmpty() && platform::existsAt(GetMixDataFolder() + GName + QStringLiteral(".XGoz"));
}

void TPrintHaigorituXML::RyudoKikakuSaveToXML(QDomElement ND) const
{
    AddChildText(ND, QStringLiteral("規格名"), PData.MainRyudo.RyudoKikakuName);
    // Only filled sieves are written, so an absent sieve element stands for an empty range.
    addSieves(GetOrAddChild(ND, QStringLiteral("規格値")), PData.MainRyudo.kikakuti);
}

// マーシャル試験 is placed inside 骨材規格 beside the two aggregates, not directly under 規格値. Row 0 of
// Kikakuti1 holds the fine aggregate and row 1 the coarse one, with the same seven names for both.
void TPrintHaigorituXML::KongouKikakuSaveToXML(QDomElement ND) const
{
    const TIKongoukikaku &k = PData.KonGouKikaku;
    AddChildText(ND, QStringLiteral("規格名"), k.KikakuName);
    QDomElement values = GetOrAddChild(ND, QStringLiteral("規格値"));
    QDomElement aggregate = GetOrAddChild(values, QStringLiteral("骨材規格"));
    const QStringList names = {QStringLiteral("見掛密度"), QStringLiteral("表乾密度"), QStringLiteral("かさ密度"),
                               QStringLiteral("吸水率"), QStringLiteral("安定性損失"), QStringLiteral("ロス減量"),
                               QStringLiteral("細長扁平石含有量")};
    addAll(GetOrAddChild(aggregate, QStringLiteral("細骨材")), names, k.Kikakuti1[0]);
    addAll(GetOrAddChild(aggregate, QStringLiteral("粗骨材")), names, k.Kikakuti1[1]);
    addAll(GetOrAddChild(aggregate, QStringLiteral("マーシャル試験")),
           {QStringLiteral("実際密度"), QStringLiteral("空隙率"), QStringLiteral("飽和度"), QStringLiteral("安定度"),
            QStringLiteral("フロー値"), QStringLiteral("SbyF"), QStringLiteral("残留安定度")},
           k.Kikakuti2);
}

void TPrintHaigorituXML::PlantSaveToXML(QDomElement ND) const
{
    const TIPlant &p = PData.Plant;
    AddChildText(ND, QStringLiteral("プラント名"), p.PlantName);
    AddChildText(ND, QStringLiteral("バッチ計量値"), p.Batch);
    AddChildText(ND, QStringLiteral("力計係数"), p.Rikikei);
    AddChildText(ND, QStringLiteral("初期計量"), p.SyokiKeiryo);
    // All six bins are written, also those without a name, unlike in the company file. The first
    // index of BinName chooses name (0) or size range (1), the second the bin.
    for (int k = 0; k < 6; ++k) {
        QDomElement bin = GetOrAddChild(ND, QStringLiteral("計量%1").arg(k + 1));
        AddChildText(bin, QStringLiteral("ビン名"), p.BinName[0][k]);
        AddChildText(bin, QStringLiteral("粒度範囲"), p.BinName[1][k]);
    }
    AddChildText(ND, QStringLiteral("標準プラント"),
                 p.Hyojun.str() == QLatin1String(kPlantStandardFlag) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
}

// Names and limits come from AsKikaku, the date and measured values from AsData. One test element
// holds both sets of measurements, 新アス from row 0 and 混合後 from row 1.
void TPrintHaigorituXML::AsfaltSaveToXML(QDomElement ND) const
{
    const TIAsfaltKikaku &k = PData.AsKikaku;
    addNames(ND, k.AsfaltName, k.PrintName, k.Santi, k.Nonyusya);
    addAsfaltValues(GetOrAddChild(ND, QStringLiteral("規格値1")), k.Kikakuti[0]);
    addAsfaltValues(GetOrAddChild(ND, QStringLiteral("規格値2")), k.Kikakuti[1]);
    QDomElement test = newTest(ND, dateText(PData.AsData.Hiduke));
    addAsfaltValues(GetOrAddChild(test, QStringLiteral("新アス")), PData.AsData.Sikenti[0]);
    addAsfaltValues(GetOrAddChild(test, QStringLiteral("混合後")), PData.AsData.Sikenti[1]);
}

void TPrintHaigorituXML::kaishitsuzaiSaveToXML(QDomElement ND) const
{
    const TIKaisituzaiKikaku &k = PData.KaisituKikaku;
    // One list serves both the specification and the test, so cell 6, for example, is 混合後密度 in
    // each.
    const QStringList names = {QStringLiteral("全固形分"), QStringLiteral("BF粘度"), QStringLiteral("結合スチレン量"),
                               QStringLiteral("pH"), QStringLiteral("凝固形分"), QStringLiteral("密度"),
                               QStringLiteral("混合後密度")};
    addNames(ND, k.kaisituName, k.PrintName, k.Santi, k.Nonyusya);
    addAll(GetOrAddChild(ND, QStringLiteral("規格値")), names, k.Kikakuti);
    addAll(newTest(ND, dateText(PData.KaiSituData.Hiduke)), names, PData.KaiSituData.Sikenti);
}

void TPrintHaigorituXML::SaiseiTenkazaiSaveToXML(QDomElement ND) const
{
    const TITenkazaiKikaku &k = PData.SaiseiTenkaKikaku;
    const QStringList names = {QStringLiteral("密度"), QStringLiteral("動粘度"), QStringLiteral("引火点"),
                               QStringLiteral("薄膜加熱変化率"), QStringLiteral("薄膜加熱粘性比")};
    addNames(ND, k.TenkaName, k.PrintName, k.Santi, k.Nonyusya);
    addAll(GetOrAddChild(ND, QStringLiteral("規格値")), names, k.Kikakuti);
    // The test values stand directly under the dated test element, without the further level that
    // the asphalt section has.
    addAll(newTest(ND, dateText(PData.SaiseiTenkaData.Hiduke)), names, PData.SaiseiTenkaData.Sikenti);
}

void TPrintHaigorituXML::TenkazairyouSaveToXML(QDomElement ND, int No) const
{
    // The old record holds one additive material; the second and third carry only its test date.
    const QStringList names = {QStringLiteral("密度"), QStringLiteral("セルロース含有量"), QStringLiteral("PH")};
    const TITenkaZairyoKikaku &k = PData.TenkaZairyouKikaku;
    if (No == 0)
        addNames(ND, k.ZairyoName, k.PrintName, k.Santi, k.Nonyusya);
    else
        addNames(ND, {}, {}, {}, {});
    // The specification elements are written empty for all three numbers; only their names are
    // carried over.
    addAll<16>(GetOrAddChild(ND, QStringLiteral("規格値")), names, nullptr);
    addAll<16>(newTest(ND, dateText(PData.TenkaZairyouData.Hiduke)), names,
               No == 0 ? PData.TenkaZairyouData.Sikenti : nullptr);
}

void TPrintHaigorituXML::IshikoSaveToXML(QDomElement ND, int No) const
{
    // Keeps the index inside the two stored entries: 2 would read entry 1, and -1 entry 0.
    const int n = std::clamp(No, 0, 1);
    const TIIsikokikaku &k = PData.IsikoKikaku[n];
    const TIIsikoData &t = PData.ISikoData[n];
    const QStringList names = {QStringLiteral("密度"), QStringLiteral("水分"), QStringLiteral("PI"),
                               QStringLiteral("加熱質量"), QStringLiteral("フロー値"), QStringLiteral("吸水膨張率"),
                               QStringLiteral("剥離試験")};
    addNames(ND, k.ISikoName, k.PrintName, k.Santi, k.Nonyusya);
    QDomElement spec = GetOrAddChild(ND, QStringLiteral("規格値"));
    // Four fixed sieves, given by index from 0, get an element whether filled or not. The
    // gradation sits one level below the specification, and the other values stand beside it.
    addSieves(GetOrAddChild(spec, QStringLiteral("粒度")), k.Ryudo, {13, 15, 16, 17});
    addAll(spec, names, k.Kikakuti);
    QDomElement test = newTest(ND, dateText(t.Hiduke));
    addSieves(GetOrAddChild(test, QStringLiteral("粒度")), t.Ryudo, {13, 15, 16, 17});
    addAll(test, names, t.Sikenti);
}

void TPrintHaigorituXML::GanryoSaveToXML(QDomElement ND, int No) const
{
    // The old record holds one pigment; the second and third carry only its test date.
    const bool own = No == 0;
    const TIGanryoKikaku &k = PData.GanryoKikaku;
    const TIGanryoData &t = PData.GanryoData;
    const QStringList names = {QStringLiteral("密度"), QStringLiteral("かさ密度"), QStringLiteral("ph"),
                               QStringLiteral("平均粒子径"), QStringLiteral("水分")};
    if (own)
        addNames(ND, k.GanryoName, k.PrintName, k.Santi, k.Nonyusya);
    else
        addNames(ND, {}, {}, {}, {});
    QDomElement spec = GetOrAddChild(ND, QStringLiteral("規格値"));
    // The choice between array and null keeps the pointer's type, so the cell size is still
    // deduced. With null the elements for these three sieves appear with empty texts, and all
    // three pigment sections have the same shape.
    addSieves(GetOrAddChild(spec, QStringLiteral("粒度")), own ? k.Ryudo : nullptr, {15, 16, 17});
    addAll(spec, names, own ? k.kikakuti : nullptr);
    QDomElement test = newTest(ND, dateText(t.Hiduke));
    addSieves(GetOrAddChild(test, QStringLiteral("粒度")), own ? t.Ryudo : nullptr, {15, 16, 17});
    addAll(test, names, own ? t.Sikenti : nullptr);
}

void TPrintHaigorituXML::ShinkotsuzaiSaveToXML(QDomElement ND, int No) const
{
    // Seven entries, indexes 0 to 6; a number outside is moved to the nearest one.
    const int n = std::clamp(No, 0, 6);
    const TISinkotuzaiKikaku &k = PData.SinkotuKikaku[n];
    const TISinkotuzaiData &t = PData.SinkotuData[n];
    addNames(ND, k.SinkotuName, k.PrintName, k.Santi, k.Nonyusya);
    AddChildText(ND, QStringLiteral("区分"), QString::number(k.kubun));
    QDomElement spec = GetOrAddChild(ND, QStringLiteral("規格値"));
    AddChildText(spec, QStringLiteral("粒度規格名"), k.RKName);
    // The full sieve list is used here, so empty cells leave no element, in contrast to the fixed
    // sieves of the filler and pigment sections.
    addSieves(GetOrAddChild(spec, QStringLiteral("粒度")), k.Ryudo);
    QDomElement test = newTest(ND, dateText(t.Hiduke));
    addSieves(GetOrAddChild(test, QStringLiteral("粒度")), t.Ryudo);
    addAll(test,
           {QStringLiteral("見掛密度"), QStringLiteral("表乾密度"), QStringLiteral("かさ密度"), QStringLiteral("吸水率"),
            QStringLiteral("安定性損失"), QStringLiteral("ロス減量")},
           t.Sikenti);
    // Sikenti supplies only the six values above; this seventh element is written empty.
    AddChildText(test, QStringLiteral("細長扁平"), QString());
}

void TPrintHaigorituXML::RecycleSaveToXML(QDomElement ND, int No) const
{
    const int n = std::clamp(No, 0, 1);
    const TISaiseikotuzaiKikaku &k = PData.SaikotuKikaku[n];
    const TISaiseiKotuzaiData &t = PData.SaikotuData[n];
    const QStringList names = {QStringLiteral("旧アス含有率"), QStringLiteral("旧アス針入度"), QStringLiteral("密度"),
                               QStringLiteral("洗い損失量")};
    addNames(ND, k.SaikotuName, k.PrintName, k.Santi, k.Nonyusya);
    // The record's value for 区分 is not available for recycled aggregate, so the element stays
    // empty, while new aggregate writes its number.
    AddChildText(ND, QStringLiteral("区分"), QString());
    QDomElement spec = GetOrAddChild(ND, QStringLiteral("規格値"));
    AddChildText(spec, QStringLiteral("粒度規格名"), k.RKName);
    addSieves(GetOrAddChild(spec, QStringLiteral("粒度")), k.Ryudo);
    // SaikotuKikaku2 is not indexed: both recycled aggregates get the same limits, while
    // gradation, names and test values come from their own entry.
    addAll(spec, names, PData.SaikotuKikaku2.Kikakuti);
    QDomElement test = newTest(ND, dateText(t.Hiduke));
    addSieves(GetOrAddChild(test, QStringLiteral("粒度")), t.Ryudo);
    addAll(test, names, t.Sikenti);
}
