#include "print/preview/TfInjisentaku.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"

namespace print {

TfInjisentaku::TfInjisentaku(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fInjisentaku"));
    setWindowTitle(QStringLiteral("印字選択"));
    auto *layout = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral("印字の選択"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto *rl = new QVBoxLayout(RadioGroup1);
    for (const QString &caption : {QStringLiteral("成績表(表示データ)"), QStringLiteral("成績表(日付順)"),
                                   QStringLiteral("成績表(選択工事名 全て)")}) {
        auto *r = new QRadioButton(caption, RadioGroup1);
        rl->addWidget(r);
        items_.push_back(r);
    }
    items_[0]->setChecked(true);
    layout->addWidget(RadioGroup1);
    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("選択"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("キャンセル"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize); // fixed single border
    platform::OnCommand(BitBtn1, &QPushButton::clicked, this, [this] { setModalResult(platform::mrOk); });
    platform::OnCommand(BitBtn2, &QPushButton::clicked, this, [this] { setModalResult(platform::mrCancel); });
}

int TfInjisentaku::ItemIndex() const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i]->isChecked())
            return int(i);
    return -1;
}

void TfInjisentaku::SetItemIndex(int index)
{
    if (index >= 0 && index < int(items_.size()))
        items_[size_t(index)]->setChecked(true);
}

} // namespace print
