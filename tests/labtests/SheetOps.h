#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/print/PageTypes.h"
#include "print/draw/PlDraw.h"

namespace sheet_test {

using platform::PageOp;

// The recorded operations of one page, and look-ups by sheet centimetres (preview-document units).
struct Ops {
    std::vector<PageOp> ops;
    // The control writes its cells as plain texts; so does the chart, which the document's cells are not.
    bool control = false;

    static double ux(float x) { return print::PlUnitX(x); }
    static double uy(float y) { return print::PlUnitY(y); }

    std::vector<const PageOp *> texts(const QString &s) const
    {
        std::vector<const PageOp *> found;
        for (const PageOp &op : ops)
            if (op.kind == (control ? PageOp::Text : PageOp::TextRect) && op.text == s)
                found.push_back(&op);
        return found;
    }
    bool has(const QString &s) const { return !texts(s).empty(); }
    // Whether the first text s lies in the middle of the band y1..y2 (cm), as a text in a cell does.
    bool centredIn(const QString &s, float y1, float y2) const
    {
        const auto t = texts(s);
        return !t.empty() && std::abs((t[0]->y(0) + t[0]->y(1)) / 2 - (uy(y1) + uy(y2)) / 2) <= 1;
    }
    double topOf(const QString &s) const
    {
        const auto t = texts(s);
        return t.empty() ? -1 : t[0]->y(0);
    }
    bool anyTextContains(const QString &part) const
    {
        return std::any_of(ops.begin(), ops.end(),
                           [&](const PageOp &op) { return op.kind == PageOp::TextRect && op.text.contains(part); });
    }
    int lines(float x1, float y1, float x2, float y2) const
    {
        return int(std::count_if(ops.begin(), ops.end(), [&](const PageOp &op) {
            return op.kind == PageOp::Line && op.x(0) == ux(x1) && op.y(0) == uy(y1) && op.x(1) == ux(x2) &&
                   op.y(1) == uy(y2);
        }));
    }
    bool rect(float x1, float y1, float x2, float y2) const
    {
        return std::any_of(ops.begin(), ops.end(), [&](const PageOp &op) {
            return op.kind == PageOp::Rectangle && op.x(0) == ux(x1) && op.y(0) == uy(y1) && op.x(1) == ux(x2) &&
                   op.y(1) == uy(y2);
        });
    }
    // The curve pieces of a chart: the lines after its last band.
    int curvePieces() const
    {
        auto last = std::find_if(ops.rbegin(), ops.rend(), [](const PageOp &op) { return op.kind == PageOp::Polygon; });
        return int(std::count_if(ops.rbegin(), last, [](const PageOp &op) { return op.kind == PageOp::Line; }));
    }
};

} // namespace sheet_test
