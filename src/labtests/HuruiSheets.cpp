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
#include "labtests/SheetTarget.h"
#include "platform/Database.h"
#include "platform/DelphiFormat.h"
#include "print/draw/PlDraw.h"

using print::FDArray;

namespace {

constexpr int kPan = 18;

QString setting(const char *name) { return ReadSettingString(QString::fromLatin1(name)); }
bool blank(const QString &band) { return platform::Trim(band).isEmpty(); }

FDArray fdArray(const QList<THuruiChartPoint> &points)
{
    FDArray data{};
    for (int i = 0; i < points.size() && i < int(data.size()); ++i)
        data[size_t(i)] = {points[i].Furui, points[i].Value};
    return data;
}

// The sieve positions 0..17 with a band, in order: the table's sieve rows.
QList<int> printedSieves(const QStringList &bands)
{
    QList<int> sieves;
    for (int p = 0; p < kPan; ++p)
        if (!blank(bands.value(p)))
            sieves << p;
    return sieves;
}

struct Row {
    float y1, y2;
};

Row rowOf(int n, double h) // n from 1
{
    return {float(6.4 + (n - 1) * h), float(6.4 + n * h)};
}

// The pieces of a notes text, each ended by a TAB; what follows the last TAB is none.
QStringList notePieces(const QString &bikou)
{
    QStringList pieces = bikou.split(QLatin1Char('\t'));
    pieces.removeLast();
    return pieces;
}

} // namespace

int HuruiReportRows(const QStringList &Bands)
{
    int n = 0;
    for (int p = 0; p <= kPan; ++p)
        if (!blank(Bands.value(p)))
            ++n;
    return blank(Bands.value(kPan)) ? n + 1 : n;
}

double HuruiReportRowHeight(int Rows) { return Rows <= 5 ? 0.8 : Rows <= 9 ? 0.6 : 0.4; }

QString HuruiReportDate(platform::TDateTime Day, const QString &SeirekiHyouki)
{
    if (!(Day > 0))
        return {};
    if (SeirekiHyouki == QLatin1String("0"))
        return platform::FormatDateTime(QStringLiteral("ggge\"年\"m\"月\"d\"日\""), Day);
    if (SeirekiHyouki == QLatin1String("1"))
        return platform::FormatDateTime(QStringLiteral("yyyy\"年\"m\"月\"d\"日\""), Day);
    return FormatDateWareki(Day);
}

QString HuruiSheetFontName()
{
    const QString font = setting("hin_prnfont2");
    return font.isEmpty() ? QStringLiteral("ＭＳ ゴシック") : font;
}

// --- the report ----------------------------------------------------------------------------------------------------

