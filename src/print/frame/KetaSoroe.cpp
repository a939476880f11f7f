#include "print/frame/KetaSoroe.h"

#include <algorithm>

#include "platform/DelphiFormat.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"

namespace print {

namespace {

// The two halves of a number text: the whole part and the point with the decimals ("" without a point).
struct KetaParts {
    QString whole;
    QString fraction;
};

KetaParts splitAtPoint(const QString &S)
{
    const int p = S.indexOf(QLatin1Char('.'));
    if (p < 0)
        return {S, QString()};
    return {S.left(p), S.mid(p)};
}

// The drawing shared by both surfaces: Shrink(text, width) gives the size at which a text fits, SetSize sets it,
// Cell(text, mode, x1, x2) draws one half. Each half is fitted to its width less gap, so that a number as wide as
// its cell keeps clear of the cell's rules.
template <typename Shrink, typename SetSize, typename Cell>
void drawAligned(double X1, double X2, const QString &S, double gap, Shrink shrink, SetSize setSize, Cell cell)
{
    const double h = (X2 - X1) / 2;
    const double room = std::max(h - gap, h / 2);
    const KetaParts parts = splitAtPoint(S);
    if (parts.fraction.isEmpty()) {
        setSize(shrink(QLatin1Char('.') + parts.whole, room));
        cell(parts.whole, 2, X1, X1 + h);
        return;
    }
    double size = shrink(parts.fraction, room);
    if (!parts.whole.isEmpty())
        size = std::min(size, shrink(parts.whole, room));
    setSize(size);
    if (!parts.whole.isEmpty())
        cell(parts.whole, 2, X1, X1 + h);
    cell(parts.fraction, 0, X1 + h, X2);
}

// The room (cm) a number keeps from the rules of its cell.
constexpr double kKetaGapCm = 0.05;

} // namespace

void PrintStringKetaSoroe(platform::TplPrev &PL, double X1, double Y1, double X2, double Y2, const QString &S,
                          double R)
{
    const double saved = double(platform::Trunc(PL.GetFontSize()));
    drawAligned(
        X1, X2, S, kKetaGapCm, [&PL](const QString &t, double w) { return PlShrinkFont(PL, t, w); },
        [&PL](double size) { PL.SetFontSize(size); },
        [&](const QString &t, int mode, double x1, double x2) {
            PlTextCellFitR(PL, t, mode, float(x1), float(Y1), float(x2), float(Y2), 0, float(R));
        });
    PL.SetFontSize(saved);
}

void PrintStringKetaSoroe(platform::PageCanvas &Cvs, double X1, double Y1, double X2, double Y2, const QString &S,
                          double R)
{
    const double saved = double(platform::Trunc(Cvs.fontSize()));
    drawAligned(
        X1, X2, S, kKetaGapCm, [&Cvs](const QString &t, double w) { return double(CvShrinkFont(Cvs, t, w)); },
        [&Cvs](double size) { Cvs.setFontSize(size); },
        [&](const QString &t, int mode, double x1, double x2) {
            CvTextCellFit(Cvs, t, mode, float(x1), float(Y1), float(x2), float(Y2), 0, float(R));
        });
    Cvs.setFontSize(saved);
}

void PrintStringKetaSoroe(CmSurface &Surface, double X1, double Y1, double X2, double Y2, const QString &S, double)
{
    const double saved = double(platform::Trunc(Surface.fontSize()));
    drawAligned(
        X1, X2, S, kKetaGapCm, [&Surface](const QString &t, double w) { return Surface.shrinkFont(t, w); },
        [&Surface](double size) { Surface.setFontSize(size); },
        [&](const QString &t, int mode, double x1, double x2) {
            Surface.textCellFit(t, mode, float(x1), float(Y1), float(x2), float(Y2), 0);
        });
    Surface.setFontSize(saved);
}

} // namespace print
