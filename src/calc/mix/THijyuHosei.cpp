/*
 * Corrects the blend ratios for the densities of the materials, so that shares by volume become
 * shares by weight: ratio times density, as a percentage of the sum of these products. A Table is
 * held by columns: the titles, one column for each material, and the total last. HoseiTable builds
 * it from the record and Recompute refreshes it after an edit; both end in CorrectRatios, unless
 * the edit was in the corrected row itself. SaveHosei and StoredTable carry it to the record and
 * back, and FromRecord adopts the ratios that other steps read from SaiyoHaigoritu.
 */
#include "calc/mix/THijyuHosei.h"

#include <cmath>
#include <optional>

#include "calc/mix/BlendGradation.h"
#include "calc/mix/DensityChecks.h"
#include "calc/mix/TKotuHaigo.h"
#include "calc/mix/TSaiyoHijyu.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"

namespace {

const QString kTotal = QStringLiteral("合計");
constexpr double kOldAsphaltDensity = 1.04;

QString oneDecimal(double x)
{
    return platform::FormatFloat(QStringLiteral("0.0"), x);
}

// Rounded to tenths half to even, whatever the rounding setting: the sum of the corrected ratios.
double tenths(double x)
{
    // Half to even means that 12.25 becomes 122.5, then 122, and so 12.2.
    return double(platform::Round(x * 10)) / 10;
}

// Dividing a double by zero raises no C++ exception but gives an infinity or NaN. divide throws
// this instead, so that SaikotuDensity can leave a formula at any depth.
struct DivisionByZero {};
double divide(double x, double y)
{
    if (y == 0)
        throw DivisionByZero{};
    return x / y;
}

using Kind = TBlendMaterial::Kind;
using Slot = TBlendMaterial;

// The ratio of the last blend column named name, read tolerantly; 0 when no column is.
double ratioNamed(const std::vector<THijyuHosei::BlendEntry> &blend, const QString &name)
{
    double ratio = 0;
    for (const auto &e : blend)
        if (!name.isEmpty() && e.name == name)
            ratio = StrToFloatOrZero(e.ratio);
    return ratio;
}

QString densityOf(const TIPData &d, const Slot &s, const std::vector<THijyuHosei::BlendEntry> &blend,
                  const THijyuHosei::Options &options)
{
    switch (s.kind) {
    case Kind::Sinkotu: return THijyuHosei::SinkotuDensity(d, s.slot, options.mikake);
    case Kind::Saikotu: {
        const QString stored = d.SaikotuData[s.slot].Sikenti[2].str();
        const double rho = StrToFloatOrZero(stored);
        // A density below 1.5 has not been entered: shown as it stands.
        if (rho < 1.5)
            return stored;
        // The ratio is looked up by name because a material slot does not tell its blend column.
        // Method "1" is the one that uses this ratio, and method "0" the one that uses the asphalt
        // density passed after it.
        return THijyuHosei::SaikotuDensity(rho, StrToFloatOrZero(d.SaikotuData[s.slot].Sikenti[0]),
                                           ratioNamed(blend, BlendMaterialName(d, s)),
                                           StrToFloatOrZero(d.AsData.Sikenti[1][8]), options.method);
    }
    case Kind::Isiko: return d.ISikoData[s.slot].Sikenti[0].str();
    case Kind::Ganryo: return d.GanryoData[s.slot].Sikenti[0].str();
    }
    return {};
}

} // namespace

void THijyuHosei::ClearSaiyoHaigoritu()
{
    for (auto &row : SaiyoHaigoritu)
        row.fill(QString());
}

void THijyuHosei::Adopt(const Table &table, bool correct)
{
    ClearSaiyoHaigoritu();
    // Skips the title column but takes the total along when there is room. A table of three
    // materials fills slots 0 to 2 with them and slot 3 with 合計.
    for (int i = 0; i < kSlots && i + 1 < int(table.size()); ++i) {
        const Column &c = table[size_t(i) + 1];
        SaiyoHaigoritu[0][size_t(i)] = c[NameRow];
        SaiyoHaigoritu[1][size_t(i)] = c[correct ? CorrectedRow : RatioRow];
    }
}

