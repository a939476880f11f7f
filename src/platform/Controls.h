#pragma once
#include <type_traits>

#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

// A label that shows a folder or file path. Its text is the whole path; a path longer than the label shows its end
// after "…", and the whole path is the label's tip. Where the window has room the path shows whole.
class PathLabel : public QLabel {
    Q_OBJECT
public:
    explicit PathLabel(QWidget *parent = nullptr);
    // What the label shows in its present width: the whole path, or "…" and as much of its end as fits.
    QString shownText() const;
    // Narrow enough for any window: a long path gives way to the window's other controls.
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A box that holds a folder or file path. A path longer than the box shows its end (the folder's own name, what
// tells one data folder from another) whenever the box is not being typed in, and the whole path is the box's tip;
// the box asks for room for an everyday path (a data folder in the Documents folder of a user with a long name),
// so that one shows whole where the window has that room.
void MakePathBox(QLineEdit *box);
// The same for the edit field of an editable combo box of paths.
void MakePathBox(QComboBox *box);

} // namespace platform
