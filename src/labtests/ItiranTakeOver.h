#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "labtests/TItiranData.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TMitudoKyusui.h"

// Filling a list sheet record from stored test results; the list window writes the same values into its grids.
// Gradation rows are those of the record: one per sieve position 0 to 17 with a band in SKikaku, then the pan.
namespace itiran {

// The day of a date box ("yyyy/mm/dd", also "yyyy/mm/dd:…"); 0 when it holds no date.
platform::TDateTime DayOf(const QString &text);
// "yyyy/mm/dd" of a day; empty for 0.
QString DayText(platform::TDateTime day);

// Row of the density test's average column (SikenData[1]) holding property k (0 表乾密度, 1 見掛密度, 2 絶乾密度,
// 3 吸水率) for the aggregate kind ("0" coarse, "1" fine, anything else the second fine layout).
int MitudoHeikinRow(const QString &Kotuzai, int k);

// Seijo[0..3] from a density test; Seijo[4], Seijo[5] and every SeijoKikaku entry emptied.
void ToMitudo(TItiranData &d, const TMitudoKyusui &m);
// Seijo[0..3] from combined data (表乾, 見掛, かさ, 吸水); Seijo[4], Seijo[5] and every SeijoKikaku entry emptied.
void ToMitudoGousei(TItiranData &d, const TMOVData &g);

// The bands and plotted values of a sieve analysis: SKikaku := Bands (19, by position); SHeikin entry i := field
// i + 1 (counted from 1) of the average text, empty where the text has none.
void FromHurui(TItiranData &d, const QStringList &Bands, const QString &RyudoHeikinti);
// The same from combined data: SHeikin entry k := the combined value of the k-th sieve 0..17 with a band; the pan
// has no combined value.
void FromGousei(TItiranData &d, const QStringList &Bands, const TMOVData &g);

// Kikaku entry r - 1 := the r-th non-empty band of SKikaku in position order (the pan's included); every other
// Kikaku entry emptied. Returns the bands by row.
QStringList ToKikakuRows(TItiranData &d);

// Furui per gradation row from the average text of a sieve analysis (TAB-separated, one field per row). Rows is
// the number of gradation rows including the pan row (the last). A non-pan row beyond the text or with an empty
// field gets "-" shown and an empty entry; the pan value is kept only when it reads greater than 0.
// Returns the texts to show, one per row.
QStringList ToHuruiFurui(TItiranData &d, const QString &RyudoHeikinti, int Rows);
// Furui per gradation row from combined data: each sieve row its combined value "0.0", "-" when that is empty;
// the pan row stays empty. Returns the texts to show, one per row (the pan row's empty).
QStringList ToGouseiFurui(TItiranData &d, const TMOVData &g);

// The sieve positions of the gradation rows, in row order, the pan (18) last.
QList<int> RowPositions(const TItiranData &d);

// One layer of the gradation chart: points (sieve number 1 = 106.0 mm … 19 = pan, value text), whether it starts a
// fresh chart, its line style (0 solid, 2 dots) and pen width.
struct ChartPoint {
    int Furui = 0;
    QString Value;
    bool operator==(const ChartPoint &) const = default;
};
struct ChartLayer {
    QList<ChartPoint> Points;
    bool Fresh = false;
    int LineStyle = 0;
    int PenWidth = 1;
};
// The chart of a sheet: the grid over every sieve with a band (the pan included), the band dotted, then the
// plotted values SHeikin over the sieves 0..17 with a band, solid and twice as wide.
QList<ChartLayer> ChartLayers(const TItiranData &d);

} // namespace itiran