// Tries three sources in turn: the stored table, a correction computed from the record, and the
// blend as entered. An IHosei of 0 selects the corrected ratios, any other value the uncorrected
// ones.
void THijyuHosei::FromRecord(const TIPData &d)
{
    const TIHijyuHosei &h = d.IHijyuHosei;
    const bool correct = h.IHosei == 0;
    Table stored = StoredTable(d);
    // A total column is the sign that a table was stored. The columns behind it are cut off, so
    // that the blank slots are not adopted.
    for (int c = 1; c < int(stored.size()); ++c)
        if (stored[size_t(c)][NameRow] == kTotal) {
            stored.resize(size_t(c) + 1);
            Adopt(stored, correct);
            return;
        }
    // No stored table: the correction as the window would compute it from the record.
    const std::vector<BlendEntry> blend = BlendOf(d);
    try {
        Adopt(HoseiTable(d, blend, {h.IMikakeFlg, MethodSetting()}),
              correct);
    } catch (const platform::CommandError &) {
        // A ratio that is not a number: the blend as entered.
        ClearSaiyoHaigoritu();
        for (int i = 0; i < int(blend.size()) && i < kSlots; ++i) {
            SaiyoHaigoritu[0][size_t(i)] = blend[size_t(i)].name;
            SaiyoHaigoritu[1][size_t(i)] = blend[size_t(i)].ratio;
        }
    }
}

QString THijyuHosei::MethodSetting()
{
    const QString method = ReadSettingString(QStringLiteral("SaikotsuMitsuHoseiSelect"));
    // An unset method counts as "1". SaikotuDensity treats any text other than "0" and "1" as its
    // third formula.
    return method.isEmpty() ? QStringLiteral("1") : method;
}

THijyuHosei::Column THijyuHosei::Titles()
{
    // The order has to match the row indices from NameRow to CorrectedRow, since column 0 is
    // filled by position.
    return {QStringLiteral("材料名"), QStringLiteral("①配合比"), QStringLiteral("②密度"), QStringLiteral("[①×②]"),
            QStringLiteral("補正後")};
}

std::vector<THijyuHosei::BlendEntry> THijyuHosei::BlendOf(const TIPData &d)
{
    std::vector<BlendEntry> blend;
    // Unnamed columns are left out and the rest close up, so an index into the result is not a
    // grid column. The order stays, which HoseiTable needs to pair the materials with their
    // densities.
    for (const auto &column : d.IKotuhaigo.IGrid1)
        if (!column[0].isEmpty())
            blend.push_back({column[0].str(), column[1].str()});
    return blend;
}

QString THijyuHosei::SinkotuDensity(const TIPData &d, int j, bool mikake)
{
    const auto &v = d.SinkotuData[j].Sikenti;
    // From an absorption of 1.5 % on, 1.5 itself included, the correction takes the mean of the two densities.
    if (mikake || StrToFloatOrZero(v[3]) < 1.5)
        return v[0].str();
    // With 2.650 and 2.610 and an absorption of 1.6, the result is 2.630. In the other case the
    // entered text is returned without new formatting.
    return platform::FormatFloat(QStringLiteral("0.000"),
                                 RoundKeta(3, (StrToFloatOrZero(v[0]) + StrToFloatOrZero(v[1])) / 2));
}

