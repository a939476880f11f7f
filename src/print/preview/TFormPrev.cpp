#include "print/preview/TFormPrev.h"

TFormPrev::TFormPrev(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormPrev"));
    setWindowTitle(QStringLiteral("プレビュー画面"));
}
