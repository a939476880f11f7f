#include "core/windows/TfSetEnvironment.h"

#include <QLabel>
#include <QVBoxLayout>

TfSetEnvironment::TfSetEnvironment(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fSetEnvironment"));
    setWindowTitle(QStringLiteral("データ選択"));
    auto *v = new QVBoxLayout(this);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    v->addWidget(Label2);
}
