/*
 * Computes the theoretical maximum density of a mix for one asphalt content. ToZr gathers the
 * named materials from the record and the adopted blend, and CopyTo lays them out as columns of a
 * grid of texts, the state the later steps share. Calc then fills the shares in RowSet in one of
 * three ways: with a filler to asphalt ratio (F/A), with recycled aggregate, or plain. Shares that
 * cannot be are refused with a reason; otherwise densityAndK divides each share by its density and
 * derives the result. ToZr must run before Calc.
 */
#include "calc/mix/TRironMaxCalc.h"

#include "core/VolumetricRules.h"

#include "calc/mix/BinderChecks.h"
#include "calc/mix/BinderShares.h"
#include "calc/mix/BlendChecks.h"
#include "calc/mix/BlendGradation.h"
#include "calc/mix/DensityChecks.h"
#include "calc/mix/TSaitenkaryo.h"
#include "calc/mix/TSaiyoHijyu.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "record/MixMaterialChecks.h"
#include "record/TIPData.h"
#include "core/NumberShorthands.h"

namespace {

using shorthand::Z;
const QString kRironTotal = QStringLiteral("合計");

double numOnly(const QString &s)
{
    return StrToFloatNumOnly(s);
}
double RK(int n, double x)
{
    return RoundKeta(n, x);
}
QString F2(double x)
{
    return platform::Format(QStringLiteral("%1.2f"), x);
}
QString F1(double x)
{
    return platform::Format(QStringLiteral("%1.1f"), x);
}
QString F3(double x)
{
    return platform::Format(QStringLiteral("%1.3f"), x);
}
// x / y, 0 where y is 0: the divisions a lab's odd input can make undefined end with a 0, never an undefined value.
double safeDiv(double x, double y)
{
    return y != 0 ? x / y : 0;
}

} // namespace

TRironMaxCalc::TRironMaxCalc(const TIPData &d, const THijyuHosei &adopted, bool ganryoSet)
    : d_(d), adopted_(adopted), ganryoSet_(ganryoSet), decimals_(ShareDecimals(d))
{
    // Empty slots before the total are copied too; ToZr stops at the first of them.
    for (int i = 0; i < THijyuHosei::kSlots; ++i) {
        const QString name = platform::Trim(adopted_.SaiyoHaigoritu[0][size_t(i)]);
        if (name == kRironTotal)
            break;
        shinKotsuzaiName_.push_back(name);
    }
}

int TRironMaxCalc::ShareDecimals(const TIPData &d)
{
    // One decimal needs both conditions: RCheck false for the mix and the setting reading exactly
    // "true". Otherwise shares have two decimals.
    return !RCheck(d) && ReadSettingString(QStringLiteral("Prn_HaigoVKetaFloat1")) == QStringLiteral("true") ? 1 : 2;
}

int TRironMaxCalc::AsCount(const TIPData &d)
{
    int n = 0;
    for (const auto &as : d.ISinAsRyo.ISaiAsUti)
        n += as.isEmpty() ? 0 : 1;
    return n;
}

// x as a percentage of the total t: 5 in 105.26 gives 4.75 at two decimals. asCheck forces two
// decimals even where the mix writes its shares with one, and a total of 0 gives 0.
double TRironMaxCalc::Utiwari(const TIPData &d, bool asCheck, double x, double t)
{
    const int n = !RCheck(d) && !asCheck && ShareDecimals(d) == 1 ? 1 : 2;
    return t == 0 ? 0 : RK(n, x * 100 / t);
}

// The opposite conversion: x, a part of a whole of 100, restated per 100 of the remainder. 5 gives
// 500 / 95 = 5.26 at two decimals; x = 100 leaves no remainder and gives 0.
double TRironMaxCalc::Sotowari(const TIPData &d, bool asCheck, double x)
{
    const int n = !RCheck(d) && !asCheck && ShareDecimals(d) == 1 ? 1 : 2;
    return x == 100 ? 0 : RK(n, x * 100 / (100 - x));
}

QString TRironMaxCalc::fmt(double x) const
{
    return decimals_ == 1 ? F1(x) : F2(x);
}

// The search runs through all slots, so a later slot of the same name replaces an earlier find. A
// name that is not in the blend gives an empty text, which Calc keeps apart from a ratio of 0: the
// empty one stays blank in the derived rows.
QString TRironMaxCalc::GetKotuHaigoRitu5(const QString &name) const
{
    if (name.isEmpty())
        return {};
    QString found;
    for (int i = 0; i < THijyuHosei::kSlots; ++i) {
        const QString &n = adopted_.SaiyoHaigoritu[0][size_t(i)];
        if (n != kRironTotal && n == name)
            found = fmt(Z(adopted_.SaiyoHaigoritu[1][size_t(i)]));
    }
    return found;
}

void TRironMaxCalc::ZRClear()
{
    zr_.clear();
    cols_.clear();
}

