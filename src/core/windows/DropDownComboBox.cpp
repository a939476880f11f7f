#include "core/windows/DropDownComboBox.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

TDropDownComboBox::TDropDownComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    // The toolkit takes the end of typing (the focus leaving the box) on the text of an item for a pick of that
    // item. Leaving a box is no pick: a window would load the record of a name it only shows.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) {
        emit chosen(itemText(index));
        textBeforeChoice_ = QString();
    });
}

void TDropDownComboBox::setItemsKeepingText(const QStringList &items)
{
    const QString text = currentText();
    clear();
    addItems(items);
    // The item of the text is the one chosen (none when the list lacks it), so that the list opens on it.
    setCurrentIndex(findText(text));
    setEditText(text);
}

void TDropDownComboBox::showPopup()
{
    textBeforeChoice_ = currentText();
    emit dropDown();
    QComboBox::showPopup();
}

void TDropDownComboBox::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
        textBeforeChoice_ = currentText();
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void TDropDownComboBox::wheelEvent(QWheelEvent *event)
{
    textBeforeChoice_ = currentText();
    QComboBox::wheelEvent(event);
}
