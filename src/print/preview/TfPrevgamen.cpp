#include "print/preview/TfPrevgamen.h"

TfPrevgamen::TfPrevgamen(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fPrevgamen"));
    setWindowTitle(QStringLiteral("プレビュー"));
}
