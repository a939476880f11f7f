#include "app/TfTourokumeta.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfTourokumeta::TfTourokumeta(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fTourokumeta"));
    setWindowTitle(QStringLiteral("登録しています"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("データを登録しています"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    layout->addWidget(Label1);
    layout->addWidget(ProgressBar1);
}
