#include "settings/TfKankyousettei.h"

TfKankyousettei::TfKankyousettei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKankyousettei"));
    setWindowTitle(QStringLiteral("各種設定"));
}
