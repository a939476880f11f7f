#pragma once
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

// Mouse events delivered straight to a widget, as the platform delivers them to the widget under the mouse.
namespace mouse {

inline void send(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
                 Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent ev(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &ev);
}

// Press at `from`, move to each of `to` (marker coordinates as they are at each step), release at the last.
inline void drag(QWidget *w, QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
    send(w, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
    send(w, QEvent::MouseButtonRelease, to - (to - from), Qt::LeftButton, Qt::NoButton, mods);
}

} // namespace mouse