// The order of the add calls fixes the column order and also which material a stored mark belongs
// to: the material at list position k (from 0) takes IKoteiCheck[k - 1], and position 0 has no
// mark. Changing the order, or adding a kind in between, moves the stored marks to other
// materials.
void TRironMaxCalc::ToZr()
{
    ZRClear();
    const TIPData &d = d_;
    std::vector<TZairyo> list;
    // The returned reference points into the vector and holds only until the next add, since
    // push_back may move the elements. Callers must finish with it before adding again.
    const auto add = [&](TZairyoKubun kind, const QString &name, const QString &density) -> TZairyo & {
        const size_t k = list.size();
        TZairyo z;
        z.ZairyoKubun = kind;
        z.ZairyoName = name;
        z.Mitsudo = density;
        z.SotoTenka = k >= 1 && k - 1 < 11 && d.IRironMax.IKoteiCheck[k - 1];
        list.push_back(z);
        return list.back();
    };
    const auto hijyu = [&d](const QString &name) { return TSaiyoHijyu::GetHijyu(d, name); };

    if (!d.AsKikaku.AsfaltName.isEmpty())
        add(zkAsfalt, d.AsKikaku.AsfaltName, hijyu(d.AsKikaku.AsfaltName));
    for (int j = 0; j < 3; ++j) {
        const QString name = d.TenkaZairyouKikaku[j].ZairyoName;
        if (name.isEmpty())
            continue;
        TZairyo &z = add(zkTenkaZairyo, name, hijyu(name));
        z.Haigoritsu[0] = d.ITenkaZairyoSoto[j][0];
        // For an additive its classification decides, not the stored mark: this overwrites what
        // add took from IKoteiCheck.
        z.SotoTenka = d.TenkaZairyouKikakuData[j].Kubun == 1;
    }
    for (int j = 0; j < 3; ++j)
        if (const QString name = d.KaisituKikaku[j].kaisituName; !name.isEmpty())
            add(zkGom, name, hijyu(name));
    const auto addAggregate = [&](TZairyoKubun kind, const QString &name) -> TZairyo & {
        TZairyo &z = add(kind, name, hijyu(name));
        z.Haigoritsu[0] = GetKotuHaigoRitu5(name);
        return z;
    };
    for (int j = 0; j < 2; ++j)
        if (const QString name = d.IsikoKikaku[j].ISikoName; !name.isEmpty())
            addAggregate(zkIShiko, name);
    for (int j = 0; j < 3; ++j)
        if (const QString name = d.GanryoKikaku[j].GanryoName; !name.isEmpty())
            addAggregate(zkGanryo, name);
    // The adopted blend lists aggregates of several kinds under one row of names. A name counts as
    // a new aggregate only when no recycled, pigment or stone dust slot carries it; without this
    // test those materials would get a second column.
    const auto isOtherSlot = [&d](const QString &name) {
        for (const auto &k : d.SaikotuKikaku)
            if (k.SaikotuName.str() == name)
                return true;
        for (const auto &k : d.GanryoKikaku)
            if (k.GanryoName.str() == name)
                return true;
        for (const auto &k : d.IsikoKikaku)
            if (k.ISikoName.str() == name)
                return true;
        return name == kRironTotal;
    };
    for (const QString &name : shinKotsuzaiName_) {
        if (name.isEmpty())
            break;
        if (!isOtherSlot(name))
            addAggregate(zkShinKotsuzai, name);
    }
    // Kyuas is used in two senses: for a recycled aggregate it is the old asphalt content in
    // percent, for the recycling additive its amount in percent of the old asphalt (see
    // recycledBinder).
    for (int j = 0; j < 2; ++j)
        if (const QString name = d.SaikotuKikaku[j].SaikotuName; !name.isEmpty())
            addAggregate(zkSaiseiKotsuzai, name).Kyuas = d.SaikotuData[j].Sikenti[0].str().left(8);
    if (const QString name = d.SaiseiTenkaKikaku.TenkaName; !name.isEmpty())
        add(zkSaiseiTenkazai, name, d.SaiseiTenkaData.Sikenti[0]).Kyuas = d.ISaitenkaryo.ISaiSeiTenkaRyo.str().left(8);

    // The check comes before the list is taken over. ZRClear has already run, so after the
    // exception zr_ and cols_ are empty, while the grid still holds its former texts.
    if (int(list.size()) > kMaxZairyo)
        throw platform::CommandError(
            QStringLiteral("理論最大密度は%1材料までしか計算できません（%2材料あります）。\n材料を減らしてください。")
                .arg(kMaxZairyo)
                .arg(list.size()));
    zr_ = std::move(list);
    CopyTo();
}

void TRironMaxCalc::CopyTo()
{
    for (auto &column : hyo_)
        column.fill(QString());
    // The loop below reads one title for each of the kRowCount rows, in row order, so a new row
    // needs its title here at the same position.
    static const char *const titles[] = {"チェック", "区分", "材料名", "密度", "含石粉", "除石再", "外割", "Set%", "SetK"};
    for (int r = 0; r < kRowCount; ++r)
        cell(0, r) = QString::fromUtf8(titles[r]);
    cols_.clear();
    for (int i = 0; i < int(zr_.size()); ++i) {
        const TZairyo &z = zr_[size_t(i)];
        if (z.ZairyoName.isEmpty())
            continue;
        // Columns are given out without gaps, and cols_ keeps the way back: column c belongs to
        // zr_[cols_[c - kFirstCol]]. The later steps need it to reach Kyuas, which has no row in
        // the grid.
        const int c = kFirstCol + int(cols_.size());
        cols_.push_back(i);
        cell(c, RowCheck) = BoolToTrueFalse(z.SotoTenka);
        cell(c, RowKubun) = QString::number(int(z.ZairyoKubun));
        cell(c, RowName) = z.ZairyoName;
        cell(c, RowMitsudo) = z.Mitsudo;
        // An additive classified 0 counts inside the mix and shows no ratio here; casePlain works
        // out its share from ITenkazairyoPer instead of the stored ratio.
        bool inner = false;
        for (int j = 0; j < 3; ++j)
            if (d_.TenkaZairyouKikaku[j].ZairyoName.str() == z.ZairyoName) {
                inner = d_.TenkaZairyouKikakuData[j].Kubun == 0;
                break;
            }
        cell(c, RowGanSekifun) = inner ? QString() : z.Haigoritsu[0];
        cell(c, RowJoSekiSai) = z.Haigoritsu[1];
    }
}

