#include "graph/TCir.h"

#include <QMouseEvent>
#include <QPainter>

TCir::TCir(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    resize(9, 9);
    setAttribute(Qt::WA_TranslucentBackground);
}

void TCir::setPenColor(const QColor &c)
{
    m_pen = c;
    update();
}

void TCir::setBrushColor(const QColor &c)
{
    m_brush = c;
    update();
}

void TCir::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(m_pen);
    p.setBrush(m_brush);
    p.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

void TCir::mousePressEvent(QMouseEvent *event)
{
    emit mousePressed(this, event->button(), event->modifiers(), event->position().toPoint());
}

void TCir::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(this, event->buttons(), event->modifiers(), event->position().toPoint());
}

void TCir::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(this, event->button(), event->modifiers(), event->position().toPoint());
}
