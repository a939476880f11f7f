#include "app/TfHaigouInkanSetForm.h"

TfHaigouInkanSetForm::TfHaigouInkanSetForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fHaigouInkanSetForm"));
    setWindowTitle(QStringLiteral("印鑑設定"));
}
