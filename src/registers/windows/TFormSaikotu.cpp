#include "registers/windows/TFormSaikotu.h"

TFormSaikotu::TFormSaikotu(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormSaikotu"));
    setWindowTitle(QStringLiteral("再生骨材の登録"));
}
