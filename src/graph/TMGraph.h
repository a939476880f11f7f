#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <memory>

#include "graph/AxisLadder.h"
#include "graph/ChartCanvas.h"
#include "graph/GraphModel.h"

class QPainter;
class TCir;
namespace graph {
class PainterCanvas;
}
namespace platform {
class PageCanvas;
}

// The chart control of the Marshall result charts, the chart simulation, the recycled-additive chart and the
// printed Marshall figures: up to ten points of one property against one variable, with a criteria band, axes,
// a curve through the points, reference lines and one draggable round marker per point.
//
// Like a picture control it keeps its own picture: Canvas() draws into it and the widget shows it. Every drawing
// operation takes the surface and the rectangle to fill, so the same routine draws on screen (Canvas(),
// ClipRect()), into a PDF through a QPainter, or onto a page of the print layer. The markers are siblings of the
// control (children of its parent), positioned in the parent's coordinates.
class TMGraph : public QWidget, public graph::GraphModel {
    Q_OBJECT
public:
    explicit TMGraph(QWidget *parent = nullptr);
    ~TMGraph() override;

    // Number of points in use (0..10); shows and enables that many markers and hides the rest.
    void SetDataCount(int value);
    // Stores the flag and lays the axes out again on the control's own picture.
    bool OverRange() const { return fOverRange; }
    void SetOverRange(bool value);

    // The control's own drawing surface and its client rectangle (0, 0, Width, Height).
    graph::ChartCanvas &Canvas();
    graph::TRect ClipRect() const { return {0, 0, width(), height()}; }
    // The picture as drawn so far.
    QImage Picture();

    // Axis ranges and scales for rt on cv (label margin "0000"; "00000" in the Long variant).
    void SetRanges(graph::ChartCanvas &cv, const graph::TRect &rt);
    void SetRangesLong(graph::ChartCanvas &cv, const graph::TRect &rt);

    // Chart values of a pixel column / row of the control, and back.
    double PX(graph::ChartCanvas &cv, int X);
    double PY(graph::ChartCanvas &cv, int Y);
    int PX2(graph::ChartCanvas &cv, double X);
    int PY2(graph::ChartCanvas &cv, double Y);

    // The whole chart into rt: ground, frame, band, axes, curve, target line, common range, point circles and
    // cross lines; on a screen surface the markers move onto the points. SetRanges for the same rt comes first.
    void DrawLines(graph::ChartCanvas &cv, const graph::TRect &rt);
    void DrawLinesLong(graph::ChartCanvas &cv, const graph::TRect &rt);
    // The recycled-additive chart: coarser axis ladders; with the least-squares curve, Atais > 0 and !F1F the
    // target line stands at Atais.
    void DrawLinesA(graph::ChartCanvas &cv, const graph::TRect &rt, double Atais, bool F1F);

    // The two lines through the cross points and the named mark at the cross point (nothing when unset).
    void DrawCrossLine(graph::ChartCanvas &cv, const graph::TRect &rt);
    void DrawCrossLineLong(graph::ChartCanvas &cv, const graph::TRect &rt);

    // The zero-air-voids line of a compaction chart for particle density Gs, air voids Va (%) and saturation Sr
    // (%), and the maximum of the curve through the points: MaxX the optimum water content, MaxY the maximum dry
    // density. With Visible false only the maximum lines and their texts are drawn.
    void DrawZeroLine(graph::ChartCanvas &cv, const graph::TRect &rt, double Gs, double &MaxX, double &MaxY,
                      bool Visible, int Va, int Sr);
    // A polyline chart with the level Y2 % of Y1; XPos returns the X where the polyline rises through it (0 when
    // it does not). Graph2 draws its axes (no label margin).
    void DrawLines2(graph::ChartCanvas &cv, const graph::TRect &rt, double Y1, double Y2, double &XPos);
    void Graph2(graph::ChartCanvas &cv, const graph::TRect &rt);

    // The chart into a rectangle given in centimetres of a page surface whose pixels are `dpi` per inch. `R`
    // scales the resolution and the pen width; originX/originY are the centimetres of the page that map to 0.
    void PrintLines(graph::ChartCanvas &cv, double dpiX, double dpiY, double X1, double Y1, double X2, double Y2,
                    double R, double originX = 0, double originY = 0, int offsetX = 0, int offsetY = 0);

    // The same onto a page canvas of the print layer, with the resolution and the physical offsets of its device.
    void PrintLines(platform::PageCanvas &cv, double X1, double Y1, double X2, double Y2, double R,
                    double originX = 0, double originY = 0);

    TCir *Marker(int index) const;

    // The owner's number for telling its charts apart.
    int Tag = 0;

signals:
    // The owner's events: a mouse-up on the control or at the end of a marker drag (position in the parent's
    // coordinates then), a mouse move (client coordinates), clicks.
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void clicked();
    void doubleClicked();

protected:
    // What differs in the five-digit variant (TMGraphEX).
    struct Style {
        bool fiveDigitsEverywhere = false; // label margin "00000" in every operation
        bool keepsTargetText = true;       // the crossing text goes to MokuhyoKekka
    };
    TMGraph(QWidget *parent, Style style);

    enum class Member { Plain, Long, Additive };

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dataCountChanged() override;
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    QString marginText(Member member) const;
    void drawChart(graph::ChartCanvas &cv, const graph::TRect &rt, Member member, double atais, bool f1f);
    void drawCurve(graph::ChartCanvas &cv, const graph::TRect &rt, int w0, int h0, Member member, double atais,
                   bool f1f);
    void drawAxes(graph::ChartCanvas &cv, const graph::TRect &rt, int w0, int h0, graph::AxisLadder ladder);
    void drawCrossLine(graph::ChartCanvas &cv, const graph::TRect &rt, const QString &margin);
    QColor drawGround(graph::ChartCanvas &cv, const graph::TRect &rt, int w0, int h0);
    void placeMarkers(graph::ChartCanvas &cv, int w0, int h0);

    bool fOverRange = true;

private:
    void createMarkers();
    void attachMarkers();
    void updateMarkerVisibility();
    void endPicturePainting();
    void onMarkerMoved(TCir *m, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void onMarkerReleased(TCir *m, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void redrawOnScreen();

    Style m_style;
    std::array<TCir *, MaxPoints> Cir{};
    QImage m_picture;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<graph::PainterCanvas> m_canvas;
    // The variant of the last drawing on the control's own picture: the marker read-back measures the margin the
    // markers were placed with, and a drag redraws with the same variant.
    Member m_screenMember = Member::Plain;
    double m_screenAtais = 0;
    bool m_screenF1F = true;
};
