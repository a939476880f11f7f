#pragma once
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

// Helpers shared by the text cells of the centimetre drawing routines.
namespace print {

// The line separator of a cell text: two backslashes.
inline const QString &cellLineSeparator()
{
    static const QString sep = QStringLiteral("\\\\");
    return sep;
}

// The parts of a cell text between separators, left to right; a trailing separator gives an empty last part.
inline QStringList splitCellLines(const QString &s) { return s.split(cellLineSeparator()); }

// A text squeezed to the width of its cell is squeezed into the cell less this much (cm) on both sides (at most a
// quarter of a narrow cell), so that the rules either side never run through its first or last glyph.
inline constexpr float kCellInset = 0.03f;
inline float squeezeInset(float room) { return std::clamp(room / 4, 0.0f, kCellInset); }

// The pattern bits of a 0.1 cm patterned line: Kind 0 dotted, 1 dash-dot, any other solid.
inline int patternForKind(int kind) { return kind == 0 ? 85 : kind == 1 ? 235 : 255; }

// Steps a patterned line of 0.1 cm pieces from (X1, Y1) towards (X2, Y2) and calls draw(x1, y1, x2, y2) for each
// piece whose bit is set (bit 0 first, cycling through eight). The pieces follow the line's slope and end exactly
// at (X2, Y2), all in single precision. A vertical line, where the slope divides by zero, is stepped along y instead.
template <typename Draw>
void stepPatternLine(int kind, float X1, float Y1, float X2, float Y2, Draw draw)
{
    const int pattern = patternForKind(kind);
    int i = 0;
    if (X1 == X2) {
        if (Y1 == Y2)
            return;
        const float dir = Y2 > Y1 ? 1.0f : -1.0f;
        float y = Y1;
        while ((Y2 - y) * dir > 0) {
            float ny = float(y + dir * 0.1);
            if ((ny - Y2) * dir > 0)
                ny = Y2;
            if (pattern & (1 << i))
                draw(X1, y, X1, ny);
            y = ny;
            i = (i + 1) % 8;
        }
        return;
    }
    const float slope = float((double(Y2) - Y1) / (double(X2) - X1));
    const float intercept = float(Y1 - double(slope) * X1);
    const double step = std::cos(std::atan(double(slope))) * 0.1;
    float x = X1, y = Y1;
    do {
        float nx = float(x + step);
        float ny = float(double(nx) * slope + intercept);
        if (nx > X2) {
            nx = X2;
            ny = Y2;
        }
        if (pattern & (1 << i))
            draw(x, y, nx, ny);
        x = nx;
        y = ny;
        i = (i + 1) % 8;
    } while (X2 > x);
}

} // namespace print
