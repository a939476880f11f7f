/*
 * Draws the sieve-test report and the list sheet on a surface that is either a document or a
 * preview control; isDocument() picks between their slightly different layouts. A report is drawn
 * in two passes, the form with its captions and charts and then the record's values. Both passes
 * work out the rows from the bands, so they must get the same bands or the values leave their
 * cells. The THurui loops at the end load each test into HuData, call GetRyudoName for its RKikaku
 * and then draw with FKikaku, in that order.
 */
#include "labtests/HuruiSheets.h"

#include <cmath>

#include "core/DateText.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "labtests/HuruiGrid.h"
#include "labtests/HuruiKiji.h"
#include "labtests/THurui.h"
#include "labtests/TestSheetPage.h"
#include "labtests/TestTable.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "print/draw/PlDraw.h"

using print::FDArray;

namespace {

// Position 18 is the pan, after the sieves 0 to 17. It serves as index both into the bands and
// into the second dimension of SikenData.
constexpr int kHuruiSheetsPan = 18;

bool blank(const QString &band) { return platform::Trim(band).isEmpty(); }

FDArray fdArray(const QList<THuruiChartPoint> &points)
{
    // The chart takes an array of fixed size: unused places keep their empty initial value, and
    // points beyond its end are dropped.
    FDArray data{};
    for (int i = 0; i < points.size() && i < int(data.size()); ++i)
        data[size_t(i)] = {points[i].Furui, points[i].Value};
    return data;
}

// The sieve positions 0..17 with a band, in order: the table's sieve rows.
QList<int> printedSieves(const QStringList &bands)
{
    // value(p) gives an empty text past the end of the list, so a list shorter than 19 counts as
    // having blank bands there.
    QList<int> sieves;
    for (int p = 0; p < kHuruiSheetsPan; ++p)
        if (!blank(bands.value(p)))
            sieves << p;
    return sieves;
}

// The upper and lower edge of one table row, in sheet coordinates.
struct Row {
    float y1, y2;
};

// Row 1 starts at 6.4, just under the column headings; with h = 0.4, row 3 runs from 7.2 to 7.6.
// Each edge is computed from n instead of being summed up, so the lower edge of a row equals the
// upper edge of the next.
Row rowOf(int n, double h) // n from 1
{
    return {float(6.4 + (n - 1) * h), float(6.4 + n * h)};
}

// The pieces of a notes text, each ended by a TAB; what follows the last TAB is none.
QStringList notePieces(const QString &bikou)
{
    // split returns at least one piece even for an empty text, so there is a last one to remove.
    // "a\tb\t" gives "a" and "b"; "a" without a TAB gives nothing.
    QStringList pieces = bikou.split(QLatin1Char('\t'));
    pieces.removeLast();
    return pieces;
}

} // namespace

// The table's row count including the pan, which has a row with or without a band of its own.
// Eight banded sieves give 9 rows either way: the pan is counted in the loop when it has a band
// and added at the return when it has none. The pan is therefore row number R, the last.
int HuruiReportRows(const QStringList &Bands)
{
    int n = 0;
    for (int p = 0; p <= kHuruiSheetsPan; ++p)
        if (!blank(Bands.value(p)))
            ++n;
    return blank(Bands.value(kHuruiSheetsPan)) ? n + 1 : n;
}

// Rows get lower as their number grows, so that the table ends above the chart heading at 14.5.
// The largest table, 19 rows of 0.4, ends at 6.4 + 7.6 = 14.0.
double HuruiReportRowHeight(int Rows) { return Rows <= 5 ? 0.8 : Rows <= 9 ? 0.6 : 0.4; }

QString HuruiSheetFontName() { return TestSheetFontName(QStringLiteral("ＭＳ ゴシック")); }

// --- the report ----------------------------------------------------------------------------------------------------

