#include "app/StartupSettings.h"

#include "core/SettingsStore.h"

QString DefaultKetaList()
{
    return QStringLiteral("2\t").repeated(8);
}

const std::vector<TStartupSetting> &StartupSettingsFirst()
{
    static const std::vector<TStartupSetting> list = {
        {"OnlineCheck_Haigo", nullptr, "CheckBox2", "off"},
        {"Haigo_Printbikou", nullptr, "CheckBox1", "on"},
        {"SaiseiTenkaSoseiPrint", "False", nullptr, nullptr},
        {"HAIGOUKAISYAFONTSIZE", "13", nullptr, nullptr},
        {"HAIGOUJYUSYOFONTSIZE", "10", nullptr, nullptr},
        {"HaigouFASaiKeisan", "False", nullptr, nullptr},
        {"MrsCutLineString", "False", nullptr, nullptr},
        {"TOHINKANKAKUBINRYUDOAUTO", "False", nullptr, nullptr},
        {"HaigouKeijyouPrint", "False", nullptr, nullptr},
    };
    return list;
}

const std::vector<TStartupSetting> &StartupSettingsLast()
{
    static const std::vector<TStartupSetting> list = {
        {"GOUKAKUPLANTNAMECHECK", "False", "CheckBox20", "True"},
        {"ISHIKOHIJYUMOJISET", "False", nullptr, nullptr},
        {"ISHIKOKAISYUNOTPRINT", "False", nullptr, nullptr},
        {"BrevantoMrsAndNogisu", "False", nullptr, nullptr},
        {"GokakuHanteiti_GNARYONASI", "False", "CheckBox14", "True"},
        {"GokakuHanteiti_GANRYOMOJI", "False", "CheckBox23", "True"},
        {"HaigouMainTeisyutuHiduke", "", nullptr, nullptr},
        {"SeirekiHyouki", "0", nullptr, nullptr},
        {"SaisyuGenbaKetaList", "\x01", nullptr, nullptr},
        {"SaisyuGenbaKetaListShinzai", "\x01", nullptr, nullptr},
        {"SaisyuGenbaKetaListShinzaiTenkazai", "\x01", nullptr, nullptr},
        {"HaigouGHS", "False", "CheckBox25", "True"},
        {"GenbaHaigoKeiryoJyunOneMake", "False", nullptr, nullptr},
        {"ShitsunaiFiCutMake", "False", nullptr, nullptr},
        {"PrintPageCountMake", "False", nullptr, nullptr},
        {"HaigouHyoushiInkanSize", "2.5", nullptr, nullptr},
        {"HaigouHyoushiInkanRight", "15.5", nullptr, nullptr},
        {"HaigouHyoushiInkanBottom", "22.5", nullptr, nullptr},
        {"HaigouHyoushiInkanSokuteiSize", "1.0", nullptr, nullptr},
        {"HaigouHyoushiInkanSokuteiRight", "18.0", nullptr, nullptr},
        {"HaigouHyoushiInkanSokuteiBottom", "26.5", nullptr, nullptr},
    };
    return list;
}

void WriteDefaultSetting(const QString &name, const QString &value)
{
    if (ReadSettingString(name).isEmpty())
        WriteSettingString(name, value);
}

void WriteStartupDefaults(const std::vector<TStartupSetting> &list)
{
    for (const TStartupSetting &s : list) {
        if (!s.defaultValue)
            continue;
        // "\x01" stands for the digit list, which holds tabs.
        const QString value =
            QByteArray(s.defaultValue) == "\x01" ? DefaultKetaList() : QString::fromUtf8(s.defaultValue);
        WriteDefaultSetting(QString::fromLatin1(s.name), value);
    }
}
