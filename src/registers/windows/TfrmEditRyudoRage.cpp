#include "registers/windows/TfrmEditRyudoRage.h"

TfrmEditRyudoRage::TfrmEditRyudoRage(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmEditRyudoRage"));
    setWindowTitle(QStringLiteral("TfrmEditRyudoRage"));
}
