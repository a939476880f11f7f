#include "settings/TfKankyousettei.h"

#include "core/KankyoSettei.h"
#include "core/SettingsStore.h"

TfKankyousettei::TfKankyousettei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKankyousettei"));
    setWindowTitle(QStringLiteral("各種設定"));
}

void TfKankyousettei::DataCheck()
{
    // The options this window shares with the data selection window, then its own.
    KankyouDataCheck();
    if (ReadSettingString(QStringLiteral("NetPassSelect")).isEmpty())
        WriteSettingString(QStringLiteral("NetPassSelect"), QStringLiteral("0"));
}
