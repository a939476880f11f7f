#include "core/TextHelpers.h"

#include "core/SettingsStore.h"

QString GetStrBefore(const QString &s, const QString &sep)
{
    const qsizetype p = sep.isEmpty() ? -1 : s.indexOf(sep);
    return p < 0 ? QString() : s.left(p);
}

QString GetStrAfter(const QString &s, const QString &sep)
{
    const qsizetype p = sep.isEmpty() ? -1 : s.indexOf(sep);
    return p < 0 ? s : s.mid(p + 1);
}

QString GetDelimitedField(const QString &s, const QString &sep, int n)
{
    if (s.isEmpty() || sep.isEmpty() || n < 1)
        return QString();
    const QStringList fields = s.split(sep, Qt::KeepEmptyParts);
    return n <= fields.size() ? fields[n - 1] : QString();
}

QString BreakPrintMei(const QString &s)
{
    const bool breakNames = ReadSettingString(QStringLiteral("HaigouNendoNansekiPrint")) == QLatin1String("True")
                            || ReadSettingString(QStringLiteral("HaigouKeijyouPrint")) == QLatin1String("True");
    if (!breakNames || s.size() < 6)
        return s;
    const int at = s.size() <= 7 ? 3 : 4;
    return s.left(at) + kPrintLineBreak + s.mid(at);
}

bool IsInjiMojiName(const QString &s)
{
    for (int i = 1; i <= 3; ++i) {
        const QString word = ReadSettingString(QStringLiteral("HinkanInjiMojiSetForm%1").arg(i));
        if (!word.isEmpty() && s.contains(word))
            return true;
    }
    return false;
}

