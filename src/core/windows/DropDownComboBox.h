#pragma once
#include <QComboBox>

// A combo box that says when its list is about to drop down, so that a window can refill the list from its
// register every time, and when the user picks an item. The text can be typed (editable).
class TDropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDownComboBox(QWidget *parent = nullptr);

    // Replaces the items, keeping the typed text.
    void setItemsKeepingText(const QStringList &items);

    void showPopup() override;

signals:
    // Before the list drops down.
    void dropDown();
    // The user picked an item of the list (its text is already in the box).
    void chosen(const QString &text);
};
