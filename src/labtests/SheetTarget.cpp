/*
 * Carries the drawing calls of a test sheet to one of two outputs. The document target passes each
 * call on to the preview document, which holds font and pen itself. The control target holds them
 * in its own fields, puts them on the canvas before it draws and does nothing when there is no
 * canvas. Both work in sheet centimetres from the global origin CmOriginX / CmOriginY, so the
 * origin must be set before a sheet is drawn; the functions at the end derive origins from print
 * settings.
 */
#include "labtests/SheetTarget.h"

#include <QLineEdit>
#include <cmath>

#include "core/NumberText.h"
#include "platform/print/PageCanvas.h"
#include "platform/print/TplPrev.h"
#include "print/acceptance/GokakuSheets.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/Tfprinterset.h"

using namespace print;

// --- preview document ----------------------------------------------------------------------------------------------

void TDocumentSheetTarget::NewPage() { PL_.NewPage(); }

void TDocumentSheetTarget::SetFont(const QString &name, double points)
{
    // Style and colour are reset together with the font, so that what an earlier drawing left in
    // the document does not carry over into the sheet.
    PL_.SetFontName(name);
    PL_.SetFontSize(points);
    PL_.SetFontStyle(0);
    PL_.SetFontColor(0);
}

void TDocumentSheetTarget::SetFontSize(double points) { PL_.SetFontSize(points); }
double TDocumentSheetTarget::FontSize() const { return PL_.GetFontSize(); }
void TDocumentSheetTarget::SetPen(int documentWidth, int) { PL_.SetPenWidth(documentWidth); }
void TDocumentSheetTarget::SetPenStyle(platform::PenStyle style) { PL_.SetPenStyle(style); }
void TDocumentSheetTarget::Rect(float X1, float Y1, float X2, float Y2) { PlRect(PL_, X1, Y1, X2, Y2); }
void TDocumentSheetTarget::Line(float X1, float Y1, float X2, float Y2) { PlLine(PL_, X1, Y1, X2, Y2); }

void TDocumentSheetTarget::PatternLine(int Kind, float X1, float Y1, float X2, float Y2)
{
    PlPatternLine(PL_, Kind, X1, Y1, X2, Y2, 1);
}

void TDocumentSheetTarget::Circle(float X, float Y, float Rad) { PlCircle(PL_, X, Y, Rad); }

void TDocumentSheetTarget::Text(const QString &S, int Mode, float X1, float Y1, float X2, float Y2)
{
    PlTextCellFit(PL_, S, Mode, X1, Y1, X2, Y2, 0);
}

double TDocumentSheetTarget::ShrinkFont(const QString &S, double W) { return PlShrinkFont(PL_, S, W); }

// The chart draws in paper coordinates: the sheet rectangle carries the page origin itself.
void TDocumentSheetTarget::Chart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth)
{
    // The array runs top, left, right, bottom, so Y1 stands before X1. The origin is negative for
    // a sheet moved right or down, and subtracting it adds the margin: CmOriginX −2.5 turns X1 1.0
    // into 3.5 cm.
    const std::array<float, 4> rect{Y1 - CmOriginY, X1 - CmOriginX, X2 - CmOriginX, Y2 - CmOriginY};
    DrawRyudoCurvePL(Data, PL_, rect, Mode, PenWidth);
}

// --- page-recording control --------------------------------------------------------------------------------------

TPrevXSheetTarget::TPrevXSheetTarget(TPrevX &PrevX) : X_(PrevX) { X_.SetMapMode(pmmLo); }

// Asks the control for its canvas at every call and sets font and pen on it from the fields, so
// setters used before a page exists still take effect on it. The result is null without a canvas,
// and each caller has to check it.
platform::PageCanvas *TPrevXSheetTarget::canvas()
{
    platform::PageCanvas *cv = X_.Canvas();
    if (cv) {
        cv->font().name = fontName_;
        cv->setFontSize(fontSize_);
        cv->font().color = QColor(Qt::black);
        cv->pen().width = penWidth_;
        cv->pen().style = penStyle_;
    }
    return cv;
}

void TPrevXSheetTarget::NewPage() { X_.NewPage(); }

void TPrevXSheetTarget::SetFont(const QString &name, double points)
{
    fontName_ = name;
    fontSize_ = points;
}

void TPrevXSheetTarget::SetFontSize(double points) { fontSize_ = points; }
double TPrevXSheetTarget::FontSize() const { return fontSize_; }
// The width is converted here and kept in the control's pen units; the document's width is
// ignored.
void TPrevXSheetTarget::SetPen(int, int controlTenths) { penWidth_ = X_.PenWidth(controlTenths); }
void TPrevXSheetTarget::SetPenStyle(platform::PenStyle style) { penStyle_ = style; }

void TPrevXSheetTarget::Rect(float X1, float Y1, float X2, float Y2)
{
    if (auto *cv = canvas())
        CvFrameRect(*cv, X1, Y1, X2, Y2, 1);
}

void TPrevXSheetTarget::Line(float X1, float Y1, float X2, float Y2)
{
    if (auto *cv = canvas())
        CvStyledLine(*cv, X1, Y1, X2, Y2, 1);
}

void TPrevXSheetTarget::PatternLine(int Kind, float X1, float Y1, float X2, float Y2)
{
    if (auto *cv = canvas())
        CvPatternLine(*cv, Kind, X1, Y1, X2, Y2, 1);
}

void TPrevXSheetTarget::Circle(float X, float Y, float Rad)
{
    if (auto *cv = canvas())
        CvCircle(*cv, X, Y, Rad, 1);
}

void TPrevXSheetTarget::Text(const QString &S, int Mode, float X1, float Y1, float X2, float Y2)
{
    if (auto *cv = canvas())
        CvTextCellFit(*cv, S, Mode, X1, Y1, X2, Y2, 0, 1);
}

double TPrevXSheetTarget::ShrinkFont(const QString &S, double W)
{
    auto *cv = canvas();
    // Without a canvas there is nothing to measure with, so the current size comes back unchanged.
    return cv ? CvShrinkFont(*cv, S, W) : fontSize_;
}

void TPrevXSheetTarget::Chart(const FDArray &Data, float X1, float Y1, float X2, float Y2, int Mode, int PenWidth)
{
    auto *cv = canvas();
    if (!cv)
        return;
    QRect rect;
    // setCoords takes two corner points, so the converted edges go in directly, without working
    // out a width and height.
    rect.setCoords(CvCmToX(X1, 1), CvCmToY(Y1, 1), CvCmToX(X2, 1), CvCmToY(Y2, 1));
    DrawRyudoCurve(Data, *cv, rect, Mode, PenWidth, 1.0);
}

QPointF TestSheetOrigin(const Tfprinterset &Settings)
{
    // The offset boxes hold millimetres: 12 in Edit1 gives −1.2 cm, negative because the origin
    // lies left of and above the sheet. Any other print position uses the margin boxes.
    if (Settings.PrintPosition() == 0)
        return {-StrToIntOrZero(Settings.Edit1->text()) / 10.0, -StrToIntOrZero(Settings.Edit2->text()) / 10.0};
    return {GokakuOriginX(StrToIntOrZero(Settings.Edit5->text())),
            GokakuOriginY(StrToIntOrZero(Settings.Edit6->text()))};
}

void SetShiftedSheetOrigin(int mx, int my)
{
    // An mx of 5 gives −(5 + 20) / 10 = −2.5 cm. The globals keep this origin for all later
    // drawing until they are set again.
    CmOriginX = -float((mx + 20) / 10.0);
    CmOriginY = -float((my + 20) / 10.0);
}