void HuruiReportForm(print::CmSurface &T, const QString &FontName, const QStringList &Bands, const QString &Averages)
{
    const bool doc = T.isDocument();
    const bool koujimei = ReadSettingString("hinkan_printkoujimei") == QLatin1String("True");
    // Three cases: "True" prints the test number's caption and value, "False" strikes the cell out
    // with a diagonal, and any other text leaves the cell empty.
    const QString noSentaku = ReadSettingString("KobrantNoSentaku");
    const int R = HuruiReportRows(Bands);
    const double h = HuruiReportRowHeight(R);
    // The bottom of the table, equal to the lower edge of row R, so the frame also closes the pan
    // row.
    const float B = float(6.4 + R * h);
    auto boxes = [&] { T.setPenWidths(1, 10); };
    auto rules = [&] { T.setPen(print::PenWeight::Light); };

    T.setFont(FontName, 10);
    T.setPenStyle(platform::PenStyle::Solid);
    boxes();
    T.frameRect(0, 0, 15.8f, 23.7f);
    T.line(0, 1.2f, 15.8f, 1.2f);
    // Without the project name the heading box loses its top row and starts at 2.0 instead of 1.4.
    T.frameRect(0.4f, koujimei ? 1.4f : 2.0f, 15.4f, 3.8f);
    T.frameRect(0.4f, 4.8f, 15.4f, B);
    T.frameRect(0.4f, 22.0f, 15.4f, 23.4f);

    T.setFontSize(20);
    T.textCellFit(QStringLiteral("フルイ分け試験結果報告書"), 1, 0, 0.1f, 15.8f, 1.2f, 0);
    T.setFontSize(10);
    T.textCellFit(QStringLiteral("【粒度曲線図】"), 0, 0.4f, 14.5f, 3.4f, 15.0f, 0);

    rules();
    // The index is the rule number w of the loop below. Entry 1 is empty because the project
    // name's caption depends on a setting and is drawn further down.
    const QString headLabels[5] = {{}, {}, QStringLiteral("試料名"), QStringLiteral("産地"), QStringLiteral("試験No")};
    for (int w = 1; w <= 4; ++w) {
        const float y = float(1.4 + 0.6 * w);
        T.line(0.4f, y, 15.4f, y);
        // The rule at 3.8 is already drawn here; skipping leaves out just the caption of the test
        // number.
        if (w == 4 && noSentaku != QLatin1String("True"))
            continue;
        T.textCellFit(headLabels[w], 4, 0.4f, float(0.8 + 0.6 * w), 2.7f, y, 0);
    }
    // The rules of the cells before their texts, which keep clear of them.
    T.line(2.7f, koujimei ? 1.4f : 2.0f, 2.7f, noSentaku == QLatin1String("True") ? 3.8f : 3.2f);
    T.line(7.9f, 2.6f, 7.9f, 3.8f);
    T.line(9.9f, 2.6f, 9.9f, 3.8f);
    for (const float x : {3.6f, 5.4f, 8.9f, 10.7f})
        T.line(x, 5.6f, x, B);
    T.line(1.8f, 5.2f, 12.5f, 5.2f);
    T.line(0.4f, 5.6f, 15.4f, 5.6f);
    // The two rules at 12.4 and 12.5 form a double line between the two portions and the average
    // column.
    for (const float x : {1.8f, 7.1f, 12.4f, 12.5f})
        T.line(x, 4.8f, x, B);
    T.line(13.9f, 5.6f, 13.9f, B);
    T.line(0.4f, 6.4f, 15.4f, 6.4f);
    if (doc) {
        T.setFontSize(9);
        T.textCellFit(QStringLiteral("ふるい目の開き(mm)"), 1, 1.0f, 21.6f, 15.5f, 21.9f, 0);
        T.setFontSize(10);
    }
    if (noSentaku == QLatin1String("False"))
        T.line(0.4f, 3.8f, 7.9f, 3.2f);
    if (koujimei)
        T.textCellFit(QStringLiteral("工事名"), 4, 0.4f, 1.4f, 2.7f, 2.0f, 0);
    T.textCellFit(QStringLiteral("試験年月日"), 3, 8.0f, 2.6f, 9.9f, 3.2f, 0);
    T.textCellFit(QStringLiteral("試験者氏名"), 3, 8.0f, 3.2f, 9.9f, 3.8f, 0);

    // The columns of No.2 are those of No.1 moved right by 5.3: 1.8 becomes 7.1, 3.6 becomes 8.9
    // and 5.4 becomes 10.7. A change to one portion's columns needs the same change in the other,
    // here and in HuruiReportData.
    T.textCellFit(QStringLiteral("ＮＯ．１"), 1, 1.8f, 4.8f, 7.1f, 5.2f, 0);
    T.textCellFit(QStringLiteral("ＮＯ．２"), 1, 7.1f, 4.8f, 12.4f, 5.2f, 0);
    T.textCellFit(QStringLiteral("試料総質量"), 4, 1.8f, 5.2f, 4.6f, 5.6f, 0);
    T.textCellFit(QStringLiteral("試料総質量"), 4, 7.1f, 5.2f, 9.9f, 5.6f, 0);

    T.setFontSize(7);
    T.textCellFit(QStringLiteral("ﾌﾙｲ寸法"), 1, 0.4f, 5.6f, 1.8f, 6.0f, 0);
    T.textCellFit(QStringLiteral("（㎜）"), 1, 0.4f, 6.0f, 1.8f, 6.4f, 0);
    T.textCellFit(QStringLiteral("通過百分率"), 4, 5.4f, 5.6f, 7.1f, 6.0f, 0);
    T.textCellFit(QStringLiteral("通過百分率"), 4, 10.7f, 5.6f, 12.4f, 6.0f, 0);
    // The document gets the two heading lines as separate texts; the control gets them as one text
    // over the full height of the heading.
    if (doc) {
        T.textCellFit(QStringLiteral("通過質量"), 1, 12.5f, 5.6f, 13.9f, 6.0f, 0);
        T.textCellFit(QStringLiteral("百分率(％)"), 1, 12.5f, 6.0f, 13.9f, 6.4f, 0);
    } else {
        T.textCellFit(QStringLiteral("通過質量\\\\百分率(％)"), 1, 12.5f, 5.6f, 13.9f, 6.4f, 0);
    }

    T.setFontSize(8);
    T.textCellFit(QStringLiteral("残留質量"), 4, 1.8f, 5.6f, 3.6f, 6.0f, 0);
    T.textCellFit(QStringLiteral("残留質量"), 4, 7.1f, 5.6f, 8.9f, 6.0f, 0);
    T.textCellFit(QStringLiteral("加積質量"), 4, 3.6f, 5.6f, 5.4f, 6.0f, 0);
    T.textCellFit(QStringLiteral("加積質量"), 4, 8.9f, 5.6f, 10.7f, 6.0f, 0);
    T.textCellFit(QStringLiteral("粒度規格"), 1, 13.9f, 5.6f, 15.4f, 6.0f, 0);
    T.textCellFit(QStringLiteral("（％）"), 1, 13.9f, 6.0f, 15.4f, 6.4f, 0);
    for (const float x : {1.8f, 7.1f, 3.6f, 8.9f})
        T.textCellFit(QStringLiteral("（ｇ）"), 1, x, 6.0f, x + 1.8f, 6.4f, 0);
    T.textCellFit(QStringLiteral("（％）"), 1, 5.4f, 6.0f, 7.1f, 6.4f, 0);
    T.textCellFit(QStringLiteral("（％）"), 1, 10.7f, 6.0f, 12.4f, 6.4f, 0);
    T.textCellFit(QStringLiteral("ｇ"), 1, 6.5f, 5.2f, 7.1f, 5.6f, 0);
    T.textCellFit(QStringLiteral("ｇ"), 1, 11.8f, 5.2f, 12.4f, 5.6f, 0);
    T.textCellFit(QStringLiteral("【備　考】"), 1, 0.4f, 22.0f, 2.4f, 22.4f, 0);
    T.setFontSize(10);

    // The chart's legend: the band dotted, the combined gradation solid.
    T.frameRect(8.5f, 14.5f, 15.5f, 15.0f);
    T.setPenStyle(platform::PenStyle::Dot);
    T.line(9.0f, 14.75f, 10.0f, 14.75f);
    T.setPenStyle(platform::PenStyle::Solid);
    T.line(12.0f, 14.75f, 13.0f, 14.75f);
    T.textCellFit(QStringLiteral("粒度規格"), 1, 10.0f, 14.5f, 11.5f, 15.0f, 0);
    T.textCellFit(QStringLiteral("合成粒度"), 1, 13.0f, 14.5f, 14.5f, 15.0f, 0);

    T.setFontSize(9);
    const QList<int> sieves = printedSieves(Bands);
    int n = 1;
    // n counts printed rows while p is the sieve position. A sieve without a band takes no row, so
    // the two differ as soon as one is left out.
    for (const int p : sieves) {
        const Row r = rowOf(n++, h);
        const QString label = HuruiFuruimeLabel(p);
        T.textCellFit(label, 2, 0.4f, r.y1, 1.6f, r.y2, 0);
        T.textCellFit(FormatKikakuRange(Bands.value(p)), 1, 13.9f, r.y1, 15.4f, r.y2, 0);
        // These three sieves get another line pattern below their row. The labels are compared as
        // text, so they must match what HuruiFuruimeLabel returns.
        const bool solid = label == QLatin1String("4.75") || label == QLatin1String("2.36") ||
                           label == QStringLiteral("75μ");
        T.patternLine(solid ? 2 : 0, 0.4f, r.y2, 15.4f, r.y2);
    }
    // The pan's label is drawn apart because printedSieves leaves the pan out. It needs no pattern
    // line, since its lower edge is the table's frame.
    const Row pan = rowOf(R, h);
    T.textCellFit(QStringLiteral("受皿"), 2, 0.4f, pan.y1, 1.6f, pan.y2, 0);

    // The chart: grid and axes, the band, the average curve.
    T.setFontSize(8);
    // The three chart calls below must share this rectangle, or the band and the curve would not
    // lie on the same grid.
    const float cx1 = doc ? 1.0f : 0.5f, cy1 = doc ? 15.5f : 15.1f, cx2 = doc ? 15.5f : 15.4f, cy2 = 21.5f;
    T.setPenStyle(platform::PenStyle::Solid);
    // RyudoLineStyle is not part of the surface and keeps its value between calls. It is 1 just
    // for the band and goes back to 0 before the average curve, so that the band's setting does
    // not carry over to later charts.
    if (doc)
        print::RyudoLineStyle = 0;
    // The first call passes the banded sieves without values, the second the same sieves with
    // their band values, and the third the averages.
    T.gradationChart(fdArray(HuruiBandPoints(Bands, false, false)), cx1, cy1, cx2, cy2, 0, doc ? 1 : 3);
    T.setPenStyle(doc ? platform::PenStyle::Dash : platform::PenStyle::Dot);
    if (doc)
        print::RyudoLineStyle = 1;
    T.gradationChart(fdArray(HuruiBandPoints(Bands, true, false)), cx1, cy1, cx2, cy2, 1, doc ? 1 : 3);
    T.setPenStyle(platform::PenStyle::Solid);
    if (doc)
        print::RyudoLineStyle = 0;
    T.gradationChart(fdArray(HuruiCurvePoints(Bands, Averages)), cx1, cy1, cx2, cy2, 2, doc ? 3 : 5);
    T.setFontSize(10);
}

