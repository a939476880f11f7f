#include "app/TfrmEditTallomere.h"

TfrmEditTallomere::TfrmEditTallomere(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmEditTallomere"));
    setWindowTitle(QStringLiteral("総括表"));
    resize(1024, 720);
}
