#include "registers/windows/TFormKaisituzai.h"

TFormKaisituzai::TFormKaisituzai(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormKaisituzai"));
    setWindowTitle(QStringLiteral("改質剤の登録"));
}
