#pragma once
#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio buttons laid out in columns, read and set by item index (-1 = none chosen).
// The buttons are named after the group: "RadioGroup1_0", "RadioGroup1_1" ...
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString &objectName, const QString &caption, const QStringList &items, int columns,
                QWidget *parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton *button(int index) const { return buttons_.value(index); }

signals:
    void clicked(int index);

private:
    QButtonGroup *group_;
    QList<QRadioButton *> buttons_;
};
