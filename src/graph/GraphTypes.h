#pragma once
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace graph {

// A rectangle as the charts measure it: Right and Bottom are the first column and row past the area (a control's
// client rectangle is (0, 0, Width, Height)).
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    static TRect fromQRect(const QRect &r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    QRect toQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    int width() const { return Right - Left; }
    int height() const { return Bottom - Top; }
    bool operator==(const TRect &) const = default;
};

// A pixel position.
struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint &) const = default;
};

// Truncation toward zero into a pixel coordinate; values beyond any drawable range are held at ±1e9 so that a
// degenerate scale never overflows.
inline int Trunc(double v)
{
    if (!(v == v))
        return 0;
    return int(std::clamp(v, -1e9, 1e9));
}

// A value as a four-decimal fixed-point number (the toolkit's Currency: the value times 10000), so that axis
// steps compare exactly.
inline std::int64_t toCurrency(double v)
{
    return std::llround(std::clamp(v, -9e14, 9e14) * 10000.0);
}

inline double fromCurrency(std::int64_t c) { return double(c) / 10000.0; }

// Rounds to four decimals, as a value passes through a Currency variable.
inline double roundCurrency(double v) { return fromCurrency(toCurrency(v)); }

} // namespace graph