void HuruiReportForm(TSheetTarget &T, const QString &FontName, const QStringList &Bands, const QString &Averages)
{
    const bool doc = T.IsDocument();
    const bool koujimei = setting("hinkan_printkoujimei") == QLatin1String("True");
    const QString noSentaku = setting("KobrantNoSentaku");
    const int R = HuruiReportRows(Bands);
    const double h = HuruiReportRowHeight(R);
    const float B = float(6.4 + R * h);
    auto boxes = [&] { T.SetPen(1, 10); };
    auto rules = [&] { T.SetPen(1, 3); };

    T.SetFont(FontName, 10);
    T.SetPenStyle(platform::PenStyle::Solid);
    boxes();
    T.Rect(0, 0, 15.8f, 23.7f);
    T.Line(0, 1.2f, 15.8f, 1.2f);
    T.Rect(0.4f, koujimei ? 1.4f : 2.0f, 15.4f, 3.8f);
    T.Rect(0.4f, 4.8f, 15.4f, B);
    T.Rect(0.4f, 22.0f, 15.4f, 23.4f);

    T.SetFontSize(20);
    T.Text(QStringLiteral("フルイ分け試験結果報告書"), 1, 0, 0.1f, 15.8f, 1.2f);
    T.SetFontSize(10);
    T.Text(QStringLiteral("【粒度曲線図】"), 0, 0.4f, 14.5f, 3.4f, 15.0f);

    rules();
    const QString headLabels[5] = {{}, {}, QStringLiteral("試料名"), QStringLiteral("産地"), QStringLiteral("試験No")};
    for (int w = 1; w <= 4; ++w) {
        const float y = float(1.4 + 0.6 * w);
        T.Line(0.4f, y, 15.4f, y);
        if (w == 4 && noSentaku != QLatin1String("True"))
            continue;
        T.Text(headLabels[w], 4, 0.4f, float(0.8 + 0.6 * w), 2.7f, y);
    }
    if (doc) {
        T.SetFontSize(9);
        T.Text(QStringLiteral("ふるい目の開き(mm)"), 1, 1.0f, 21.6f, 15.5f, 21.9f);
        T.SetFontSize(10);
    }
    if (noSentaku == QLatin1String("False"))
        T.Line(0.4f, 3.8f, 7.9f, 3.2f);
    if (koujimei)
        T.Text(QStringLiteral("工事名"), 4, 0.4f, 1.4f, 2.7f, 2.0f);
    T.Text(QStringLiteral("試験年月日"), 3, 8.0f, 2.6f, 9.9f, 3.2f);
    T.Text(QStringLiteral("試験者氏名"), 3, 8.0f, 3.2f, 9.9f, 3.8f);

    T.Text(QStringLiteral("ＮＯ．１"), 1, 1.8f, 4.8f, 7.1f, 5.2f);
    T.Text(QStringLiteral("ＮＯ．２"), 1, 7.1f, 4.8f, 12.4f, 5.2f);
    T.Text(QStringLiteral("試料総質量"), 4, 1.8f, 5.2f, 4.6f, 5.6f);
    T.Text(QStringLiteral("試料総質量"), 4, 7.1f, 5.2f, 9.9f, 5.6f);

    T.SetFontSize(7);
    T.Text(QStringLiteral("ﾌﾙｲ寸法"), 1, 0.4f, 5.6f, 1.8f, 6.0f);
    T.Text(QStringLiteral("（㎜）"), 1, 0.4f, 6.0f, 1.8f, 6.4f);
    T.Text(QStringLiteral("通過百分率"), 4, 5.4f, 5.6f, 7.1f, 6.0f);
    T.Text(QStringLiteral("通過百分率"), 4, 10.7f, 5.6f, 12.4f, 6.0f);
    if (doc) {
        T.Text(QStringLiteral("通過質量"), 1, 12.5f, 5.6f, 13.9f, 6.0f);
        T.Text(QStringLiteral("百分率(％)"), 1, 12.5f, 6.0f, 13.9f, 6.4f);
    } else {
        T.Text(QStringLiteral("通過質量\\\\百分率(％)"), 1, 12.5f, 5.6f, 13.9f, 6.4f);
    }

    T.SetFontSize(8);
    T.Text(QStringLiteral("残留質量"), 4, 1.8f, 5.6f, 3.6f, 6.0f);
    T.Text(QStringLiteral("残留質量"), 4, 7.1f, 5.6f, 8.9f, 6.0f);
    T.Text(QStringLiteral("加積質量"), 4, 3.6f, 5.6f, 5.4f, 6.0f);
    T.Text(QStringLiteral("加積質量"), 4, 8.9f, 5.6f, 10.7f, 6.0f);
    T.Text(QStringLiteral("粒度規格"), 1, 13.9f, 5.6f, 15.4f, 6.0f);
    T.Text(QStringLiteral("（％）"), 1, 13.9f, 6.0f, 15.4f, 6.4f);
    for (const float x : {1.8f, 7.1f, 3.6f, 8.9f})
        T.Text(QStringLiteral("（ｇ）"), 1, x, 6.0f, x + 1.8f, 6.4f);
    T.Text(QStringLiteral("（％）"), 1, 5.4f, 6.0f, 7.1f, 6.4f);
    T.Text(QStringLiteral("（％）"), 1, 10.7f, 6.0f, 12.4f, 6.4f);
    T.Text(QStringLiteral("ｇ"), 1, 6.5f, 5.2f, 7.1f, 5.6f);
    T.Text(QStringLiteral("ｇ"), 1, 11.8f, 5.2f, 12.4f, 5.6f);
    T.Text(QStringLiteral("【備　考】"), 1, 0.4f, 22.0f, 2.4f, 22.4f);
    T.SetFontSize(10);

    T.Line(2.7f, koujimei ? 1.4f : 2.0f, 2.7f, noSentaku == QLatin1String("True") ? 3.8f : 3.2f);
    T.Line(7.9f, 2.6f, 7.9f, 3.8f);
    T.Line(9.9f, 2.6f, 9.9f, 3.8f);
    for (const float x : {3.6f, 5.4f, 8.9f, 10.7f})
        T.Line(x, 5.6f, x, B);
    T.Line(1.8f, 5.2f, 12.5f, 5.2f);
    T.Line(0.4f, 5.6f, 15.4f, 5.6f);
    for (const float x : {1.8f, 7.1f, 12.4f, 12.5f})
        T.Line(x, 4.8f, x, B);
    T.Line(13.9f, 5.6f, 13.9f, B);
    T.Line(0.4f, 6.4f, 15.4f, 6.4f);

    // The chart's legend: the band dotted, the combined gradation solid.
    T.Rect(8.5f, 14.5f, 15.5f, 15.0f);
    T.SetPenStyle(platform::PenStyle::Dot);
    T.Line(9.0f, 14.75f, 10.0f, 14.75f);
    T.SetPenStyle(platform::PenStyle::Solid);
    T.Line(12.0f, 14.75f, 13.0f, 14.75f);
    T.Text(QStringLiteral("粒度規格"), 1, 10.0f, 14.5f, 11.5f, 15.0f);
    T.Text(QStringLiteral("合成粒度"), 1, 13.0f, 14.5f, 14.5f, 15.0f);

    T.SetFontSize(9);
    const QList<int> sieves = printedSieves(Bands);
    int n = 1;
    for (const int p : sieves) {
        const Row r = rowOf(n++, h);
        const QString label = HuruiFuruimeLabel(p);
        T.Text(label, 2, 0.4f, r.y1, 1.6f, r.y2);
        T.Text(FormatKikakuRange(Bands.value(p)), 1, 13.9f, r.y1, 15.4f, r.y2);
        const bool solid = label == QLatin1String("4.75") || label == QLatin1String("2.36") ||
                           label == QStringLiteral("75μ");
        T.PatternLine(solid ? 2 : 0, 0.4f, r.y2, 15.4f, r.y2);
    }
    const Row pan = rowOf(R, h);
    T.Text(QStringLiteral("受皿"), 2, 0.4f, pan.y1, 1.6f, pan.y2);

    // The chart: grid and axes, the band, the average curve.
    T.SetFontSize(8);
    const float cx1 = doc ? 1.0f : 0.5f, cy1 = doc ? 15.5f : 15.1f, cx2 = doc ? 15.5f : 15.4f, cy2 = 21.5f;
    T.SetPenStyle(platform::PenStyle::Solid);
    if (doc)
        print::RyudoLineStyle = 0;
    T.Chart(fdArray(HuruiBandPoints(Bands, false, false)), cx1, cy1, cx2, cy2, 0, doc ? 1 : 3);
    T.SetPenStyle(doc ? platform::PenStyle::Dash : platform::PenStyle::Dot);
    if (doc)
        print::RyudoLineStyle = 1;
    T.Chart(fdArray(HuruiBandPoints(Bands, true, false)), cx1, cy1, cx2, cy2, 1, doc ? 1 : 3);
    T.SetPenStyle(platform::PenStyle::Solid);
    if (doc)
        print::RyudoLineStyle = 0;
    T.Chart(fdArray(HuruiCurvePoints(Bands, Averages)), cx1, cy1, cx2, cy2, 2, doc ? 3 : 5);
    T.SetFontSize(10);
}