void HuruiReportData(print::CmSurface &T, const QString &FontName, const QStringList &Bands, const TlHuruiData &D)
{
    // Computed as in HuruiReportForm from the same bands, so the values fall into the rows drawn
    // there.
    const int R = HuruiReportRows(Bands);
    const double h = HuruiReportRowHeight(R);
    T.setFont(FontName, 10);

    if (ReadSettingString("hinkan_printkoujimei") == QLatin1String("True"))
        T.textCellFit(D.Koujimei.str(), 0, 3.1f, 1.4f, 15.4f, 2.0f, 0);
    T.textCellFit(D.PrintName.str(), 0, 3.1f, 2.0f, 15.4f, 2.6f, 0);
    T.textCellFit(D.Sanchi.str(), 0, 3.1f, 2.6f, 7.8f, 3.2f, 0);
    // The same condition as for the caption in the form, so number and caption appear together or
    // not at all.
    if (ReadSettingString("KobrantNoSentaku") == QLatin1String("True"))
        T.textCellFit(QStringLiteral("No ") + QString::number(D.DNo), 0, 3.1f, 3.2f, 7.8f, 3.8f, 0);
    T.textCellFit(TestSheetDate(D.fShikenbi, ReadSettingString("SeirekiHyouki")), 0, 10.3f, 2.6f, 15.4f, 3.2f, 0);
    T.textCellFit(D.Sikensya.str(), 0, 10.3f, 3.2f, 15.4f, 3.8f, 0);
    T.textCellFit(D.No1.str(), 2, 4.6f, 5.2f, 6.6f, 5.6f, 0);
    T.textCellFit(D.No2.str(), 2, 9.9f, 5.2f, 11.9f, 5.6f, 0);

    // The fineness modulus stands in the pan row's average cell. Where the pan has an average of its own, the two
    // share the cell: the modulus in its upper half, the average in its lower half.
    const bool fineness = ReadSettingString("hin_soryurituprn") == QLatin1String("True") && !D.Soryu.isEmpty();
    // Decided before the rows are drawn, because rowValues needs it to place the pan's average and
    // the modulus text below needs it to choose its half.
    const bool panAverage = StrToFloatOrZero(D.SikenData[6][kHuruiSheetsPan].str()) > 0;
    const bool shared = fineness && panAverage;

    // The table as stored; on the pan the passing values and the average only when above 0.
    T.setFontSize(9);
    // Draws one stored row: p picks the values in SikenData, r the place on the sheet. With sieves
    // left out, position 5 may well stand in row 2.
    auto rowValues = [&](int p, const Row &r, bool pan) {
        for (int c = 0; c < 6; ++c) {
            const QString v = D.SikenData[c][p].str();
            // Columns 2 and 5 are the passing percentages of No.1 and No.2.
            if (pan && (c == 2 || c == 5) && !(StrToFloatOrZero(v) > 0))
                continue;
            // The right edges run 3.3, 5.1, 6.9, 8.7, 10.5 and 12.3, each a little left of the
            // column's rule at 3.6, 5.4, 7.1, 8.9, 10.7 and 12.4.
            T.textCellFit(v, 2, float(1.5 + 1.8 * c), r.y1, float(3.3 + 1.8 * c), r.y2, 0);
        }
        const QString average = D.SikenData[6][p].str();
        // In a shared pan cell from 11.2 to 11.8 the average takes 11.5 to 11.8 and leaves the
        // upper half to the modulus.
        if (!pan || panAverage)
            T.textCellFit(average, 2, 12.5f, pan && shared ? (r.y1 + r.y2) / 2 : r.y1, 13.7f, r.y2, 0);
    };
    int n = 1;
    for (const int p : printedSieves(Bands))
        rowValues(p, rowOf(n++, h), false);
    const Row pan = rowOf(R, h);
    rowValues(kHuruiSheetsPan, pan, true);

    // The notes, two pieces to a column. The box holds four; a fifth would be drawn beside the sheet, off the
    // paper, so the sheet stops at four.
    T.setFontSize(10);
    const QStringList pieces = notePieces(D.bikou.str());
    for (int k = 0; k < pieces.size() && k < 4; ++k) {
        // Pieces fill a column downwards before the next begins: piece 1 stands below piece 0, and
        // piece 2 starts the right column at x 8.5.
        const int c = k / 2, l = k % 2;
        T.textCellFit(pieces[k], 0, float(1.0 + 7.5 * c), float(22.4 + 0.4 * l), float(7.5 + 7.5 * c),
               float(22.8 + 0.4 * l), 0);
    }

    if (fineness) {
        const QString s = QStringLiteral("粗粒率=") + D.Soryu.str() + QStringLiteral("%");
        T.setFontSize(6);
        // The widths 1.4 and 1.6 are those of the cells used below, 12.5 to 13.9 and 12.4 to 14.0,
        // and must change along with them.
        T.setFontSize(T.shrinkFont(s, shared ? 1.4 : 1.6));
        if (shared)
            T.textCellFit(s, 1, 12.5f, pan.y1, 13.9f, (pan.y1 + pan.y2) / 2, 0);
        else
            T.textCellFit(s, 1, 12.4f, pan.y1, 14.0f, pan.y2, 0);
    }
    T.setFontSize(10);
}