QString TRironMaxCalc::KeisanHyo(int col, int row) const
{
    if (col < 0 || col >= kColCount || row < 0 || row >= kRowCount)
        return {};
    return cellAt(col, row);
}

void TRironMaxCalc::set(int col, int row, const QString &text)
{
    // Column 0 holds the titles: a material that is missing (column 0 from a lookup) gets nothing.
    if (col > 0 && col < kColCount)
        cell(col, row) = text;
}

int TRironMaxCalc::kind(int col) const
{
    return StrToIntOrZero(cellAt(col, RowKubun));
}

bool TRironMaxCalc::fixed(int col) const
{
    return IsTrueStr(cellAt(col, RowCheck));
}

// Returns 0 when no column has the kind. Column 0 holds the titles, so 0 is free to mean "none":
// callers test for > 0, and set ignores it. The emptiness test keeps an unused column, whose blank
// kind would read as 0, from being taken for a material.
int TRironMaxCalc::LastKubunCol(int k) const
{
    int found = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c)
        if (!cellAt(c, RowKubun).isEmpty() && kind(c) == k)
            found = c;
    return found;
}

// The grid keeps no slot number, so the additive is found again by its name. The emptiness test
// stops a blank column from matching an unnamed slot.
bool TRironMaxCalc::isInnerTenka(int col) const
{
    const QString &name = cellAt(col, RowName);
    for (int j = 0; j < 3; ++j)
        if (d_.TenkaZairyouKikakuData[j].Kubun == 0 && !name.isEmpty() &&
            d_.TenkaZairyouKikaku[j].ZairyoName.str() == name)
            return true;
    return false;
}

int TRironMaxCalc::lastInnerTenkaCol() const
{
    int found = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c)
        if (kind(c) == zkTenkaZairyo && isInnerTenka(c))
            found = c;
    return found;
}

bool TRironMaxCalc::hasShitsunaiInnerTenka() const
{
    for (int j = 0; j < 3; ++j)
        if (!d_.TenkaZairyouKikaku[j].ZairyoName.isEmpty() && d_.TenkaZairyouKikakuData[j].Kubun == 0 &&
            d_.TenkaZairyouKikakuData[j].Shitsunai)
            return true;
    return false;
}

// Finds the row of set filler values for an asphalt content, or -1 when none applies. Contents are
// compared as numbers, so "5" matches "5.0"; only when no row matches is the row labelled 設定AS
// taken. A chosen row with an empty cell 1 gives -1, and a numeric match of that sort does not
// fall back to the labelled row.
int TRironMaxCalc::setValueRow(const QString &as) const
{
    if (!ganryoSet_)
        return -1;
    const auto &rows = d_.IGanryoFASetValue;
    int row = -1;
    for (int k = 0; k < 10 && row < 0; ++k)
        if (!rows[k][0].isEmpty() && Z(rows[k][0]) == Z(as))
            row = k;
    for (int k = 0; k < 10 && row < 0; ++k)
        if (rows[k][0].str() == QStringLiteral("設定AS"))
            row = k;
    return row >= 0 && !rows[row][1].isEmpty() ? row : -1;
}

QString TRironMaxCalc::setValue(int row, int cellIndex) const
{
    // Cell 0 of a row is the asphalt content or the label, cell 1 the stone dust, and cells 2 to 4
    // the pigments in column order.
    return cellIndex >= 0 && cellIndex < 5 ? d_.IGanryoFASetValue[row][cellIndex].str() : QString();
}