void HuruiReportData(TSheetTarget &T, const QString &FontName, const QStringList &Bands, const TlHuruiData &D)
{
    const int R = HuruiReportRows(Bands);
    const double h = HuruiReportRowHeight(R);
    T.SetFont(FontName, 10);

    if (setting("hinkan_printkoujimei") == QLatin1String("True"))
        T.Text(D.Koujimei.str(), 0, 3.1f, 1.4f, 15.4f, 2.0f);
    T.Text(D.PrintName.str(), 0, 3.1f, 2.0f, 15.4f, 2.6f);
    T.Text(D.Sanchi.str(), 0, 3.1f, 2.6f, 7.8f, 3.2f);
    if (setting("KobrantNoSentaku") == QLatin1String("True"))
        T.Text(QStringLiteral("No ") + QString::number(D.DNo), 0, 3.1f, 3.2f, 7.8f, 3.8f);
    T.Text(HuruiReportDate(D.fShikenbi, setting("SeirekiHyouki")), 0, 10.3f, 2.6f, 15.4f, 3.2f);
    T.Text(D.Sikensya.str(), 0, 10.3f, 3.2f, 15.4f, 3.8f);
    T.Text(D.No1.str(), 2, 4.6f, 5.2f, 6.6f, 5.6f);
    T.Text(D.No2.str(), 2, 9.9f, 5.2f, 11.9f, 5.6f);

    // The table as stored; on the pan the passing values and the average only when above 0.
    T.SetFontSize(9);
    auto rowValues = [&](int p, const Row &r, bool pan) {
        for (int c = 0; c < 6; ++c) {
            const QString v = D.SikenData[c][p].str();
            if (pan && (c == 2 || c == 5) && !(StrToFloatOrZero(v) > 0))
                continue;
            T.Text(v, 2, float(1.5 + 1.8 * c), r.y1, float(3.3 + 1.8 * c), r.y2);
        }
        const QString average = D.SikenData[6][p].str();
        if (!pan || StrToFloatOrZero(average) > 0)
            T.Text(average, 2, 12.5f, r.y1, 13.7f, r.y2);
    };
    int n = 1;
    for (const int p : printedSieves(Bands))
        rowValues(p, rowOf(n++, h), false);
    const Row pan = rowOf(R, h);
    rowValues(kPan, pan, true);

    // The notes, two pieces to a column. The box holds four; a fifth would be drawn beside the sheet, off the
    // paper, so the sheet stops at four.
    T.SetFontSize(10);
    const QStringList pieces = notePieces(D.bikou.str());
    for (int k = 0; k < pieces.size() && k < 4; ++k) {
        const int c = k / 2, l = k % 2;
        T.Text(pieces[k], 0, float(1.0 + 7.5 * c), float(22.4 + 0.4 * l), float(7.5 + 7.5 * c),
               float(22.8 + 0.4 * l));
    }

    if (setting("hin_soryurituprn") == QLatin1String("True") && !D.Soryu.isEmpty()) {
        const QString s = QStringLiteral("粗粒率=") + D.Soryu.str() + QStringLiteral("%");
        T.SetFontSize(6);
        T.SetFontSize(T.ShrinkFont(s, 1.6));
        T.Text(s, 1, 12.4f, pan.y1, 14.0f, pan.y2);
    }
    T.SetFontSize(10);
}

