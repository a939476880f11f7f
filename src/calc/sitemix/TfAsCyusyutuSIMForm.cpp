#include "calc/sitemix/TfAsCyusyutuSIMForm.h"

TfAsCyusyutuSIMForm::TfAsCyusyutuSIMForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fAsCyusyutuSIMForm"));
    setWindowTitle(QStringLiteral("アス抽出　シミュレーション"));
}
