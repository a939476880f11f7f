#include "calc/leab/TfLeabSimForm2.h"

TfLeabSimForm2::TfLeabSimForm2(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fLeabSimForm2"));
    setWindowTitle(QStringLiteral("LEABシミュレーション"));
}