// --- the list sheet --------------------------------------------------------------------------------------------------

void HuruiListForm(TSheetTarget &T, const QString &FontName, const TlHuruiData &D, const QStringList &Notes)
{
    T.SetFont(FontName, 10);
    T.SetPenStyle(platform::PenStyle::Solid);
    T.SetPen(3, 10);
    T.Rect(0, 0, 23.0f, 13.7f);
    T.Rect(16.6f, 6.0f, 22.6f, 13.5f);
    T.Rect(16.75f, 6.15f, 18.05f, 6.8f);
    T.SetPen(1, 5);
    T.Line(1.5f, 3.0f, 10.0f, 3.0f);
    T.Line(15.5f, 3.0f, 21.4f, 3.0f);

    T.SetFontSize(9);
    T.Text(QStringLiteral("凍上抑制層"), 3, 5.1f, 0.9f, 7.0f, 1.3f);
    T.Text(QStringLiteral("下層路盤"), 3, 5.1f, 1.3f, 7.0f, 1.7f);
    T.Text(QStringLiteral("材料名"), 3, 1.5f, 2.6f, 2.8f, 3.0f);
    T.Text(QStringLiteral("測定者"), 3, 15.5f, 2.6f, 16.9f, 3.0f);
    T.Text(QStringLiteral("記事"), 3, 16.85f, 6.3f, 17.85f, 6.65f);
    T.Circle(21.2f, 2.8f, 0.2f);
    T.Text(QStringLiteral("印"), 1, 21.0f, 2.6f, 21.4f, 3.0f);

    T.SetFontSize(14);
    T.Text(QStringLiteral("材料のフルイ分け試験一覧表"), 0, 7.1f, 0.9f, 14.0f, 1.7f);

    T.SetFontSize(11);
    T.Text(D.PrintName.str(), 1, 3.0f, 2.6f, 10.0f, 3.0f);
    T.Text(D.Sikensya.str(), 1, 17.0f, 2.6f, 21.0f, 3.0f);
    // Sixteen lines fill the box from y 7.0 to 13.4; the rest would run over its frame and are left out.
    for (int i = 0; i < Notes.size() && i < 16; ++i)
        T.Text(Notes[i], 0, 16.8f, float(7.0 + 0.4 * i), 22.4f, float(7.4 + 0.4 * i));
    T.SetFontSize(10);
}

