#include "registers/windows/TFormGanryo.h"

TFormGanryo::TFormGanryo(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormGanryo"));
    setWindowTitle(QStringLiteral("顔料の登録"));
}
