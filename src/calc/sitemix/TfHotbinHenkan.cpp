#include "calc/sitemix/TfHotbinHenkan.h"

TfHotbinHenkan::TfHotbinHenkan(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fHotbinHenkan"));
    setWindowTitle(QStringLiteral("ホットビンシミュレーション"));
}
