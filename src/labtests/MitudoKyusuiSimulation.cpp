/*
 * Fills the measurement columns of the density sheet with made-up readings that calculate back to
 * drawn targets. GenerateMitudoKyusui wraps the column of a measurement in a Measurement and hands
 * it to coarse, fine1 or fine2 by the sheet's kind. These draw the targets first, settle the water
 * density next and derive the remaining readings from both. A drawn value is read back from its
 * cell text, so the later steps use the rounded figure the sheet shows. A single Keisan at the end
 * recalculates the whole sheet.
 */
#include "labtests/MitudoKyusuiSimulation.h"

#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "labtests/MitudoKyusuiGrid.h"
#include "platform/DelphiFormat.h"

namespace {

class Measurement {
public:
    // Measurement 0 sits in grid column 2, measurement 1 in column 3.
    Measurement(TMitudoKyusuiGrid &sheet, int m) : sheet_(sheet), col_(m + 2) {}

    double value(int row) const { return StrToFloatOrZero(sheet_.Cell(col_, row)); }
    // Draws the range, writes it with the pattern and returns the value as written.
    double draw(int row, const QString &range, const char *pattern)
    {
        sheet_.SetCell(col_, row, platform::FormatFloat(QString::fromLatin1(pattern), RandomInRange(range)));
        return value(row);
    }
    void set1(int row, double x) { sheet_.SetCell(col_, row, platform::FormatFloat(QStringLiteral("0.0"), RoundKeta(1, x))); }
    bool empty(int row) const { return sheet_.Cell(col_, row).isEmpty(); }

    // Row 7 := "1.000" when empty; a drawn water temperature with a table entry puts its density there.
    double waterDensity(const QString &temperature)
    {
        if (empty(7))
            sheet_.SetCell(col_, 7, QStringLiteral("1.000"));
        // Without a temperature range a density already in row 7 stays and takes part in the
        // back-computation.
        if (!temperature.isEmpty()) {
            draw(6, temperature, "0");
            const QString rho = GetMizuMitsudo(MizuOndo(sheet_.Cell(col_, 6)));
            if (!rho.isEmpty())
                sheet_.SetCell(col_, 7, rho);
        }
        return value(7);
    }

private:
    TMitudoKyusuiGrid &sheet_;
    int col_;
};

// The water a fine sample takes up, as the generator has always modelled it: (1 − Q/100) · M · Q/100.
double absorbed(double M, double Q) { return (1 - Q / 100) * M * (Q / 100); }

void coarse(Measurement &g, const QString main[3], const QString extra[2])
{
    const double M = g.draw(3, main[0], "0.0");
    const double D = g.draw(9, main[1], "0.000");
    const double Q = g.draw(16, main[2], "0.00");
    const double rho = g.waterDensity(extra[1]);
    g.set1(1, M + g.value(2));
    // M is the dry mass plus Q percent of it: M 2020.0 and Q 1.00 give 2020 · 100 / 101 = 2000.0.
    g.set1(11, Q > 0 ? M * 100 / (Q + 100) : 0);
    // In water the sample loses M · ρ / D: M 2000, ρ 1.000 and D 2.500 leave 2000 − 800 = 1200.0.
    // A density of 0 writes 0 instead of dividing by it.
    g.set1(8, D > 0 ? M - M * rho / D : 0);
    // Row 5 has to be settled before row 4, which adds it to row 8; without a range the value in
    // the cell is used.
    if (!extra[0].isEmpty())
        g.draw(5, extra[0], "0.0");
    g.set1(4, g.value(5) + g.value(8));
}

void fine1(Measurement &g, const QString main[3], const QString extra[2], double A)
{
    const double M = g.draw(3, main[0], "0.0");
    const double D = g.draw(8, main[1], "0.000");
    const double Q = g.draw(16, main[2], "0.00");
    const double W = absorbed(M, Q);
    g.set1(13, W);
    g.set1(10, M - W);
    const double rho = g.waterDensity(extra[1]);
    // With A 500, M 500, D 2.500 and ρ 1.000 the sample displaces 200 of the flask, which leaves
    // 300.0 of water.
    g.set1(5, D > 0 ? rho * (A - M / D) : 0);
    g.set1(4, g.value(5) + g.value(2) + M);
    g.set1(1, g.value(2) + g.value(3));
}

void fine2(Measurement &g, const QString main[3], const QString extra[2], double A)
{
    const double M = g.draw(3, main[0], "0.0");
    const double D = g.draw(8, main[1], "0.000");
    const double Q = g.draw(17, main[2], "0.00");
    const double W = absorbed(M, Q);
    g.set1(14, W);
    if (extra[0].isEmpty())
        g.set1(10, M);
    else
        g.draw(10, extra[0], "0.0");
    g.set1(11, M - W);
    const double rho = g.waterDensity(extra[1]);
    const double water = D > 0 ? M * rho / D : 0; // ⑤ = ④ − ①: the method reads the density as ③ / (A − ⑤) · ⑦
    g.set1(5, A - water);
    g.set1(1, g.value(2) + g.value(3));
    // Flask, sample and water: ① + A − M·ρ/D, which holds whatever the flask weighs.
    g.set1(4, g.value(1) + A - water);
}

} // namespace

void GenerateMitudoKyusui(TMitudoKyusuiGrid &sheet, const TMitudoKyusuiSimRanges &ranges)
{
    const double A = StrToFloatOrZero(sheet.Furasuko);
    for (int m = 0; m < 2; ++m) {
        const QString *main = ranges.Main[m];
        if (main[0].isEmpty() && main[1].isEmpty() && main[2].isEmpty())
            continue;
        Measurement g(sheet, m);
        switch (sheet.Kind()) {
        case 0:
            coarse(g, main, ranges.Extra[m]);
            break;
        case 1:
            fine1(g, main, ranges.Extra[m], A);
            break;
        default:
            fine2(g, main, ranges.Extra[m], A);
            break;
        }
    }
    sheet.CurCol = 0;
    sheet.CurRow = 0;
    // The recalculation comes after both columns are written, because it works from the readings
    // in the cells.
    sheet.Keisan();
}
