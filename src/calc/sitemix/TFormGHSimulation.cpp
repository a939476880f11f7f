#include "calc/sitemix/TFormGHSimulation.h"

TFormGHSimulation::TFormGHSimulation(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormGHSimulation"));
    setWindowTitle(QStringLiteral("シミュレーションの設定フォーム２"));
}
