/*
 * Each button's id in the QButtonGroup is its item index, so checkedId serves directly as
 * itemIndex, with -1 for none.
 */
#include "core/windows/RadioGroup.h"
#include "platform/Dialogs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString &objectName, const QString &caption, const QStringList &items, int columns,
                         QWidget *parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    setObjectName(objectName);
    auto *layout = new QGridLayout(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName + QLatin1Char('_') + QString::number(i));
        group_->addButton(b, i);
        // With 3 columns, item 4 lands in row 1, column 1; a column count below 1 is taken as 1.
        layout->addWidget(b, i / qMax(1, columns), i % qMax(1, columns));
        buttons_ << b;
    }
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

int TRadioGroup::itemIndex() const { return group_->checkedId(); }

void TRadioGroup::setItemIndex(int index)
{
    if (index < 0 || index >= buttons_.size()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted while the buttons are cleared.
        group_->setExclusive(false);
        for (auto *b : buttons_)
            b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    buttons_.at(index)->setChecked(true);
}
