#include "labtests/TfMitudoKyusuiSim.h"

TfMitudoKyusuiSim::TfMitudoKyusuiSim(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fMitudoKyusuiSim"));
    setWindowTitle(QStringLiteral("シュミレーション設定"));
    resize(420, 520);
}
