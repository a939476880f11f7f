#include "settings/CompanyFile.h"

#include <QImageReader>

#include "core/SettingsStore.h"
#include "platform/RegularFile.h"
#include "settings/TKaisya.h"

namespace CompanyFile {

bool kaisyaJyoHoPut(QString &error)
{
    error.clear();
    TKaisya kaisya;
    kaisya.Kaisyamei = ReadSettingString(QStringLiteral("LicName"));
    kaisya.Jigyosyo = ReadSettingString(QStringLiteral("LicJigyosyo"));
    kaisya.Jusyo1 = ReadSettingString(QStringLiteral("LicAddr1"));
    kaisya.Jusyo2 = ReadSettingString(QStringLiteral("LicAddr2"));
    kaisya.Phone = ReadSettingString(QStringLiteral("LicTel"));
    kaisya.Fax = ReadSettingString(QStringLiteral("LicFax"));
    kaisya.SyokiKeiryo = 0;
    const QString logo = ReadSettingString(QStringLiteral("KagamiLogoPath"));
    if (!logo.isEmpty()) {
        QImageReader reader(logo);
        if (!reader.read(&kaisya.Glyph)) {
            error = QStringLiteral("ロゴの画像を読み込めません。\n") + logo;
            return false;
        }
    }
    if (!kaisya.PutData()) {
        error = QStringLiteral("会社情報のファイルを保存できません。\n") + kaisya.errorString();
        return false;
    }
    return true;
}

bool CheckKaisyaHyoHou(QString &error)
{
    error.clear();
    // Anything under the name, even a folder or a link that leads nowhere, is left for the reader to report.
    if (!platform::nothingAt(TKaisya::FilePath()))
        return true;
    return kaisyaJyoHoPut(error);
}

} // namespace CompanyFile
