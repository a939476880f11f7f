#include "settings/TfPlantBetuDataForm.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"

TfPlantBetuDataForm::TfPlantBetuDataForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fPlantBetuDataForm"));
    setWindowTitle(QStringLiteral("プラント別混合物データ"));
    auto *v = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    v->addWidget(ListBox1);
    auto *h = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("選択"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("閉じる"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    h->addStretch();
    h->addWidget(BitBtn1);
    h->addWidget(BitBtn2);
    v->addLayout(h);
    setButtonModalResult(BitBtn1, platform::mrOk);
    setButtonModalResult(BitBtn2, platform::mrCancel);
    platform::OnCommand(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { setModalResult(platform::mrOk); });
    resize(360, 420);
}

void TfPlantBetuDataForm::setNames(const QStringList &names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
}

QString TfPlantBetuDataForm::selectedName() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