// Finds the density of the aggregate alone from that of the aggregate with its old asphalt. All
// three formulas take the volume of the asphalt from the whole volume and divide the aggregate
// weight by the rest; they differ in the asphalt density used and in where they round.
QString THijyuHosei::SaikotuDensity(double rho, double a, double ratio, double rhoAs, const QString &method)
{
    double density = 0;
    try {
        if (method == QStringLiteral("0")) {
            // For rho 2.5, a 5 and rhoAs 1.04: 100 / 2.5 is 40, less 5 / 1.04 leaves 35.192, and
            // 95 / 35.192 gives 2.699.
            density = RoundKeta(3, divide(100 - a, divide(100, rho) - divide(a, rhoAs)));
        } else if (method == QStringLiteral("1")) {
            // Scales the old asphalt to the blend ratio. With ratio 19 and a 5 it is 5 × 19 / 95 =
            // 1, and 19 / (20 / 2.5 - 1 / 1.04) gives 2.699. A ratio of 0 makes the last divisor 0
            // and ends in the handler below.
            const double old = divide(a * ratio, 100 - a);
            density = RoundKeta(3, divide(ratio, divide(ratio + old, rho) - old / kOldAsphaltDensity));
        } else {
            // Rounds each intermediate value before it is used, so the last decimal can differ
            // from that of the unrounded formulas. Folding these steps into one expression would
            // change results.
            const double p = RoundKeta(4, divide(100, rho));
            const double q = RoundKeta(4, a / kOldAsphaltDensity);
            density = RoundKeta(3, divide(RoundKeta(5, 100 - a), RoundKeta(4, p - q)));
        }
    } catch (const DivisionByZero &) {
        // A formula without a result gives 0.000, which the later steps treat as a material
        // without a density.
        density = 0;
    }
    if (!std::isfinite(density))
        density = 0;
    return platform::FormatFloat(QStringLiteral("0.000"), density);
}

THijyuHosei::Table THijyuHosei::HoseiTable(const TIPData &d, const std::vector<BlendEntry> &blend,
                                           const Options &options)
{
    // Two slots are reserved for the titles and the total; materials beyond the remaining slots
    // are not taken into the table.
    const int n = std::min(int(blend.size()), kSlots - 2);
    Table table(size_t(n) + 2);
    table[0] = Titles();
    double total = 0;
    for (int c = 1; c <= n; ++c) {
        const BlendEntry &e = blend[size_t(c) - 1];
        table[size_t(c)][NameRow] = e.name;
        table[size_t(c)][RatioRow] = e.ratio;
        // An empty ratio keeps its column and adds nothing to the total, while a text that is no
        // number stops the whole table. FromRecord catches that error and falls back to the blend
        // as entered.
        if (e.ratio.isEmpty())
            continue;
        double ratio = 0;
        if (!TryStrToFloat(e.ratio, ratio))
            throw platform::CommandError(QStringLiteral("「%1」の配合率「%2」が数値ではありません。").arg(e.name, e.ratio));
        total += ratio;
    }
    Column &sum = table.back();
    sum[NameRow] = kTotal;
    sum[RatioRow] = oneDecimal(total);

    // Densities are matched by position, not by name: c moves on with each named material of
    // BlendOrder. Skipping unnamed materials without using up a column mirrors BlendOf, and any
    // change to one has to be made in the other.
    int c = 1;
    for (const Slot &s : BlendOrder(d.INarabekaeCheck)) {
        if (c > n)
            break;
        if (BlendMaterialName(d, s).isEmpty())
            continue;
        table[size_t(c++)][DensityRow] = densityOf(d, s, blend, options);
    }

    Recompute(d, table, RatioRow, options.mikake);
    return table;
}

