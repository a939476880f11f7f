#include "settings/TfXMLConvert.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandGuard.h"
#include "platform/Dialogs.h"
#include "platform/Grid.h"

TfXMLConvert::TfXMLConvert(QWidget *parent) : platform::Form(parent)
{
    // The old records to convert, to tick: closing converts none and asks nothing.
    setClosingAsks(false);
    setObjectName(QStringLiteral("fXMLConvert"));
    setWindowTitle(QStringLiteral("コンバータ"));
    auto *v = new QVBoxLayout(this);
    Ad1 = new platform::Grid(this);
    Ad1->setObjectName(QStringLiteral("Ad1"));
    Ad1->setColCount(2);
    Ad1->setRowCount(kNameRows + 1);
    Ad1->setFixedRows(1);
    Ad1->setFixedCols(0);
    Ad1->setColWidths(0, 36);
    Ad1->setColWidths(1, 416);
    Ad1->setColEditable(1, false);
    Ad1->setEditing(true);
    // The ticks are all that changes here: no text is typed or pasted into the column of the check boxes.
    Ad1->setEntryCells([](int, int) { return false; });
    v->addWidget(Ad1);
    auto *h = new QHBoxLayout;
    Button3 = new QPushButton(QStringLiteral("チェック"), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button2 = new QPushButton(QStringLiteral("変換"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1 = new QPushButton(QStringLiteral("閉じる"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    h->addWidget(Button3);
    h->addStretch();
    h->addWidget(Button2);
    h->addWidget(Button1);
    v->addLayout(h);
    setButtonModalResult(Button2, platform::mrOk);
    setButtonModalResult(Button1, platform::mrCancel);
    platform::OnCommand(Button3, &QPushButton::clicked, this, &TfXMLConvert::Button3Click);
    resize(500, 520);
}

void TfXMLConvert::setNames(const QStringList &names)
{
    Ad1->clearNormalCells();
    // More names than the usual 200 rows: the list grows, so that every old record can be converted.
    Ad1->setRowCount(std::max<int>(kNameRows, int(names.size())) + 1);
    for (int row = 1; row < Ad1->rowCount(); ++row) {
        Ad1->setCells(1, row, QString());
        Ad1->addCheckBox(0, row, false);
        Ad1->setCheckBoxState(0, row, false);
    }
    for (int i = 0; i < names.size(); ++i)
        Ad1->setCells(1, i + 1, names.at(i));
}

QStringList TfXMLConvert::checkedNames() const
{
    QStringList out;
    for (int row = 1; row < Ad1->rowCount(); ++row)
        if (Ad1->checkBoxState(0, row) && !Ad1->cells(1, row).isEmpty())
            out << Ad1->cells(1, row);
    return out;
}

void TfXMLConvert::Button3Click()
{
    for (int row = 1; row < Ad1->rowCount(); ++row)
        if (!Ad1->cells(1, row).isEmpty())
            Ad1->setCheckBoxState(0, row, true);
}
