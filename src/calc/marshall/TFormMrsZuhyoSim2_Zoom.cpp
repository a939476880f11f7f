#include "calc/marshall/TFormMrsZuhyoSim2_Zoom.h"

TFormMrsZuhyoSim2_Zoom::TFormMrsZuhyoSim2_Zoom(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("FormMrsZuhyoSim2_Zoom"));
    setWindowTitle(QStringLiteral("グラフ"));
}
