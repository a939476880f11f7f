// Storing a loaded mix's 規格, plant and material tests in the local registers, so that a mix file brought from
// another computer brings them along. Only what the registers lack is stored; registered ones stay as they are.
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/FileNames.h"
#include "core/StoredName.h"
#include "core/NumberText.h"
#include "core/Sieves.h"
#include "platform/CommandCancelled.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "platform/NumberInput.h"
#include "record/MixFileError.h"
#include "record/TPrintHaigoritu.h"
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

QString dateText(platform::TDateTime day) { return platform::FormatDateTime(QStringLiteral("yyyy/mm/dd"), day); }

// The register's record emptied whole (zeros, then the register's own defaults), so that a new row holds nothing
// of the material the register held before in the fields the mix does not carry.
void clearWhole(TMaterialRegister &reg) { reg.setRecordBytes(QByteArray()); }

template <class T, size_t K>
void copyFirst(T (&to)[K], const T (&from)[K], size_t count)
{
    for (size_t i = 0; i < count && i < K; ++i)
        to[i] = from[i];
}

// Copies the values of the sieves labelled Labels from one gradation to the other and empties those labelled
// Emptied; the other sieves keep what they hold.
void copySieves(platform::ShortStr<8> (&to)[kFuruiCount], const platform::ShortStr<8> (&from)[kFuruiCount],
                std::initializer_list<const char *> Labels, std::initializer_list<const char *> Emptied)
{
    for (const char *label : Labels) {
        const int i = GetFuruimeIndex0(QString::fromUtf8(label));
        if (i >= 0 && i < kFuruiCount)
            to[i] = from[i];
    }
    for (const char *label : Emptied) {
        const int i = GetFuruimeIndex0(QString::fromUtf8(label));
        if (i >= 0 && i < kFuruiCount)
            to[i].clear();
    }
}

// Registers the gradation 規格 Name with the bands Values when HAIGORYUDO has no row of that name, and writes its
// file.
template <int N>
void storeRyudoKikaku(const QString &Name, const platform::ShortStr<N> (&Values)[kFuruiCount])
{
    TRyudokikaku &ryudo = HaigoRyudoKikaku();
    if (Name.isEmpty() || ryudo.GetDataFlg(Name))
        return;
    ryudo.Clear();
    ryudo.RK.RyudoKikakuName = Name;
    for (int i = 0; i < kFuruiCount; ++i)
        ryudo.RK.kikakuti[i].setBytes(Values[i].bytes());
    ryudo.PutData(Name, 0);
    ryudo.XMLPutData(Name);
}

} // namespace

namespace {

// The registering of one thing a mix names (a material of a slot, the plant, a 規格), through the check its register
// window makes of a name typed there: one it refuses, or whose store fails, is not registered and is told to
// REFUSED with its slot and reason; the others go on.
void registerOne(QStringList &refused, const QString &slot, const QString &name, int maxBytes, bool isFileName,
                 const std::function<void()> &store)
{
    if (StoredNameOf(name).isEmpty())
        return;
    QString why = TypedNameRefusal(QStringLiteral("名前"), name, maxBytes);
    if (why.isEmpty() && isFileName && !IsValidDataFileName(StoredNameOf(name)))
        why = QStringLiteral("名前にファイル名として使えない文字が含まれています。");
    if (why.isEmpty()) {
        try {
            store();
            return;
        } catch (const platform::CommandCancelled &) {
            throw;
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        }
    }
    refused << QStringLiteral("・%1「%2」: %3").arg(slot, platform::ValueForMessage(name), why.trimmed());
}

template <class F> constexpr int bytesOf(const F &) { return F::capacity; }

} // namespace

