/*
 * Calculates the combined gradation of an aggregate blend and prints it as two tables, a
 * correction table where needed, and a chart. Control runs from the two Print functions into
 * drawAfter, which fixes the row pitch, draws the tables and legend, fills them and passes the
 * combined values on to the curves. The Gosei object carries the shared state; every position
 * below the first table depends on its height H, so the pitch must be settled before anything is
 * drawn. With a density correction, an extra page showing the blend before correction comes first.
 */
#include "print/mixreports/GoseiRyudoBlock.h"

#include <algorithm>

#include "core/NumberText.h"
#include "core/WholeSettings.h"
#include "core/Rounding.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "print/draw/RyudoCurve.h"
#include "print/frame/PageFrame.h"
#include "print/frame/RecordCounts.h"
#include "print/mixreports/BlockDraw.h"
#include "record/TIPData.h"

namespace print {

// Each cell is ratio × passing / 100, and the combined value is summed from the formatted cells,
// so the printed column adds up. Until a material has its first positive cell, it adds its whole
// ratio, as if all of it passed those coarser sieves. With ratio 30 and passing "", 100, 50, ""
// the cells are "", 30, 15, "" and the shares 30, 30, 15, 0. A material without a positive cell
// adds its ratio in each row.
GoseiProducts ComputeGoseiProducts(const std::vector<QString> &ratios,
                                   const std::vector<std::vector<QString>> &passing, int n,
                                   const TBlendDecimals &decimals, bool roundKeta)
{
    GoseiProducts out;
    out.combined.assign(size_t(std::max(n, 0)), 0.0);
    // Ratio and passing are brought to the decimals of the mask before they are multiplied, so
    // that the product follows from the figures as the mask shows them.
    const auto masked = [&](double v) { return StrToFloatOrZero(platform::FormatFloat(decimals.mask, v)); };
    for (size_t k = 0; k < ratios.size(); ++k) {
        const double a = masked(StrToFloatOrZero(ratios[k]));
        std::vector<QString> row(out.combined.size());
        bool seen = false;
        for (size_t r = 0; r < out.combined.size(); ++r) {
            // Short or absent columns count as empty text, so passing need not have n entries for
            // each ratio.
            const QString text = k < passing.size() && r < passing[k].size() ? passing[k][r] : QString();
            const double p = a * masked(StrToFloatOrZero(text)) / 100;
            const QString t = platform::FormatFloat(decimals.mask, roundKeta ? RoundKeta(decimals.decimals, p) : p);
            // A cell without a stored passing stays blank even though the row may still receive
            // the material's ratio below.
            if (!text.isEmpty())
                row[r] = t;
            const double v = StrToFloatOrZero(t);
            if (v > 0) {
                out.combined[r] += v;
                seen = true;
            } else if (!seen)
                out.combined[r] += a;
        }
        out.cells.push_back(std::move(row));
    }
    return out;
}

// Changes the texts of CombinedGradationTexts in two cases. A combined value of 0 is blanked,
// which is tested first. With coarserRule, a row smaller than the next, finer one becomes "-": of
// 62 followed by 65, the 62 is replaced. The last row is compared with 0 and so keeps its positive
// value.
std::vector<QString> GoseiCombinedTexts(const std::vector<double> &combined, const std::vector<QString> &targets,
                                        bool ryudoJyogai, const TBlendDecimals &decimals, bool coarserRule)
{
    std::vector<QString> texts = CombinedGradationTexts(combined, targets, ryudoJyogai, decimals);
    for (size_t r = 0; r < combined.size(); ++r) {
        const double next = r + 1 < combined.size() ? combined[r + 1] : 0.0;
        if (combined[r] == 0)
            texts[r].clear();
        else if (coarserRule && next > combined[r])
            texts[r] = QStringLiteral("-");
    }
    return texts;
}

namespace {

// What one drawing of the combined gradation reads: the listed sieves, the materials, their ratios and passing,
// the targets, and how the output differs.
struct Gosei {
    const TIPData &D;
    CmSurface &S;
    QString fontmei;
    std::vector<int> sieves; // listed sieves, series numbers
    int n = 1;               // sieve rows (at least 1)
    int rows = 1;            // rows of the tables: the sieve rows, and empty ones below a short 粒度規格
    int K = 1;               // materials printed
    int m = 5;               // material columns
    bool control = false;    // drawn on the preview control
    GoseiBlend blend = GoseiBlend::Kotuhaigo;
    double p = 0.4;          // row pitch of the sieve rows
    double H = 0;            // height of each calculation table

