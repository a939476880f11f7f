/*
 * Prints a stored splitting test (圧裂試験) as a full-page table, with a band of five specimens and an
 * average row for each condition. The test is read by name and checked before anything is drawn;
 * then the empty form goes down and the values are put into its cells. Form and values are
 * separate passes that meet only through the same geometry, worked out from the number of
 * conditions, so both must be given the same test. The form also sets the font name that the
 * values are printed in, which is why it comes first.
 */
#include "print/mixreports/AtsuSheet.h"

#include <algorithm>
#include <cmath>

#include "calc/mix/AtsuBackFile.h"
#include "calc/mix/AtsuKeisan.h"
#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/NumberText.h"
#include "platform/CommandGuard.h"
#include "platform/DelphiFormat.h"
#include "print/mixreports/BlockDraw.h"

namespace print {

namespace {

// Origin and size of the outer frame in cm: it reaches from 1.5 to 20.2 across and from 1.9 to
// 27.65 down. The form and the values are laid out in offsets from its top left corner.
constexpr double X0 = 1.5, Y0 = 1.9, W = 18.7, H = 25.75;

struct Geometry {
    int n;
    double h;
    double rowTop(int r) const { return 1.8 + r * h; } // header rows r = 0..2, column heads 3..5
    double band(int c) const { return 1.8 + 6 * h + 6 * h * c; }
    double notes() const { return band(n); }
};

Geometry geometryOf(const TAtsuback &A)
{
    const int n = AtsuConditionCount(A);
    // Four conditions get rows of 0.65, other counts rows of 0.6. Offsets in the form that do not
    // come from rowTop, such as those of "供試体", are chosen by the same test and have to change
    // together with these heights.
    return {n, n == 4 ? 0.65 : 0.6};
}

// A unit with a raised "3" ("(cm )", "(g/cm )"): the unit centred in its cell (X1..X2, Y1..Y2) at 8 pt, or at the
// largest whole size below at which it fits the cell, for a unit squeezed or wrapped by the cell routines has no
// blank left for its digit; then the 5-pt digit in the cell DigitX2 / DigitY1..DigitY2, starting where the unit's
// text up to the blank ends, measured with the font metrics of the surface, so that it follows "cm" on paper and on
// screen alike whatever the font. The font is 8 pt afterwards.
void unitWithRaisedDigit(CmSurface &S, const QString &Unit, float X1, float Y1, float X2, float Y2, float DigitX2,
                         float DigitY1, float DigitY2)
{
    S.setFontSize(8);
    S.setFontSize(std::trunc(S.shrinkFont(Unit, X2 - X1)));
    const double whole = S.textWidthScaled(Unit, 1.0);
    const double upToBlank = S.textWidthScaled(Unit.left(Unit.indexOf(QLatin1Char(' '))), 1.0);
    S.textCell(Unit, 1, X1, Y1, X2, Y2, 0);
    const float left = float((X1 + X2 - whole) / 2 + upToBlank);
    S.setFontSize(5);
    // The digit's cell is kept at least 0.2 wide even when the unit's text ends beyond DigitX2;
    // otherwise its right edge could fall left of its start.
    S.textCell(QStringLiteral("3"), 0, left, DigitY1, std::max(DigitX2, left + 0.2f), DigitY2, 0);
    S.setFontSize(8);
}

} // namespace

void AtsuPrintForm(CmSurface &S, const TAtsuback &A, const QString &FontName)
{
    BlockDraw b(S, X0, Y0);
    const Geometry g = geometryOf(A);
    const bool four = g.n == 4;
    S.setFontName(FontName);
    auto cell = [&](const QString &t, int mode, double x1, double y1, double x2, double y2, int vertical = 0) {
        S.textCell(t, mode, float(X0 + x1), float(Y0 + y1), float(X0 + x2), float(Y0 + y2), vertical);
    };
    // Adds a rectangle around the text in the four-condition layout only; with other counts just
    // the text is drawn, and the ruled lines have to bound the cell.
    auto boxed = [&](const QString &t, double x1, double y1, double x2, double y2) {
        if (four)
            b.rect(x1, y1, x2, y2);
        cell(t, 1, x1, y1, x2, y2);
    };
    const double top = g.notes();

    b.pen(PenWeight::Frame);
    b.rect(0, 0, W, H);
    for (int r = 0; r <= 3; ++r)
        b.line(0, g.rowTop(r), W, g.rowTop(r));
    for (double x : {1.7, 6.4, 12.15})
        b.line(x, g.rowTop(0), x, g.rowTop(3));
    // These two stop above the third head row, where the text cell from 6.5 to 11.25 would be cut
    // by a line at 8.0.
    for (double x : {8.0, 14.1})
        b.line(x, g.rowTop(0), x, g.rowTop(2));
    b.pen(PenWeight::Thin);
    // This line and the next start at x 2, which leaves the heads of the condition and
    // specimen-number columns open over all three rows.
    b.line(2, g.rowTop(4), W, g.rowTop(4));
    b.line(2, g.rowTop(5), W, g.rowTop(5));
    b.pen(PenWeight::Rule);
    for (double x : {1.0, 2.0, 7.0, 11.1, 14.1})
        b.line(x, g.rowTop(3), x, top);
    b.line(13.1, g.rowTop(5), 13.1, top);
    b.pen(PenWeight::Frame);
    for (int c = 0; c < g.n; ++c)
        b.line(0, g.band(c), W, g.band(c));
    b.line(0, top, W, top);
    b.line(1, top, 1, H);
    b.pen(PenWeight::Thin);
    for (double x : {3.0, 4.0, 5.0, 6.0})
        b.line(x, g.rowTop(3), x, top);
    for (double x : {7.82, 8.64, 9.46, 10.28, 12.1})
        b.line(x, g.rowTop(5), x, top);
    for (double x : {15.25, 16.4, 17.55})
        b.line(x, g.rowTop(4), x, top);
    // k counts the row lines through all the bands. The fifth of each six lies between the last
    // specimen and the averages and gets the Rule pen; the sixth falls on the lower edge of the
    // band. With n = 4, for example, k = 11 is the line above the averages of the second band.
    for (int k = 1; k <= 6 * g.n; ++k) {
        b.pen(k % 6 == 5 ? PenWeight::Rule : PenWeight::Thin);
        const double y = g.band(0) + k * g.h;
        b.line(1, y, W, y);
    }
    b.pen(PenWeight::Thin);

    S.setFontSize(14);
    cell(QStringLiteral("添加量決め 圧裂試験"), 1, 0, 0, W, 1.8);
    S.setFontSize(8);
    const QString heads[3] = {QStringLiteral("工場名"), QStringLiteral("種類"), QStringLiteral("概要")};
    for (int r = 0; r < 3; ++r)
        cell(heads[r], 1, 0.1, g.rowTop(r), 1.6, g.rowTop(r + 1));
    b.text(QStringLiteral("出荷年月日"), 1, 6.5, g.rowTop(0), 7.9, g.rowTop(1));
    b.text(QStringLiteral("試験年月日"), 1, 6.5, g.rowTop(1), 7.9, g.rowTop(2));
    cell(QStringLiteral("予想設計再生アスファルト量 :"), 1, 6.5, g.rowTop(2), 11.25, g.rowTop(3));
    b.text(QStringLiteral("新アスファルト"), 1, 12.25, g.rowTop(0), 14, g.rowTop(1));
    cell(QStringLiteral("報告者"), 1, 12.25, g.rowTop(1), 14, g.rowTop(2));
    cell(QStringLiteral("条件"), 1, 0.1, g.rowTop(3), 0.9, g.rowTop(6), 1);
    // At 8 pt "供試体" is a little wider than its cell: squeezed into it, as the document does, rather than split
    // into two lines that the band is too low to hold.
    S.textCellFit(QStringLiteral("供試体"), 1, float(X0 + 1.1), float(Y0 + (four ? 4.38 : 4.15)), float(X0 + 1.9),
                  float(Y0 + (four ? 4.78 : 4.55)), 0);
    cell(QStringLiteral("番号"), 1, 1.1, four ? 4.7 : 4.5, 1.9, four ? 5.12 : 4.92);
    const QString names[5] = {QStringLiteral("空中質量"), QStringLiteral("水中質量"), QStringLiteral("表乾質量"),
                              QStringLiteral("容積"), QStringLiteral("密度")};
    const QString units[5] = {QStringLiteral("(g)"), QStringLiteral("(g)"), QStringLiteral("(g)"),
                              QStringLiteral("(cm )"), QStringLiteral("(g/cm )")};
    const QString marks[5] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                              QStringLiteral("④＝③－②"), QStringLiteral("⑤＝①/④")};
    // Right limits of the raised digits, as offsets from the frame; 0 marks a unit without a
    // digit, which is then drawn as a plain cell.
    const double digitRight[5] = {0, 0, 0, 5.72, 6.79};
    for (int j = 0; j < 5; ++j) {
        cell(names[j], 1, 2 + j + 0.1, g.rowTop(3), 3 + j - 0.1, g.rowTop(4));
        if (digitRight[j] > 0)
            unitWithRaisedDigit(S, units[j], float(X0 + 2 + j + 0.1), float(Y0 + g.rowTop(4)), float(X0 + 3 + j - 0.1),
                                float(Y0 + g.rowTop(5)), float(X0 + digitRight[j]), float(Y0 + (four ? 4.5 : 4.3)),
                                float(Y0 + (four ? 4.8 : 4.6)));
        else
            cell(units[j], 1, 2 + j + 0.1, g.rowTop(4), 3 + j - 0.1, g.rowTop(5));
        b.text(marks[j], 1, 2 + j + 0.05, g.rowTop(5), 3 + j - 0.05, g.rowTop(6));
    }
    cell(QStringLiteral("層み"), 1, 7.1, g.rowTop(3), 11, g.rowTop(4));
    cell(QStringLiteral("(cm)"), 1, 7.1, g.rowTop(4), 11, g.rowTop(5));
    const QString thick[5] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("平均")};
    // Four thicknesses and their average, 0.82 wide each, fill 7 to 11.1 exactly, where the
    // diameter columns start.
    for (int k = 0; k < 5; ++k)
        cell(thick[k], 1, 7 + 0.82 * k, g.rowTop(5), 7 + 0.82 * (k + 1), g.rowTop(6));
    cell(QStringLiteral("直径"), 1, 11.1, g.rowTop(3), 14.1, g.rowTop(4));
    cell(QStringLiteral("(cm)"), 1, 11.1, g.rowTop(4), 14.1, g.rowTop(5));
    const QString dia[3] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("平均")};
    for (int k = 0; k < 3; ++k)
        boxed(dia[k], 11.1 + k, g.rowTop(5), 12.1 + k, g.rowTop(6));
    cell(QStringLiteral("圧裂試験"), 1, 14.1, g.rowTop(3), W, g.rowTop(4));
    const QString tn[4] = {QStringLiteral("最大荷重"), QStringLiteral("圧裂強度"), QStringLiteral("変位量"),
                           QStringLiteral("圧裂係数")};
    const QString tu[4] = {QStringLiteral("(N)"), QStringLiteral("(Mpa)"), QStringLiteral("(mm)"),
                           QStringLiteral("(Mpa/mm)")};
    for (int k = 0; k < 4; ++k) {
        cell(tn[k], 1, 14.1 + 1.15 * k, g.rowTop(4), 14.1 + 1.15 * (k + 1), g.rowTop(5));
        boxed(tu[k], 14.1 + 1.15 * k, g.rowTop(5), 14.1 + 1.15 * (k + 1), g.rowTop(6));
    }
    for (int c = 0; c < g.n; ++c)
        for (int r = 0; r < 6; ++r)
            cell(r < 5 ? QString::number(r + 1) : QStringLiteral("平均"), 1, 1, g.band(c) + r * g.h, 2,
                 g.band(c) + (r + 1) * g.h);
    boxed(QStringLiteral("備考欄"), 0, top, 1, H);
}