void TPrintHaigoritu::CheckAnyFile()
{
    const TIPData &d = PData;
    QStringList refused;
    const auto slotNo = [](const char *what, int no) { return QString::fromUtf8(what) + QString::number(no + 1); };

    registerOne(refused, QStringLiteral("粒度規格"), d.MainRyudo.RyudoKikakuName, bytesOf(d.MainRyudo.RyudoKikakuName), true,
                [&] { storeRyudoKikaku(d.MainRyudo.RyudoKikakuName, d.MainRyudo.kikakuti); });

    const QString kongouName = d.KonGouKikaku.KikakuName;
    registerOne(refused, QStringLiteral("混合物の規格"), kongouName, bytesOf(d.KonGouKikaku.KikakuName), true, [&] {
        TKongoukikaku &kongou = Kongoukikaku();
        if (kongou.GetDataFlg(kongouName))
            return;
        // The clay-lump and soft-particle limits are not part of the mix: a row of the name keeps its own, and
        // without one they stay empty, which reads as the standard limits.
        kongou.kikaku = TIKongoukikaku{};
        kongou.GetData(kongouName);
        kongou.kikaku.KikakuName = kongouName;
        for (int k = 0; k < 2; ++k)
            copyFirst(kongou.kikaku.Kikakuti1[k], d.KonGouKikaku.Kikakuti1[k], 9);
        copyFirst(kongou.kikaku.Kikakuti2, d.KonGouKikaku.Kikakuti2, 7);
        kongou.PutData(kongouName, 1);
        kongou.XMLPutData(kongouName);
    });

    const QString plantName = d.Plant.PlantName;
    registerOne(refused, QStringLiteral("プラント"), plantName, bytesOf(d.Plant.PlantName), false, [&] {
        TPlant &plant = Plant();
        if (plant.GetDataFlg(plantName))
            return;
        // Figures the plant window would refuse are not registered: a file is judged as a typed entry is.
        if (const QString why = PlantFiguresRefusal(d.Plant); !why.isEmpty())
            throw std::runtime_error(why.toStdString());
        plant.Clear();
        TIPlant &p = plant.PlantData;
        p.PlantName = d.Plant.PlantName;
        p.Batch = d.Plant.Batch;
        p.Rikikei = d.Plant.Rikikei;
        // Stored as the window shows it: an empty first weighing is "細骨計量".
        p.SyokiKeiryo = CoarseFirst(d.Plant) ? d.Plant.SyokiKeiryo.str() : QStringLiteral("0");
        for (int r = 0; r < 2; ++r)
            copyFirst(p.BinName[r], d.Plant.BinName[r], 6);
        p.Hyojun = d.Plant.Hyojun;
        plant.PutData2();
    });

    const auto material = [&](const QString &slot, const auto &name, const std::function<void()> &store) {
        registerOne(refused, slot, name, bytesOf(name), true, store);
    };
    material(QStringLiteral("アスファルト"), d.AsKikaku.AsfaltName,
             [&] { AsCheckAndSave(d.AsKikaku.AsfaltName, dateText(d.AsData.Hiduke)); });
    for (int No = 0; No < 3; ++No)
        material(slotNo("改質材", No), d.KaisituKikaku[No].kaisituName, [&] {
            KaishitsuCheckAndSave(d.KaisituKikaku[No].kaisituName, dateText(d.KaiSituData[No].Hiduke), No);
        });
    material(QStringLiteral("再生添加剤"), d.SaiseiTenkaKikaku.TenkaName,
             [&] { SaiseiTenkaCheckAndSave(d.SaiseiTenkaKikaku.TenkaName, dateText(d.SaiseiTenkaData.Hiduke)); });
    for (int No = 0; No < 3; ++No)
        material(slotNo("添加材料", No), d.TenkaZairyouKikaku[No].ZairyoName, [&] {
            TenkaZairyouCheckAndSave(d.TenkaZairyouKikaku[No].ZairyoName, dateText(d.TenkaZairyouData[No].Hiduke), No);
        });
    for (int No = 0; No < 7; ++No) {
        const TISinkotuzaiKikaku &k = d.SinkotuKikaku[No];
        material(slotNo("新骨材", No), k.SinkotuName,
                 [&] { ShinkotsuCheckAndSave(k.SinkotuName, dateText(d.SinkotuData[No].Hiduke), k.kubun, No); });
        registerOne(refused, slotNo("新骨材", No) + QStringLiteral("の粒度規格"), k.RKName, bytesOf(k.RKName), true,
                    [&] { storeRyudoKikaku(k.RKName, k.Ryudo); });
    }
    for (int No = 0; No < 2; ++No) {
        const TISaiseikotuzaiKikaku &k = d.SaikotuKikaku[No];
        material(slotNo("再生骨材", No), k.SaikotuName,
                 [&] { SaikotsuCheckAndSave(k.SaikotuName, dateText(d.SaikotuData[No].Hiduke), No); });
        registerOne(refused, slotNo("再生骨材", No) + QStringLiteral("の粒度規格"), k.RKName, bytesOf(k.RKName), true,
                    [&] { storeRyudoKikaku(k.RKName, k.Ryudo); });
    }
    for (int No = 0; No < 2; ++No)
        material(slotNo("石粉", No), d.IsikoKikaku[No].ISikoName,
                 [&] { IshikoCheckAndSave(d.IsikoKikaku[No].ISikoName, dateText(d.ISikoData[No].Hiduke), No); });
    for (int No = 0; No < 3; ++No)
        material(slotNo("顔料", No), d.GanryoKikaku[No].GanryoName,
                 [&] { GanryoCheckAndSave(d.GanryoKikaku[No].GanryoName, dateText(d.GanryoData[No].Hiduke), No); });

    if (!refused.isEmpty())
        throw MixFileError(QStringLiteral("合材データ「%1」の次の材料・プラント・規格は登録できないため、登録して"
                                          "いません（ほかは登録しました）。\n%2")
                               .arg(platform::ValueForMessage(d.KongoubutuName.str()), refused.join(QLatin1Char('\n'))));
}

