#include "calc/marshall/TFormMrs.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/Grid.h"

TFormMrs::TFormMrs(QWidget *parent)
    : TDesignStepForm(parent, QStringLiteral("FormMrs"), QStringLiteral("マーシャル安定度試験"))
{
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit6 = new QLineEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Ad2 = new platform::Grid(this);
    Ad2->setObjectName(QStringLiteral("Ad2"));
    Ad2->setColCount(kGridCols);
    Ad2->setRowCount(kGridRows);
    Ad2->setFixedRows(1);
    Ad2->setFixedCols(1);
    body()->addWidget(Edit2);
    body()->addWidget(Edit6);
    body()->addWidget(Ad2, 1);
}

void TFormMrs::Siken()
{
    // The Marshall computation arrives with the Marshall test window; until then the record stays as it is.
}

void TFormMrs::CopyToForm()
{
    // The specimen grid is filled from the record when the Marshall test window arrives.
}
