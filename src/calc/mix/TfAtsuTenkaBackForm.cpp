#include "calc/mix/TfAtsuTenkaBackForm.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"

TfAtsuTenkaBackForm::TfAtsuTenkaBackForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fAtsuTenkaBackForm"));
    setWindowTitle(QStringLiteral("添加量決め 圧裂試験"));
    auto *layout = new QVBoxLayout(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    layout->addWidget(ComboBox1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    setButtonModalResult(ok, platform::mrOk);
    auto *close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    setButtonModalResult(close, platform::mrCancel);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}
