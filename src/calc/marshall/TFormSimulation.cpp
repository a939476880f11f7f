#include "calc/marshall/TFormSimulation.h"

TFormSimulation::TFormSimulation(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormSimulation"));
    setWindowTitle(QStringLiteral("シミュレーションの設定フォーム１"));
}
