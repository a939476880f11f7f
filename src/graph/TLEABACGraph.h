#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

#include "graph/ChartCanvas.h"
#include "graph/LeabGraphModel.h"

class TCir;
namespace platform {
class TplPrev;
}

// The chart of the LEAB windows and of the printed LEAB result page: two series of up to ten points (red and blue
// markers) on automatically scaled axes, drawn as smooth curves, with the band between a lower and an upper limit
// and the set amounts where the curves meet the limits (Setteiryo for series 1, Setteiryo2 for series 2).
//
// One drawing routine paints on screen (into the control's picture) and into a page rectangle of any chart
// surface (PrintDrawGraph). Dragging a marker moves that point of its own series; a double-click restores the
// entered points.
class TLEABACGraph : public QWidget, public graph::LeabGraphModel {
    Q_OBJECT
public:
    enum class TScrollstyle { ssNone, ssHorizontal, ssVertical, ssBoth };
    enum class TBorderStyle { bsNone, bsSingle };

    explicit TLEABACGraph(QWidget *parent = nullptr);
    ~TLEABACGraph() override;

    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle s);
    TScrollstyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollstyle s);

    // Every shown point back to its entered value, then a repaint (which computes the set amounts).
    void AutoClick();
    // Paints the chart now: scale, axes, band, set amounts, curves and markers.
    void Repaint();
    // The picture of the last paint.
    QImage Picture() const { return m_picture; }

    // The chart into rct of a page surface: frame, bands and set-amount lines, grid, curves and point circles.
    // Uses SetteiryoX/SetteiryoX2 for the set-amount lines and updates Setteiryo/Setteiryo2. No ground fill.
    void PrintDrawGraph(graph::ChartCanvas &Cvs, const graph::TRect &Rct);
    // The same on the current page of the preview document, Rct in its units (0.1 mm).
    void PrintDrawGraph(platform::TplPrev &Cvs, const graph::TRect &Rct);

    // The colour of a series' markers (1: the LEAB mixture, red; 2: the usual mixture, blue), on screen and on
    // paper; a legend keys its names by these.
    static QColor SeriesColor(int series);

    static double GetYSa(double A, double B);
    static double GetXSa(double A, double B);

    TCir *Marker(int series, int index) const;
    bool TargetMovable = false;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void drawChart(graph::ChartCanvas &cv, const graph::TRect &rct, bool page);
    // The set-amount line and band of a series; the column of the line drawn (INT_MIN: none).
    int drawKouten(graph::ChartCanvas &cv, const graph::TRect &rct, bool page, int series);
    void drawSetAmountLabel(graph::ChartCanvas &cv, const graph::TRect &rct, int column, int amount);
    void drawBand(graph::ChartCanvas &cv, const graph::TRect &rct);
    void drawGrid(graph::ChartCanvas &cv, const graph::TRect &rct, bool page);
    void drawLines(graph::ChartCanvas &cv, const graph::TRect &rct, bool page);
    void updateMarkerVisibility();
    void onMarkerPressed(TCir *m, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void onMarkerMoved(TCir *m, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void onMarkerReleased(TCir *m, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TScrollstyle FScrollBars = TScrollstyle::ssNone;
    int offsetX = 0, offsetY = 0;
    std::array<TCir *, MaxPoints> Cir{}, Cir2{};
    QImage m_picture;
    bool m_painted = false;
};
