/*
 * Fills a product record from one mix's test data: reference ranges from the Marshall blocks, then
 * gradations, sample masses and blend ratios by material, then the target gradation and the
 * specification values. FillGozaiHantei drives it with one row counter k shared by three tables,
 * so the order of the materials fixes their rows, and an added or moved one shifts those after it.
 * The row names written here, such as R1 or 石粉1, are the ones Gokakuhantei looks up. With the save
 * option the plant name and outside additives follow.
 */
#include "calc/acceptance/GozaiHanteiFill.h"

#include "calc/marshall/TMrs.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "calc/sitemix/TGenbaHaigoSiken.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "record/TIPData.h"
#include "registers/TGozaiDef.h"
#include "registers/records/GouzaiRecords.h"

namespace {

using platform::FloatToStr;
using platform::FormatFloat;

// Smallest and largest of the values seen; empty text when none was.
struct MinMax {
    double lo = 0, hi = 0;
    bool any = false;
    void add(double v)
    {
        // The first value sets both ends; otherwise the starting 0 would remain the minimum of a
        // positive series.
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    }
    QString rounded() const
    {
        if (!any)
            return QString();
        return FormatFloat(QStringLiteral("0.00"), RoundKeta(2, lo)) + QLatin1Char('_') +
               FormatFloat(QStringLiteral("0.00"), RoundKeta(2, hi));
    }
    QString shortest() const { return any ? FloatToStr(lo) + QLatin1Char('_') + FloatToStr(hi) : QString(); }
};

constexpr int kSeriesFirst = 9; // Marshall series 10 to 13: 標準試験, 水侵試験, ﾌﾟﾗﾝﾄ標準試験, ﾌﾟﾗﾝﾄ水侵試験
constexpr int kPlantStandard = 11;

void fillReference(TGouzaiD &g, const TIPData &d)
{
    const TIMrs &m = d.IMrs;
    if (m.INogisu) {
        g.kijyunmitudo[0] = QStringLiteral("1.0");
        g.kijyunmitudo[1] = QStringLiteral("0");
    } else {
        MinMax volume, water;
        for (int s = kSeriesFirst; s < kSeriesFirst + 4; ++s) {
            for (int k = 0; k < 5; ++k) {
                const auto &v = m.IMrsData[s].IKyoSitaiData[k];
                const double h = StrToFloatOrZero(v[0].str());
                // Height 0 or unreadable text is skipped to avoid a division by zero. The divisor
                // is a cylinder of radius 5.08: a value of 1200 at height 6.35 gives 1200 / 514.8,
                // about 2.33.
                if (h > 0)
                    volume.add(StrToFloatOrZero(v[4].str()) / (h * 5.08 * 5.08 * std::numbers::pi));
                // Without this test a specimen lacking v[1] would enter with the whole of v[3] as
                // its difference.
                if (!v[1].isEmpty())
                    water.add(StrToFloatOrZero(v[3].str()) - StrToFloatOrZero(v[1].str()));
            }
        }
        g.kijyunmitudo[0] = volume.rounded();
        g.kijyunmitudo[1] = water.rounded();
    }
    // Stored results no test gives (an older file's) are not taken into the product.
    const auto possible = [&d](int block) { return MrsStoredBlockImpossible(d, block).isEmpty(); };
    if (possible(kPlantStandard)) {
        g.kijyunmitudo[2] = m.IMrsData[kPlantStandard].IJituMituHeikin.str();
        g.kijyunmitudo[3] = m.IMrsData[kPlantStandard].IRironMitudo.str();
    } else {
        // Cleared rather than left, so that filling a record again does not keep figures of an
        // earlier test.
        g.kijyunmitudo[2].clear();
        g.kijyunmitudo[3].clear();
    }
    MinMax voids, stability, flow;
    for (int s = kSeriesFirst; s < kSeriesFirst + 4; ++s) {
        if (!possible(s))
            continue;
        const TIMrsData &t = m.IMrsData[s];
        // An empty result is left out, since reading it as 0 would pull the lower end of the range
        // down to 0.
        if (!t.IKugekiritu.isEmpty())
            voids.add(StrToFloatOrZero(t.IKugekiritu.str()));
        if (!t.IAnteidoHeikin.isEmpty())
            stability.add(StrToFloatOrZero(t.IAnteidoHeikin.str()));
        if (!t.IFllowHeikin.isEmpty())
            flow.add(StrToFloatOrZero(t.IFllowHeikin.str()));
    }
    g.kijyunmitudo[4] = voids.shortest();
    g.kijyunmitudo[5] = stability.shortest();
    g.kijyunmitudo[6] = flow.shortest();
}

// The site-mix test row named name (-1 without one, and for an empty name); among the first rows rows.
int siteRow(const TIPData &d, const QString &name, int rows = 19)
{
    // An empty name would otherwise match the first row whose name is blank.
    if (name.isEmpty())
        return -1;
    for (int r = 0; r < rows; ++r)
        if (d.IGenbaHaigoSiken.BinName[r].str() == name)
            return r;
    return -1;
}

void setBlend(TGouzaiD &g, int k, const QString &head, const TIPData &d, int row)
{
    g.HotBin[k][0] = head;
    // Without a row the two ratio cells keep what they held.
    if (row >= 0) {
        g.HotBin[k][1] = d.IGenbaHaigoSiken.KotuzaiA[row].str();
        g.HotBin[k][2] = d.IGenbaHaigoSiken.Zenhaigo[row].str();
    }
}

struct Context {
    const TIPData &d;
    // The sieve of each value of a gradation row (series positions 0 .. 17), the one mapping every window that
    // writes or shows these rows uses: value p stands for sieve rowSieves[p].
    std::vector<int> rowSieves;
};

// Sample mass from the sieve of the first value that is exactly 100.
void sampleMass(TGouzaiD &g, int k, const Context &c, const platform::ShortStr<8> (&values)[19])
{
    for (size_t p = 0; p < c.rowSieves.size(); ++p) {
        // Stops at the first mass found and so also keeps one entered earlier. A sieve above 53
        // yields empty text, and the search then goes on to the next value of 100.
        if (!g.kakubinSituryou[k][1].isEmpty())
            return;
        if (!values[p].isEmpty() && StrToFloatOrZero(values[p].str()) == 100)
            g.kakubinSituryou[k][1] = SituryouOfSize(GetFuruimeValue(c.rowSieves[p] + 1));
    }
}

// Writes the gradation values into the sieve slots of kakubin row k (only empty slots unless overwrite).
void writeGradation(TGouzaiD &g, int k, const Context &c, const platform::ShortStr<8> (&values)[19], bool overwrite,
                    bool bands)
{
    // t is the tolerance and u the lower end of the band before. KakubinBand updates both, so
    // values must be passed in sieve order and each row starts afresh. 99999 lies above any
    // percentage, so the first band is not cut.
    double t = 2.0, u = 99999.0;
    for (size_t p = 0; p < c.rowSieves.size(); ++p) {
        const int i = c.rowSieves[p];
        auto &slot = g.kakubin[k][1 + i];
        if (!overwrite && !slot.isEmpty())
            continue;
        const QString v = values[p].str();
        if (bands && !v.isEmpty()) {
            const bool last = p + 1 >= c.rowSieves.size();
            const QString next = last ? QString() : values[p + 1].str();
            slot = KakubinBand(v, next, last, FuruimeIntToStr(i), t, u);
        } else {
            slot = v;
        }
    }
}

// The first non-empty hot-bin gradation row whose name is one of names; -1 without one.
int gradationRow(const TIPData &d, const QStringList &names)
{
    for (int r = 0; r < 15; ++r) {
        const QString name = d.IHotBinRyudo.BinName[r].str();
        if (!name.isEmpty() && names.contains(name))
            return r;
    }
    return -1;
}

} // namespace