void AtsuPrintData(CmSurface &S, const TAtsuback &A)
{
    BlockDraw b(S, X0, Y0);
    const Geometry g = geometryOf(A);
    S.setFontSize(8);
    auto cell = [&](const QString &t, int mode, double x1, double y1, double x2, double y2) {
        S.textCell(t, mode, float(X0 + x1), float(Y0 + y1), float(X0 + x2), float(Y0 + y2), 0);
    };
    // An empty figure leaves its cell blank instead of printing a zero; text that is filled in but
    // is not a number comes out as zero in the mask's format.
    auto num = [&](const QString &stored, const char *mask, double x1, double y1, double x2, double y2) {
        if (!stored.isEmpty())
            cell(platform::FormatFloat(QString::fromLatin1(mask), StrToFloatOrZero(stored)), 1, x1, y1, x2, y2);
    };
    const QString header[3] = {A.KoujyoName.str(), A.GozaiName.str(), A.Gaiyou.str()};
    for (int r = 0; r < 3; ++r)
        cell(header[r], 1, 1.8, g.rowTop(r), 6.3, g.rowTop(r + 1));
    cell(A.Syukkabi.str(), 1, 8.1, g.rowTop(0), 12.05, g.rowTop(1));
    cell(A.Shikenbi.str(), 1, 8.1, g.rowTop(1), 12.05, g.rowTop(2));
    cell(A.AsRyo.str() + QStringLiteral("%"), 0, 11, g.rowTop(2), 12.05, g.rowTop(3));
    b.text(A.AsName.str(), 1, 14.2, g.rowTop(0), W, g.rowTop(1));
    cell(A.Houkokusya.str(), 1, 14.2, g.rowTop(1), W, g.rowTop(2));
    for (int c = 0; c < g.n; ++c) {
        const double B = g.band(c);
        // The condition does not go through num, so an empty one is printed as 0.0%.
        cell(platform::FormatFloat(QStringLiteral("0.0"), StrToFloatOrZero(A.Jyouken[c].str())) + QStringLiteral("%"),
             1, 0, B, 1, B + 6 * g.h);
        for (int s = 0; s < 5; ++s) {
            const double y1 = B + s * g.h, y2 = y1 + g.h;
            // Index j of the stored figures follows the columns from left to right: 0 to 3 the
            // three masses and the volume, 4 the density, 5 to 9 the thicknesses and their
            // average, 10 to 12 the diameters and theirs, 13 the load, and 14 to 16 the other
            // three test results. The last one, j = 16, lands in 17.55 to 18.7 and so ends on the
            // frame.
            const auto d = [&](int j) { return A.Data[c][j][s].str(); };
            for (int j = 0; j < 4; ++j)
                num(d(j), "0.0", 2 + j, y1, 3 + j, y2);
            num(d(4), "0.000", 6, y1, 7, y2);
            for (int k = 0; k < 5; ++k)
                num(d(5 + k), "0.00", 7 + 0.82 * k, y1, 7 + 0.82 * (k + 1), y2);
            for (int k = 0; k < 3; ++k)
                num(d(10 + k), "0.00", 11.1 + k, y1, 12.1 + k, y2);
            num(d(13), "0", 14.1, y1, 15.25, y2);
            for (int k = 0; k < 3; ++k)
                num(d(14 + k), "0.00", 14.1 + 1.15 * (k + 1), y1, 14.1 + 1.15 * (k + 2), y2);
        }
        // The average row is the sixth of the band, and only the density, the thickness, the
        // diameter and the last test column are filled in it. These averages come from the record
        // and are not worked out here from the specimens.
        const double a1 = B + 5 * g.h, a2 = a1 + g.h;
        num(A.HMrs[c].str(), "0.000", 6, a1, 7, a2);
        num(A.HAtsusa[c].str(), "0.00", 10.28, a1, 11.1, a2);
        num(A.HChokei[c].str(), "0.00", 13.1, a1, 14.1, a2);
        num(A.HKeisu[c].str(), "0.00", 17.55, a1, W, a2);
    }
}

void PrintAtsuSheet(CmSurface &S, const QString &Name, const QString &FontName)
{
    TAtsuRtsuShiken test;
    AtsuBackFile file;
    // With any result but Read, the print goes on with the test as DBClear leaves it instead of
    // stopping, and figures already taken from the file are not relied on.
    if (file.read(Name, test.AtsuData) != AtsuBackFile::ReadResult::Read)
        test.DBClear();
    // A stored test whose figures no specimen can have (a file of an earlier version) is not printed.
    if (const QStringList why = AtsuKeisan::Impossible(test.AtsuData); !why.isEmpty())
        throw platform::CommandError(QStringLiteral("圧裂試験のバックデータ「%1」：\n").arg(Name) +
                                     why.join(QLatin1Char('\n')) +
                                     QStringLiteral("\n保存された試験を直すまで印刷できません。"));
    AtsuPrintForm(S, test.AtsuData, FontName);
    AtsuPrintData(S, test.AtsuData);
}

} // namespace print
