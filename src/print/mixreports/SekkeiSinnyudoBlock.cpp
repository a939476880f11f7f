/*
 * Draws the adjustment of the old asphalt to its design value: a small table of test points, a
 * chart through them and sentences that state the result. The method number M selects the wording
 * and the chart: 0 works with penetration, 1 with the indirect tensile coefficient against
 * additive, 2 with the coefficient against the recycled share. The chart code works on a copy of
 * the stored data, so that drawing leaves the record unchanged.
 */
#include "print/mixreports/SekkeiSinnyudoBlock.h"

#include <QRect>
#include <exception>

#include "calc/mix/TSaitenkaryo.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "graph/PageChartCanvas.h"
#include "graph/TMGraph.h"
#include "platform/DelphiFormat.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/mixreports/BlockDraw.h"
#include "print/preview/TPrevX.h"
#include "record/TIPData.h"

namespace print {

// Coefficients (row 0 of a method other than 0) get two decimals, everything else a whole number:
// "0.534" prints as "0.53" with method 1. A zero is printed for point 1 but left blank for later
// points, which keeps unused columns empty.
QString SaitenPointText(int method, int row, int point, const QString &stored)
{
    QString t;
    if (row == 0 && method != 0)
        t = platform::FormatFloat(QStringLiteral("0.00"), RoundKeta(2, StrToFloatOrZero(stored)));
    else
        t = platform::FloatToStr(RoundKeta(0, StrToFloatNumOnly(stored)));
    if (point > 1 && StrToFloatOrZero(t) == 0)
        return QString();
    return t;
}

void PrintSekkeiSinnyudo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, double X, double Y)
{
    BlockDraw b(S, X, Y);
    b.start(Fontmei);
    TISaitenkaryo s = D.ISaitenkaryo; // the chart stores its read-off; the printed record stays as it is
    // The preview control knows the design-penetration form only, its heading at the block's top.
    const bool control = S.target() == CmSurface::Target::PreviewControl;
    // The control ignores the stored method, and with M = 0 all the branches below follow the
    // penetration form.
    const int M = control ? 0 : s.IHouhou;

    // Table of test points: three columns from +5.2 up to three points, else from +3.7.
    int Q = 0;
    for (const auto &v : s.ISinNyudo)
        Q += !v.str().isEmpty();
    const int cols = std::max(Q, 3);
    // The table has one label cell and cols value cells, 1.5 wide each. Three points run from 5.2
    // to 11.2; five start at 3.7 and end at 12.7.
    const double left = Q <= 3 ? 5.2 : 3.7;
    const double right = left + 1.5 * (cols + 1);
    // The outer edges get the heavier pen and the inner rules the thin one, for the rows below as
    // well.
    for (int i = 0; i <= cols + 1; ++i) {
        b.pen(i == 0 || i == cols + 1 ? PenWeight::Rule : PenWeight::Thin);
        b.line(left + 1.5 * i, 2.2, left + 1.5 * i, 3.4);
    }
    for (int i = 0; i < 4; ++i) {
        b.pen(i == 0 || i == 3 ? PenWeight::Rule : PenWeight::Thin);
        b.line(left, 2.2 + 0.4 * i, right, 2.2 + 0.4 * i);
    }
    b.pen(PenWeight::Thin);
    for (int p = 1; p <= cols; ++p) {
        const double x1 = left + 1.5 * p, x2 = x1 + 1.5;
        b.text(QString::number(p), 1, x1, 2.2, x2, 2.6);
        b.text(SaitenPointText(M, 0, p, s.ISinNyudo[p - 1].str()), 1, x1, 2.6, x2, 3.0);
        b.text(SaitenPointText(M, 1, p, s.ITenkaryo[p - 1].str()), 1, x1, 3.0, x2, 3.4);
    }
    b.text(M == 0 ? QStringLiteral("針入度") : QStringLiteral("圧裂係数"), 1, left, 2.6, left + 1.5, 3.0);
    b.text(M == 2 ? QStringLiteral("RC混入率") : QStringLiteral("添加量"), 1, left, 3.0, left + 1.5, 3.4);

    // Figure.
    const QString range = FormatKikakuRange(D.AtsuKikaku.str());
    if (M == 0) {
        b.pen(PenWeight::Rule);
        b.size(9);
        // The chart takes page positions, so X and Y are added here, while the calls on b are
        // relative to the block.
        OnChartCanvas(S, X + 1, Y + 4.2, X + 15, Y + 11, [&](graph::ChartCanvas &cv, const graph::TRect &rct) {
            try {
                TSaitenkaryo::DrawGraph(cv, rct, 0, true, s, true);
            } catch (const std::exception &) {
                // A design penetration that is not a number, or points without a slope: the frame stands.
            }
        });
    } else {
        b.pen(PenWeight::Rule);
        b.size(9);
        OnChartCanvas(S, X + 1.5, Y + 4.7, X + 14.5, Y + 10, [&](graph::ChartCanvas &cv, const graph::TRect &rct) {
            TMGraph g;
            TSaitenkaryo::FillCurve(g, s); // the rows with both values, no point for a blank
            g.SetOverRange(false);
            // An exception must not leave this lambda, or the caption, heading and explanation
            // after the figure would not be printed.
            try {
                g.SetRanges(cv, rct);
                g.DrawLinesA(cv, rct, StrToFloatOrZero(s.ISaiSeiTenkaRyo.str()), false);
            } catch (const std::exception &) {
                // Points that give no axis ranges leave the figure empty.
            }
        });
        b.text(QStringLiteral("(MPa/mm)"), 1, 0.5, 4.7, 1.5, 5.5);
        b.text(QStringLiteral("圧裂係数"), 1, 1, 5.7, 1.5, 9, 1);
        b.size(9);
        b.text(M == 1 ? QStringLiteral("添 加 剤 量 ％") : QStringLiteral("RC 混 入 率 ％"), 1, 1.5, 10, 14.5, 10.5);
    }
    // The figure's labels use 9 pt; the caption and the text after it need 10 again.
    b.size(10);
    const QString title = M == 0   ? QStringLiteral("　針入度検量線")
                          : M == 1 ? QStringLiteral("　再生用添加剤量と圧裂係数の関係")
                                   : QStringLiteral("　新アスファルト量と圧裂係数の関係");
    b.text(QStringLiteral("図－") + QString::number(N2) + title, 1, 1, 3.6, 15, 4.0);
    if (M != 0)
        b.text(QStringLiteral("設計圧裂係数 ") + D.AtsuKeisu.str() + QStringLiteral("  (規格値 ") + range +
                   QStringLiteral(")"),
               0, 1.5, 4.0, 15, 4.5);

    // Heading and explanation.
    const QString amount = s.ISaiSeiTenkaRyo.str();
    const QString fig = QStringLiteral("図-") + QString::number(N2);
    if (M == 0) {
        const double head = control ? 0 : 0.2;
        b.text(QString::number(N1) + QStringLiteral("）設計針入度への調整"), 0, 0, head, 5, head + 0.4);
        b.text(QStringLiteral("再生アスファルトは再生用添加剤により針入度を調整する"), 0, 0.5, 0.8, 10, 1.2);
        // The starting penetration and, below, the amount are read from D rather than from s,
        // because DrawGraph may have written its own read-off into the copy.
        b.text(fig + QStringLiteral(" の針入度検量線より、旧アスファルトの針入度 ") + D.ISaitenkaryo.IZeroChi.str() +
                   QStringLiteral(" を設計針入度 ") + s.ISekkei.str() + QStringLiteral(" まで回復"),
               0, 0.5, 1.2, 16, 1.6);
        b.text(QStringLiteral("させるために、再生用添加剤の量を ") + D.ISaitenkaryo.ISaiSeiTenkaRyo.str() +
                   QStringLiteral(" 質量部（旧アス量100質量部に対して）添加する"),
               0, 0.5, 1.6, 16, 2.2);
    } else {
        b.text(QString::number(N1) + QStringLiteral("）設計圧裂係数への調整"), 0, 0, 0.2, 5, 0.6);
        b.text(M == 1 ? QStringLiteral("設計圧裂係数は再生用添加剤により調整する")
                      : QStringLiteral("設計圧裂係数は新アスファルト量により調整する"),
               0, 0.5, 0.8, 10, 1.2);
        b.text(fig + (M == 1 ? QStringLiteral(" の再生用添加剤による圧裂係数の調整図より、圧裂係数 ")
                             : QStringLiteral(" の新アスファルト量による圧裂係数の調整図より、圧裂係数 ")) +
                   range + QStringLiteral(" を"),
               0, 0.5, 1.2, 16, 1.6);
        // Method 1 states an additive amount relative to the asphalt, method 2 a recycled share in
        // percent; both print the same stored field.
        b.text(QStringLiteral("設計圧裂係数 ") + D.AtsuKeisu.str() + QStringLiteral(" まで調整するために、") +
                   (M == 1 ? QStringLiteral("再生用添加剤を ") + amount + QStringLiteral(" (対AS)添加する")
                           : QStringLiteral("再生混入率を ") + amount + QStringLiteral(" ％とする")),
               0, 0.5, 1.6, 16, 2.2);
    }
    b.size(10);
}

} // namespace print