QString KosyuOfMixName(const QString &name)
{
    QString kosyu = QStringLiteral("表層基層(中間層)");
    if (name.contains(QStringLiteral("安定処理")) || name.contains(QStringLiteral("As処理")) ||
        name.contains(QStringLiteral("アス処理")))
        kosyu = QStringLiteral("安定処理");
    // Tested last, so a name that matches both groups counts as sidewalk paving.
    if (name.contains(QStringLiteral("歩道")) || name.contains(QStringLiteral("歩")))
        kosyu = QStringLiteral("歩道舗装");
    return kosyu;
}

QString SituryouOfSize(double L)
{
    // The limits are strict and checked from the largest down: 26.5 gives 10000_11000 and 19 gives
    // 5000_5500.
    if (L > 53)
        return QString();
    if (L > 37.5)
        return QStringLiteral("25000_27500");
    if (L > 26.5)
        return QStringLiteral("15000_16500");
    if (L > 19)
        return QStringLiteral("10000_11000");
    if (L > 13.2)
        return QStringLiteral("5000_5500");
    if (L > 9.5)
        return QStringLiteral("2500_2750");
    if (L > 4.75)
        return QStringLiteral("1000_1100");
    return QStringLiteral("500_550");
}

// Turns one gradation value into a range text, cutting its upper end against the band before. Only
// a single value other than 0 and 100 gets the tolerance. t and u are carried by the caller from
// one sieve to the next.
QString KakubinBand(const QString &g, const QString &next, bool last, const QString &label, double &t, double &u)
{
    // The tighter tolerance stays in force for the later sieves of the row, because t belongs to
    // the caller.
    if (label == QStringLiteral("2.36"))
        t = 0.3;
    double lo = GetRangeMin(g), hi = GetRangeMax(g);
    if (lo == hi && lo != 100 && lo != 0) {
        const double c = lo;
        // With t = 2 and the band before starting at 43, a value of 42 gives 40 to 44, and the cap
        // brings the upper end to 42.9.
        lo = std::max(c - t, 0.0);
        hi = std::min(c + t, 100.0);
        if (hi > u)
            hi = u - 0.1;
        // Reached when the band before starts at 0: the cap would give -0.1, so the value plus 0.1
        // is used, 0.3 for a value of 0.2.
        if (hi < 0)
            hi = StrToFloatOrZero(g) + 0.1;
    }
    if (!last) {
        const double g1 = StrToFloatOrZero(g), g2 = StrToFloatOrZero(next);
        // When the next value is both close and small, the lower end is lifted to leave room for
        // its band: with t = 0.3, a value of 0.4 followed by 0.2 starts at 0.3 instead of 0.1.
        if (g1 - g2 < t && g2 < t)
            lo = g2 + 0.1;
    }
    u = lo;
    return platform::Format(QStringLiteral("%1.1f"), lo) + QLatin1Char('_') +
           platform::Format(QStringLiteral("%1.1f"), hi);
}

