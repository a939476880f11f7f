#pragma once
#include <QPointF>
#include <QString>

#include "platform/print/PageTypes.h"
#include "print/draw/RyudoCurve.h"

namespace platform {
class PageCanvas;
class TplPrev;
} // namespace platform
namespace print {
class TPrevX;
class Tfprinterset;
} // namespace print

// The page an aggregate test sheet is drawn on: the preview document of the print runs, or the page that the
// page-recording control TPrevX records (the twin runs). A sheet is laid out once against this class in sheet
// centimetres (from the page origin CmOriginX / CmOriginY); where the two outputs differ (rule weights, the chart's
// rectangle, a few captions) the sheet asks IsDocument() and gives both values.
//
// Text cells: Mode 0 left, 1 centred, 2 right, 3 spread, 4 spread with a tenth of the cell free at each side; a
// text wider than its cell is squeezed into it; "\\" (two backslashes) breaks a cell's lines. Drawing on a control
// without a recording page draws nothing.
class TSheetTarget {
public:
    virtual ~TSheetTarget() = default;

    virtual bool IsDocument() const = 0;
    // A new page after the current one.
    virtual void NewPage() = 0;

    virtual void SetFont(const QString &name, double points) = 0;
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    // The rule weight: documentWidth in the document's pen units, controlTenths in tenths of a screen pixel
    // (TPrevX::PenWidth) on the control.
    virtual void SetPen(int documentWidth, int controlTenths) = 0;
    virtual void SetPenStyle(platform::PenStyle style) = 0;

    virtual void Rect(float X1, float Y1, float X2, float Y2) = 0;
    virtual void Line(float X1, float Y1, float X2, float Y2) = 0;
    // 0.1 cm pieces: Kind 0 dotted, 1 dash-dot, any other solid.
    virtual void PatternLine(int Kind, float X1, float Y1, float X2, float Y2) = 0;
    virtual void Circle(float X, float Y, float Rad) = 0;
    virtual void Text(const QString &S, int Mode, float X1, float Y1, float X2, float Y2) = 0;
    // The size, from the current one downwards (0.1 pt steps on the document, whole points on the control, never
    // below 5), at which S is at most W cm wide; the font itself is not changed.
    virtual double ShrinkFont(const QString &S, double W) = 0;
    // The gradation chart of the points in the sheet rectangle (X1, Y1)-(X2, Y2): Mode 0 a fresh chart, any other
    // Mode drawn over it; PenWidth in the output's pen units.
    virtual void Chart(const print::FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth) = 0;
};

// The preview document PL.
class TDocumentSheetTarget final : public TSheetTarget {
public:
    explicit TDocumentSheetTarget(platform::TplPrev &PL) : PL_(PL) {}

    bool IsDocument() const override { return true; }
    void NewPage() override;
    void SetFont(const QString &name, double points) override;
    void SetFontSize(double points) override;
    double FontSize() const override;
    void SetPen(int documentWidth, int controlTenths) override;
    void SetPenStyle(platform::PenStyle style) override;
    void Rect(float X1, float Y1, float X2, float Y2) override;
    void Line(float X1, float Y1, float X2, float Y2) override;
    void PatternLine(int Kind, float X1, float Y1, float X2, float Y2) override;
    void Circle(float X, float Y, float Rad) override;
    void Text(const QString &S, int Mode, float X1, float Y1, float X2, float Y2) override;
    double ShrinkFont(const QString &S, double W) override;
    void Chart(const print::FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth) override;

private:
    platform::TplPrev &PL_;
};

// The page the control PrevX is recording, in its printer pixels through the first set of canvas routines (their
// metrics as CvInitFromPrinter last read them). Sets the control's unit to 1 mm. Font, pen style and width are
// kept here and applied to each new page's canvas.
class TPrevXSheetTarget final : public TSheetTarget {
public:
    explicit TPrevXSheetTarget(print::TPrevX &PrevX);

    bool IsDocument() const override { return false; }
    void NewPage() override;
    void SetFont(const QString &name, double points) override;
    void SetFontSize(double points) override;
    double FontSize() const override;
    void SetPen(int documentWidth, int controlTenths) override;
    void SetPenStyle(platform::PenStyle style) override;
    void Rect(float X1, float Y1, float X2, float Y2) override;
    void Line(float X1, float Y1, float X2, float Y2) override;
    void PatternLine(int Kind, float X1, float Y1, float X2, float Y2) override;
    void Circle(float X, float Y, float Rad) override;
    void Text(const QString &S, int Mode, float X1, float Y1, float X2, float Y2) override;
    double ShrinkFont(const QString &S, double W) override;
    void Chart(const print::FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth) override;

private:
    platform::PageCanvas *canvas();

    print::TPrevX &X_;
    QString fontName_;
    double fontSize_ = 10;
    int penWidth_ = 1;
    platform::PenStyle penStyle_ = platform::PenStyle::Solid;
};

// The page origin (cm) of the test sheets on the control for the print settings: "オフセット印刷" moves the sheet by
// the landscape "右へ" / "下へ" millimetres (Edit1, Edit2), "余白印刷" centres the 15.8 × 23.7 cm sheet in the room
// that the portrait margins (Edit5, Edit6; below 1 none) leave on A4. Boxes without a whole number count 0.
QPointF TestSheetOrigin(const print::Tfprinterset &Settings);

// The page origin of a preview-document sheet that lies (mx + 20) mm from the paper's left and (my + 20) mm from
// its top edge (mx, my: the portrait "右へ" / "下へ" boxes of "印刷設定").
void SetShiftedSheetOrigin(int mx, int my);
