#pragma once
#include <QImage>
#include <QString>

#include "platform/print/PageTypes.h"
#include "print/draw/RyudoCurve.h"

namespace platform {
class PageCanvas;
class TplPrev;
} // namespace platform

namespace print {

class TPrevX;

// The weights of the rules of the printed sheets. On the preview document they are the pen widths 3, 2 and 1;
// on a page of the page-recording control the widths TPrevX::PenWidth(10), (5) and (2).
enum class PenWeight {
    Frame, // page frames and outer frames
    Rule,  // ordinary and head rules
    Thin,  // thin rules inside tables
    Light, // a thin rule a little heavier than Thin: PenWidth(3) on the control, width 1 on the document
};

// A page in centimetres that a report block draws on, whichever output it goes to: the preview document of the
// print settings window (the printed document) or the current page of the page-recording preview control. A block
// laid out once against this surface is drawn identically on both; only the rule weights are the output's own.
//
// Positions are page centimetres from the page origin (CmOriginX, CmOriginY), x to the right and y downwards. Text
// cells take the alignment modes and directions of the centimetre routines (0 left, 1 centred, 2 right, 3 spread,
// 4 spread with a tenth free at each end, 5 split at the point; Vertical 1 stacks the characters; "\\" (two
// backslashes) breaks a cell's lines). Drawing outside a page (the control before its document was begun or after
// it ended) draws nothing. A sheet whose two outputs differ in more than the rule weights (a caption, the chart's
// rectangle) asks isDocument() and gives both.
class CmSurface {
public:
    enum class Target { PreviewDocument, PreviewControl };

    virtual ~CmSurface() = default;
    virtual Target target() const = 0;
    bool isDocument() const { return target() == Target::PreviewDocument; }

    // Ends the current page and starts the next one.
    virtual void newPage() = 0;
    // The pages begun so far (the current one included).
    virtual int pageCount() const = 0;

    virtual void setFontName(const QString &name) = 0;
    virtual QString fontName() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontColor(int color) = 0;
    virtual void setFontStyle(int styleBits) = 0; // platform::TFontStyleBits
    // The font name at points, upright and black.
    void setFont(const QString &name, double points)
    {
        setFontName(name);
        setFontSize(points);
        setFontStyle(0);
        setFontColor(0);
    }
    // The rule weight of one of the kinds (a recording surface may keep the kind itself).
    virtual void setPen(PenWeight weight)
    {
        setPenWidths(weight == PenWeight::Frame ? 3 : weight == PenWeight::Rule ? 2 : 1,
                     weight == PenWeight::Frame  ? 10
                     : weight == PenWeight::Rule  ? 5
                     : weight == PenWeight::Light ? 3
                                                  : 2);
    }
    // A rule weight outside the kinds: documentWidth in the document's pen units (0.1 mm), controlTenths in
    // tenths of a screen pixel (TPrevX::PenWidth) on the control.
    virtual void setPenWidths(int documentWidth, int controlTenths) = 0;
    virtual void setPenStyle(platform::PenStyle style) = 0;
    virtual void setBrushColor(int color) = 0;

    // The outline of the rectangle (a rectangle without width draws one line).
    virtual void frameRect(float X1, float Y1, float X2, float Y2) = 0;
    virtual void line(float X1, float Y1, float X2, float Y2) = 0;
    // The rectangle filled with the brush, no outline.
    virtual void fillRect(float X1, float Y1, float X2, float Y2) = 0;
    // A line of 0.1 cm pieces: Kind 0 dotted, 1 dash-dot, any other solid.
    virtual void patternLine(int Kind, float X1, float Y1, float X2, float Y2) = 0;
    // The outline of the circle of radius Rad about (X, Y).
    virtual void circle(float X, float Y, float Rad) = 0;
    virtual void textCell(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) = 0;
    // As textCell; a text too wide (or, written vertically, too tall) for its cell is squeezed into it.
    virtual void textCellFit(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) = 0;
    // The largest size, from the current one downwards, at which S is at most W cm wide (the font is unchanged).
    virtual double shrinkFont(const QString &S, double W) = 0;
    // Sets the font size to Trunc(size × Scale) (the document first truncates the size) and returns the width of S
    // in cm at that size.
    virtual double textWidthScaled(const QString &S, double Scale) = 0;
    // The width of S in cm at the current font, which stays as it is.
    virtual double textWidth(const QString &S) = 0;

    // The gradation chart of Data in the rectangle (X1, Y1)-(X2, Y2): Mode 0 a fresh chart (grid, axes and band),
    // any other Mode drawn over it; PenWidth in the output's pen units. On the document the curves take the dash
    // pattern RyudoLineStyle, on the control the pen style.
    virtual void gradationChart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode,
                                int PenWidth) = 0;
    // The picture stretched into the rectangle (nothing for a null picture).
    virtual void drawPicture(const QImage &image, float X1, float Y1, float X2, float Y2) = 0;