void TRironMaxCalc::Calc(const QString &as)
{
    cell(1, RowSet) = as;
    cell(1, RowSetK) = as;
    const float fa = float(RK(2, Z(d_.IRironMax.IFbyA)));
    // These are reset for each content because impossibleShares reads them whichever way the
    // shares were made; faAsked_ left at 0 tells it that no F/A was asked.
    faAsked_ = 0;
    faFiller_ = 0;
    faFixed_ = 0;
    faFillers_.clear();

    // The new aggregates normalised to 100 without stone dust and recycled material.
    float sumNew = 0;
    sumNewFree_ = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c)
        if (kind(c) == zkShinKotsuzai) {
            sumNew += float(numOnly(cellAt(c, RowGanSekifun)));
            if (!fixed(c))
                sumNewFree_ += Z(cellAt(c, RowGanSekifun));
        }
    // Each rounded part is summed and the difference from 100 goes to the largest, the first one
    // on a tie. Three equal ratios at one decimal give 33.3 each, 99.9 together, so the first
    // becomes 33.4.
    float sum5 = 0;
    float largest = 0;
    int largestCol = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        if (kind(c) != zkShinKotsuzai) {
            cell(c, RowJoSekiSai).clear();
            continue;
        }
        const float r = float(RK(decimals_, safeDiv(numOnly(cellAt(c, RowGanSekifun)), sumNew) * 100));
        cell(c, RowJoSekiSai) = fmt(r);
        sum5 += r;
        if (r > largest) {
            largest = r;
            largestCol = c;
        }
    }
    if (100 - sum5 != 0 && largestCol > 0)
        cell(largestCol, RowJoSekiSai) = fmt(numOnly(cellAt(largestCol, RowJoSekiSai)) + (100 - sum5));

    // Outer percentages, where recycled aggregate brings its old asphalt.
    if (LastKubunCol(zkSaiseiKotsuzai) > 0)
        for (int c = kFirstCol; c <= kLastCol; ++c) {
            const QString &ratio = cellAt(c, RowGanSekifun);
            // The ratios count recycled aggregate without its old asphalt, so its outer figure is
            // scaled up to include it: a ratio of 19 with 5 % old asphalt gives 19 / 0.95 = 20.
            // recycledBinder later takes the difference, 1, as the old asphalt brought in. The
            // other aggregates keep their ratio.
            const int k = kind(c);
            if (k == zkIShiko || k == zkGanryo || k == zkShinKotsuzai)
                cell(c, RowSotowari) = ratio.isEmpty() ? QString() : fmt(Z(ratio));
            else if (k == zkSaiseiKotsuzai)
                cell(c, RowSotowari) = fmt(RK(2, safeDiv(numOnly(ratio), 1 - numOnly(zr_[size_t(cols_[size_t(c - kFirstCol)])].Kyuas) / 100)));
        }

    // A fixed material starts with its ratio as its share. This must come before the three cases,
    // which overwrite some of these shares and leave others, such as a fixed additive's, as set
    // here.
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const QString &ratio = cellAt(c, RowGanSekifun);
        if (fixed(c))
            cell(c, RowSet) = ratio.isEmpty() ? QString() : fmt(Z(ratio));
        else if (kind(c) == zkTenkaZairyo)
            cell(c, RowSotowari) = ratio.isEmpty() ? QString() : fmt(Z(ratio));
    }

    const double asInner = numOnly(as);
    // The asphalt per 100 of everything else: a content of 5 gives 5.26, and the outer total
    // becomes 105.26, the base by which outer figures are brought back to inner ones.
    const double asOuter = RK(2, safeDiv(asInner, 1 - asInner / 100));
    cell(ColAsOuterTotal, RowSet) = F2(100 + asOuter);
    cell(ColAsOuter, RowSet) = F2(asOuter);

    // F/A is asked first because caseFA also deals with recycled aggregate; caseRecycled handles
    // it only without F/A.
    if (fa > 0)
        caseFA(as, fa, asOuter);
    else if (LastKubunCol(zkSaiseiKotsuzai) > 0)
        caseRecycled(as, asOuter);
    else
        casePlain(as);
    // The check needs the finished shares, so it follows the cases; the density is computed only
    // when it finds no reason against them.
    impossible_ = impossibleShares(asInner);
    if (impossible_.isEmpty()) {
        densityAndK();
        return;
    }
    // No density from shares that cannot be: the column stays empty and the reason is said instead.
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        cell(c, RowSet).clear();
        cell(c, RowSetK).clear();
    }
    cell(ColSigmaK, RowSet).clear();
    cell(ColDensity, RowSet).clear();
}