void TPrintHaigoritu::AsCheckAndSave(const QString &AsName, const QString &DStr)
{
    TAsfalt &reg = Asfalt();
    if (AsName.isEmpty() || reg.HasTest(AsName, DStr))
        return;
    clearWhole(reg);
    reg.IAs.IAsKikaku = PData.AsKikaku;
    reg.IAs.IAsData.Hiduke = PData.AsData.Hiduke;
    for (int r = 0; r < 2; ++r)
        copyFirst(reg.IAs.IAsData.Sikenti[r], PData.AsData.Sikenti[r], 15);
    reg.PutData2(AsName, DStr);
    reg.XMLPutData(AsName);
}

void TPrintHaigoritu::KaishitsuCheckAndSave(const QString &KaiName, const QString &DStr, int No)
{
    TKaisituzai &reg = Kaisituzai();
    if (KaiName.isEmpty() || No < 0 || No >= 3 || reg.HasTest(KaiName, DStr))
        return;
    clearWhole(reg);
    reg.IKai.IKaikikaku = PData.KaisituKikaku[No];
    TIKaisituzaiData &t = reg.IKai.IkaiData;
    t.Hiduke = PData.KaiSituData[No].Hiduke;
    copyFirst(t.Sikenti, PData.KaiSituData[No].Sikenti, 7);
    t.KoumokuName = PData.IKaishitsuKoumokuName.str();
    reg.PutData2(KaiName, DStr);
    reg.XMLPutData(KaiName);
}

void TPrintHaigoritu::SaiseiTenkaCheckAndSave(const QString &SaitenName, const QString &DStr)
{
    TTenkazai &reg = Tenkazai();
    if (SaitenName.isEmpty() || reg.HasTest(SaitenName, DStr))
        return;
    clearWhole(reg);
    reg.TAll.ITenKikaku = PData.SaiseiTenkaKikaku;
    TiTenkazaiData &t = reg.TAll.ItenData;
    t.Hiduke = PData.SaiseiTenkaData.Hiduke;
    copyFirst(t.Sikenti, PData.SaiseiTenkaData.Sikenti, 5);
    for (int r = 0; r < 2; ++r)
        copyFirst(t.SoseiBunseki[r], PData.SaiseiTenkaData.SoseiBunseki[r], 4);
    // The density 規格 uncut is not part of the mix: the 16 bytes it carries stand in for it.
    reg.TAll.Kikaku2Moji.setBytes(PData.SaiseiTenkaKikaku.Kikakuti[0].bytes());
    reg.PutData2(SaitenName, DStr);
    reg.XMLPutData(SaitenName);
}

void TPrintHaigoritu::TenkaZairyouCheckAndSave(const QString &TenkaName, const QString &DStr, int No)
{
    TTenkaZairyo &reg = TenkaZairyo();
    if (TenkaName.isEmpty() || No < 0 || No >= 3 || reg.HasTest(TenkaName, DStr))
        return;
    clearWhole(reg);
    reg.DAll.ITenkaZairyoKikaku = PData.TenkaZairyouKikaku[No];
    reg.DAll.ITenkaZairyoData.Hiduke = PData.TenkaZairyouData[No].Hiduke;
    copyFirst(reg.DAll.ITenkaZairyoData.Sikenti, PData.TenkaZairyouData[No].Sikenti, 5);
    TITenkaZairyoKikakuData &kd = reg.DAll.ITenkaZairyoKikakuData;
    copyFirst(kd.Kikakuti, PData.TenkaZairyouKikakuData[No].Kikakuti, 5);
    kd.Kubun = PData.TenkaZairyouKikakuData[No].Kubun;
    kd.Shitsunai = PData.TenkaZairyouKikakuData[No].Shitsunai;
    kd.KoumokuName = PData.ITenkazairyouKoumokuName.str();
    reg.PutData2(TenkaName, DStr);
}

