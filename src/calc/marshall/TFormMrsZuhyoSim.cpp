#include "calc/marshall/TFormMrsZuhyoSim.h"

TFormMrsZuhyoSim::TFormMrsZuhyoSim(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsZuhyoSim"));
    setWindowTitle(QStringLiteral("シミュレーション"));
}
