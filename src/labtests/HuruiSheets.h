#pragma once
#include <QString>
#include <QStringList>

#include "labtests/TestSheetPage.h"
#include "labtests/TlHuruiData.h"

namespace print {
class CmSurface;
}

// The printed sheets of the sieve test, laid out once on a print::CmSurface (the preview document or a page of
// the page-recording control); THurui's page loops and the sieve-test window's print runs call them.
//
// The report "フルイ分け試験結果報告書" (A4 portrait, frame 15.8 × 23.7 cm): HuruiReportForm draws everything that does
// not depend on the values (header, table frame with one row per sieve that has a band in Bands and the pan, the
// chart with its grid, band and the curve of Averages, the notes box), HuruiReportData writes one record into it.
// The table has R = (bands not blank among the 19) + 1 when the pan has none rows of 0.8 cm (R ≤ 5), 0.6 cm
// (R ≤ 9) or 0.4 cm from y 6.4. Settings read: hinkan_printkoujimei (project row), KobrantNoSentaku ("True" the
// test number row, "False" that row struck out, anything else neither), SeirekiHyouki (date form) and
// hin_soryurituprn (fineness modulus). Both leave the font at 10 pt.
void HuruiReportForm(print::CmSurface &T, const QString &FontName, const QStringList &Bands, const QString &Averages);
void HuruiReportData(print::CmSurface &T, const QString &FontName, const QStringList &Bands, const TlHuruiData &D);
// The table's row count and row height (cm) for the bands.
int HuruiReportRows(const QStringList &Bands);
double HuruiReportRowHeight(int Rows);

// Where the report's drawings reach (sheet cm, A4 portrait): its 15.8 × 23.7 cm frame holds everything, the most
// rows and the longest entries included.
inline constexpr TestSheetExtent kHuruiReportExtent{0, 0, 15.8, 23.7};

// The list sheet "材料のフルイ分け試験一覧表" (A4 landscape, frame 23.0 × 13.7 cm): the header with PrintName and
// Sikensya of D, the notes box with Notes (the first 16 lines: the box holds no more), and the chart's place.
void HuruiListForm(print::CmSurface &T, const QString &FontName, const TlHuruiData &D, const QStringList &Notes);
// The chart of the list sheet: grid and band of Bands (HuruiListBand), then one average curve per test
// (HuruiListCurve), in the chart rectangle of the output.
void HuruiListBand(print::CmSurface &T, const QStringList &Bands);
void HuruiListCurve(print::CmSurface &T, const QStringList &Bands, const QString &Averages);
// Where the list sheet's drawings reach (sheet cm, A4 landscape): its frame, whatever the notes and curves.
inline constexpr TestSheetExtent kHuruiListExtent{0, 0, 23.0, 13.7, true};

// The font of the sieve sheets: the setting hin_prnfont2, "ＭＳ ゴシック" when it is empty.
QString HuruiSheetFontName();