// --- the list sheet --------------------------------------------------------------------------------------------------

void HuruiListForm(print::CmSurface &T, const QString &FontName, const TlHuruiData &D, const QStringList &Notes)
{
    T.setFont(FontName, 10);
    T.setPenStyle(platform::PenStyle::Solid);
    T.setPen(print::PenWeight::Frame);
    T.frameRect(0, 0, 23.0f, 13.7f);
    T.frameRect(16.6f, 6.0f, 22.6f, 13.5f);
    T.frameRect(16.75f, 6.15f, 18.05f, 6.8f);
    T.setPenWidths(1, 5);
    T.line(1.5f, 3.0f, 10.0f, 3.0f);
    T.line(15.5f, 3.0f, 21.4f, 3.0f);

    T.setFontSize(9);
    T.textCellFit(QStringLiteral("凍上抑制層"), 3, 5.1f, 0.9f, 7.0f, 1.3f, 0);
    T.textCellFit(QStringLiteral("下層路盤"), 3, 5.1f, 1.3f, 7.0f, 1.7f, 0);
    T.textCellFit(QStringLiteral("材料名"), 3, 1.5f, 2.6f, 2.8f, 3.0f, 0);
    T.textCellFit(QStringLiteral("測定者"), 3, 15.5f, 2.6f, 16.9f, 3.0f, 0);
    T.textCellFit(QStringLiteral("記事"), 3, 16.85f, 6.3f, 17.85f, 6.65f, 0);
    // The circle fits the cell of the seal mark drawn next: centre 21.2, 2.8 and radius 0.2 span x
    // 21.0 to 21.4 and y 2.6 to 3.0.
    T.circle(21.2f, 2.8f, 0.2f);
    T.textCellFit(QStringLiteral("印"), 1, 21.0f, 2.6f, 21.4f, 3.0f, 0);

    T.setFontSize(14);
    T.textCellFit(QStringLiteral("材料のフルイ分け試験一覧表"), 0, 7.1f, 0.9f, 14.0f, 1.7f, 0);

    T.setFontSize(11);
    T.textCellFit(D.PrintName.str(), 1, 3.0f, 2.6f, 10.0f, 3.0f, 0);
    T.textCellFit(D.Sikensya.str(), 1, 17.0f, 2.6f, 21.0f, 3.0f, 0);
    // Sixteen lines fill the box from y 7.0 to 13.4; the rest would run over its frame and are left out.
    for (int i = 0; i < Notes.size() && i < 16; ++i)
        T.textCellFit(Notes[i], 0, 16.8f, float(7.0 + 0.4 * i), 22.4f, float(7.4 + 0.4 * i), 0);
    T.setFontSize(10);
}