// fromRow is the row that was changed. What follows from it is computed anew, while a value typed
// in that row itself is kept.
void THijyuHosei::Recompute(const TIPData &d, Table &table, int fromRow, bool mikake)
{
    if (table.size() < 2)
        return;
    const size_t last = table.size() - 1;
    Column &sum = table[last];
    sum[NameRow] = kTotal;
    double ratios = 0;
    for (size_t c = 1; c < last; ++c)
        ratios += StrToFloatOrZero(table[c][RatioRow]);
    sum[RatioRow] = oneDecimal(ratios);
    if (fromRow <= ProductRow) {
        // Σ of the products rounded to the tenths they show: of the products as computed, or as typed.
        double products = 0;
        for (size_t c = 1; c < last; ++c) {
            Column &m = table[c];
            double p = StrToFloatOrZero(m[ProductRow]);
            // After a change of ratio or density the products are computed again; after a change
            // of a product the typed one stands and goes into the sum.
            if (fromRow <= DensityRow) {
                p = StrToFloatOrZero(m[RatioRow]) * StrToFloatOrZero(m[DensityRow]);
                m[ProductRow] = oneDecimal(p);
            }
            products += RoundKeta(1, p);
        }
        sum[ProductRow] = oneDecimal(products);
        CorrectRatios(d, table, mikake);
        return;
    }
    // Reached when a corrected ratio was typed. The total is refreshed but the ratios are not
    // evened out to 100, which would alter what was just typed; Refusal checks the sum.
    double corrected = 0;
    for (size_t c = 1; c < last; ++c)
        corrected += StrToFloatOrZero(table[c][CorrectedRow]);
    sum[CorrectedRow] = oneDecimal(corrected);
}

// Gives the first reason found, or an empty text when the table can be used. The densities are
// checked even when the uncorrected ratios are to be adopted, but the corrected sum just when
// correct is set.
QString THijyuHosei::Refusal(const Table &table, bool correct)
{
    std::vector<QString> ratios, corrected;
    std::vector<TBlendDensity> densities;
    for (size_t c = 1; c + 1 < table.size(); ++c) {
        const Column &m = table[c];
        ratios.push_back(m[RatioRow]);
        corrected.push_back(m[CorrectedRow]);
        densities.push_back({m[NameRow], m[RatioRow], m[DensityRow]});
    }
    if (const QString why = RatiosNot100Reason(ratios); !why.isEmpty())
        return QStringLiteral("①配合比の") + why;
    if (const QString why = BlendDensityMissing(densities, QStringLiteral("密度補正後の配合率"),
                                                QStringLiteral("材料の試験値か、この表の②密度"));
        !why.isEmpty())
        return why;
    if (const QString why = RatiosNot100Reason(corrected); correct && !why.isEmpty())
        return QStringLiteral("補正後の") + why;
    return {};
}

void THijyuHosei::CorrectRatios(const TIPData &d, Table &table, bool mikake)
{
    if (table.size() < 2)
        return;
    const int last = int(table.size()) - 1;
    // A material with a ratio and a density above 0 that no material can have (a mistyped ②密度) gives no
    // corrected blend: the row stays empty rather than show shares that come from the slip; Refusal names the
    // material. (One without a density gets a corrected ratio of 0, which Refusal names too.)
    for (int c = 1; c < last; ++c) {
        const Column &m = table[size_t(c)];
        if (StrToFloatOrZero(m[RatioRow]) > 0 && StrToFloatOrZero(m[DensityRow]) > 0 && !DensityUsable(m[DensityRow])) {
            for (int k = 1; k <= last; ++k)
                table[size_t(k)][CorrectedRow].clear();
            return;
        }
    }
    // Read from the text of the total column, so the product row and its sum have to be filled
    // before this runs.
    const double products = StrToFloatOrZero(table[size_t(last)][ProductRow]);
    std::vector<QString> candidates;
    // Names that may take the rounding difference: aggregate slots 3 to 6, or all from slot 0 with
    // mikake.
    for (int j = mikake ? 0 : 3; j < 7; ++j)
        if (!d.SinkotuKikaku[j].SinkotuName.isEmpty())
            candidates.push_back(d.SinkotuKikaku[j].SinkotuName.str());

    double sum = 0;
    double smallest = mikake ? 100 : 1000;
    std::optional<int> absorber;
    std::optional<int> largest; // when no candidate is in the table
    double largestValue = 0;
    for (int c = 1; c < last; ++c) {
        Column &m = table[size_t(c)];
        // Without any products the shares are 0 instead of the result of a division by zero.
        double x = products != 0 ? StrToFloatOrZero(m[ProductRow]) / products * 100 : 0;
        // A tiny share such as 0.04 would show as 0.0 and drop the material from the adopted
        // blend, so it is raised to 0.1. The excess this puts into the sum is taken off again
        // below.
        if (x > 0 && x < 0.1)
            x = 0.1;
        m[CorrectedRow] = oneDecimal(x);
        sum += tenths(x);
        // Looks for the candidate with the smallest share. The limit is kept in tenths: after a
        // first 33.333 it is 33.3, so an equal second share does not replace the first.
        if (x < smallest && std::find(candidates.begin(), candidates.end(), m[NameRow]) != candidates.end()) {
            smallest = tenths(x);
            absorber = c;
        }
        if (x > largestValue) {
            largestValue = x;
            largest = c;
        }
    }
    Column &total = table[size_t(last)];
    total[CorrectedRow] = oneDecimal(sum);
    // Compared in tenths because a sum of decimals such as 33.3 and 33.4 may miss 100 by a tiny
    // binary error.
    if (tenths(sum) == 100 || products == 0)
        return;
    // Without a candidate the difference goes to the largest corrected ratio, so that the adopted ratios still
    // add up to 100.
    const std::optional<int> target = absorber ? absorber : largest;
    if (!target)
        return;
    Column &m = table[size_t(*target)];
    // Three products of 88.0 give 33.3 each and a sum of 99.9. The difference of -0.1 is
    // subtracted from the chosen column, which becomes 33.4, and the total is 100.0.
    m[CorrectedRow] = oneDecimal(StrToFloatOrZero(m[CorrectedRow]) - (tenths(sum) - 100));
    total[CorrectedRow] = QStringLiteral("100.0");
}

