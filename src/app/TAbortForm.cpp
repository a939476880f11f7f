#include "app/TAbortForm.h"
#include "platform/CommandGuard.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TAbortForm::TAbortForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("AbortForm"));
    setWindowTitle(QStringLiteral("作業中"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    Button1 = new QPushButton(QStringLiteral("中断"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(Button1);
    platform::OnCommand(Button1, &QPushButton::clicked, this, [this] { AbortFlag = true; });
}

void TAbortForm::Working()
{
    QCoreApplication::processEvents();
    if (AbortFlag)
        throw std::runtime_error("処理を中断しました");
}

void TAbortForm::showEvent(QShowEvent *event)
{
    AbortFlag = false;
    if (mainWindow_)
        mainWindow_->setEnabled(false);
    platform::Form::showEvent(event);
}

void TAbortForm::hideEvent(QHideEvent *event)
{
    if (mainWindow_)
        mainWindow_->setEnabled(true);
    platform::Form::hideEvent(event);
}
