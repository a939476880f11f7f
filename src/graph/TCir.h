#pragma once
#include <QColor>
#include <QWidget>

// The round point marker of the charts: a small circle the user drags with the mouse. It reports its mouse events
// to the chart that owns it; its Tag is the index of its point.
class TCir : public QWidget {
    Q_OBJECT
public:
    explicit TCir(QWidget *parent = nullptr);

    int Tag = 0;

    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &c);
    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &c);

signals:
    void mousePressed(TCir *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMoved(TCir *sender, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseReleased(TCir *sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
};
