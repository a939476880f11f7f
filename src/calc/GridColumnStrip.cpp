#include "calc/GridColumnStrip.h"

#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

#include "platform/Grid.h"

namespace {
constexpr int kLineGap = 2;
}

TGridColumnStrip::TGridColumnStrip(platform::Grid *grid, QWidget *parent) : QWidget(parent), grid_(grid)
{
    setObjectName(QStringLiteral("GridColumnStrip"));
    QHeaderView *header = grid_->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, [this] { place(); });
    connect(header, &QHeaderView::sectionCountChanged, this, [this] { place(); });
    connect(header, &QHeaderView::sectionMoved, this, [this] { place(); });
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { place(); });
    connect(grid_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { place(); });
    grid_->installEventFilter(this);
    grid_->viewport()->installEventFilter(this);
}

void TGridColumnStrip::addControl(QWidget *w, int line, int col)
{
    // A move of the strip's holder moves the strip against the grid as well.
    if (parentWidget() && items_.empty())
        parentWidget()->installEventFilter(this);
    w->setParent(this);
    items_.push_back({w, line, col});
    updateGeometry();
    place();
}

int TGridColumnStrip::columnOf(const QWidget *w) const
{
    for (const Item &i : items_)
        if (i.w == w)
            return i.col;
    return -1;
}

int TGridColumnStrip::lineHeight(int line) const
{
    int h = 0;
    for (const Item &i : items_)
        if (i.line == line)
            h = std::max(h, i.w->sizeHint().height());
    return h;
}

int TGridColumnStrip::lineTop(int line) const
{
    int top = 0;
    for (int l = 0; l < line; ++l)
        top += lineHeight(l) + kLineGap;
    return top;
}

QSize TGridColumnStrip::sizeHint() const
{
    int lines = 0;
    for (const Item &i : items_)
        lines = std::max(lines, i.line + 1);
    return {0, lines == 0 ? 0 : lineTop(lines - 1) + lineHeight(lines - 1)};
}

void TGridColumnStrip::place()
{
    // Only while the strip and the grid are in one window can one's columns be found in the other.
    if (grid_->window() != window())
        return;
    QWidget *vp = grid_->viewport();
    // The viewport's horizontal extent in the strip's coordinates: columns are drawn only inside it.
    const int vpLeft = mapFrom(window(), vp->mapTo(window(), QPoint(0, 0))).x();
    const int vpRight = vpLeft + vp->width();
    for (const Item &i : items_) {
        int left = vpLeft, right = vpLeft;
        if (i.col >= 0 && i.col < grid_->columnCount() && !grid_->isColumnHidden(i.col) && grid_->columnWidth(i.col) > 0) {
            const int x = vpLeft + grid_->columnViewportPosition(i.col);
            left = std::max(x, vpLeft);
            right = std::min(x + grid_->columnWidth(i.col), vpRight);
        }
        const int room = std::max(right - left, 0);
        const QSize hint = i.w->sizeHint();
        const int w = std::min(hint.width(), room);
        i.w->setGeometry(left + (room - w) / 2, lineTop(i.line), w, hint.height());
    }
}

bool TGridColumnStrip::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Show:
        place();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TGridColumnStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void TGridColumnStrip::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    place();
}

void TGridColumnStrip::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    place();
}