namespace {
// The corners of the list sheet's chart, in sheet coordinates.
struct ChartRect {
    float x1, y1, x2, y2;
};
// The one source of the chart's place for both the band and the curves, which are drawn in
// separate calls and must overlie each other.
ChartRect listChart(const print::CmSurface &T)
{
    return T.isDocument() ? ChartRect{1.0f, 4.0f, 15.5f, 13.5f} : ChartRect{1.0f, 4.0f, 16.5f, 13.0f};
}
} // namespace

// Draws the base of the list chart, first the sieves without values and then with their band
// values. drawList calls it once, before the curves that go on top.
void HuruiListBand(print::CmSurface &T, const QStringList &Bands)
{
    const ChartRect c = listChart(T);
    T.setPenStyle(platform::PenStyle::Solid);
    if (T.isDocument())
        print::RyudoLineStyle = 0;
    T.gradationChart(fdArray(HuruiBandPoints(Bands, false, false)), c.x1, c.y1, c.x2, c.y2, 0, 3);
    T.setPenStyle(T.isDocument() ? platform::PenStyle::Solid : platform::PenStyle::Dot);
    T.gradationChart(fdArray(HuruiBandPoints(Bands, true, false)), c.x1, c.y1, c.x2, c.y2, 1, 3);
    T.setPenStyle(platform::PenStyle::Solid);
}

