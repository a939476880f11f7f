#include "core/windows/Tfkankyouset.h"

Tfkankyouset::Tfkankyouset(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fkankyouset"));
    setWindowTitle(QStringLiteral("保存場所の設定"));
}
