#pragma once
// Drives a grid as a person would: keys to the grid or to its open cell editor, mouse clicks and drags on cells.
// For the tests of every window with a grid:
//   gridinput::click(*ad1, 2, 3);                       // a left click on cell (2, 3)
//   gridinput::enterText(*ad1, 2, 3, "2.65");           // make (2, 3) current, type, Enter (editing must be on)
//   gridinput::key(*ad1, Qt::Key_C, Qt::ControlModifier); // Ctrl+C
//   gridinput::typeAtFocus("1215.3\n1216.0\n");        // a keyboard typing without pauses, wherever the focus is
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QVariant>

#include <type_traits>

#include "platform/Grid.h"

namespace gridinput {

inline void sendKey(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// The open cell editor, if any.
inline QLineEdit *editor(platform::Grid &g)
{
    if (!g.isEditingCell())
        return nullptr;
    for (QLineEdit *e : g.viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            return e;
    return nullptr;
}

// A key where the person's keyboard focus is: the cell editor while one is open, else the grid.
inline void key(platform::Grid &g, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
{
    QWidget *target = editor(g);
    sendKey(target ? static_cast<QWidget *>(target) : static_cast<QWidget *>(&g), k, mods, text);
}

inline void type(platform::Grid &g, const QString &text)
{
    for (const QChar ch : text)
        key(g, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
}

// Types text as a keyboard does, without pauses: each character a key press and release sent through the
// application to the window that has the focus (QTest's spontaneous events), so each key lands wherever the focus
// is at that moment, a cell editor opened by the key before it included. "\n" is Enter, "\t" Tab; any other
// character, full-width ones too, arrives as the text of its key.
inline void typeAtFocus(const QString &text)
{
    for (const QChar ch : text) {
        Qt::Key code = Qt::Key_unknown;
        if (ch == QLatin1Char('\n'))
            code = Qt::Key_Return;
        else if (ch == QLatin1Char('\t'))
            code = Qt::Key_Tab;
        else if (ch.isDigit() && ch.unicode() < 128)
            code = Qt::Key(Qt::Key_0 + ch.digitValue());
        else if (ch == QLatin1Char('.'))
            code = Qt::Key_Period;
        else if (ch == QLatin1Char('-'))
            code = Qt::Key_Minus;
        const QString keyText = code == Qt::Key_Return ? QStringLiteral("\r") : QString(ch);
        QTest::sendKeyEvent(QTest::Click, static_cast<QWidget *>(nullptr), code, keyText, Qt::NoModifier);
    }
}

// Makes (col, row) current, types text over it and presses Enter, as a person entering a value does.
inline void enterText(platform::Grid &g, int col, int row, const QString &text)
{
    g.setCurrentCell(col, row);
    type(g, text);
    key(g, Qt::Key_Return);
}

inline void mouse(platform::Grid &g, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, g.viewport()->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &e);
}

inline void clickAt(platform::Grid &g, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(g, QEvent::MouseButtonPress, pos, button, button);
    mouse(g, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void click(platform::Grid &g, int col, int row, Qt::MouseButton button = Qt::LeftButton)
{
    clickAt(g, g.cellRect(col, row).center(), button);
}

inline void drag(platform::Grid &g, int fromCol, int fromRow, int toCol, int toRow)
{
    const QPoint a = g.cellRect(fromCol, fromRow).center();
    const QPoint b = g.cellRect(toCol, toRow).center();
    mouse(g, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    mouse(g, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    mouse(g, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

// Records every emission of one signal with its arguments.
class SignalLog {
public:
    template <typename Obj, typename... Args>
    SignalLog(Obj *object, void (Obj::*signal)(Args...))
    {
        QObject::connect(object, signal, &context_, [this](Args... args) {
            calls_.append(QList<QVariant>{QVariant::fromValue(std::decay_t<Args>(args))...});
        });
    }
    int count() const { return int(calls_.size()); }
    const QList<QVariant> &at(int i) const { return calls_.at(i); }
    auto begin() const { return calls_.begin(); }
    auto end() const { return calls_.end(); }

private:
    QObject context_;
    QList<QList<QVariant>> calls_;
};

} // namespace gridinput