// Adds the curve of one test to the chart; drawList calls it once per listed test, each time with
// the bands of that test.
void HuruiListCurve(print::CmSurface &T, const QStringList &Bands, const QString &Averages)
{
    const ChartRect c = listChart(T);
    T.setPenStyle(platform::PenStyle::Solid);
    T.gradationChart(fdArray(HuruiCurvePoints(Bands, Averages)), c.x1, c.y1, c.x2, c.y2, 1, 3);
}

// --- the page loops of THurui --------------------------------------------------------------------------------------

void THurui::SetReportQuery(platform::Query &QRY, int N) const
{
    // The query is built from the key in HuData, so HuData must already hold the wanted test.
    HuruiTable().SetReportQuery(QRY, N, TestKeyOf(HuData));
}

// Draws the sheets through two callbacks: one for a form without a record, using the FKikaku at
// hand, and one for a row of the query. The second overwrites HuData, which afterwards holds the
// last row drawn.
void THurui::drawReports(platform::Query &QRY, print::CmSurface &T, const QString &FontName,
                         const std::function<void()> &SheetOrigin)
{
    DrawTestSheetPerRow(
        QRY, T,
        [&] {
            SheetOrigin();
            HuruiReportForm(T, FontName, FKikaku, QString());
        },
        [&](const platform::Query &row) {
            HuData = TlHuruiData{}; // a short blob leaves nothing of the row before
            row.fieldRecord(QStringLiteral("DATA"), HuData);
            // Set after fieldRecord, which fills the whole record and would otherwise replace the
            // name looked up from the row's KOUJIID.
            HuData.Koujimei = GetKoujiToCode(row.fieldString(QStringLiteral("KOUJIID")));
            // Needs the RKikaku just read from the row and must come before the drawing calls,
            // which use FKikaku.
            GetRyudoName(HuData.RKikaku);
            SheetOrigin();
            HuruiReportForm(T, FontName, FKikaku, HuData.RyudoHeikinti.str());
            HuruiReportData(T, FontName, FKikaku, HuData);
        });
}

