#pragma once
#include <QString>
#include <utility>

class QPushButton;

// A control of a calculation window, made with its constructor's arguments and named, so that tests and the
// windows' own code find it by the system's control name:
//   Edit5 = Named<QLineEdit>("Edit5", this);
//   Label6 = Named<QLabel>("Label6", QStringLiteral("設計針入度"), this);
template <class W, class... Args>
W *Named(const char *name, Args &&...args)
{
    auto *w = new W(std::forward<Args>(args)...);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A named push button that Enter in the window does not press.
QPushButton *NamedButton(const char *name, const QString &text, QWidget *parent);
