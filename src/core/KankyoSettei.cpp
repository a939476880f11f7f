#include "core/KankyoSettei.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>

#include "core/SettingsStore.h"
#include "platform/AtomicSaveFile.h"
#include "platform/Cp932.h"
#include "platform/RegularFile.h"

const QStringList &KankyoSetteiNames()
{
    static const QStringList names = {
        QStringLiteral("value1"),
        QStringLiteral("value2"),
        QStringLiteral("HaigoDataPath09"),
        QStringLiteral("OpeningScreenPath"),
        QStringLiteral("KagamiLogoPath"),
        QStringLiteral("KaisituKetaCheck"),
        QStringLiteral("Prn_SbyFGrphHide"),
        QStringLiteral("Prn_HaigoVKetaFloat1"),
        QStringLiteral("MrsLineIsRag"),
        QStringLiteral("MrsLineIsRag2"),
        QStringLiteral("KagamiMonthHide"),
        QStringLiteral("LicName"),
        QStringLiteral("LicJigyosyo"),
        QStringLiteral("LicAddr1"),
        QStringLiteral("LicAddr2"),
        QStringLiteral("LicTel"),
        QStringLiteral("LicFax"),
        QStringLiteral("GraphColor"),
        QStringLiteral("GraphColorMrs"),
        QStringLiteral("GraphColorMrsRange"),
        QStringLiteral("FormKotuSentakuShow"),
        QStringLiteral("PMA_SaiyoMitudo"),
        QStringLiteral("GozaiDefUpdateSelect"),
        QStringLiteral("VerSionVisible"),
        QStringLiteral("MrsKyotsuhaniketa"),
        QStringLiteral("MrsKyotsuhaniHyouji"),
        QStringLiteral("HinkanDataMRyudoIsHaigoPlantMRyudo"),
    };
    return names;
}

bool SaveKankyoSettei(const QString &fileName, QString *errorString)
{
    QString text;
    for (const QString &name : KankyoSetteiNames()) {
        // A line break inside a value would shift every later line of the file.
        QString value = ReadSettingString(name);
        value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += value + QStringLiteral("\r\n");
    }

    const QByteArray bytes = platform::cp932::holds(text) ? platform::cp932::encode(text)
                                                          : QByteArray("\xEF\xBB\xBF") + text.toUtf8();

    QString error;
    if (!platform::AtomicSaveFile::save(fileName, bytes, &error)) {
        if (errorString)
            *errorString = QStringLiteral("環境設定ファイルを書き出せません。\n") + error;
        return false;
    }
    return true;
}

int ReadKankyoSettei(const QString &fileName, QString *errorString)
{
    QByteArray bytes;
    QString error;
    if (!platform::readRegularFile(fileName, bytes, error)) {
        if (errorString)
            *errorString = QStringLiteral("環境設定ファイルを読み込めません。\n") + error;
        return -1;
    }

    QString text;
    const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
    const bool hasBom = bom && (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                                bytes.startsWith("\xFE\xFF"));
    if (hasBom) {
        QStringDecoder decoder(*bom, QStringConverter::Flag::ConvertInitialBom);
        text = decoder(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    } else {
        text = platform::cp932::decode(bytes);
    }

    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast(); // the break after the last line, or an empty file

    const QStringList &names = KankyoSetteiNames();
    const int count = int(std::min(lines.size(), names.size()));
    for (int i = 0; i < count; ++i)
        WriteSettingString(names.at(i), lines.at(i));
    return count;
}

void KankyouDataCheck()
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
        {"TOHINKANKAKUBINRYUDOAUTO", QStringLiteral("False")},
    };
    for (const auto &[name, value] : defaults) {
        const QString key = QString::fromLatin1(name);
        if (ReadSettingString(key).isEmpty())
            WriteSettingString(key, value);
    }
}
