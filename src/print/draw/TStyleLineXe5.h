#pragma once
#include <array>
#include <vector>

#include "platform/print/PageCanvas.h"

namespace print {

enum TLStyle { lsCustom, lsSolid, lsDot, lsDash, lsDashDot, lsDashDotDot };

// Draws straight lines on a canvas in a dash pattern scaled to the canvas's resolution (lengths in points, or for
// a custom pattern in pixels of a 96-dpi screen). The pattern is drawn as short solid strokes, and the position in
// it carries over from one LineTo to the next, so that a polyline continues its pattern round corners. The canvas
// must be set before the style is set or a line is drawn.
class TStyleLineXe5 {
public:
    TStyleLineXe5();

    platform::PageCanvas *Canvas = nullptr;

    TLStyle Style() const { return FStyle; }
    void SetStyle(TLStyle value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    // A custom pattern in 96-dpi pixels, ended by the first 0 (or the array's end); at most 100 entries, of which an
    // even number is used.
    void SetPattern(const std::vector<int> &pat);

    // Moves to the start, makes the canvas pen solid at the line's width (the pattern is drawn as solid strokes)
    // and restarts the pattern. The caller gives the canvas its own pen back after the line.
    void MoveTo(int xd, int yd);
    void LineTo(int xd, int yd);

    // The pattern state (entries are 1-based as the pattern positions are).
    int PatternAt(int i) const { return i >= 1 && i <= 100 ? Pattern[size_t(i)] : 0; }
    int NoOfPattern = 2;
    int UnitLength = 40;
    int PPattern = 1;
    int PPoint = 1;

private:
    double unitsPerPoint(double base) const;
    // The pen style the pattern stands for.
    platform::PenStyle rulingStyle() const;
    void strokeOrMove(int entry, double x, double y);

    std::array<int, 101> Pattern{};
    TLStyle FStyle = lsCustom;
    int FWidth = 1;
};

} // namespace print
