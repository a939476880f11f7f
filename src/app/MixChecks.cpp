#include "app/MixChecks.h"

#include <QDir>

#include "calc/acceptance/GokakuHantei.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"

bool Value1Setting()
{
    return ReadSettingString(QStringLiteral("value1")) == QStringLiteral("true");
}

bool CheckYukoKikaku(const QString &s, bool value1)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return false;
    if (t == QStringLiteral("-") || t == QStringLiteral("_"))
        return value1;
    return true;
}

bool CheckYukoKikaku(const QString &s)
{
    return CheckYukoKikaku(s, Value1Setting());
}

QString GetStrF(const QString &source, const QString &sepStr)
{
    const qsizetype p = sepStr.isEmpty() ? -1 : source.indexOf(sepStr);
    return p < 0 ? QString() : source.left(p);
}

QString GetStrB(const QString &source, const QString &sepStr)
{
    const qsizetype p = sepStr.isEmpty() ? -1 : source.indexOf(sepStr);
    return p < 0 ? source : source.mid(p + 1);
}

void MakeAtsuXMLList(QStringList &SL)
{
    SL.clear();
    const QString folder = GetMixDataFolder();
    QDir dir(folder);
    if (!dir.exists())
        return;
    QDir::setCurrent(dir.absolutePath());
    const QStringList files =
        dir.entryList({QStringLiteral("*.AtsD")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &f : files)
        SL << f.left(f.size() - 5);
}

int DefNoOfKosyu(const QString &kosyu) { return GokakuKindNo(kosyu); }

bool HasForbiddenMixNameChar(const QString &name)
{
    static const QString forbidden = QStringLiteral("\\/:,;*?\"<>|");
    for (QChar ch : name)
        if (forbidden.contains(ch))
            return true;
    return false;
}
