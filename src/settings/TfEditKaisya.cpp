#include "settings/TfEditKaisya.h"

TfEditKaisya::TfEditKaisya(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fEditKaisya"));
    setWindowTitle(QStringLiteral("会社・プラント情報"));
}
