#include "labtests/TfAddShikengamen.h"

TfAddShikengamen::TfAddShikengamen(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fAddShikengamen"));
    setWindowTitle(QStringLiteral("追加試験"));
}