    Gosei(CmSurface &s, const TIPData &d, const QString &f, GoseiBlend b)
        : D(d), S(s), fontmei(f), sieves(ListedSieves(d)), blend(b)
    {
        // Kept at 1 or more even when no sieve is listed, so loops over n must not index sieves;
        // they read the grids by row instead.
        n = std::max(1, int(sieves.size()));
        rows = GradationTableRows(n);
        // At most 9 materials are printed, and the tables have at least 5 columns. With 3
        // materials, columns 4 and 5 are ruled and numbered but stay empty.
        K = std::min(CountKotuhaigo(d), 9);
        m = std::max(K, 5);
        control = s.target() == CmSurface::Target::PreviewControl;
        setPitch(0.4);
    }
    // The only place to change the pitch, because H has to follow it: 1.2 of heading plus the
    // rows. Ten rows at 0.4 give H = 5.2.
    void setPitch(double pitch)
    {
        p = pitch;
        H = 1.2 + rows * p;
    }
    const TIKotuhaigo &grid() const { return blend == GoseiBlend::SetAs ? D.ISetASKotuhaigo : D.IKotuhaigo; }
    QString name(int k) const { return grid().IGrid1[k][0].str(); }
    // A grid column holds the name at 0, the ratio at 1 and the passing values from 2 on. The row
    // r is the position among the listed sieves, not the series number. Past the end of the grid
    // the text is empty.
    QString passing(int k, int r) const { return r + 2 < 21 ? grid().IGrid1[k][r + 2].str() : QString(); }
    QString target(int r) const { return r < 19 ? grid().IGrid2[1][r].str() : QString(); }
    // The ratio of material k: the stored ratio of the set-asphalt blend, or the correction grid's ① (before
    // correction, or when it is not applied) or corrected ratio.
    QString ratio(int k, bool before) const
    {
        if (blend == GoseiBlend::SetAs)
            return grid().IGrid1[k][1].str();
        // Row 1 of the correction grid is the ratio put in, row 4 the corrected one. The materials
        // start at column 1 there, hence k + 1.
        const int t = before || D.IHijyuHosei.IHosei == 1 ? 1 : 4;
        return D.IHijyuHosei.IGrid1[k + 1][t].str();
    }
    bool median() const { return D.IMokuhyoRyudo.CyuouMoji; }
};

void drawTables(Gosei &g, BlockDraw &b)
{
    const double H = g.H, p = g.p;
    // The upper table spreads its columns over 12.4 cm; the lower one has only 9.4, because the
    // combined and target columns take the last 3 cm. For 5 columns that is 2.48 and 1.88.
    const double w1 = 12.4 / g.m, w2 = 9.4 / g.m;
    b.pen(PenWeight::Frame);
    b.rect(0.9, 1.6, 16, 1.6 + H);
    b.pen(PenWeight::Rule);
    b.line(0.9, 2.4, 16, 2.4);
    b.line(0.9, 2.8, 16, 2.8);
    b.line(0.9, 1.6, 3.6, 2.4);
    b.line(1.6, 2.8, 1.6, 1.6 + H);
    b.line(3.6, 1.6, 3.6, 1.6 + H);
    b.pen(PenWeight::Thin);
    b.text(QStringLiteral("骨　材"), 1, 2.4, 1.6, 3.6, 2.0);
    b.text(QStringLiteral("項　目"), 1, 0.9, 2.0, 2.2, 2.4);
    b.text(QStringLiteral("配合率％（Ａ）"), 1, 0.9, 2.4, 3.6, 2.8);
    // The current size is read back because drawAfter may have reduced it. The upright captions
    // are set one point smaller, and the size is restored after each.
    const double size = platform::Trunc(g.S.fontSize());
    b.size(size - 1);
    b.text(QStringLiteral("通過質量百分率"), 1, 1.0, 2.8, 1.5, 1.6 + 0.8 * H, 1);
    b.size(size);
    b.text(QStringLiteral("（％）"), 1, 0.9, 1.6 + 0.8 * H, 1.6, 1.6 + 0.9 * H);
    b.text(QStringLiteral("（Ｂ）"), 1, 0.9, 1.6 + 0.9 * H, 1.6, 1.6 + H);
    b.size(size - 1);
    b.text(QStringLiteral("通過質量百分率"), 1, 1.0, 3.2 + H, 1.5, 2.0 + 1.8 * H, 1);
    b.size(size);
    b.text(QStringLiteral("（％）"), 1, 0.9, 2.0 + 1.8 * H, 1.6, 2.0 + 2 * H);
    b.text(QStringLiteral("（Ａ）×（Ｂ）"), 1, 3.6, 2.0 + H, 13, 2.8 + H);
    b.text(QStringLiteral("合 成\\\\粒 度"), 1, 13, 2.0 + H, 14.5, 3.2 + H);
    b.text(g.median() ? QStringLiteral("中 央\\\\粒 度") : QStringLiteral("目 標\\\\粒 度"), 1, 14.5, 2.0 + H, 16,
           3.2 + H);
    b.text(RCheck(g.D) ? QStringLiteral("（注）合成粒度は、再生骨材の配合率を一定として試算により求めた。")
                       : QStringLiteral("（注）合成粒度は、試算により求めた。"),
           1, 1.6, 2.0 + 2 * H, 11.6, 2.4 + 2 * H);
    for (int k = 0; k < g.m; ++k) {
        const double x = 3.6 + k * w1;
        b.line(x, 1.6, x, 1.6 + H);
        b.text(QString::number(k + 1), 1, x, 1.6, x + w1 / 4, 2.0);
    }
    DrawProductTableFrame(b, H, g.m, w2, false);
    // Runs over rows rather than n, so the empty rows below a short list are ruled as well.
    for (int i = 1; i <= g.rows; ++i) {
        b.line(1.6, 2.8 + p * (i - 1), 16, 2.8 + p * (i - 1));
        b.line(1.6, 3.2 + p * (i - 1) + H, 16, 3.2 + p * (i - 1) + H);
    }
    bool micro = true;
    for (size_t r = 0; r < g.sieves.size(); ++r) {
        const int s = g.sieves[r];
        const bool small = GetFuruimeValue(s) <= 1;
        // The unit is settled once per sieve, before the loop over the two tables. Choosing it
        // inside that loop would clear micro at the upper table and leave the lower one without
        // its "μm". "㎜" stands only beside the first row, if that sieve is above 1 mm.
        QString unit;
        if (r == 0 && !small)
            unit = QStringLiteral("㎜");
        else if (micro && small) {
            unit = QStringLiteral("μm");
            micro = false;
        }
        for (double top : {2.8 + p * r, 3.2 + H + p * r}) {
            if (small)
                b.text(SieveSizeLabel(s), 2, 1.6, top, 3.0, top + p);
            else
                b.number(SieveSizeLabel(s), 1.6, top, 3.0, top + p);
            b.size(size);
            if (!unit.isEmpty())
                b.text(unit, 1, 3.0, top, 3.6, top + p);
        }
    }
}

// The fills of both tables and the combined column; returns the combined values.
std::vector<double> drawFills(Gosei &g, BlockDraw &b, bool before)
{
    const double H = g.H, p = g.p;
    const double w1 = 12.4 / g.m, w2 = 9.4 / g.m;
    const TBlendDecimals dec = BlendDecimalsOf(BlendDecimalsSetting());
    std::vector<QString> ratios;
    std::vector<std::vector<QString>> passing;
    // Gathers the texts for the K materials only; the same texts are printed in the upper table
    // and used for the products, so both show one set of figures.
    for (int k = 0; k < g.K; ++k) {
        ratios.push_back(g.ratio(k, before));
        std::vector<QString> col;
        for (int r = 0; r < g.n; ++r)
            col.push_back(g.passing(k, r));
        passing.push_back(col);
    }
    for (int k = 0; k < g.K; ++k) {
        const double x = 3.6 + k * w1;
        b.text(GetPrintMei(g.D, g.name(k)), 1, x, 2.0, x + w1, 2.4);
        b.number(ratios[size_t(k)], x, 2.4, x + w1, 2.8);
        for (int r = 0; r < g.n; ++r)
            b.number(passing[size_t(k)][size_t(r)], x, 2.8 + p * r, x + w1, 2.8 + p * (r + 1));
    }
    // RoundKeta is applied only to the part after correction; before it, the formatting by the
    // mask alone sets the decimals.
    const GoseiProducts prod = ComputeGoseiProducts(ratios, passing, g.n, dec, !before);
    for (int k = 0; k < g.K; ++k) {
        const double x = 3.6 + k * w2;
        for (int r = 0; r < g.n; ++r)
            b.number(prod.cells[size_t(k)][size_t(r)], x, 3.2 + H + p * r, x + w2, 3.2 + H + p * (r + 1));
    }
    std::vector<QString> targets;
    for (int r = 0; r < g.n; ++r)
        targets.push_back(g.target(r));
    // The two options exclude each other: IRyudoJyogai takes effect only after correction, the
    // rule for coarser sieves only before it and not on the preview control.
    const auto combined = GoseiCombinedTexts(prod.combined, targets, !before && g.D.IRyudoJyogai, dec,
                                             before && !g.control);
    for (int r = 0; r < g.n; ++r) {
        const double top = 3.2 + H + p * r;
        b.number(combined[size_t(r)], 13, top, 14.5, top + p);
        b.number(targets[size_t(r)], 14.5, top, 16, top + p);
    }
    // Returns the numbers, not the printed texts, so a row shown as "-" or blank still has its
    // value for the curve.
    return prod.combined;
}

void drawCorrectionTable(Gosei &g, BlockDraw &b, int N2)
{
    const double H = g.H, T0 = 4.6 + 2 * H;
    b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　骨材の密度による配合率の補正計算"), 1, 0.9,
           3.6 + 2 * H, 16, 4.6 + 2 * H);
    b.pen(PenWeight::Frame);
    b.rect(0.9, T0, 16, T0 + 2.5);
    b.line(3.6, T0, 3.6, T0 + 2.5);
    // One column more than the tables above, for the total: with m = 5 each of the 6 is about 2.07
    // wide.
    const double w3 = 12.4 / (g.m + 1);
    const auto &grid = g.D.IHijyuHosei.IGrid1;
    for (int k = 0; k <= g.m; ++k) {
        const int e = k + 1;
        b.line(3.6 + (k + 1) * w3, T0, 3.6 + (k + 1) * w3, T0 + 2.5);
        if (e > 10)
            continue;
        // The stored total follows the last material, so with 3 materials it sits in column 4. It
        // is moved to the last printed column, under the heading that is written when k reaches m.
        const bool total = grid[e][0].str() == QStringLiteral("合計");
        const double x = 3.6 + (total ? g.m : k) * w3;
        const QString head =
            k == g.m ? QStringLiteral("合　計") : (k < 9 ? GetPrintMei(g.D, g.D.IKotuhaigo.IGrid1[k][0].str()) : QString());
        b.text(head, 1, x, T0, x + w3, T0 + 0.5);
        for (int r = 1; r <= 4; ++r)
            b.text(grid[e][r].str(), 1, x, T0 + 0.5 * r, x + w3, T0 + 0.5 * (r + 1));
    }
    b.pen(PenWeight::Rule);
    static const char *const labels[] = {"骨　材", "①骨材配合率", "②骨材の比重", "①　×　②", "補正配合率"};
    for (int r = 0; r < 5; ++r) {
        b.line(0.9, T0 + 0.5 * r, 16, T0 + 0.5 * r);
        b.text(QString::fromUtf8(labels[r]), 1, 0.9, T0 + 0.5 * r, 3.6, T0 + 0.5 * (r + 1));
    }
}

void drawLegend(Gosei &g, BlockDraw &b, int N3)
{
    const double H = g.H;
    b.text(QStringLiteral("ふるい目（mm）"), 1, 6, 11.2 + 2 * H, 12.5, 11.6 + 2 * H);
    b.text(QStringLiteral("図－") + QString::number(N3) + QStringLiteral("　合成粒度曲線図"), 1, 2, 2.6 + 2 * H, 16.3,
           3.2 + 2 * H);
    b.text(QStringLiteral("粒　度　　通過質量百分率"), 1, 0.9, 4.5 + 2 * H, 1.6, 8.5 + 2 * H, 1);
    b.text(QStringLiteral("(％)"), 1, 0.5, 8.5 + 2 * H, 2, 9 + 2 * H);
    const double y = 12 + 2 * H;
    b.pen(PenWeight::Rule);
    // The control draws its samples with pen styles, while the document gets them as separate
    // solid strokes: three pieces for the second sample and five strokes of 0.2, starting at 13.3
    // to 14.9, for the third.
    if (g.control) {
        b.S.setPenStyle(platform::PenStyle::Solid);
        b.line(5, y, 6.8, y);
        b.S.setPenStyle(platform::PenStyle::DashDot);
        b.line(9, y, 10.8, y);
        b.S.setPenStyle(platform::PenStyle::Dot);
        b.line(13, y, 14.8, y);
    } else {
        b.S.setPenStyle(platform::PenStyle::Solid);
        b.line(5, y, 6.8, y);
        for (auto [x1, x2] : {std::pair{9.0, 9.5}, {9.9, 10.1}, {10.5, 11.0}})
            b.line(x1, y, x2, y);
        for (double x = 13.3; x < 15.0; x += 0.4)
            b.line(x, y, x + 0.2, y);
    }
    // Back to a solid pen, or the drawing that follows on the control would inherit the dots.
    b.S.setPenStyle(platform::PenStyle::Solid);
    b.pen(PenWeight::Thin);
    b.text(QStringLiteral("合成粒度"), 1, 3, y - 0.2, 5, y + 0.2);
    b.text(g.median() ? QStringLiteral("中央粒度") : QStringLiteral("目標粒度"), 1, 7, y - 0.2, 9, y + 0.2);
    const double lx = g.control ? 11 : 11.3;
    b.text(QStringLiteral("粒度規格"), 1, lx, y - 0.2, lx + 2, y + 0.2);
}

// The four curves: the empty chart, the band, the target and the combined gradation. A point stands for each
// listed sieve whose band counts for the chart, with the values of that sieve's own row.
void drawCurves(Gosei &g, BlockDraw &b, const std::vector<double> &combined)
{
    const double H = g.H;
    // The chart lies half a centimetre lower on the control than on the document, with the same
    // height of 7.4. Both edges move with H.
    const double top = (g.control ? 3.6 : 3.1) + 2 * H, bottom = (g.control ? 11.0 : 10.5) + 2 * H;
    const TBlendDecimals dec = BlendDecimalsOf(BlendDecimalsSetting());
    // The chart takes page centimetres, so the block origin is added here. The chart point number
    // is ignored and the row r is used, so skipped sieves do not shift the values.
    DrawGradationSeries(g.S, g.D, g.sieves, b.X + 2.0, b.Y + top, b.X + 16.3, b.Y + bottom,
                        [&](int kind, int r, int) -> QString {
                            const int s = g.sieves[size_t(r)];
                            if (kind == 2)
                                return g.target(r);
                            // With IRyudoJyogai a sieve whose 規格 is "-" gives "-" in place of a
                            // number. A row beyond the combined values counts as 0.
                            return g.D.IRyudoJyogai && g.D.MainRyudo.kikakuti[s - 1].str() == QLatin1String("-")
                                       ? QStringLiteral("-")
                                       : platform::FormatFloat(dec.mask, size_t(r) < combined.size() ? combined[size_t(r)] : 0.0);
                        });
}

// The part after correction (or the only part) at (X, Y).
void drawAfter(Gosei &g, int N1, int N2, int N3, double X, double Y, const QString &heading, const QString &title,
               bool note)
{
    // Many sieves would carry the chart off the page: the sieve rows close up until the block ends on the page.
    const double room = 27.9 - Y - 12.8;
    if (1.2 + g.rows * 0.4 > room / 2)
        g.setPitch(std::max(0.2, (room / 2 - 1.2) / g.rows));
    BlockDraw b(g.S, X, Y);
    b.start(g.fontmei);
    if (g.p < 0.4)
        b.size(std::max(5.0, double(platform::Trunc(10 * g.p / 0.4))));
    b.text(QString::number(N1) + heading, 0, 0.5, 0, g.blend == GoseiBlend::SetAs ? 5 : 4, 0.4);
    b.text(QStringLiteral("表－") + QString::number(N2) + title, 1, 0, 1.2, 16, 1.5);
    drawTables(g, b);
    drawLegend(g, b, N3);
    // Has to come before drawCurves, which plots the values returned here.
    const auto combined = drawFills(g, b, false);
    if (note)
        b.text(QStringLiteral("[注]配合率及び合成粒度は密度補正後の値を使用しています"), 1, 2, 12.1 + 2 * g.H, 16,
               12.8 + 2 * g.H);
    drawCurves(g, b, combined);
    b.size(10);
}

} // namespace

