#include "print/frame/TFormSplash.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

TFormSplash::TFormSplash(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormSplash"));
    auto *layout = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    layout->addWidget(ProgressBar1);
    resize(360, 60);
}

void TFormSplash::Advance(int step)
{
    ProgressBar1->setValue(std::min(100, ProgressBar1->value() + step));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFormSplash::showEvent(QShowEvent *event)
{
    ProgressBar1->setValue(0);
    platform::Form::showEvent(event);
}
