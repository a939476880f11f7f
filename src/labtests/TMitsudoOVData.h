#pragma once
#include <QObject>
#include <QStringList>
#include <cstddef>
#include <type_traits>

#include "platform/DateTime.h"
#include "platform/ShortStr.h"

class QTreeWidget;

#pragma pack(push, 1)

// One combined density of a crusher-run 30-0 (切り込砕石30-0), stored byte for byte as the DATA blob of
// MITUDOGOUSEIDATA: the coarse part (retained on 2.36 mm) and the fine part (passing it) are tested apart and
// combined in the shares of a sieve test. Numbers are held as the texts the window shows.
struct TMOVData {
    platform::ShortStr<32> CODE;         // project code (KOUJIID)
    platform::ShortStr<128> Koujimei;    // project name
    platform::ShortStr<128> fZairyoName; // sample name (SIRYOUMEI)
    platform::ShortStr<128> PrintName;
    platform::ShortStr<32> Sanchi;
    platform::ShortStr<32> Sikensya;
    platform::TDateTime Shikenbi = 0;    // test day
    platform::ShortStr<32> FuruiDate;       // the sieve test used
    platform::ShortStr<32> MitsudoSokoDate; // the coarse density test used
    platform::ShortStr<32> MitsudoSaiDate;  // the fine density test used
    platform::ShortStr<8> SokotsuPer, SaikotsuPer;
    platform::ShortStr<8> GouseiHyoukan, GouseiKasa, GouseiMikake, GouseiKyusui;
    platform::ShortStr<8> SokotsuHyokan, SokotsuKasa, SokotsuMikake, SokotsuKyusui;
    platform::ShortStr<8> SaikotsuHyokan, SaikotsuKasa, SaikotsuMikake, SaikotsuKyusui;
    platform::ShortStr<128> RyudoKikakuName;
    platform::ShortStr<8> FuruiNo;
    platform::ShortStr<8> Ryudo[18]; // average passing % per sieve position 106.0 … 75μ (no pan)
};

#pragma pack(pop)

static_assert(sizeof(TMOVData) == 1019);
static_assert(offsetof(TMOVData, Shikenbi) == 486);
static_assert(offsetof(TMOVData, SokotsuPer) == 593);
static_assert(offsetof(TMOVData, RyudoKikakuName) == 719);
static_assert(offsetof(TMOVData, Ryudo) == 857);
static_assert(std::is_trivially_copyable_v<TMOVData>);

// The crusher-run 30-0 combinations of the quality-control database, table MITUDOGOUSEIDATA, keyed by project
// code, sample and test day. Every operation opens its own connection; database errors pass to the caller.
class QPainter;
class QRect;

class TMitsudoOVData : public QObject {
    Q_OBJECT
public:
    explicit TMitsudoOVData(QObject *owner = nullptr);
    ~TMitsudoOVData() override;

    TMOVData MOVD{};
    QStringList FKikaku = QStringList(19, QString()); // band per sieve position, for the chart

    // Every text empty, today, FuruiNo "1", 規格 "[0]標準".
    void Clear();
    // Empties the source dates, shares, values and gradation; FuruiNo "1", 規格 "[0]標準"; names and day stay.
    void OneClear();
    // The record of the key; without one OneClear (sample and day stay).
    void GetData();
    // The record of sample and day in any project; without one OneClear.
    void GetDataZ();
    // Refuses a missing project name, sample or day with its message; an existing key is overwritten only when
    // "データを上書き保存しますか？" is answered Yes (see WriteRowAsked). True when written.
    bool PutData();
    void DeleteData();
    // Test days of the sample in the project, newest first, "yyyy/mm/dd".
    void GetHiduke(QStringList &SL);
    // PrintName and Sanchi from the sample register, unchanged when it lacks the sample.
    void GetSiryouData();
    QString GetKoujiToCode(const QString &Code);
    // Every stored record: caption code; project name, sample, day.
    void MakeList(QTreeWidget &LV);
    // The chart of the combination: grid and band of FKikaku, then the combined passing percentages Ryudo.
    void DrowRyudoGraph(QPainter &CV, const QRect &Rect) const;

private:
    void read(bool anyProject);
};

// The shared instance made with the crusher-run window; nullptr while there is none.
TMitsudoOVData *MitsudoOVData();

// The combination of a sieve test and two density tests.
struct TMitsudoGousei {
    QString SokotsuPer, SaikotsuPer;          // "0.0"
    QString Hyoukan, Kasa, Mikake, Kyusui;    // empty when not computed
    // Why a figure was not computed because an entry or a result cannot be, naming it; empty when none.
    QString why;
};
// P: the sieve test's average passing % at 2.36 mm (hasRow false: the sieve grid has no 2.36 row, both shares 0).
// coarse, fine: surface-dry, bulk, apparent density and absorption texts (read leniently). Only when both shares
// shown with one decimal exceed 0 are the combined values computed, with the shares c = 100 − P and f = P:
// - each density 100 / (c / coarse + f / fine), three decimals (a density combines by volume); a density whose
//   coarse or fine part is 0 stays empty;
// - the water absorption (c × coarse + f × fine) / 100, the mass-weighted mean of the two absorptions (water held
//   per mass of each part), with KyusuiKeta() decimals; empty when either absorption text is empty.
// Figures no aggregate can have are judged with the rules of core (VolumetricRules): a passing P outside 0 to 100 %
// gives no shares (both texts empty) and nothing else; a density of either part outside the densities of a
// material, or an absorption outside 0 to 100 %, leaves its combined value empty, as does a combined value that
// comes out so; a part whose densities are out of their order (VolumetricRules::AggregateDensityOrder) gives no
// combined density (the absorption still combines). `why` names the first.
TMitsudoGousei MitsudoGouseiKeisan(bool hasRow, double P, const QString coarse[4], const QString fine[4]);