QString MixRyudoBands(const TIPData &d)
{
    QString s;
    for (const auto &v : d.MainRyudo.kikakuti)
        s += v.str() + QLatin1Char('\t');
    return s;
}

// g may already hold data. Filled gradation slots of the plant's bins are kept, while those of
// recycled aggregate, stone dust and pigment are overwritten when a gradation row of their name
// exists.
void FillGozaiHantei(TGouzaiD &g, const TIPData &d, const TGozaiHanteiFillOptions &o)
{
    g.GozaiName = d.KongoubutuName.str();
    g.PrintName = d.PrintMei1.str();
    g.Kosyu = KosyuOfMixName(d.KongoubutuName.str());
    g.RyudoKIkakumei = d.MainRyudo.RyudoKikakuName.str();
    fillReference(g, d);

    const Context c{d, sitemix::SiteMixRowSieves(d, Value1Setting())};
    // A missing setting counts as on, since only the text False turns the bands off.
    const bool bands = o.save && ReadSettingString(QStringLiteral("TOHINKANKAKUBINRYUDOAUTO")) != QStringLiteral("False");

    int k = -1;
    // K counts plant cells and k the filled rows. If the second cell is empty, the third goes to
    // row 1 but its gradation is still read from row 2.
    for (int K = 0; K < 6; ++K) {
        const QString bin = d.Plant.BinName[0][K].str();
        if (bin.isEmpty())
            continue;
        ++k;
        g.kakubin[k][0] = bin;
        g.kakubinSituryou[k][0] = bin;
        writeGradation(g, k, c, d.IHotBinRyudo.Ryudo[K], false, bands);
        sampleMass(g, k, c, d.IHotBinRyudo.Ryudo[K]);
        g.HotBin[k][0] = bin;
        setBlend(g, k, bin, d, siteRow(d, bin));
    }
    // Recycled aggregates and stone dusts: their gradation rows by name.
    auto material = [&](const QString &head, const QString &name, bool stoneDust) {
        ++k;
        g.kakubin[k][0] = head;
        g.kakubinSituryou[k][0] = head;
        const int row = siteRow(d, name);
        setBlend(g, k, head, d, row);
        if (stoneDust && row >= 0)
            g.kakubinSituryou[k][1] = QStringLiteral("50");
        if (name.isEmpty())
            return;
        for (int r = 0; r < 15; ++r) {
            // The loop does not stop at a match: of two rows with the same name the later
            // gradation stands, while the sample mass keeps the first one found.
            if (d.IHotBinRyudo.BinName[r].isEmpty() || d.IHotBinRyudo.BinName[r].str() != name)
                continue;
            writeGradation(g, k, c, d.IHotBinRyudo.Ryudo[r], true, false);
            if (!stoneDust)
                sampleMass(g, k, c, d.IHotBinRyudo.Ryudo[r]);
        }
    };
    // These four rows are named even when the material is absent, so the rows after them stay at a
    // fixed distance from the last bin.
    material(QStringLiteral("R1"), d.SaikotuKikaku[0].SaikotuName.str(), false);
    material(QStringLiteral("R2"), d.SaikotuKikaku[1].SaikotuName.str(), false);
    material(QStringLiteral("石粉1"), d.IsikoKikaku[0].ISikoName.str(), true);
    material(QStringLiteral("石粉2"), d.IsikoKikaku[1].ISikoName.str(), true);

    // Pigments: the site-mix rows of the three pigments summed.
    ++k;
    g.HotBin[k][0] = g.kakubin[k][0] = g.kakubinSituryou[k][0] = QStringLiteral("顔料");
    QStringList pigments;
    // Blank names are dropped because every unnamed site-mix row would otherwise be summed as
    // pigment.
    for (const auto &p : d.GanryoKikaku)
        if (!p.GanryoName.isEmpty())
            pigments << p.GanryoName.str();
    double sumA = 0, sumZ = 0;
    bool anyPigment = false;
    for (int r = 0; r < 19; ++r) {
        if (!pigments.contains(d.IGenbaHaigoSiken.BinName[r].str()))
            continue;
        anyPigment = true;
        sumA += StrToFloatOrZero(d.IGenbaHaigoSiken.KotuzaiA[r].str());
        sumZ += StrToFloatOrZero(d.IGenbaHaigoSiken.Zenhaigo[r].str());
    }
    if (anyPigment) {
        g.HotBin[k][1] = FloatToStr(sumA);
        g.HotBin[k][2] = FloatToStr(sumZ);
        g.kakubinSituryou[k][1] = QStringLiteral("50");
    }
    if (const int r = gradationRow(d, pigments); r >= 0)
        writeGradation(g, k, c, d.IHotBinRyudo.Ryudo[r], true, false);

    // The liquids, among the first 15 site-mix rows.
    ++k;
    // With six named bins this is row 11, whose name the target gradation replaces, so that step
    // has to come later.
    g.kakubin[k][0] = QStringLiteral("アス");
    setBlend(g, k, QStringLiteral("アス"), d, siteRow(d, QStringLiteral("新アスファルト"), 15));
    ++k;
    g.HotBin[k][0] = QStringLiteral("ゴム");
    {
        double a = 0, z = 0;
        bool any = false;
        for (int m = 0; m < 2; ++m) {
            // The numbered label is tried first and the registered name second. Both modifiers are
            // added into the one row ゴム: 0.3 and 0.2 give 0.5.
            int row = siteRow(d, QStringLiteral("改質剤%1").arg(m + 1), 15);
            if (row < 0)
                row = siteRow(d, d.KaisituKikaku[m].kaisituName.str(), 15);
            if (row < 0)
                continue;
            any = true;
            a += StrToFloatOrZero(d.IGenbaHaigoSiken.KotuzaiA[row].str());
            z += StrToFloatOrZero(d.IGenbaHaigoSiken.Zenhaigo[row].str());
        }
        if (any) {
            g.HotBin[k][1] = FloatToStr(a);
            g.HotBin[k][2] = FloatToStr(z);
        }
    }
    ++k;
    setBlend(g, k, QStringLiteral("添加剤"), d, siteRow(d, QStringLiteral("再生用添加剤"), 15));

    // The target gradation, in the last gradation row.
    g.kakubin[11][0] = QStringLiteral("目標粒度");
    const bool combined = ReadSettingString(QStringLiteral("HinkanDataMRyudoIsHaigoPlantMRyudo")) == QStringLiteral("true");
    // Two indexes run here: kikakuti and the output slots are addressed by sieve i, the site-mix
    // gradations by position p. In the combined case an excluded sieve keeps its dash instead of a
    // figure.
    for (size_t p = 0; p < c.rowSieves.size(); ++p) {
        const int i = c.rowSieves[p];
        QString v;
        if (combined)
            v = d.IRyudoJyogai && d.MainRyudo.kikakuti[i].str() == QStringLiteral("-") ? QStringLiteral("-")
                                                                                        : d.IGenbaHaigo.IGosei[p].str();
        else
            v = d.IGenbaHaigo.IMokuhyo[p].str();
        g.kakubin[11][1 + i] = v;
    }

    g.KJisaiMitudo = d.KonGouKikaku.Kikakuti2[0].str();
    g.KKugekiritu = d.KonGouKikaku.Kikakuti2[1].str();
    g.KHouwado = d.KonGouKikaku.Kikakuti2[2].str();
    g.KAnteido = d.KonGouKikaku.Kikakuti2[3].str();
    g.KFuro = d.KonGouKikaku.Kikakuti2[4].str();
    g.KTukikatame = d.IMrs.ISimekatameKaisu.str();

    // A plain fill ends here and leaves the plant name and outside additives of g untouched.
    if (!o.save)
        return;
    g.GozaiPlantName = d.Plant.PlantName.str();
    platform::ShortStr<128> *names[] = {&g.SotoTenkaName1, &g.SotoTenkaName2, &g.SotoTenkaName3};
    platform::ShortStr<32> *ratios[] = {&g.SotoTenka2, &g.SotoTenka22, &g.SotoTenka222};
    // Emptied first, so an additive removed from the mix does not stay in the product.
    for (int t = 0; t < 3; ++t) {
        names[t]->clear();
        ratios[t]->clear();
    }
    for (const auto &row : d.IGenbaHaigoHyo[1].IRow) {
        for (int t = 0; t < 3; ++t) {
            const QString name = d.TenkaZairyouKikaku[t].ZairyoName.str();
            // Only additives with Kubun 1 are taken, and a later row of the same name overwrites
            // an earlier one.
            if (name.isEmpty() || row.IName.str() != name || d.TenkaZairyouKikakuData[t].Kubun != 1)
                continue;
            *names[t] = name;
            *ratios[t] = row.IKongoHaigo.str();
        }
    }
}