// Returns the first reason found, or an empty text. The order matters: impossible inputs are
// tested before the shares they spoil, so that the message names the cause and not a negative
// share that follows from it.
QString TRironMaxCalc::impossibleShares(double asInner) const
{
    // The recycling additive's share comes from its own step: an amount that cannot be is said with that step.
    const bool additive = LastKubunCol(zkSaiseiTenkazai) > 0 && !SaikotsunomiFlg(d_);
    for (const QString &why : {AsphaltContentImpossible(QStringLiteral("アスファルト量"), asInner),
                               OldAsphaltContentImpossible(d_),
                               additive ? TSaitenkaryo::AmountImpossible(d_.ISaitenkaryo) : QString(),
                               DosedRatesImpossible(d_, ModifierRate(d_, 0), ModifierRate(d_, 1), Z(d_.ITenkazairyoPer))})
        if (!why.isEmpty())
            return why;
    // An F/A whose filler leaves the new aggregates less than nothing is said as such, before any share it
    // makes negative.
    if (const QString why = FaRatioUnmet(faAsked_, QStringLiteral("アスファルト量"), asInner, faFiller_, faFixed_,
                                           faFillers_);
        !why.isEmpty())
        return why;
    // The adopted ratios of the aggregates are parts of one whole: each 0 to 100 (a ratio typed with a digit too
    // many puts the difference on another aggregate as a share below 0), and not all 0 (a mix of asphalt alone).
    {
        // any stays false when the grid has no aggregate column, and then the all-zero message is
        // not given. numOnly reads the ratio, so each aggregate is tested on the figure in the
        // grid and not on its computed share.
        bool any = false, none = true;
        for (int c = kFirstCol; c <= kLastCol; ++c) {
            const int k = kind(c);
            if (k != zkIShiko && k != zkGanryo && k != zkShinKotsuzai && k != zkSaiseiKotsuzai)
                continue;
            const double ratio = numOnly(cellAt(c, RowGanSekifun));
            any = true;
            none = none && ratio == 0;
            if (const QString why = VolumetricRules::Ratio(QStringLiteral("採用配合率"), cellAt(c, RowName), ratio);
                !why.isEmpty())
                return why;
        }
        if (any && none && faAsked_ == 0) // with F/A the filler's share comes from the ratio, not the blend
            return QStringLiteral("採用配合率がすべて 0％ で、骨材のない混合物になります。密度補正の配合率を見直して"
                                  "ください。");
    }
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        // A negative asphalt share gets its own message before the general range test, which would
        // otherwise report it like any other material.
        const QString &text = cellAt(c, RowSet);
        if (kind(c) == zkAsfalt && !text.isEmpty() && numOnly(text) < 0)
            return NewAsphaltImpossible(asInner, numOnly(text));
        if (const QString why = RatioOutsideWhole(cellAt(c, RowName), text); !why.isEmpty())
            return QStringLiteral("アスファルト量 %1％ では%2。%3").arg(ContentText(asInner), why, whyShareBelowZero());
    }
    // The shares are the mixture's: together 100 % (a material fixed at the whole of the blend leaves no room for
    // the binder). Shares are written with one or two decimals, so they add up within the tolerance of ratios.
    {
        std::vector<double> shares;
        for (int c = kFirstCol; c <= kLastCol; ++c)
            shares.push_back(numOnly(cellAt(c, RowSet)));
        const double total = SumAtDigits(shares);
        if (std::abs(total - 100) > VolumetricRules::kRatioSumTolerance)
            return QStringLiteral("アスファルト量 %1％ では混合物の配合率の合計が %2％ で、100％ になりません。%3")
                .arg(ContentText(asInner), platform::FormatFloat(QStringLiteral("0.0#"), total), whyShareBelowZero());
    }
    // A material with a share adds its share to Σ share; without a density it adds nothing to ΣK, and the density
    // comes out far above any mix. A material without a share needs no density.
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        // A share of 0 is passed over because it adds 0 to both sums, so its density cannot affect
        // the result.
        const QString &share = cellAt(c, RowSet);
        const QString &density = cellAt(c, RowMitsudo);
        if (numOnly(share) == 0 || DensityUsable(density))
            continue;
        const QString where = kind(c) == zkSaiseiTenkazai ? QStringLiteral("再生添加剤の試験値")
                                                          : QStringLiteral("「計算に用いる材料の密度」");
        return QStringLiteral("アスファルト量 %1％ で配合率 %2％ の%3。密度のない材料があると理論最大密度は"
                              "求まりません。%4で %5密度を入れてください。")
            .arg(ContentText(asInner), share, DensityUnusable(cellAt(c, RowName), density), where,
                 UsableDensityRange());
    }
    // Nor does a material of the blend that the density correction left without a share because it had no density.
    return BlendDensityMissing(blendDensities(), QStringLiteral("理論最大密度"),
                               QStringLiteral("「計算に用いる材料の密度」"));
}

QString TRironMaxCalc::whyShareBelowZero() const
{
    // What takes more than the whole: blend ratios that do not add up to 100, fixed ratios, or the stone dust of
    // the F/A ratio and the set values beside the asphalt.
    std::vector<QString> ratios;
    // The fixed marks matter only for aggregates here; a fixed additive does not set anyFixed.
    bool anyFixed = false;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const int k = kind(c);
        if (k == zkIShiko || k == zkGanryo || k == zkShinKotsuzai || k == zkSaiseiKotsuzai) {
            ratios.push_back(cellAt(c, RowGanSekifun));
            anyFixed |= fixed(c);
        }
    }
    return ShareBelowZeroCause(ratios, anyFixed);
}

std::vector<TBlendDensity> TRironMaxCalc::blendDensities() const
{
    // The adopted blend with each material's ratio as entered (the correction may have made it 0) and its density
    // used in calculation.
    const std::vector<TBlendDensity> design = DesignBlend(d_);
    std::vector<TBlendDensity> blend;
    for (int i = 0; i < THijyuHosei::kSlots; ++i) {
        const QString name = platform::Trim(adopted_.SaiyoHaigoritu[0][size_t(i)]);
        if (name == kRironTotal)
            break;
        // The adopted ratio is the fallback for a material the design blend does not list; when a
        // name occurs there more than once, the last entry counts.
        QString ratio = adopted_.SaiyoHaigoritu[1][size_t(i)];
        for (const TBlendDensity &e : design)
            if (e.name == name)
                ratio = e.ratio;
        blend.push_back({name, ratio, TSaiyoHijyu::GetHijyu(d_, name)});
    }
    return blend;
}

