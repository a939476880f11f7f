#pragma once
#include <QString>
#include <vector>

#include "graph/ChartCanvas.h"

// A chart surface for tests: fixed text metrics (7 pixels per character, 12 high) and a list of what was drawn,
// so drawings are checked by their operations, never by pixels.
class RecordingCanvas : public graph::ChartCanvas {
public:
    struct Op {
        enum Kind { Line, Rectangle, FillRect, Ellipse, Text } kind;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString text;
        QColor pen, brush;
        int penWidth = 1;
    };

    explicit RecordingCanvas(bool printer = false) : m_printer(printer) {}

    int TextWidth(const QString &text) override { return 7 * int(text.size()); }
    int TextHeight(const QString &) override { return 12; }
    bool IsPrinter() const override { return m_printer; }
    void Line(int x1, int y1, int x2, int y2) override { add(Op::Line, x1, y1, x2, y2); }
    void Rectangle(const graph::TRect &r) override { add(Op::Rectangle, r.Left, r.Top, r.Right, r.Bottom); }
    void FillRect(const graph::TRect &r) override { add(Op::FillRect, r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(const graph::TRect &r) override { add(Op::Ellipse, r.Left, r.Top, r.Right, r.Bottom); }
    void TextOut(int x, int y, const QString &text, int = 0) override
    {
        add(Op::Text, x, y, x, y);
        ops.back().text = text;
    }

    std::vector<QString> texts() const
    {
        std::vector<QString> t;
        for (const Op &op : ops)
            if (op.kind == Op::Text)
                t.push_back(op.text);
        return t;
    }
    int count(Op::Kind kind, const QColor &color) const
    {
        int n = 0;
        for (const Op &op : ops)
            if (op.kind == kind && (kind == Op::Line ? op.pen : op.brush) == color)
                ++n;
        return n;
    }
    bool hasText(const QString &text) const
    {
        for (const QString &t : texts())
            if (t == text)
                return true;
        return false;
    }

    std::vector<Op> ops;

private:
    void add(Op::Kind kind, int x1, int y1, int x2, int y2)
    {
        Op op{kind, x1, y1, x2, y2, {}, PenColor(), BrushColor(), PenWidth()};
        ops.push_back(op);
    }
    bool m_printer;
};
