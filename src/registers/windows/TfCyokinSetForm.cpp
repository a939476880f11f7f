#include "registers/windows/TfCyokinSetForm.h"

TfCyokinSetForm::TfCyokinSetForm(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fCyokinSetForm"));
    setWindowTitle(QStringLiteral("2.36直近設定"));
}
