#include "print/acceptance/GokakuSheets.h"

#include <cmath>

#include "core/NumberText.h"
#include "platform/DelphiFormat.h"
#include "print/draw/CellText.h"
#include "print/draw/CvDraw.h"
#include "print/preview/ShiftRoom.h"
#include "print/preview/TPrevX.h"
#include "print/preview/Tfprinterset.h"

namespace print {

namespace {

using platform::PageCanvas;
using platform::PenStyle;

constexpr float kH = 11.0f / 13.0f;  // row height of the acceptance table
constexpr float kP = 14.2f / 11.0f;  // row pitch of the judgement table

PageCanvas &setup(TPrevX &prev, const QString &FontName)
{
    prev.SetMapMode(pmmLo);
    PageCanvas &cv = *prev.Canvas();
    cv.font() = platform::FontSpec{};
    cv.font().name = FontName;
    cv.font().size = 10;
    cv.pen().style = PenStyle::Solid;
    return cv;
}

void pen(TPrevX &prev, int size, PenStyle style = PenStyle::Solid)
{
    prev.Canvas()->pen().width = prev.PenWidth(size);
    prev.Canvas()->pen().style = style;
}

void line(PageCanvas &cv, float x1, float y1, float x2, float y2) { CvStyledLine2(cv, x1, y1, x2, y2, 1); }
void text(PageCanvas &cv, const QString &s, int mode, float x1, float y1, float x2, float y2, int v = 0)
{
    CvTextCell2(cv, s, mode, x1, y1, x2, y2, v, 1);
}
void fit(PageCanvas &cv, const QString &s, int mode, float x1, float y1, float x2, float y2, int v = 0)
{
    CvTextCellFit2(cv, s, mode, x1, y1, x2, y2, v, 1);
}
void size(PageCanvas &cv, double points) { cv.setFontSize(points); }

QString M(const TGokakuSheetData &d, double x) { return platform::FormatFloat(d.mask, x); }
// The value as printed, read back.
double V(const TGokakuSheetData &d, double x) { return StrToFloatOrZero(M(d, x)); }

bool isGlass(const QString &s) { return s == QStringLiteral("ガラス") || s == QStringLiteral("ｶﾞﾗｽ"); }

// --- acceptance value sheet ---------------------------------------------------------------------------------

enum class Empty { LoZero, BothZero, Equal };

struct ValueCell {
    const TGokakuHanteiRslt &x;
    float x0, x1, x2;
    bool kindB;
    Empty empty;
    bool clamp;
    bool ijou;
    bool ika;
};

void drawValue(PageCanvas &cv, const TGokakuSheetData &d, const ValueCell &c, int rowA)
{
    const float ya = 9.5f + rowA * kH, yb = ya + kH, yc = yb + kH;
    const TGokakuHanteiRslt &X = c.x;
    fit(cv, X.Kijun == 0 ? QString() : M(d, X.Kijun), 2, c.x0, ya, c.x1, yb);
    QString tol;
    if (X.Max == 0)
        tol = c.kindB && X.Min != 0 ? QStringLiteral("(－") + M(d, std::fabs(X.Min)) + QLatin1Char(')') : QString();
    else if (X.Max == -X.Min)
        tol = QStringLiteral("(±") + M(d, X.Max) + QLatin1Char(')');
    else
        tol = QLatin1Char('(') + M(d, X.Max) + QLatin1Char(')') + cellLineSeparator() + QLatin1Char('(') + M(d, X.Min) +
              QLatin1Char(')');
    text(cv, tol, 0, c.x1, ya, c.x2, yb);
    double lo = V(d, X.Kijun) + V(d, X.Min);
    const double hi = V(d, X.Kijun) + V(d, X.Max);
    const bool empty = c.empty == Empty::LoZero ? lo == 0 : c.empty == Empty::BothZero ? lo == 0 && hi == 0 : lo == hi;
    QString range;
    if (!empty) {
        if (c.clamp && lo < 0)
            lo = 0;
        if (c.ijou && X.Max == 0)
            range = M(d, lo) + QStringLiteral("以上");
        else if (c.ika && X.Min == 0 && X.Max != 0)
            range = M(d, hi) + QStringLiteral("以下");
        else
            range = M(d, lo) + QStringLiteral("～") + M(d, hi);
    }
    fit(cv, range, 1, c.x0, yb, c.x2, yc);
}

// --- calculation sheet --------------------------------------------------------------------------------------

float rowTop(int r) { return 8.25f + r * kP; }

struct Judgement {
    const TGokakuHanteiRslt &x;
    int row;
    QString formula;      // one line, or the upper line of two
    QString formulaLower; // the lower line of a two-line formula
    enum Display { None, SymOrTwo, SymMinusOrTwo, MinusOnly } display;
    bool atLeast;
    float minusRight = 10.4f; // right edge of the lower "－" cell
    float valueRight = 11.3f; // right edge of the value cells
};

void drawJudgement(PageCanvas &cv, const TGokakuSheetData &d, const Judgement &j)
{
    const float y0 = rowTop(j.row), y1 = y0 + kP, ym = y0 + kP / 2;
    const TGokakuHanteiRslt &X = j.x;
    fit(cv, M(d, X.Kijun), 2, 11.4f, y0, 12.8f, y1);
    double lower = V(d, X.Kijun) + V(d, X.Min);
    if (lower < 0 || std::isnan(lower))
        lower = 0;
    const double upper = V(d, X.Kijun) + V(d, X.Max);
    fit(cv, j.atLeast ? M(d, lower) + QStringLiteral("以上") : M(d, lower) + QStringLiteral("～") + M(d, upper), 1,
        12.9f, y0, 15.8f, y1);
    if (j.formulaLower.isEmpty()) {
        fit(cv, j.formula, 0, 4.4f, y0, 8.9f, y1);
    } else {
        fit(cv, j.formula, 0, 4.4f, y0, 8.9f, ym);
        fit(cv, j.formulaLower, 0, 4.4f, ym, 8.9f, y1);
    }
    if (j.display == Judgement::None)
        return;
    text(cv, QStringLiteral("＝"), 1, 8.5f, y0, 9.5f, y1);
    Judgement::Display disp = j.display;
    const bool sym = X.Max == -X.Min;
    if (disp == Judgement::SymOrTwo)
        disp = sym ? Judgement::SymOrTwo : Judgement::None;
    else if (disp == Judgement::SymMinusOrTwo)
        disp = sym ? Judgement::SymOrTwo : X.Max == 0 ? Judgement::MinusOnly : Judgement::None;
    if (disp == Judgement::SymOrTwo) {
        text(cv, QStringLiteral("±"), 1, 9.5f, y0, 10.4f, y1);
        fit(cv, M(d, X.Max), 1, 10.4f, y0, j.valueRight, y1);
    } else if (disp == Judgement::MinusOnly) {
        text(cv, QStringLiteral("－"), 1, 9.5f, y0, 10.4f, y1);
        fit(cv, M(d, std::fabs(X.Min)), 1, 10.4f, y0, j.valueRight, y1);
    } else {
        text(cv, QStringLiteral("＋"), 1, 9.5f, y0, 10.4f, ym);
        fit(cv, M(d, X.Max), 1, 10.4f, y0, j.valueRight, ym);
        text(cv, QStringLiteral("－"), 1, 9.5f, ym, j.minusRight, y1);
        fit(cv, M(d, std::fabs(X.Min)), 1, 10.4f, ym, j.valueRight, y1);
    }
}

// The legend line k: symbol, explanation, and a value with its unit or a strike through.
enum class LegendValue { Value, Nothing, Struck };
void legend(PageCanvas &cv, const TGokakuSheetData &d, int k, const QString &symbol, const QString &explanation,
            LegendValue what, double value, const QString &unit)
{
    const float y0 = 4.65f + 0.4f * k, y1 = y0 + 0.4f;
    // A quantity the plant's first weighing does not use is struck out: by the font, whose stroke runs through
    // the glyphs at their middle, so that no ruled line stands on the text.
    const bool struck = what == LegendValue::Struck;
    cv.font().strikeOut = struck;
    text(cv, symbol, 0, 0.2f, y0, symbol == QStringLiteral("Ｗａ’") ? 1.3f : 1.0f, y1);
    fit(cv, explanation, 0, 1.1f, y0, 13.5f, y1);
    cv.font().strikeOut = false;
    if (what == LegendValue::Value) {
        fit(cv, M(d, value), 2, 13.5f, y0, 14.9f, y1);
        text(cv, unit, 1, 14.9f, y0, 15.6f, y1);
    }
}

} // namespace

namespace {
constexpr double kPaperWidth = 21.0, kPaperHeight = 29.7;
// The shift (PrintGetXY(N) + N/10 = (paper - sheet) / 2 + N / 20) puts the sheet's far edge on the paper's for
// N = 10 · (paper - sheet); its frame's stroke reaches half the pen beyond.
int largestMargin(double paper, double sheet)
{
    return int(std::floor(10 * (paper - sheet - 2 * kStrokeReachCm) + 1e-6));
}
} // namespace

// A margin of 0 centres the sheet like any other (the corner would put the frame's stroke half off the paper, and
// the sheet would jump to the middle at 1 mm); a negative one moves it towards the corner.
float GokakuOriginX(int N) { return float(-(Tfprinterset::PrintGetXY(N, kGokakuSheetWidth, kPaperWidth) + N / 10.0)); }
float GokakuOriginY(int M)
{
    return float(-(Tfprinterset::PrintGetXY(M, kGokakuSheetHeight, kPaperHeight) + M / 10.0));
}
int GokakuLargestMarginX() { return largestMargin(kPaperWidth, kGokakuSheetWidth); }
int GokakuLargestMarginY() { return largestMargin(kPaperHeight, kGokakuSheetHeight); }
ShiftRoom GokakuMarginRoom()
{
    return {-GokakuLargestMarginX(), GokakuLargestMarginX(), -GokakuLargestMarginY(), GokakuLargestMarginY()};
}

void PrintGokakuhanteitiForm(TPrevX &prev, const QString &FontName, const TGokakuSheetData &d)
{
    PageCanvas &cv = setup(prev, FontName);
    pen(prev, 10);
    CvFrameRect2(cv, 0, 0, 15.8f, 23.7f, 1);
    CvFrameRect2(cv, 1.0f, 4.7f, 14.7f, 7.8f, 1);
    CvFrameRect2(cv, 0.4f, 9.5f, 15.4f, 20.5f, 1);
    pen(prev, 3);
    for (float y : {1.9f, 2.3f, 2.7f, 3.1f})
        line(cv, 0.8f, y, 15.0f, y);
    for (float y : {6.0f, 6.9f})
        line(cv, 1.0f, y, 14.7f, y);
    for (float x : {3.75f, 6.5f, 9.25f, 12.0f})
        line(cv, x, 4.7f, x, 7.8f);
    for (float x : {1.7f, 5.1f, 10.3f})
        line(cv, x, 9.5f, x, 20.5f);

    size(cv, 15);
    fit(cv, QStringLiteral("計量自記記録合格判定値"), 1, 0.4f, 0.5f, 15.4f, 1.0f);
    size(cv, 9);
    const char *const numbers[] = {"１．", "２．", "３．", "４．"};
    const char *const captions[] = {"プラント", "合材の種類", "１バッチ当計量値", "適用粒度"};
    for (int i = 0; i < 4; ++i) {
        const float y0 = 1.5f + 0.4f * i;
        fit(cv, QString::fromUtf8(numbers[i]), 0, 0.8f, y0, 1.6f, y0 + 0.4f);
        fit(cv, QString::fromUtf8(captions[i]), 3, 1.6f, y0, 4.4f, y0 + 0.4f);
    }
    size(cv, 10);
    fit(cv, QStringLiteral("※　実施配合比及び配合値"), 0, 0.4f, 3.5f, 7.0f, 4.0f);
    fit(cv, QStringLiteral("骨材累積"), 1, 1.0f, 4.7f, 3.75f, 5.35f);
    fit(cv, QStringLiteral("最終ビン"), 1, 1.0f, 5.35f, 3.75f, 6.0f);
    fit(cv, QStringLiteral("2.36mm直近"), 1, 3.75f, 4.7f, 6.5f, 5.35f);
    fit(cv, QStringLiteral("ホットビン"), 1, 3.75f, 5.35f, 6.5f, 6.0f);
    fit(cv, QStringLiteral("再生骨材"), 1, 6.5f, 4.7f, 9.25f, 6.0f);
    fit(cv, d.ganryoMoji ? QStringLiteral("石 粉 + 顔 料") : QStringLiteral("石　　粉"), 1, 9.25f, 4.7f, 12.0f, 6.0f);
    fit(cv, QStringLiteral("アスファルト"), 1, 12.0f, 4.7f, 14.7f, 5.35f);
    fit(cv, QStringLiteral("及び添加剤"), 1, 12.0f, 5.35f, 14.7f, 6.0f);
    fit(cv, QStringLiteral("※　合格判定値　Ⅰ,Ⅱ"), 0, 0.4f, 8.3f, 7.0f, 9.0f);

    const float t = 9.5f;
    for (int r : {0, 4, 6, 8})
        line(cv, 0.4f, t + (r + 1) * kH, 15.4f, t + (r + 1) * kH);
    for (int r : {2, 10})
        line(cv, 1.7f, t + (r + 1) * kH, 15.4f, t + (r + 1) * kH);
    pen(prev, 3, PenStyle::Dot);
    for (int r : {1, 9})
        line(cv, 5.1f, t + (r + 1) * kH, 10.3f, t + (r + 1) * kH);
    for (int r : {3, 5, 7, 11})
        line(cv, 5.1f, t + (r + 1) * kH, 15.4f, t + (r + 1) * kH);
    pen(prev, 3);
    for (int r : {2, 10})
        line(cv, 10.8f, t + r * kH, 14.9f, t + r * kH);

    fit(cv, QStringLiteral("項　目"), 1, 0.4f, t, 1.7f, t + kH);
    fit(cv, QStringLiteral("判定項目"), 1, 1.7f, t, 5.1f, t + kH);
    fit(cv, QStringLiteral("合格判定値Ⅰ(Kg)"), 1, 5.1f, t, 10.3f, t + kH);
    fit(cv, QStringLiteral("合格判定値Ⅱ(％)"), 1, 10.3f, t, 15.4f, t + kH);
    text(cv, QStringLiteral("粒度"), 4, 0.4f, t + kH, 1.7f, t + 5 * kH, 1);
    if (d.ganryoMoji) {
        size(cv, 9);
        // Its five characters fill the two rows between their rules, kept clear of both.
        fit(cv, QStringLiteral("石粉+顔料"), 4, 0.4f, t + 5 * kH + 0.05f, 1.7f, t + 7 * kH - 0.05f, 1);
        size(cv, 10);
    } else {
        text(cv, QStringLiteral("石粉"), 4, 0.4f, t + 5 * kH, 1.7f, t + 7 * kH, 1);
    }
    text(cv, QStringLiteral("Ａ　Ｓ"), 1, 0.4f, 9.6f + 7 * kH, 1.05f, t + 9 * kH, 1);
    text(cv, QStringLiteral("添加剤"), 3, 1.05f, 9.6f + 7 * kH, 1.7f, t + 9 * kH, 1);
    text(cv, QStringLiteral("再生骨材"), 4, 0.4f, 9.6f + 9 * kH, 1.7f, t + 13 * kH, 1);
}

void PrintGokakuhanteitiData(TPrevX &prev, const QString &FontName, const TGokakuSheetData &d)
{
    PageCanvas &cv = setup(prev, FontName);
    pen(prev, 4);
    const TIoutPutGokakuHanteiti &r = d.r;
    const float t = 9.5f;
    const char *const labels[] = {"骨材累積最終ビン", "2.36mm直近ホットビン", nullptr, nullptr, "再生混合物累積",
                                  "再生骨材累積"};
    for (int i = 0; i < 6; ++i) {
        QString s = labels[i] ? QString::fromUtf8(labels[i]) : QString();
        if (i == 2)
            s = d.ganryoMoji ? QStringLiteral("石粉+顔料") : QStringLiteral("石粉");
        if (i == 3)
            s = d.recycled ? QStringLiteral("新アスファルト＋添加剤") : QStringLiteral("新アスファルト");
        fit(cv, s, 1, 1.7f, t + (1 + 2 * i) * kH, 5.1f, t + (3 + 2 * i) * kH);
    }
    size(cv, 10);
    fit(cv, d.plantName, 1, 5.4f, 1.5f, 15.0f, 1.9f);
    fit(cv, d.printName, 1, 5.4f, 1.9f, 15.0f, 2.3f);
    fit(cv, d.batch, 1, 5.4f, 2.3f, 15.0f, 2.7f);
    if (d.syokiKeiryo == QStringLiteral("0"))
        CvCircle2(cv, 9.75f, 2.9f, 0.2f, 1);
    else
        CvCircle2(cv, 10.75f, 2.9f, 0.2f, 1);
    text(cv, QStringLiteral("１"), 1, 9.5f, 2.7f, 10.0f, 3.1f);
    text(cv, QStringLiteral("・"), 1, 10.0f, 2.7f, 10.5f, 3.1f);
    text(cv, QStringLiteral("２"), 1, 10.5f, 2.7f, 11.0f, 3.1f);

    struct Blend {
        float x1, x2;
        double ratio, mass, massTest;
    };
    const Blend blends[] = {{1.0f, 3.25f, r.KotuRuiseki, r.Ryudo1_1.Kijun, r.Wa},
                            {3.75f, 6.25f, r.ChokkinRitu, r.Chokkin, r.Chokkin},
                            {6.5f, 9.0f, r.R, r.Saisei1_2.Kijun, r.Saisei1_2.Kijun},
                            {9.25f, 11.75f, r.IsikoRyo2.Kijun, r.IsikoRyo1.Kijun, r.IsikoRyo1.Kijun},
                            {12.0f, 14.3f, r.AsRyo2.Kijun, r.AsRyo1.Kijun, r.AsRyo1.Kijun}};
    for (const Blend &b : blends) {
        fit(cv, b.ratio == 0 ? QString() : M(d, b.ratio) + QStringLiteral(" ％"), 2, b.x1, 6.0f, b.x2, 6.9f);
        fit(cv, b.massTest == 0 ? QString() : M(d, b.mass) + QStringLiteral(" Kg"), 2, b.x1, 6.9f, b.x2, 7.8f);
    }

    const float I[3] = {5.1f, 7.65f, 10.3f}, II[3] = {10.3f, 12.8f, 15.4f};
    auto cellI = [&](const TGokakuHanteiRslt &x, bool kindB, Empty e, bool clamp, bool ijou) {
        return ValueCell{x, I[0], I[1], I[2], kindB, e, clamp, ijou, false};
    };
    auto cellII = [&](const TGokakuHanteiRslt &x, bool kindB, Empty e, bool clamp, bool ijou, bool ika) {
        return ValueCell{x, II[0], II[1], II[2], kindB, e, clamp, ijou, ika};
    };
    if (d.defNo != 1) {
        drawValue(cv, d, cellI(r.Ryudo1_1, false, Empty::LoZero, false, false), 1);
        if (r.Ryudo1_2.Kijun > 0) {
            drawValue(cv, d, cellI(r.Ryudo1_2, false, Empty::LoZero, true, false), 3);
            drawValue(cv, d, cellII(r.Ryudo2, false, Empty::LoZero, true, false, false), 3);
        }
    }
    drawValue(cv, d, cellI(r.IsikoRyo1, true, Empty::LoZero, true, true), 5);
    drawValue(cv, d, cellII(r.IsikoRyo2, true, Empty::BothZero, true, true, false), 5);
    drawValue(cv, d, cellI(r.AsRyo1, true, Empty::BothZero, true, true), 7);
    drawValue(cv, d, cellII(r.AsRyo2, true, Empty::Equal, true, true, true), 7);
    drawValue(cv, d, cellI(r.Saisei1_1, false, Empty::LoZero, true, false), 9);
    drawValue(cv, d, cellI(r.Saisei1_2, false, Empty::LoZero, true, false), 11);
    drawValue(cv, d, cellII(r.Saisei2, false, Empty::LoZero, true, false, false), 11);
}

void PrintKeisanHyoForm(TPrevX &prev, const QString &FontName, const TGokakuSheetData &d)
{
    PageCanvas &cv = setup(prev, FontName);
    const int n = int(d.bins.size());
    pen(prev, 10);
    CvFrameRect2(cv, 0, 0, 15.8f, 23.7f, 1);
    for (float y : {0.85f, 4.25f, 8.25f, 9.55f, 22.45f})
        line(cv, 0, y, 15.8f, y);
    pen(prev, 3);
    for (float x : {0.7f, 2.7f})
        line(cv, x, 0.85f, x, 4.25f);
    line(cv, 10.3f, 0, 10.3f, 0.85f);
    for (int q = 0; q <= n + 4; ++q)
        line(cv, 3.7f + q, 0.85f, 3.7f + q, 4.25f);
    for (float y : {1.7f, 2.55f, 3.4f})
        line(cv, 0.7f, y, n + 7.7f, y);
    for (float x : {4.1f, 11.4f, 12.9f})
        line(cv, x, 8.25f, x, 22.45f);
    for (int q : {2, 6})
        line(cv, 1.4f, rowTop(q), 15.8f, rowTop(q));
    for (int q : {3, 4, 5, 8, 9, 10})
        line(cv, 0.7f, rowTop(q), 15.8f, rowTop(q));
    line(cv, 0, rowTop(7), 15.8f, rowTop(7));
    line(cv, 0.7f, rowTop(1), 0.7f, 22.45f);
    line(cv, 1.4f, rowTop(1), 1.4f, rowTop(8));

    const bool opt = d.ganryoMoji;
    size(cv, 15);
    fit(cv, QStringLiteral("計量自記記録の合格判定値計算表"), 1, 0, 0, 10.3f, 0.85f);
    size(cv, 10);
    fit(cv, QStringLiteral("種別："), 1, 10.3f, 0, 11.3f, 0.85f);
    fit(cv, QStringLiteral("配合率(％)"), 1, 0.7f, 1.7f, 2.7f, 2.55f);
    fit(cv, QStringLiteral("質　量(Kg)"), 1, 0.7f, 2.55f, 2.7f, 3.4f);
    fit(cv, QStringLiteral("累　計(Kg)"), 1, 0.7f, 3.4f, 2.7f, 4.25f);
    int c = 0;
    for (const QString &bin : d.bins)
        fit(cv, bin, 1, 2.7f + c, 0.85f, 3.7f + c, 1.7f), ++c;
    const char *const fixed[] = {"再生", "石粉", "ｱｽﾌｧﾙﾄ", "添加剤", "合計"};
    for (int k = 0; k < 5; ++k, ++c)
        fit(cv, k == 1 && opt ? QStringLiteral("石粉+顔料") : QString::fromUtf8(fixed[k]), 1, 2.7f + c, 0.85f,
            3.7f + c, 1.7f);
    text(cv, QStringLiteral("現場配合"), 3, 0, 0.85f, 0.7f, 4.25f, 1);
    size(cv, 9);
    fit(cv, QStringLiteral("項　　目"), 1, 0, rowTop(0), 4.1f, rowTop(1));
    fit(cv, QStringLiteral("合格判定値計算式"), 1, 4.1f, rowTop(0), 11.4f, rowTop(1));
    fit(cv, QStringLiteral("基準値"), 1, 11.4f, rowTop(0), 12.9f, rowTop(1));
    fit(cv, QStringLiteral("合格範囲"), 1, 12.9f, rowTop(0), 15.8f, rowTop(1));
    text(cv, QStringLiteral("Ⅰ次判定値"), 1, 0, rowTop(1), 0.7f, rowTop(6), 1);
    text(cv, QStringLiteral("Ⅱ次判定値"), 1, 0, rowTop(7), 0.7f, 22.45f, 1);
    text(cv, QStringLiteral("粒　度"), 1, 0.7f, rowTop(1), 1.4f, rowTop(3), 1);
    if (opt) {
        size(cv, 8);
        fit(cv, QStringLiteral("石粉+顔料"), 1, 0.7f, rowTop(3), 1.4f, rowTop(4), 1);
        size(cv, 9);
    } else {
        text(cv, QStringLiteral("石粉量"), 1, 0.7f, rowTop(3), 1.4f, rowTop(4), 1);
    }
    text(cv, QStringLiteral("AS量"), 1, 0.7f, rowTop(4), 1.4f, rowTop(5), 1);
    text(cv, QStringLiteral("再生骨材"), 1, 0.7f, rowTop(5), 1.4f, rowTop(6), 1);
    text(cv, QStringLiteral("配合率"), 1, 0.7f, rowTop(6), 1.4f, rowTop(7), 1);
    text(cv, QStringLiteral("粒　度"), 1, 0.7f, rowTop(7), 1.4f, rowTop(8), 1);
    size(cv, 10);
    auto thirds = [&](int row, float x1, std::initializer_list<const char *> lines) {
        const float y0 = rowTop(row), h = kP / float(lines.size());
        int i = 0;
        for (const char *s : lines) {
            fit(cv, QString::fromUtf8(s), 1, x1, y0 + i * h, 4.1f, y0 + (i + 1) * h);
            ++i;
        }
    };
    thirds(1, 1.4f, {"最終ビン計量値"});
    thirds(2, 1.4f, {"2.36mm直近ﾎｯﾄ", "ﾋﾞﾝまでの骨材", "累計計量値"});
    thirds(3, 1.4f, {opt ? "石粉+顔料計量値" : "石粉計量値"});
    thirds(5, 1.4f, {"再生混合物", "累積計量値"});
    thirds(6, 1.4f, {"再生骨材", "累積計量値"});
    thirds(7, 1.4f, {"2.36mm直近"});
    thirds(8, 0.7f, {opt ? "石粉量+顔料量" : "石 粉 量"});
    thirds(10, 0.7f, {"再生骨材配合率"});
    fit(cv, QStringLiteral("(Kg)"), 1, 0, rowTop(5), 0.7f, rowTop(6));
    fit(cv, QStringLiteral("(％)"), 1, 0, rowTop(10), 0.7f, rowTop(11));
    size(cv, 10);
}

void PrintKeisanHyoData(TPrevX &prev, const QString &FontName, const TGokakuSheetData &d)
{
    PageCanvas &cv = setup(prev, FontName);
    pen(prev, 4);
    const TIoutPutGokakuHanteiti &r = d.r;
    const int n = int(d.bins.size());
    fit(cv, d.printName, 0, 11.4f, 0, 15.8f, 0.85f);
    size(cv, 10);

    // The blend table: the bins, then recycled aggregate, stone dust, asphalt, additive and total.
    for (int e = 0; e <= n + 4 && e < 12; ++e) {
        if (!(r.Haigoritu[e] > 0))
            continue;
        const float x1 = 2.7f + e, x2 = 3.6f + e;
        const bool glass = e < n && isGlass(d.bins[e]);
        fit(cv, M(d, r.Haigoritu[e]), 2, x1, 1.7f, x2, 2.55f);
        fit(cv, M(d, r.Jyuryo[e]), 2, x1, 2.55f, x2, 3.4f);
        fit(cv, M(d, glass ? r.Jyuryo[e] : r.Ruikei[e]), 2, x1, 3.4f, x2, 4.25f);
    }

    const bool opt = d.ganryoMoji;
    const bool fine = d.syokiKeiryo == QStringLiteral("0");
    const bool coarse = d.syokiKeiryo == QStringLiteral("1");
    auto rowThirds = [&](int row, float x1, std::initializer_list<const char *> lines) {
        const float y0 = rowTop(row), h = kP / 3;
        int i = 0;
        for (const char *s : lines)
            fit(cv, QString::fromUtf8(s), 1, x1, y0 + i * h, 4.1f, y0 + (i + 1) * h), ++i;
    };
    if (d.recycled) {
        rowThirds(4, 1.4f, {"アスファルト", "および", "添加剤計量値"});
        rowThirds(9, 0.7f, {"アスファルト", "および", "添加剤量"});
        // The note stands on the paper just above the frame; a sheet whose frame starts less than its height below
        // the paper's top edge (a top margin of 0) has it just below the frame instead.
        const bool roomAbove = -CmOriginY2 >= 0.4f;
        fit(cv, QStringLiteral("計算方法は舗装再生便覧による"), 2, 9.4f, roomAbove ? -0.4f : 23.7f, 15.8f,
            roomAbove ? 0.0f : 24.1f);
        const QString kg = QStringLiteral("(Kg)"), pc = QStringLiteral("(％)");
        auto L = [&](int k, const char *sym, const QString &ex, LegendValue w, double v, const QString &u) {
            size(cv, 8);
            legend(cv, d, k, QString::fromUtf8(sym), ex, w, v, u);
        };
        L(0, "Ｗ’",
          opt ? QStringLiteral("：1ﾊﾞｯﾁの(基準新骨材計量値+基準石粉+顔料計量値+基準新ｱｽﾌｧﾙﾄ計量値+基準再生用添加剤計量値)")
              : QStringLiteral("：1ﾊﾞｯﾁの(基準新骨材計量値+基準石粉計量値+基準新ｱｽﾌｧﾙﾄ計量値+基準再生用添加剤計量値)"),
          LegendValue::Value, r.WD, kg);
        L(1, "Ｗａ’", QStringLiteral("：1ﾊﾞｯﾁの基準全新骨材計量値"), LegendValue::Value, r.Wa, kg);
        L(2, "Ａ’", QStringLiteral("：(基準新ｱｽﾌｧﾙﾄ計量値+基準再生用添加剤計量値)／Ｗ’×１００"), LegendValue::Value, r.A,
          pc);
        L(3, "Ｆ’", opt ? QStringLiteral("：基準石粉+顔料計量値／Ｗ’×１００") : QStringLiteral("：基準石粉計量値／Ｗ’×１００"),
          r.F > 0 ? LegendValue::Value : LegendValue::Nothing, r.F, pc);
        L(4, "Ｓ’", QStringLiteral("：1ﾊﾞｯﾁあたりの2.36mm直近ﾎｯﾄﾋﾞﾝまでの基準新細骨材計量値／Ｗａ’×100"),
          fine ? LegendValue::Value : LegendValue::Struck, r.S, pc);
        L(5, "Ｇ’", QStringLiteral("：1ﾊﾞｯﾁあたりの2.36mm直近ﾎｯﾄﾋﾞﾝまでの基準新粗骨材計量値／Ｗａ’×100"),
          coarse ? LegendValue::Value : LegendValue::Struck, r.G, pc);
        L(6, "Ｗ", QStringLiteral("：1ﾊﾞｯﾁの基準全計量値"), LegendValue::Value, r.W, kg);
        L(7, "Ｒ’", QStringLiteral("：現場配合における再生骨材配合率"), LegendValue::Value, r.R, pc);
    } else {
        const float y0 = rowTop(4);
        fit(cv, QStringLiteral("アスファルト"), 1, 1.4f, y0, 4.1f, y0 + kP / 2);
        fit(cv, QStringLiteral("計量値"), 1, 1.4f, y0 + kP / 2, 4.1f, y0 + kP);
        fit(cv, QStringLiteral("アスファルト量"), 1, 0.7f, rowTop(9) + kP / 3, 4.1f, rowTop(9) + 2 * kP / 3);
        size(cv, 9);
        const QString kg = QStringLiteral("(Kg)"), pc = QStringLiteral("(％)");
        const LegendValue sKind = d.defNo == 1 ? LegendValue::Nothing : fine ? LegendValue::Value : LegendValue::Struck;
        const LegendValue gKind = d.defNo == 1 ? LegendValue::Nothing : coarse ? LegendValue::Value : LegendValue::Struck;
        legend(cv, d, 1, QStringLiteral("Ｗ"), QStringLiteral("：1ﾊﾞｯﾁの基準全計量値"), LegendValue::Value, r.W, kg);
        legend(cv, d, 2, QStringLiteral("Ｗａ"), QStringLiteral("：1ﾊﾞｯﾁの基準骨材計量値"), LegendValue::Value, r.Wa, kg);
        legend(cv, d, 3, QStringLiteral("Ａ"), QStringLiteral("：現場配合におけるｱｽﾌｧﾙﾄ配合比"), LegendValue::Value, r.A, pc);
        legend(cv, d, 4, QStringLiteral("Ｆ"),
               opt ? QStringLiteral("：現場配合における石粉+顔料配合比") : QStringLiteral("：現場配合における石粉配合比"),
               r.F > 0 ? LegendValue::Value : LegendValue::Nothing, r.F, pc);
        legend(cv, d, 5, QStringLiteral("Ｓ"),
               QStringLiteral("：1ﾊﾞｯﾁあたりの2.36mm直近ﾎｯﾄﾋﾞﾝまでの基準細骨材計量値／Ｗａ×100"), sKind, r.S, pc);
        legend(cv, d, 6, QStringLiteral("Ｇ"),
               QStringLiteral("：1ﾊﾞｯﾁあたりの2.36mm直近ﾎｯﾄﾋﾞﾝまでの基準粗骨材計量値／Ｗａ×100"), gKind, r.G, pc);
    }

    // The judgement rows.
    size(cv, 10);
    const int kind = d.defNo;
    const bool k0 = kind == 0, known = kind >= 0 && kind <= 2;
    auto row = [&](const Judgement &j) {
        size(cv, 10);
        drawJudgement(cv, d, j);
        size(cv, 10);
    };
    auto sg = [&](const char *s, const char *g) { return QString::fromUtf8(fine ? s : g); };
    if (d.recycled) {
        if (kind != 1)
            row({r.Ryudo1_1, 1, QStringLiteral("±0.06×") + M(d, r.Ryudo1_1.Kijun), {}, Judgement::SymOrTwo, false});
        if (kind != 1 && r.Ryudo1_2.Kijun > 0)
            row({r.Ryudo1_2, 2,
                 !known ? QString()
                 : k0   ? sg("±0.01×Wa'×(14.1-0.06S')", "±0.01×Wa'×(14.1-0.06G')")
                        : sg("±0.01×Wa'×(11.3-0.06S')", "±0.01×Wa'×(11.3-0.06G')"),
                 {}, Judgement::SymOrTwo, false});
        if (r.IsikoRyo1.Kijun > 0)
            row({r.IsikoRyo1, 3,
                 !known ? QString() : k0 ? QStringLiteral("±0.01×W'×F'(0.37-0.013F')") : QStringLiteral("±0.01×W'×F'(0.30-0.013F')"),
                 {}, Judgement::SymMinusOrTwo, false});
        row({r.AsRyo1, 4,
             !known ? QString() : k0 ? QStringLiteral("±0.01×W'×(1.27-0.06A')") : QStringLiteral("±0.01×W'×(0.95-0.06A')"),
             {}, Judgement::SymMinusOrTwo, false, 10.5f});
        row({r.Saisei1_1, 5, QStringLiteral("±0.06×") + M(d, r.Saisei1_1.Kijun), {}, Judgement::SymOrTwo, false, 10.5f});
        const bool handbook = d.keisanMethod != QStringLiteral("0") && r.R > 50;
        row({r.Saisei1_2, 6, handbook ? QStringLiteral("±0.06×W×(R/100)") : QStringLiteral("±0.01×W×(5.64-0.06R)"), {},
             Judgement::SymOrTwo, false, 10.5f});
        if (kind != 1 && r.Ryudo1_2.Kijun > 0)
            row({r.Ryudo2, 7, !known ? QString() : sg("S", "(100-G)") + (k0 ? QStringLiteral("±15.0") : QStringLiteral("±12.0")),
                 {}, Judgement::None, false});
        if (r.IsikoRyo2.Kijun != 0)
            row({r.IsikoRyo2, 8,
                 !known ? QString() : k0 ? QStringLiteral("±F'×(0.41-0.012F')") : QStringLiteral("±F'×(0.34-0.012F')"), {},
                 Judgement::SymMinusOrTwo, false});
        row({r.AsRyo2, 9, !known ? QString() : k0 ? QStringLiteral("-1.2以上") : QStringLiteral("±0.9"), {}, Judgement::None,
             k0});
        row({r.Saisei2, 10, QStringLiteral("±6.0"), {}, Judgement::None, false});
    } else {
        if (kind != 1)
            row({r.Ryudo1_1, 1, QStringLiteral("±0.06×") + M(d, r.Ryudo1_1.Kijun), {}, Judgement::SymOrTwo, false,
                 10.4f, 11.4f});
        if (kind != 1 && r.Ryudo1_2.Kijun > 0)
            row({r.Ryudo1_2, 2,
                 kind == 0   ? sg("±0.01×Wa×(12.2-0.06S)", "±0.01×Wa×(12.2-0.06G)")
                 : kind == 2 ? sg("±0.01×Wa×(10.3-0.06S)", "±0.01×Wa×(10.3-0.06G)")
                             : QString(),
                 {}, Judgement::SymOrTwo, false});
        if (r.IsikoRyo1.Kijun != 0) {
            if ((kind == 0 && r.IsikoRyo1.Min == -4.0)) {
                // The tolerance was limited to 4.0: the limit stands in for the formula.
                Judgement j{r.IsikoRyo1, 3, QStringLiteral("-4.0"), {}, Judgement::None, true};
                row(j);
            } else if (kind == 0 || kind == 1) {
                row({r.IsikoRyo1, 3, QStringLiteral("－0.01×W×F(0.37-0.013F)"), {}, Judgement::MinusOnly, true, 10.5f});
            } else if (kind == 2) {
                row({r.IsikoRyo1, 3, QStringLiteral("＋0.01×W×F(0.40-0.016F)"), QStringLiteral("－0.01×W×F(0.30-0.013F)"),
                     Judgement::SymMinusOrTwo, false, 10.5f});
            } else {
                row({r.IsikoRyo1, 3, QString(), {}, Judgement::None, false});
            }
        }
        if (kind == 0 || kind == 1)
            row({r.AsRyo1, 4, QStringLiteral("－0.01×W×(1.06-0.06A)"), {}, Judgement::MinusOnly, true});
        else
            row({r.AsRyo1, 4, kind == 2 ? QStringLiteral("±0.01×W×(0.85-0.06A)") : QString(), {},
                 kind == 2 ? Judgement::SymMinusOrTwo : Judgement::None, false});
        if (kind != 1 && r.Ryudo1_2.Kijun > 0)
            row({r.Ryudo2, 7,
                 kind == 0 || kind == 2 ? sg("S", "(100-G)") + (k0 ? QStringLiteral("±13.0") : QStringLiteral("±11.0"))
                                        : QString(),
                 {}, Judgement::None, false});
        if (r.IsikoRyo2.Kijun != 0) {
            const double F = r.F, W = r.W;
            if (kind == 0) {
                const bool wBound = W != 0 && -(390 / W + 0.06 * F) > -F * (0.41 - 0.012 * F);
                row({r.IsikoRyo2, 8, wBound ? QStringLiteral("－(390/W+0.06F)") : QStringLiteral("－F×(0.41-0.012F)"), {},
                     Judgement::MinusOnly, true});
            } else if (kind == 1) {
                row({r.IsikoRyo2, 8, QStringLiteral("－F×(0.41-0.012F)"), {}, Judgement::MinusOnly, true});
            } else if (kind == 2) {
                row({r.IsikoRyo2, 8, QStringLiteral("＋F×(0.49-0.017F)"), QStringLiteral("－F×(0.34-0.012F)"),
                     Judgement::SymMinusOrTwo, false});
            } else {
                row({r.IsikoRyo2, 8, QString(), {}, Judgement::None, false});
            }
        }
        row({r.AsRyo2, 9,
             kind == 0 || kind == 1 ? QStringLiteral("-1.0以上") : kind == 2 ? QStringLiteral("±0.8") : QString(), {},
             Judgement::None, kind == 0 || kind == 1});
    }
    size(cv, 10);
}

} // namespace print