    // A unit and the raised digit of its last letters ("g/cm" and "3" of g/cm³, "cm" and "2" of cm²), together in the
    // cell X1..X2 / Y1..Y2 by Mode (0 left, 1 centred, 2 right): the unit, at the largest whole size from the
    // current one at which both fit the cell, then the digit at digitPoints from where the unit's last letter ends,
    // in the band digitY1..digitY2 (the upper part of the unit's line). Measured in the font they are drawn in, so
    // the digit follows its letters whatever their width. The font size is as before.
    void unitWithPower(const QString &unit, const QString &power, int Mode, float X1, float Y1, float X2, float Y2,
                       double digitPoints, float digitY1, float digitY2);

    // The outline of a cell, then its text.
    void boxText(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical)
    {
        frameRect(X1, Y1, X2, Y2);
        textCell(S, Mode, X1, Y1, X2, Y2, Vertical);
    }
};

// The surface of the preview document PL (pen widths 3, 2 and 1).
class DocumentSurface final : public CmSurface {
public:
    explicit DocumentSurface(platform::TplPrev &PL) : PL_(PL) {}
    platform::TplPrev &document() { return PL_; }

    Target target() const override { return Target::PreviewDocument; }
    void newPage() override;
    int pageCount() const override;
    void setFontName(const QString &name) override;
    QString fontName() const override;
    void setFontSize(double points) override;
    double fontSize() const override;
    void setFontColor(int color) override;
    void setFontStyle(int styleBits) override;
    void setPenWidths(int documentWidth, int controlTenths) override;
    void setPenStyle(platform::PenStyle style) override;
    void setBrushColor(int color) override;
    void frameRect(float X1, float Y1, float X2, float Y2) override;
    void line(float X1, float Y1, float X2, float Y2) override;
    void fillRect(float X1, float Y1, float X2, float Y2) override;
    void patternLine(int Kind, float X1, float Y1, float X2, float Y2) override;
    void circle(float X, float Y, float Rad) override;
    void textCell(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) override;
    void textCellFit(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) override;
    double shrinkFont(const QString &S, double W) override;
    double textWidthScaled(const QString &S, double Scale) override;
    double textWidth(const QString &S) override;
    void gradationChart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth) override;
    void drawPicture(const QImage &image, float X1, float Y1, float X2, float Y2) override;

private:
    platform::TplPrev &PL_;
};

// The surface of the page the control PrevX is recording (pen widths PenWidth(10), (5) and (2)), through the first
// set of canvas routines; the page metrics are those CvInitFromPrinter last read. Font, pen and brush are kept
// across pages: a new page of the control starts a fresh canvas, which takes them over.
class PrevXSurface final : public CmSurface {
public:
    explicit PrevXSurface(TPrevX &PrevX) : X_(PrevX) {}
    TPrevX &control() { return X_; }

    Target target() const override { return Target::PreviewControl; }
    void newPage() override;
    int pageCount() const override;
    void setFontName(const QString &name) override;
    QString fontName() const override;
    void setFontSize(double points) override;
    double fontSize() const override;
    void setFontColor(int color) override;
    void setFontStyle(int styleBits) override;
    void setPenWidths(int documentWidth, int controlTenths) override;
    void setPenStyle(platform::PenStyle style) override;
    void setBrushColor(int color) override;
    void frameRect(float X1, float Y1, float X2, float Y2) override;
    void line(float X1, float Y1, float X2, float Y2) override;
    void fillRect(float X1, float Y1, float X2, float Y2) override;
    void patternLine(int Kind, float X1, float Y1, float X2, float Y2) override;
    void circle(float X, float Y, float Rad) override;
    void textCell(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) override;
    void textCellFit(const QString &S, int Mode, float X1, float Y1, float X2, float Y2, int Vertical) override;
    double shrinkFont(const QString &S, double W) override;
    double textWidthScaled(const QString &S, double Scale) override;
    double textWidth(const QString &S) override;
    void gradationChart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth) override;
    void drawPicture(const QImage &image, float X1, float Y1, float X2, float Y2) override;

private:
    // The canvas of the page being recorded, with the kept state applied; nullptr outside a page.
    platform::PageCanvas *canvas();

    TPrevX &X_;
    platform::FontSpec font_;
    platform::Pen pen_;
    platform::Brush brush_;
    const platform::PageCanvas *seenCanvas_ = nullptr;
    int seenPage_ = 0;
};

} // namespace print
