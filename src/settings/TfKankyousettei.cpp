#include "settings/TfKankyousettei.h"

#include <QDir>

#include "core/SettingsStore.h"

TfKankyousettei::TfKankyousettei(QWidget *parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("fKankyousettei"));
    setWindowTitle(QStringLiteral("各種設定"));
}

void TfKankyousettei::DataCheck()
{
    QString current = QDir::toNativeSeparators(QDir::currentPath());
    if (!current.endsWith(QDir::separator()))
        current += QDir::separator();
    const std::pair<const char *, QString> defaults[] = {
        {"value1", QStringLiteral("false")},
        {"value2", QStringLiteral("1")},
        {"HaigoDataPath09", current},
        {"GraphColor", QStringLiteral("65535")},
        {"GraphColorMrs", QStringLiteral("65535")},
        {"GraphColorMrsRange", QStringLiteral("65535")},
        {"KaisituKetaCheck", QStringLiteral("false")},
        {"Prn_SbyFGrphHide", QStringLiteral("false")},
        {"Prn_HaigoVKetaFloat1", QStringLiteral("true")},
        {"MrsLineIsRag", QStringLiteral("false")},
        {"FormKotuSentakuShow", QStringLiteral("false")},
        {"KagamiMonthHide", QStringLiteral("false")},
        {"MrsKyotsuhaniketa", QStringLiteral("false")},
        {"RoundON", QStringLiteral("false")},
        {"KaishituGomKeisan", QStringLiteral("false")},
        {"BrevantoHidukeSet", QStringLiteral("0")},
        {"GenbaHaigoKeiryoMake", QStringLiteral("False")},
        {"HaigouSetteisyo", QStringLiteral("False")},
        {"SaikotsuMitsuHoseiSelect", QStringLiteral("1")},
        {"NetPassSelect", QStringLiteral("0")},
        {"TOHINKANKAKUBINRYUDOAUTO", QStringLiteral("False")},
    };
    for (const auto &[name, value] : defaults) {
        const QString key = QString::fromLatin1(name);
        if (ReadSettingString(key).isEmpty())
            WriteSettingString(key, value);
    }
}