// Gives the filler the amount F/A asks for and shares what is left among the free new aggregates.
// The steps build on each other: binder, filler, new aggregates, and last the rounding difference.
void TRironMaxCalc::caseFA(const QString &as, float fa, double asOuter)
{
    const float asValue = float(numOnly(as));
    // Recycled aggregates keep their share with F/A as without it: their old asphalt is part of the asphalt
    // content, the rest of them is aggregate the new aggregates need not supply.
    const bool recycled = LastKubunCol(zkSaiseiKotsuzai) > 0;
    // Collects what must be taken off the whole besides asphalt and filler. Fixed stone dust and
    // pigments are left out because they are part of the filler amount, and recycled aggregate
    // comes in below through recycledBinder, without its old asphalt, which the asphalt content
    // already covers.
    double sumFixed = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const int k = kind(c);
        if (fixed(c) && k != zkIShiko && k != zkGanryo && k != zkTenkaZairyo && k != zkSaiseiKotsuzai)
            sumFixed += Z(cellAt(c, RowGanSekifun));
    }
    const int colAs = LastKubunCol(zkAsfalt);
    const int colMod = LastKubunCol(zkGom);
    if (recycled) {
        sumFixed += recycledBinder(as, asOuter);
    } else if (colMod > 0) {
        asphaltRest(as, modifierShares(as));
    } else {
        set(colAs, RowSet, fmt(asValue));
    }
    // The filler in percent of the mix: asphalt 5.5 with F/A 1.2 gives 6.6. This total stays
    // binding for the split below.
    const float dust = float(RK(1, asValue * fa));
    faAsked_ = RK(2, double(fa)); // the F/A as typed, not its single-precision neighbour
    faFiller_ = dust;
    faFixed_ = sumFixed;

    const auto isFine = [this](int c) { return kind(c) == zkIShiko || kind(c) == zkGanryo; };
    float sumFine = 0;
    float largest = 0;
    int largestFine = 0;
    // Only fillers that are not fixed share the amount by ratio, and the largest of them is
    // remembered to take the difference.
    for (int c = kFirstCol; c <= kLastCol; ++c)
        if (isFine(c) && !fixed(c)) {
            const float v = float(numOnly(cellAt(c, RowGanSekifun)));
            faFillers_.push_back(cellAt(c, RowName));
            sumFine += v;
            if (v > largest) {
                largest = v;
                largestFine = c;
            }
        }
    // A fixed ratio goes before a set value, and a set value before the split by ratio. In the
    // split, an amount of 6.6 over ratios 4 and 2 gives 4.4 and 2.2.
    const int setRow = setValueRow(as);
    int pigment = 0;
    float sumSet = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        if (!isFine(c))
            continue;
        float v = 0;
        if (fixed(c))
            v = float(Z(cellAt(c, RowGanSekifun)));
        else if (setRow >= 0)
            v = float(RK(1, Z(setValue(setRow, kind(c) == zkIShiko ? 1 : 2 + pigment++))));
        else
            v = float(RK(1, safeDiv(Z(as) * fa * numOnly(cellAt(c, RowGanSekifun)), sumFine)));
        cell(c, RowSet) = fmt(v);
        sumSet += v;
    }
    // The largest free filler absorbs whatever separates the sum from the asked amount: rounding,
    // fixed fillers and set values alike. When fixed ones exceed the amount, this share can fall
    // below 0, which impossibleShares then reports.
    if (largestFine > 0)
        cell(largestFine, RowSet) = fmt(numOnly(cellAt(largestFine, RowSet)) + (dust - sumSet));

    for (int c = kFirstCol; c <= kLastCol; ++c) {
        if (kind(c) != zkShinKotsuzai)
            continue;
        float v = 0;
        if (fixed(c)) {
            v = float(Z(cellAt(c, RowGanSekifun)));
        } else {
            // The free new aggregates divide the remainder by their ratios among themselves. With
            // asphalt 5.5, filler 6.6 and nothing fixed, 87.9 is left; a ratio of 24 out of 60 is
            // 40 %, so its share is 35.16 at two decimals.
            const double rel = RK(decimals_, safeDiv(Z(cellAt(c, RowGanSekifun)), sumNewFree_) * 100);
            v = float(RK(decimals_, (100 - asValue - dust - sumFixed) * rel / 100));
        }
        cell(c, RowSet) = fmt(RK(decimals_, v));
    }

    // Additives stay out of the total. Unlike the other two cases, this one lets the largest
    // unfixed column of whatever kind take the difference.
    float total = 0;
    float top = 0;
    int topCol = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const float v = float(numOnly(cellAt(c, RowSet)));
        if (kind(c) != zkTenkaZairyo)
            total += v;
        if (!fixed(c) && v > top) {
            top = v;
            topCol = c;
        }
    }
    if (topCol > 0)
        cell(topCol, RowSet) = fmt(numOnly(cellAt(topCol, RowSet)) + (100 - total));
}

// Writes the shares of recycled aggregates, recycling additive, modifiers and new asphalt, and
// returns the recycled aggregates' share without old asphalt. Only caseFA uses the returned value.
// It reads RowSotowari, which Calc must have filled.
double TRironMaxCalc::recycledBinder(const QString &as, double asOuter)
{
    const double outerBase = 100 + asOuter;
    const auto toInner = [outerBase](double outer) { return float(RK(2, safeDiv(outer * 100, outerBase))); };
    std::vector<BinderCol> parts = modifierShares(as);
    // Every recycled aggregate's share (its old asphalt included) and the old asphalt it brings in, outer and
    // inner: all of that old asphalt is binder already in the mix, as the new asphalt amount and the laboratory
    // mix count it.
    float old = 0;
    float oi = 0;
    double aggregatePart = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        if (kind(c) != zkSaiseiKotsuzai)
            continue;
        // With a content of 5 (base 105.26), an outer share of 20 and a ratio of 19, the old
        // asphalt is 1 outer. Brought inside, the aggregate has 19.00 and its old asphalt 0.95, so
        // 18.05 is added to aggregatePart.
        const float outer = float(numOnly(cellAt(c, RowSotowari)));
        const float o = float(outer - numOnly(cellAt(c, RowGanSekifun)));
        const float vi = toInner(outer);
        const float oip = toInner(o);
        cell(c, RowSet) = F2(vi);
        old += o;
        oi += oip;
        aggregatePart += double(vi) - double(oip);
    }
    const int colAdd = LastKubunCol(zkSaiseiTenkazai);
    float ai = 0;
    if (colAdd > 0) {
        // With SaikotsunomiFlg the additive gets no share, and ai stays 0 in the binder parts
        // below.
        if (SaikotsunomiFlg(d_)) {
            set(colAdd, RowSet, QStringLiteral("0.00"));
        } else {
            const int z = cols_[size_t(colAdd - kFirstCol)];
            // The additive is dosed on the old asphalt, not on the mix, hence the product with
            // old, which is still an outer figure; toInner follows afterwards.
            const float a = float(RK(2, numOnly(zr_[size_t(z)].Kyuas) * old / 100));
            ai = toInner(a);
            set(colAdd, RowSet, F2(ai));
        }
    }
    // The old asphalt and the recycling additive as computed, then the dosed parts, which may take a residue.
    parts.insert(parts.begin(), {{0, {oi, oi, false}}, {0, {ai, ai, false}}});
    // The two parts put in front carry column 0, so asphaltRest counts them in the binder but
    // writes no cell for them.
    asphaltRest(as, parts);

    return aggregatePart;
}

