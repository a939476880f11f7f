#pragma once
#include <QWidget>

#include "graph/GraphTypes.h"
#include "platform/print/PageCanvas.h"

// A picture control for a chart drawn by the calculation code: drawing goes onto a page canvas at screen
// resolution (one unit a pixel), the recorded page is what the control shows, and tests read the recorded
// operations. Emptying it leaves a white picture.
class TChartPicture : public QWidget {
    Q_OBJECT
public:
    TChartPicture(QWidget *parent, const QSize &size);

    // Forgets everything drawn; pen, brush and font back to their defaults.
    void Clear();
    platform::PageCanvas &Canvas() { return canvas_; }
    const platform::Page &Recorded() const { return page_; }
    // The client rectangle (0, 0, Width, Height).
    graph::TRect ClipRect() const { return {0, 0, width(), height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    platform::Page page_;
    platform::PageCanvas canvas_;
};