// The document version: the shifted origin is set again for each sheet.
void THurui::ToPrevGamenPL(platform::Query &QRY, platform::TplPrev &PL, const QString &FoName, int ShiftX,
                           int ShiftY)
{
    print::DocumentSurface target(PL);
    drawReports(QRY, target, FoName, [&] { SetShiftedSheetOrigin(ShiftX, ShiftY); });
}

// The control version, which takes no shift; its origin callback does nothing.
void THurui::ToPrevGamen(platform::Query &QRY, print::TPrevX &PrevX, const QString &FoName)
{
    print::PrevXSurface target = TestSheetControlSurface(PrevX);
    drawReports(QRY, target, FoName, [] {});
}

// Draws the list sheet: the form and notes from HuData as it stands at the call, then the band,
// then one curve per line. A line holds a date and a test number joined by ":". HuData is changed
// on the way and ends with the last line's test.
void THurui::drawList(print::CmSurface &T, const QString &FontName, const QStringList &Lines,
                      const std::function<void()> &WindowToRecord)
{
    auto toRecord = [&] {
        // An empty std::function throws when called, so a caller without a window may pass none.
        if (WindowToRecord)
            WindowToRecord();
    };
    HuruiListForm(T, FontName, HuData, ReadHuruiKiji(HuData.Koujimei.str(), HuData.fZairyoName.str()));
    toRecord();
    GetData();
    GetRyudoName(HuData.RKikaku);
    HuruiListBand(T, FKikaku);
    for (const QString &line : Lines) {
        // The window's values go in first and the line's date and number after them; the other way
        // round the callback could overwrite the key that GetData is to use.
        toRecord();
        // trunc drops the time of day, leaving the whole day.
        HuData.fShikenbi = std::trunc(StrToDateTimeOrZero(GetStrBefore(line, QStringLiteral(":"))));
        HuData.DNo = StrToIntOrZero(GetStrAfter(line, QStringLiteral(":")));
        GetData();
        GetRyudoName(HuData.RKikaku);
        HuruiListCurve(T, FKikaku, HuData.RyudoHeikinti.str());
    }
}

// The origin is set once, since the whole list goes on one sheet.
void THurui::ToPrevGamen2PL(platform::TplPrev &PL, const QString &FontName, int ShiftX, int ShiftY,
                            const QStringList &Lines, const std::function<void()> &WindowToRecord)
{
    SetShiftedSheetOrigin(ShiftX, ShiftY);
    print::DocumentSurface target(PL);
    drawList(target, FontName, Lines, WindowToRecord);
}

void THurui::ToPrevGamen2(print::TPrevX &PrevX, const QString &FontName, const QStringList &Lines,
                          const std::function<void()> &WindowToRecord)
{
    print::PrevXSurface target = TestSheetControlSurface(PrevX);
    drawList(target, FontName, Lines, WindowToRecord);
}
