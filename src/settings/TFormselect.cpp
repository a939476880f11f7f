/*
 * Lets the user pick one name from a list in a dialog. The caller fills the list with setNames,
 * shows the form and, if it ended with mrOk, reads selectedName. A double click takes the same
 * path as Button1.
 */
#include "settings/TFormselect.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

TFormselect::TFormselect(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("Formselect"));
    setWindowTitle(QStringLiteral("データ選択"));
    auto *v = new QVBoxLayout(this);
    ListBox1 = platform::NewControl<QListWidget>(this, QStringLiteral("ListBox1"));
    v->addWidget(ListBox1);
    auto *h = new QHBoxLayout;
    Button1 = platform::NewControl<QPushButton>(this, QStringLiteral("Button1"), QStringLiteral("選択"));
    Button2 = platform::NewControl<QPushButton>(this, QStringLiteral("Button2"), QStringLiteral("閉じる"));
    h->addStretch();
    h->addWidget(Button1);
    h->addWidget(Button2);
    v->addLayout(h);
    setButtonModalResult(Button1, platform::mrOk);
    setButtonModalResult(Button2, platform::mrCancel);
    platform::OnCommand(ListBox1, &QListWidget::itemDoubleClicked, this, &TFormselect::ListBox1DblClick);
    resize(360, 420);
}

void TFormselect::setNames(const QStringList &names)
{
    ListBox1->clear();
    ListBox1->addItems(names);
}

QString TFormselect::selectedName() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    // A current item can be deselected, so both are tested; without a selection the result is an
    // empty string, which the caller must expect even after mrOk.
    return item && item->isSelected() ? item->text() : QString();
}

void TFormselect::ListBox1DblClick()
{
    if (ListBox1->currentItem() && ListBox1->currentItem()->isSelected())
        Button1->click();
}
