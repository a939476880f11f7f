#pragma once
#include <type_traits>

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace platform {

// A control of class W made as a child of parent, with the system's control name as its objectName (tests find it
// by that name) and, when one is given, its caption. A push button never becomes a dialog's default button on its
// own: Enter in an edit of the window does not press it.
template <class W>
W *NewControl(QWidget *parent, const QString &name, const QString &caption = QString())
{
    auto *control = new W(parent);
    control->setObjectName(name);
    if constexpr (requires { control->setText(caption); }) {
        if (!caption.isNull())
            control->setText(caption);
    }
    if constexpr (std::is_base_of_v<QPushButton, W>)
        control->setAutoDefault(false);
    return control;
}

// An existing control given its control name (objectName), for controls made with arguments of their own.
template <class W>
W *Named(W *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace platform