void THijyuHosei::SaveHosei(TIPData &d, int hosei, const Table &table, bool mikake)
{
    TIHijyuHosei &h = d.IHijyuHosei;
    h.IHosei = hosei;
    bool afterTotal = false;
    // Writes every slot, with blanks after the total, so that a shorter table leaves nothing of a
    // longer one behind. FromRecord relies on the total to find the end.
    for (int c = 0; c < kSlots; ++c) {
        const Column column = !afterTotal && c < int(table.size()) ? table[size_t(c)] : Column{};
        // Names go in through setCopy, the counterpart of holdsCopyOf in StoredColumnName; the
        // other rows are plain assignments.
        for (int r = 0; r < kRows; ++r)
            if (r == NameRow)
                h.IGrid1[c][r].setCopy(column[size_t(r)]);
            else
                h.IGrid1[c][r] = column[size_t(r)];
        afterTotal = afterTotal || (c > 0 && column[NameRow] == kTotal);
    }
    h.IMikakeFlg = mikake;
}

QString THijyuHosei::StoredColumnName(const TIPData &d, int c)
{
    if (c < 1 || c >= kSlots)
        return {};
    const auto &cell = d.IHijyuHosei.IGrid1[c][NameRow];
    const std::vector<BlendEntry> blend = BlendOf(d);
    // Column c belongs to blend entry c - 1. If the cell holds a copy of that entry's name, the
    // name is taken from the blend; if the blend has changed since, the text in the cell is
    // returned.
    if (c - 1 < int(blend.size()) && cell.holdsCopyOf(blend[size_t(c) - 1].name))
        return blend[size_t(c) - 1].name;
    return cell.str();
}

THijyuHosei::Table THijyuHosei::StoredTable(const TIPData &d)
{
    // Returns all slots, blank ones included; a caller that wants the materials alone has to stop
    // at the total, as FromRecord does.
    Table table(kSlots);
    for (int c = 0; c < kSlots; ++c)
        for (int r = 0; r < kRows; ++r)
            table[size_t(c)][size_t(r)] =
                c > 0 && r == NameRow ? StoredColumnName(d, c) : d.IHijyuHosei.IGrid1[c][r].str();
    return table;
}

THijyuHosei &HijyuHosei()
{
    // Created at the first call and shared by all callers. Its adopted ratios stay until the next
    // Adopt, FromRecord or ClearSaiyoHaigoritu, so they have to be refreshed when another record
    // is worked on.
    static THijyuHosei instance;
    return instance;
}