namespace {
struct ChartRect {
    float x1, y1, x2, y2;
};
ChartRect listChart(const TSheetTarget &T)
{
    return T.IsDocument() ? ChartRect{1.0f, 4.0f, 15.5f, 13.5f} : ChartRect{1.0f, 4.0f, 16.5f, 13.0f};
}
} // namespace

void HuruiListBand(TSheetTarget &T, const QStringList &Bands)
{
    const ChartRect c = listChart(T);
    T.SetPenStyle(platform::PenStyle::Solid);
    if (T.IsDocument())
        print::RyudoLineStyle = 0;
    T.Chart(fdArray(HuruiBandPoints(Bands, false, false)), c.x1, c.y1, c.x2, c.y2, 0, 3);
    T.SetPenStyle(T.IsDocument() ? platform::PenStyle::Solid : platform::PenStyle::Dot);
    T.Chart(fdArray(HuruiBandPoints(Bands, true, false)), c.x1, c.y1, c.x2, c.y2, 1, 3);
    T.SetPenStyle(platform::PenStyle::Solid);
}

void HuruiListCurve(TSheetTarget &T, const QStringList &Bands, const QString &Averages)
{
    const ChartRect c = listChart(T);
    T.SetPenStyle(platform::PenStyle::Solid);
    T.Chart(fdArray(HuruiCurvePoints(Bands, Averages)), c.x1, c.y1, c.x2, c.y2, 1, 3);
}

// --- the page loops of THurui --------------------------------------------------------------------------------------