void PrintGoseiRyudo(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, double X,
                     double Y)
{
    Gosei g(S, D, Fontmei, GoseiBlend::Kotuhaigo);
    // Zero means that the density correction is applied, and only then are there two parts.
    const bool hosei = D.IHijyuHosei.IHosei == 0;
    if (hosei) {
        BlockDraw b(S, X, Y);
        b.start(Fontmei);
        b.text(QString::number(N1) + QStringLiteral("）補正前合成粒度"), 0, 0.5, 0, 4, 0.4);
        b.text(QStringLiteral("表－") + QString::number(N2) + QStringLiteral("　合成粒度の計算"), 1, 0, 1.2, 16, 1.5);
        drawTables(g, b);
        // This part is drawn with the pitch 0.4 from the constructor, since only drawAfter closes
        // the rows up.
        drawFills(g, b, true);
        drawCorrectionTable(g, b, N2 + 1);
        S.newPage();
        S.setFontName(Fontmei);
        S.setFontSize(10);
        DrawPageFrame(S, 19.5);
        // The second part starts at a fixed height on its new page, whatever Y the caller gave; X
        // is kept.
        Y = 2.5;
        N1 += 1;
        // The part before correction has used two table numbers, for the gradation and the
        // correction. Called with N1 = 3 and N2 = 5, it prints item 3 with tables 5 and 6, and the
        // next part is item 4 with table 7. N3 stays, as there is only one chart.
        N2 += 2;
    }
    drawAfter(g, N1, N2, N3, X, Y, hosei ? QStringLiteral("）補正後合成粒度") : QStringLiteral("）合成粒度"),
              QStringLiteral("　合成粒度の計算"), hosei);
}

void PrintGoseiRyudoAsSettei(CmSurface &S, const TIPData &D, const QString &Fontmei, int N1, int N2, int N3, double X,
                             double Y)
{
    Gosei g(S, D, Fontmei, GoseiBlend::SetAs);
    // The set-asphalt blend has no part before correction: its ratios come straight from its own
    // grid, so it needs no new page and no note about corrected values.
    drawAfter(g, N1, N2, N3, X, Y, QStringLiteral("）設定As量における合成粒度"),
              QStringLiteral("　設定As量における合成粒度の計算"), false);
}

} // namespace print
