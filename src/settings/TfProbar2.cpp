#include "settings/TfProbar2.h"

#include <QProgressBar>
#include <QVBoxLayout>

TfProbar2::TfProbar2(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fProbar2"));
    auto *v = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    v->addWidget(ProgressBar1);
    setClientSize(320, 48);
}

void TfProbar2::StepIt()
{
    if (ProgressBar1->value() < ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + 1);
}