std::vector<TRironMaxCalc::BinderCol> TRironMaxCalc::modifierShares(const QString &as)
{
    // Each modifier column by the mixing ratio of the modifier slot carrying its name (ModifierSlot).
    std::vector<BinderCol> parts;
    unsigned taken = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        if (kind(c) != zkGom)
            continue;
        // taken has one bit for each modifier slot already matched and is handed to the next
        // lookup, so that it can tell which slots are used up. A negative slot means no match and
        // must not reach the shift.
        const int slot = ModifierSlot(d_, cellAt(c, RowName), taken);
        if (slot >= 0)
            taken |= 1u << slot;
        const double rate = ModifierRate(d_, slot);
        const TDosedShare m = ModifierShare(d_, rate, numOnly(as));
        set(c, RowSet, dosedText(m.inner));
        // The last flag marks a part that is really dosed, which is the case only with a rate
        // above 0. asphaltRest passes it on to BinderRest.
        parts.push_back({c, {m.inner, m.innerExact, rate > 0}});
    }
    return parts;
}

// Gives the new asphalt what the other binder parts leave of the asphalt content. The parts' own
// shares must already be in the grid, because only changed figures are rewritten here.
void TRironMaxCalc::asphaltRest(const QString &as, std::vector<BinderCol> parts)
{
    std::vector<TBinderPart> binder;
    for (const BinderCol &p : parts)
        binder.push_back(p.part);
    const double whole = numOnly(as);
    // BinderRest may alter the figures in binder to take up a rounding residue. binder and parts
    // run in the same order, so comparing them by index shows which columns need a new text.
    const TBinderRest rest = BinderRest(whole, whole, binder, DosedDecimals(d_));
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].col > 0 && binder[i].figure != parts[i].part.figure)
            set(parts[i].col, RowSet, parts[i].twoDecimals ? F2(binder[i].figure) : dosedText(binder[i].figure));
    set(LastKubunCol(zkAsfalt), RowSet, dosedText(rest.figure));
}

QString TRironMaxCalc::dosedText(double v) const { return DosedDecimals(d_) == 3 ? F3(v) : F2(v); }

// Turns the outer figures into shares of the whole mix. recycledBinder settles the binder and the
// recycled aggregates first; its return value is not needed, because here each aggregate is
// converted directly from its outer figure.
void TRironMaxCalc::caseRecycled(const QString &as, double asOuter)
{
    const double outerBase = 100 + asOuter;
    const auto toInner = [outerBase](double outer) { return float(RK(2, safeDiv(outer * 100, outerBase))); };
    recycledBinder(as, asOuter);

    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const int k = kind(c);
        const bool aggregate = k == zkIShiko || k == zkGanryo || k == zkShinKotsuzai;
        if (!aggregate && !(k == zkTenkaZairyo && !fixed(c)))
            continue;
        // With a content of 5, an outer 40 becomes 4000 / 105.26 = 38.00. With GanryoAtaiCut a
        // pigment is cut, not rounded, to one decimal: 1.97 is written 1.90. What is cut off
        // returns through the difference from 100 below.
        const float vi = toInner(numOnly(cellAt(c, RowSotowari)));
        cell(c, RowSet) = k == zkGanryo && d_.GanryoAtaiCut ? F2(double(platform::Trunc(vi * 10)) / 10) : F2(vi);
    }

    // Every aggregate share counts in the total, a fixed one too: it has a share like the others.
    float total = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const int k = kind(c);
        const bool aggregate = k == zkIShiko || k == zkGanryo || k == zkShinKotsuzai || k == zkSaiseiKotsuzai;
        if (!fixed(c) || aggregate)
            total += float(numOnly(cellAt(c, RowSet)));
    }
    // SaikotsunomiFlg decides which kind absorbs the difference from 100: recycled aggregate when
    // set, else new aggregate. The largest column of that kind takes it, fixed or not.
    const int target = SaikotsunomiFlg(d_) ? zkSaiseiKotsuzai : zkShinKotsuzai;
    float top = 0;
    int topCol = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const float v = float(numOnly(cellAt(c, RowSet)));
        if (kind(c) == target && v > top) {
            top = v;
            topCol = c;
        }
    }
    if (topCol > 0)
        cell(topCol, RowSet) = F2(numOnly(cellAt(topCol, RowSet)) + RK(2, 100 - total));
}

