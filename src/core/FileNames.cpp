#include "core/FileNames.h"

bool IsValidDataFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control || forbidden.contains(c))
            return false;
    return true;
}

QString RefusedMixNameMessage()
{
    return QStringLiteral("混合物名には \\/:*?\"<>| の文字や制御文字は使用できません。"
                          "「.」または「..」だけの名前も使用できません。");
}
