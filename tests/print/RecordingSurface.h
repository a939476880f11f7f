#pragma once
#include <QString>
#include <vector>

#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"

// A centimetre surface that keeps every call a report makes, with the cell in page centimetres and the font, colour,
// rule weight, pen style and brush colour in force, so that a test reads a sheet as its layout code laid it out. It
// stands for either output (target); text widths are those of a fixed-pitch font of 0.035 cm per point and
// character.
namespace printtest {

struct SurfaceOp {
    enum Kind { Text, Line, Rect, Fill, Picture, Circle, Chart };
    Kind kind = Text;
    QString text;
    int mode = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double size = 0;
    int color = 0;
    bool bold = false;
    bool struck = false; // drawn with the font's strike-out stroke
    print::PenWeight pen = print::PenWeight::Thin;
    platform::PenStyle penStyle = platform::PenStyle::Solid;
    int brush = 0xFFFFFF; // the brush colour, a colour number
    bool fit = true;
    int vertical = 0; // 1: the characters stacked
    int page = 1;     // the page it was drawn on, from 1
};

class RecordingSurface final : public print::CmSurface {
public:
    explicit RecordingSurface(Target t = Target::PreviewControl) : target_(t) {}
    std::vector<SurfaceOp> ops;

    Target target() const override { return target_; }
    void newPage() override { ++pages_; }
    int pageCount() const override { return pages_; }
    void setFontName(const QString &name) override { font_ = name; }
    QString fontName() const override { return font_; }
    void setFontSize(double points) override { size_ = points; }
    double fontSize() const override { return size_; }
    void setFontColor(int color) override { color_ = color; }
    void setFontStyle(int styleBits) override
    {
        bold_ = styleBits & platform::fsBold;
        struck_ = styleBits & platform::fsStrikeOut;
    }
    void setPen(print::PenWeight weight) override { pen_ = weight; }
    void setPenWidths(int, int) override { pen_ = print::PenWeight::Thin; }
    void setPenStyle(platform::PenStyle style) override { penStyle_ = style; }
    void setBrushColor(int color) override { brush_ = color; }
    void frameRect(float X1, float Y1, float X2, float Y2) override { add(SurfaceOp::Rect, {}, 0, X1, Y1, X2, Y2); }
    void line(float X1, float Y1, float X2, float Y2) override { add(SurfaceOp::Line, {}, 0, X1, Y1, X2, Y2); }
    void fillRect(float X1, float Y1, float X2, float Y2) override { add(SurfaceOp::Fill, {}, 0, X1, Y1, X2, Y2); }
    void patternLine(int, float X1, float Y1, float X2, float Y2) override
    {
        add(SurfaceOp::Line, {}, 0, X1, Y1, X2, Y2);
    }
    void circle(float X, float Y, float Rad) override
    {
        add(SurfaceOp::Circle, {}, 0, X - Rad, Y - Rad, X + Rad, Y + Rad);
    }
    void gradationChart(const print::FDArray &, float X1, float Y1, float X2, float Y2, int Mode, int) override
    {
        add(SurfaceOp::Chart, {}, Mode, X1, Y1, X2, Y2);
    }
    void textCell(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int) override
    {
        add(SurfaceOp::Text, S, Mode, X1, Y1, X2, Y2).fit = false;
    }
    void textCellFit(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) override
    {
        add(SurfaceOp::Text, S, Mode, X1, Y1, X2, Y2).vertical = Vertical;
    }
    double shrinkFont(const QString &S, double W) override
    {
        double s = size_;
        while (s > 5 && width(S, s) > W)
            s -= 1;
        return s;
    }
    double textWidthScaled(const QString &S, double Scale) override
    {
        size_ = double(qint64(size_ * Scale));
        return width(S, size_);
    }
    double textWidth(const QString &S) override { return width(S, size_); }
    void drawPicture(const QImage &, float X1, float Y1, float X2, float Y2) override
    {
        add(SurfaceOp::Picture, {}, 0, X1, Y1, X2, Y2);
    }

    // The text operations showing exactly s, in drawing order.
    std::vector<const SurfaceOp *> texts(const QString &s) const
    {
        std::vector<const SurfaceOp *> out;
        for (const auto &op : ops)
            if (op.kind == SurfaceOp::Text && op.text == s)
                out.push_back(&op);
        return out;
    }
    const SurfaceOp *text(const QString &s) const
    {
        const auto t = texts(s);
        return t.empty() ? nullptr : t.front();
    }
    // The operations of a kind whose cell starts at (x1, y1) (to 0.001 cm).
    std::vector<const SurfaceOp *> at(SurfaceOp::Kind kind, float x1, float y1) const
    {
        std::vector<const SurfaceOp *> out;
        for (const auto &op : ops)
            if (op.kind == kind && std::abs(op.x1 - x1) < 0.001f && std::abs(op.y1 - y1) < 0.001f)
                out.push_back(&op);
        return out;
    }
    // The texts drawn whose cell lies within y1 to y2 and starts at or right of x1 and left of x2 (on the page
    // given; 0 on any).
    QStringList textsIn(float x1, float y1, float x2, float y2, int page = 0) const
    {
        QStringList out;
        for (const auto &op : ops)
            if (op.kind == SurfaceOp::Text && (page == 0 || op.page == page) && op.y1 >= y1 - 0.001f && op.y2 <= y2 + 0.001f && op.x1 >= x1 - 0.001f &&
                op.x1 < x2 - 0.001f)
                out << op.text;
        return out;
    }

private:
    static double width(const QString &S, double size) { return 0.035 * size * S.size(); }
    SurfaceOp &add(SurfaceOp::Kind k, const QString &s, int mode, float x1, float y1, float x2, float y2)
    {
        SurfaceOp op;
        op.kind = k;
        op.text = s;
        op.mode = mode;
        op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
        op.size = size_;
        op.color = color_;
        op.bold = bold_;
        op.struck = struck_;
        op.pen = pen_;
        op.penStyle = penStyle_;
        op.brush = brush_;
        op.page = pages_;
        ops.push_back(op);
        return ops.back();
    }

    Target target_;
    int pages_ = 1;
    QString font_;
    double size_ = 10;
    int color_ = 0;
    bool bold_ = false;
    bool struck_ = false;
    print::PenWeight pen_ = print::PenWeight::Thin;
    platform::PenStyle penStyle_ = platform::PenStyle::Solid;
    int brush_ = 0xFFFFFF;
};

} // namespace printtest