// Without F/A and recycled aggregate, the asphalt content comes off the whole and the aggregates
// shrink in proportion. Modifiers and an inner additive are settled before the aggregates, and the
// difference from 100 is placed last.
void TRironMaxCalc::casePlain(const QString &as)
{
    const float asValue = float(numOnly(as));
    double sumFixed = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c)
        if (fixed(c) && kind(c) != zkTenkaZairyo)
            sumFixed += Z(cellAt(c, RowGanSekifun));

    const int colMod = LastKubunCol(zkGom);
    const int colInner = lastInnerTenkaCol();
    const int colAs = LastKubunCol(zkAsfalt);
    bool lab = false;
    std::vector<BinderCol> parts;
    if (colMod > 0)
        parts = modifierShares(as);
    if (colInner > 0) {
        // A laboratory-only additive is added on top: the asphalt keeps its share (less a modifier's).
        lab = hasShitsunaiInnerTenka();
        const double rate = Z(d_.ITenkazairyoPer);
        const TDosedShare t = DosedShare(d_, rate, numOnly(as), 2);
        set(colInner, RowSet, F2(t.inner));
        // Only an additive that is not for the laboratory joins the binder parts and so reduces
        // the asphalt's share. A laboratory one has its share written but is left out here.
        if (!lab)
            parts.push_back({colInner, {t.inner, t.innerExact, rate > 0}, true});
    }
    if (colMod > 0 || colInner > 0)
        asphaltRest(as, parts);
    if (colMod == 0 && colInner == 0)
        set(colAs, RowSet, fmt(asValue));

    const int setRow = setValueRow(as);
    int pigment = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const int k = kind(c);
        if (k != zkIShiko && k != zkGanryo && k != zkShinKotsuzai)
            continue;
        // The set value is tested before the fixed mark, so here it replaces even a fixed filler
        // ratio; in caseFA the fixed ratio goes first. The pigment counter starts at cell 2 and
        // moves on with each pigment column.
        if (k != zkShinKotsuzai && setRow >= 0) {
            cell(c, RowSet) = F1(RK(1, Z(setValue(setRow, k == zkIShiko ? 1 : 2 + pigment++))));
            continue;
        }
        // The ratios of the free aggregates are parts of 100 - sumFixed, so they are scaled to
        // what remains beside asphalt and fixed materials. With asphalt 5, fixed 10 and a ratio of
        // 45 the share is 85 * 45 / 90 = 42.5.
        const float v = fixed(c) ? float(Z(cellAt(c, RowGanSekifun)))
                                 : float(RK(1, safeDiv((100 - asValue - sumFixed) * numOnly(cellAt(c, RowGanSekifun)),
                                                       100 - sumFixed)));
        cell(c, RowSet) = fmt(v);
    }

    float total = 0;
    float inner = 0;
    float top = 0;
    int topCol = 0;
    // An inner additive counts in the total and is also summed on its own, because the target
    // below depends on it; an outer additive counts in neither. Only a free new aggregate may take
    // the difference.
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const float v = float(numOnly(cellAt(c, RowSet)));
        if (kind(c) != zkTenkaZairyo) {
            total += v;
        } else if (isInnerTenka(c)) {
            total += v;
            inner += v;
        }
        if (kind(c) == zkShinKotsuzai && !fixed(c) && v > top) {
            top = v;
            topCol = c;
        }
    }
    // For a laboratory additive the target is raised by its share, so the rest of the mix reaches
    // 100 by itself. With 0.5 of additive and 99.8 of everything else the total is 100.3 and the
    // residue 100.5 - 100.3 = 0.2.
    const float residue = lab ? 100 + inner - total : 100 - total;
    if (topCol > 0)
        cell(topCol, RowSet) = F1(numOnly(cellAt(topCol, RowSet)) + residue);
}

// Divides the sum of the shares by the sum of share / density. The sum is taken from the grid
// rather than assumed to be 100, so the numerator matches the shares that went into ΣK.
void TRironMaxCalc::densityAndK()
{
    double shares = 0;
    double sigmaK = 0;
    for (int c = kFirstCol; c <= kLastCol; ++c) {
        const double share = numOnly(cellAt(c, RowSet));
        shares += share;
        // A column without a density gets no K but its share has already been added.
        // impossibleShares lets this pass only for a share of 0, which leaves the quotient
        // unchanged.
        if (cellAt(c, RowMitsudo).isEmpty()) {
            cell(c, RowSetK).clear();
            continue;
        }
        // ΣK adds the rounded figures, so it equals the sum of the K values written in the grid.
        // Share 5 at density 1.030 gives 4.854 and share 95 at 2.650 gives 35.849; ΣK is 40.703
        // and the density 100 / 40.703 = 2.457.
        const double k = RK(3, safeDiv(share, numOnly(cellAt(c, RowMitsudo))));
        cell(c, RowSetK) = F3(k);
        sigmaK += k;
    }
    cell(ColSigmaK, RowSet) = F3(sigmaK);
    cell(ColDensity, RowSet) = F3(RK(3, safeDiv(shares, sigmaK)));
}

// One complete run on a calculator of its own, so nothing carries over between calls. A
// CommandError for too many materials passes through to the caller, and the reason for refused
// shares is not returned here.
double TRironMaxCalc::TheoreticalDensity(const TIPData &d, const THijyuHosei &adopted, const QString &as)
{
    TRironMaxCalc calc(d, adopted, d.GanryoFASet);
    calc.ToZr();
    calc.Calc(as);
    return RK(3, Z(calc.Density()));
}