void THurui::SetReportQuery(platform::Query &QRY, int N) const
{
    const TlHuruiData &d = HuData;
    if (N == 0) {
        QRY.setSql(QStringLiteral("select * from KOTUZAIHURUIWAKESIKEN where KOUJIID=:A and SIRYOUMEI=:B and "
                                  "SIKENBI=:C and DNO=:D"));
        QRY.setString(QStringLiteral("A"), d.CODE);
        QRY.setString(QStringLiteral("B"), d.fZairyoName);
        QRY.setDateTime(QStringLiteral("C"), std::trunc(d.fShikenbi));
        QRY.setInteger(QStringLiteral("D"), d.DNo);
    } else if (N == 1) {
        QRY.setSql(QStringLiteral(
            "select * from KOTUZAIHURUIWAKESIKEN where KOUJIID=:A and SIRYOUMEI=:B ORDER BY SIKENBI,DNo"));
        QRY.setString(QStringLiteral("A"), d.CODE);
        QRY.setString(QStringLiteral("B"), d.fZairyoName);
    } else {
        QRY.setSql(
            QStringLiteral("select * from KOTUZAIHURUIWAKESIKEN where KOUJIID=:A ORDER BY SIRYOUMEI,SIKENBI,DNo"));
        QRY.setString(QStringLiteral("A"), d.CODE);
    }
}

void THurui::drawReports(platform::Query &QRY, TSheetTarget &T, const QString &FontName,
                         const std::function<void()> &SheetOrigin)
{
    QRY.open();
    if (QRY.eof()) {
        SheetOrigin();
        HuruiReportForm(T, FontName, FKikaku, QString());
        return;
    }
    for (bool first = true; !QRY.eof(); QRY.next(), first = false) {
        HuData = TlHuruiData{}; // a short blob leaves nothing of the row before
        QRY.fieldRecord(QStringLiteral("DATA"), HuData);
        HuData.Koujimei = GetKoujiToCode(QRY.fieldString(QStringLiteral("KOUJIID")));
        GetRyudoName(HuData.RKikaku);
        if (!first)
            T.NewPage();
        SheetOrigin();
        HuruiReportForm(T, FontName, FKikaku, HuData.RyudoHeikinti.str());
        HuruiReportData(T, FontName, FKikaku, HuData);
    }
}

void THurui::ToPrevGamenPL(platform::Query &QRY, platform::TplPrev &PL, const QString &FoName, int ShiftX,
                           int ShiftY)
{
    TDocumentSheetTarget target(PL);
    drawReports(QRY, target, FoName, [&] { SetShiftedSheetOrigin(ShiftX, ShiftY); });
}

void THurui::ToPrevGamen(platform::Query &QRY, print::TPrevX &PrevX, const QString &FoName)
{
    TPrevXSheetTarget target(PrevX);
    drawReports(QRY, target, FoName, [] {});
}

void THurui::drawList(TSheetTarget &T, const QString &FontName, const QStringList &Lines,
                      const std::function<void()> &WindowToRecord)
{
    auto toRecord = [&] {
        if (WindowToRecord)
            WindowToRecord();
    };
    HuruiListForm(T, FontName, HuData, ReadHuruiKiji(HuData.Koujimei.str(), HuData.fZairyoName.str()));
    toRecord();
    GetData();
    GetRyudoName(HuData.RKikaku);
    HuruiListBand(T, FKikaku);
    for (const QString &line : Lines) {
        toRecord();
        HuData.fShikenbi = std::trunc(StrToDateTimeOrZero(GetStrBefore(line, QStringLiteral(":"))));
        HuData.DNo = StrToIntOrZero(GetStrAfter(line, QStringLiteral(":")));
        GetData();
        GetRyudoName(HuData.RKikaku);
        HuruiListCurve(T, FKikaku, HuData.RyudoHeikinti.str());
    }
}

void THurui::ToPrevGamen2PL(platform::TplPrev &PL, const QString &FontName, int ShiftX, int ShiftY,
                            const QStringList &Lines, const std::function<void()> &WindowToRecord)
{
    SetShiftedSheetOrigin(ShiftX, ShiftY);
    TDocumentSheetTarget target(PL);
    drawList(target, FontName, Lines, WindowToRecord);
}

void THurui::ToPrevGamen2(print::TPrevX &PrevX, const QString &FontName, const QStringList &Lines,
                          const std::function<void()> &WindowToRecord)
{
    TPrevXSheetTarget target(PrevX);
    drawList(target, FontName, Lines, WindowToRecord);
}
