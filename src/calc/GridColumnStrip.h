#pragma once
#include <vector>

#include <QWidget>

namespace platform {
class Grid;
}

// A strip of small controls above a grid, each standing over one column of the grid: centred on the part of the
// column that is in sight, whatever the column widths, the horizontal scrolling and the size of the window, so
// that the control the user ticks or presses over a column is the one that acts on it. A control over a column
// of width 0 or out of sight gets no width (it cannot be hit); its visibility stays its owner's to set.
class TGridColumnStrip : public QWidget {
    Q_OBJECT
public:
    TGridColumnStrip(platform::Grid *grid, QWidget *parent = nullptr);

    // Places w (made a child of the strip) in line `line` (0 the top) over column col of the grid.
    void addControl(QWidget *w, int line, int col);
    // The column a control stands over; -1 for one not added.
    int columnOf(const QWidget *w) const;
    // Lays every control out again over its column (done on every change of the grid's columns, scrolling and
    // size; public for a caller that moved the grid otherwise).
    void place();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Item {
        QWidget *w;
        int line;
        int col;
    };
    int lineHeight(int line) const;
    int lineTop(int line) const;

    platform::Grid *grid_;
    std::vector<Item> items_;
};
