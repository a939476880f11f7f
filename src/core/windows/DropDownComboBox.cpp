#include "core/windows/DropDownComboBox.h"
#include "platform/Dialogs.h"

#include <QLineEdit>

TDropDownComboBox::TDropDownComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    connect(this, &QComboBox::activated, this, [this](int index) { emit chosen(itemText(index)); });
}

void TDropDownComboBox::setItemsKeepingText(const QStringList &items)
{
    const QString text = currentText();
    clear();
    addItems(items);
    setEditText(text);
}

void TDropDownComboBox::showPopup()
{
    emit dropDown();
    QComboBox::showPopup();
}
