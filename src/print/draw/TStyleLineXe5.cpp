/*
 * Draws straight lines as runs of short solid strokes and pen moves that follow a dash pattern in
 * canvas units. Setting a style or custom pattern fills the entry table for the canvas's
 * resolution, MoveTo then sets the pen and rewinds the pattern, and each LineTo starts from the
 * canvas's pen position. It leaves the entry reached and the offset in it behind for the next
 * LineTo.
 */
#include "print/draw/TStyleLineXe5.h"

#include <cmath>

namespace print {
namespace {

// Rounding of the original toolkit: halves to even.
int roundEven(double v) { return int(std::nearbyint(v)); }

} // namespace

TStyleLineXe5::TStyleLineXe5()
{
    Pattern[1] = 20;
    Pattern[2] = 20;
}

double TStyleLineXe5::unitsPerPoint(double base) const
{
    const int dpi = Canvas ? Canvas->deviceCaps().logPixelsX : 96;
    return double(float(dpi / base));
}

void TStyleLineXe5::SetStyle(TLStyle value)
{
    FStyle = value;
    std::vector<int> k;
    switch (value) {
    case lsDot: k = {4, 4}; break;
    case lsDash: k = {24, 8}; break;
    case lsDashDot: k = {12, 8, 4, 8}; break;
    case lsDashDotDot: k = {12, 4, 4, 4, 4, 4}; break;
    // Solid and custom leave the table alone, so lsCustom goes on with the entries last set.
    default: return;
    }
    const double u = unitsPerPoint(72.0);
    UnitLength = 0;
    for (size_t i = 0; i < k.size(); ++i) {
        // At 600 dpi u is about 8.33, so lsDash becomes 200 and 67 with a UnitLength of 267.
        // Summing the rounded entries keeps the cycle length equal to what is really drawn.
        Pattern[i + 1] = roundEven(k[i] * u);
        UnitLength += Pattern[i + 1];
    }
    NoOfPattern = int(k.size());
}

void TStyleLineXe5::SetWidth(int value) { FWidth = value <= 0 ? 1 : value; }

// Leaves FStyle as it is: while that is lsSolid, LineTo still draws solid.
void TStyleLineXe5::SetPattern(const std::vector<int> &pat)
{
    const double s = unitsPerPoint(96.0);
    int count = 0;
    for (int v : pat) {
        if (v == 0 || count == 100)
            break;
        Pattern[size_t(++count)] = roundEven(v * s);
    }
    // At 96 dpi {6, 3, 2} uses 6 and 3 only, a cycle of 9.
    NoOfPattern = count - count % 2;
    // Only the entries in use make up the cycle, so that an odd trailing entry cannot break it.
    UnitLength = 0;
    for (int i = 1; i <= NoOfPattern; ++i)
        UnitLength += Pattern[size_t(i)];
}

void TStyleLineXe5::MoveTo(int xd, int yd)
{
    if (!Canvas)
        return;
    Canvas->moveTo(xd, yd);
    Canvas->pen().style = platform::PenStyle::Solid;
    Canvas->pen().width = FWidth;
    PPoint = 1;
    PPattern = 1;
}

platform::PenStyle TStyleLineXe5::rulingStyle() const
{
    switch (FStyle) {
    case lsDot: return platform::PenStyle::Dot;
    case lsDashDot: return platform::PenStyle::DashDot;
    case lsDashDotDot: return platform::PenStyle::DashDotDot;
    default: return platform::PenStyle::Dash; // lsDash and the custom patterns of dashes and gaps
    }
}

void TStyleLineXe5::strokeOrMove(int entry, double x, double y)
{
    // Odd entries are strokes and even ones gaps; a gap still moves the pen, so the next stroke
    // starts in the right place.
    if (entry % 2 == 1)
        Canvas->lineTo(x, y);
    else
        Canvas->moveTo(x, y);
}

void TStyleLineXe5::LineTo(int xd, int yd)
{
    if (!Canvas)
        return;
    // A pattern without length (an empty custom pattern) would never advance: draw such a line solid.
    if (FStyle == lsSolid || UnitLength <= 0 || NoOfPattern <= 0) {
        Canvas->lineTo(xd, yd);
        return;
    }
    double x = Canvas->penPos().x(), y = Canvas->penPos().y();
    double len = std::hypot(xd - x, yd - y);
    if (len == 0)
        return;
    // The strokes record the style they make up, so that the page shows a dotted ruling as one.
    struct PatternScope {
        platform::PageCanvas &cv;
        ~PatternScope() { cv.setStrokePattern(platform::PenStyle::Solid); }
    } scope{*Canvas};
    Canvas->setStrokePattern(rulingStyle());
    const double ux = (xd - x) / len, uy = (yd - y) / len;
    auto advance = [&](int entry) {
        x += Pattern[size_t(entry)] * ux;
        y += Pattern[size_t(entry)] * uy;
    };

    if (PPattern > 1 || PPoint > 1) {
        for (int e = PPattern; e <= NoOfPattern; ++e) {
            // PPoint is 1-based. With entries 20 and 20, a first line of 30 ends at entry 2,
            // PPoint 11, so the next line has 20 - 11 + 1 = 10 of that gap left.
            const double rem = Pattern[size_t(e)] - PPoint + 1;
            if (len < rem) {
                strokeOrMove(e, xd, yd);
                PPoint += roundEven(len);
                PPattern = e;
                return;
            }
            // x and y stay unrounded and only the points handed to the canvas are rounded, so
            // rounding errors don't add up along the line.
            x += rem * ux;
            y += rem * uy;
            strokeOrMove(e, roundEven(x), roundEven(y));
            len -= rem;
            PPoint = 1;
        }
    }

    const int n = int(std::trunc(len / UnitLength));
    for (int c = 0; c < n; ++c) {
        // Entries are taken in pairs, which relies on NoOfPattern being even.
        for (int e = 1; e < NoOfPattern; e += 2) {
            advance(e);
            Canvas->lineTo(roundEven(x), roundEven(y));
            advance(e + 1);
            Canvas->moveTo(roundEven(x), roundEven(y));
        }
    }
    len -= double(n) * UnitLength;

    for (int e = 1; e <= NoOfPattern; ++e) {
        // The line ends inside this entry: draw or move to the exact end point and note where to
        // resume.
        if (len < Pattern[size_t(e)]) {
            strokeOrMove(e, xd, yd);
            PPoint = roundEven(len) + 1;
            PPattern = e;
            return;
        }
        advance(e);
        strokeOrMove(e, roundEven(x), roundEven(y));
        len -= Pattern[size_t(e)];
    }
    PPoint = 1;
    PPattern = 1;
}

} // namespace print
