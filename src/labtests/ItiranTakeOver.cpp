/*
 * Copies stored test results into the list sheet record and derives the gradation rows, shown
 * texts and chart layers from it. FromHurui or FromGousei fills the bands (SKikaku) and the
 * plotted values (SHeikin); the row and chart functions then read those bands, so they must run
 * afterwards. Bands are held by sieve position, whereas Kikaku, Furui and SHeikin are packed by
 * row, without gaps for sieves that have no band.
 */
#include "labtests/ItiranTakeOver.h"

#include <QStringList>

#include <cmath>

#include "core/NumberText.h"
#include "labtests/TestLookups.h"
#include "labtests/TestWindowCommands.h"
#include "platform/DelphiFormat.h"

namespace itiran {

namespace {

// Index of the pan, the last of the 19 positions; the sieves lie before it at 0 to 17.
constexpr int kItiranTakeOverPan = 18;

QString oneDecimal(const QString &t)
{
    double v = 0;
    TryStrToFloat(t.trimmed(), v);
    return platform::FormatFloat(QStringLiteral("0.0"), v);
}

// A band made only of blanks counts as none.
bool hasBand(const TItiranData &d, int p) { return !platform::Trim(d.SKikaku[p].str()).isEmpty(); }

} // namespace

// Truncation drops the time of day, so two texts of the same day compare equal.
platform::TDateTime DayOf(const QString &text) { return std::trunc(StrToDateTimeOrZero(TestDateTextOf(text))); }
QString DayText(platform::TDateTime day) { return day == 0 ? QString() : TestDayText(day); }

// The tables hold record indexes, which are one less than the grid row. For coarse, k = 0 gives 9,
// the average in grid row 10. The indexes do not rise with k, because property 2 stands above
// property 1 on the test sheet. A k outside 0 to 3 gives -1, which must not be used as an index.
int MitudoHeikinRow(const QString &Kotuzai, int k)
{
    static const int coarse[4] = {9, 14, 12, 16};
    static const int fine[4] = {8, 14, 11, 16};
    static const int other[4] = {8, 15, 12, 17};
    if (k < 0 || k > 3)
        return -1;
    if (Kotuzai == QLatin1String("0"))
        return coarse[k];
    if (Kotuzai == QLatin1String("1"))
        return fine[k];
    return other[k];
}

static void clearProperties(TItiranData &d)
{
    for (int i = 0; i < 6; ++i) {
        d.Seijo[i] = QString();
        d.SeijoKikaku[i] = QString();
    }
}

void ToMitudo(TItiranData &d, const TMitudoKyusui &m)
{
    clearProperties(d);
    const QString kind = m.Kotuzai.str().trimmed();
    // Averages are stored with the second measurement, hence SikenData[1].
    for (int k = 0; k < 4; ++k)
        d.Seijo[k] = m.SikenData[1][MitudoHeikinRow(kind, k)].str();
}

void ToMitudoGousei(TItiranData &d, const TMOVData &g)
{
    clearProperties(d);
    d.Seijo[0] = g.GouseiHyoukan.str();
    d.Seijo[1] = g.GouseiMikake.str();
    d.Seijo[2] = g.GouseiKasa.str();
    d.Seijo[3] = g.GouseiKyusui.str();
}

void FromHurui(TItiranData &d, const QStringList &Bands, const QString &RyudoHeikinti)
{
    const QStringList fields = RyudoHeikinti.split(QLatin1Char('\t'));
    for (int p = 0; p < 19; ++p) {
        // value(p) gives an empty text past the end of the list, so a short list of bands or
        // fields is allowed.
        d.SKikaku[p] = Bands.value(p);
        d.SHeikin[p] = RyudoHeikinti.isEmpty() ? QString() : fields.value(p);
    }
}

void FromGousei(TItiranData &d, const QStringList &Bands, const TMOVData &g)
{
    for (int p = 0; p < 19; ++p) {
        d.SKikaku[p] = Bands.value(p);
        d.SHeikin[p] = QString();
    }
    // k moves on only at a sieve with a band. With bands at positions 2 and 5, SHeikin[0] takes
    // Ryudo[2] and SHeikin[1] takes Ryudo[5]. The loop above must have filled SKikaku first, as
    // hasBand reads it.
    int k = 0;
    for (int p = 0; p < kItiranTakeOverPan; ++p)
        if (hasBand(d, p))
            d.SHeikin[k++] = g.Ryudo[p].str();
}

QStringList ToKikakuRows(TItiranData &d)
{
    QStringList bands;
    for (int p = 0; p < 19; ++p)
        if (!d.SKikaku[p].str().isEmpty())
            bands << d.SKikaku[p].str();
    for (int i = 0; i < 19; ++i)
        d.Kikaku[i] = bands.value(i);
    return bands;
}

QStringList ToHuruiFurui(TItiranData &d, const QString &RyudoHeikinti, int Rows)
{
    // All entries are emptied first, since the loop below writes only the rows that have a value
    // to keep.
    for (auto &f : d.Furui)
        f = QString();
    const QStringList fields = RyudoHeikinti.split(QLatin1Char('\t'));
    QStringList shown;
    for (int r = 1; r <= Rows && r <= 19; ++r) {
        const QString t = r - 1 < fields.size() ? fields[r - 1].trimmed() : QString();
        const QString f = oneDecimal(t);
        // The pan is judged after rounding to one decimal: 0.04 becomes "0.0" and is dropped, in
        // the record as well as in the shown text.
        if (r == Rows) { // the pan row
            const bool keep = !t.isEmpty() && f.toDouble() > 0;
            if (keep)
                d.Furui[r - 1] = f;
            shown << (keep ? f : QString());
        } else if (t.isEmpty()) {
            shown << QStringLiteral("-");
        } else {
            d.Furui[r - 1] = f;
            shown << f;
        }
    }
    return shown;
}

QList<int> RowPositions(const TItiranData &d)
{
    // Entry r is the sieve position behind gradation row r + 1. The pan is added even when it has
    // no band, so the list is never empty.
    QList<int> rows;
    for (int p = 0; p < kItiranTakeOverPan; ++p)
        if (!d.SKikaku[p].str().isEmpty())
            rows << p;
    rows << kItiranTakeOverPan;
    return rows;
}

QStringList ToGouseiFurui(TItiranData &d, const TMOVData &g)
{
    for (auto &f : d.Furui)
        f = QString();
    QStringList shown;
    const QList<int> rows = RowPositions(d);
    for (int r = 0; r < rows.size() && r < 19; ++r) {
        const int p = rows[r];
        if (p == kItiranTakeOverPan) {
            shown << QString();
            continue;
        }
        const QString v = g.Ryudo[p].str().trimmed();
        // Here the "-" goes into the record too, whereas ToHuruiFurui only shows it.
        d.Furui[r] = v.isEmpty() ? QStringLiteral("-") : oneDecimal(v);
        shown << d.Furui[r].str();
    }
    return shown;
}

QList<ChartLayer> ChartLayers(const TItiranData &d)
{
    ChartLayer grid{{}, true, 0, 1};
    ChartLayer band{{}, false, 2, 1};
    ChartLayer curve{{}, false, 0, 2};
    // k walks the packed SHeikin in step with the banded sieves. With bands at positions 2, 5 and
    // 18, grid and band get sieve numbers 3, 6 and 19, while the curve gets 3 with SHeikin[0] and
    // 6 with SHeikin[1].
    int k = 0;
    for (int p = 0; p <= kItiranTakeOverPan; ++p) {
        if (!hasBand(d, p))
            continue;
        grid.Points.append({p + 1, QString()});
        band.Points.append({p + 1, d.SKikaku[p].str()});
        if (p < kItiranTakeOverPan)
            curve.Points.append({p + 1, d.SHeikin[k++].str()});
    }
    // The grid must stay first, as it is the layer that starts a fresh chart.
    return {grid, band, curve};
}

} // namespace itiran