void TPrintHaigoritu::ShinkotsuCheckAndSave(const QString &KotsuName, const QString &DStr, int Mode, int No)
{
    TSinkotuzai &reg = Sinkotuzai();
    if (KotsuName.isEmpty() || No < 0 || No >= 7 || reg.HasTest(KotsuName, DStr, Mode))
        return;
    clearWhole(reg);
    const TISinkotuzaiData &from = PData.SinkotuData[No];
    reg.TAll.ISinkotuKikaku = PData.SinkotuKikaku[No];
    TISinkotuzaiData &t = reg.TAll.ISinkotuData;
    t.Hiduke = from.Hiduke;
    copyFirst(t.Ryudo, from.Ryudo, kFuruiCount);
    copyFirst(t.Sikenti, from.Sikenti, 6);
    TISinkotuzaiData &t2 = reg.TAll.ISinkotuData2;
    t2.Nendokai = from.Nendokai;
    t2.Nanseki = from.Nanseki;
    t2.Sikenti[0] = PData.ShinkotsuSokotsuHenpei[No];
    reg.PutData2(KotsuName, DStr, reg.TAll.ISinkotuKikaku.kubun);
    reg.XMLPutData(KotsuName);
}

void TPrintHaigoritu::SaikotsuCheckAndSave(const QString &SaikotsuName, const QString &DStr, int No)
{
    TSaiseikotuzai &reg = Saiseikotuzai();
    if (SaikotsuName.isEmpty() || No < 0 || No >= 2 || reg.HasTest(SaikotsuName, DStr))
        return;
    clearWhole(reg);
    reg.TAll.ISaikotuKikaku = PData.SaikotuKikaku[No];
    TISaiseiKotuzaiData &t = reg.TAll.ISaikotuData;
    t.Hiduke = PData.SaikotuData[No].Hiduke;
    copyFirst(t.Ryudo, PData.SaikotuData[No].Ryudo, kFuruiCount);
    copyFirst(t.Sikenti, PData.SaikotuData[No].Sikenti, 4);
    for (int i = 0; i < 4; ++i)
        reg.IKikakuti[size_t(i)] = PData.SaiseikotuzaiKikakuchi[No][i];
    reg.PutData2(SaikotsuName, DStr);
}

void TPrintHaigoritu::IshikoCheckAndSave(const QString &IShikoName, const QString &DStr, int No)
{
    TIsiko &reg = Isiko();
    if (IShikoName.isEmpty() || No < 0 || No >= 2 || reg.HasTest(IShikoName, DStr))
        return;
    clearWhole(reg);
    const TIIsikokikaku &k = PData.IsikoKikaku[No];
    const TIIsikoData &from = PData.ISikoData[No];
    TIIsikokikaku &rk = reg.TAll.IIsikikaku;
    rk.ISikoName = k.ISikoName;
    rk.PrintName = k.PrintName;
    rk.Santi = k.Santi;
    rk.Nonyusya = k.Nonyusya;
    copyFirst(rk.Kikakuti, k.Kikakuti, 7);
    TIIsikoData &t = reg.TAll.IIsiData;
    t.Hiduke = from.Hiduke;
    copyFirst(t.Sikenti, from.Sikenti, 7);
    // Stone dust is graded on the fine sieves only.
    copySieves(rk.Ryudo, k.Ryudo, {"0.600", "0.300", "0.150", "0.075"}, {"0.425", "受皿"});
    copySieves(t.Ryudo, from.Ryudo, {"0.600", "0.300", "0.150", "0.075"}, {"0.425", "受皿"});
    reg.PutData2(IShikoName, DStr);
    reg.XMLPutData(IShikoName);
}

void TPrintHaigoritu::GanryoCheckAndSave(const QString &GanryoName, const QString &DStr, int No)
{
    TGanryo &reg = Ganryo();
    if (GanryoName.isEmpty() || No < 0 || No >= 3 || reg.HasTest(GanryoName, DStr))
        return;
    clearWhole(reg);
    const TIGanryoKikaku &k = PData.GanryoKikaku[No];
    const TIGanryoData &from = PData.GanryoData[No];
    TIGanryoKikaku &rk = reg.TAll.IGanKikaku;
    rk.GanryoName = k.GanryoName;
    rk.PrintName = k.PrintName;
    rk.Santi = k.Santi;
    rk.Nonyusya = k.Nonyusya;
    copyFirst(rk.kikakuti, k.kikakuti, 5);
    TIGanryoData &t = reg.TAll.IGanData;
    t.Hiduke = from.Hiduke;
    copyFirst(t.Sikenti, from.Sikenti, 5);
    copySieves(rk.Ryudo, k.Ryudo, {"0.300", "0.150", "0.075"}, {"受皿"});
    copySieves(t.Ryudo, from.Ryudo, {"0.300", "0.150", "0.075"}, {"受皿"});
    reg.PutData2(GanryoName, DStr);
    reg.XMLPutData(GanryoName);
}
