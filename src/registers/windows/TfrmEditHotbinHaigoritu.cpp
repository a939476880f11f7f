#include "registers/windows/TfrmEditHotbinHaigoritu.h"

TfrmEditHotbinHaigoritu::TfrmEditHotbinHaigoritu(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmEditHotbinHaigoritu"));
    setWindowTitle(QStringLiteral("TfrmEditHotbinHaigoritu"));
}
