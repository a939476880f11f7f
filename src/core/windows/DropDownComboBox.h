#pragma once
#include <QComboBox>

// A combo box that says when its list is about to drop down, so that a window can refill the list from its
// register every time, and when the user picks an item. The text can be typed (editable).
class TDropDownComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TDropDownComboBox(QWidget *parent = nullptr);

    // Replaces the items, keeping the typed text (its item chosen, when the list holds it).
    void setItemsKeepingText(const QStringList &items);

    void showPopup() override;

    // While `chosen` is being handled: the text the box held before the pick, so that a window that does not go on
    // with the pick can put it back. Null when the pick came from no list, key or wheel of this box.
    const QString &textBeforeChoice() const { return textBeforeChoice_; }

signals:
    // Before the list drops down.
    void dropDown();
    // The user picked an item of the list (its text is already in the box).
    void chosen(const QString &text);

protected:
    // A pick comes from the list, from the moving keys or from the wheel; each takes note of the text first.
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    QString textBeforeChoice_;
};
