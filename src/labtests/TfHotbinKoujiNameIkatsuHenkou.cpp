#include "labtests/TfHotbinKoujiNameIkatsuHenkou.h"

TfHotbinKoujiNameIkatsuHenkou::TfHotbinKoujiNameIkatsuHenkou(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fHotbinKoujiNameIkatsuHenkou"));
    setWindowTitle(QStringLiteral("工事名一括変更"));
}
