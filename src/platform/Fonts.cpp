#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace platform {
namespace {

const QString kGothic = QStringLiteral("IPAGothic");
const QString kPGothic = QStringLiteral("IPAPGothic");
const QString kMincho = QStringLiteral("IPAMincho");
const QString kPMincho = QStringLiteral("IPAPMincho");

// Windows names in both the full-width-space and the half-width-space spellings the system uses.
const QHash<QString, QString> &table()
{
    static const QHash<QString, QString> t = {
        {QStringLiteral("ＭＳ ゴシック"), kGothic},
        {QStringLiteral("ＭＳ　ゴシック"), kGothic},
        {QStringLiteral("MS Gothic"), kGothic},
        {QStringLiteral("ＭＳ Ｐゴシック"), kPGothic},
        {QStringLiteral("ＭＳ　Ｐゴシック"), kPGothic},
        {QStringLiteral("MS PGothic"), kPGothic},
        {QStringLiteral("ＭＳ ＵＩ ゴシック"), kPGothic},
        {QStringLiteral("MS UI Gothic"), kPGothic},
        {QStringLiteral("メイリオ"), kPGothic},
        {QStringLiteral("Meiryo"), kPGothic},
        {QStringLiteral("Yu Gothic UI"), kPGothic},
        {QStringLiteral("ＭＳ 明朝"), kMincho},
        {QStringLiteral("ＭＳ　明朝"), kMincho},
        {QStringLiteral("MS Mincho"), kMincho},
        {QStringLiteral("ＭＳ Ｐ明朝"), kPMincho},
        {QStringLiteral("ＭＳ　Ｐ明朝"), kPMincho},
        {QStringLiteral("MS PMincho"), kPMincho},
        {QStringLiteral("Tahoma"), kPGothic},
        {QStringLiteral("Arial"), kPGothic},
        {QStringLiteral("Century"), kPMincho},
    };
    return t;
}

} // namespace

QString substituteFamily(const QString &windowsFamily)
{
    return table().value(windowsFamily, windowsFamily);
}

QFont makeFont(const QString &windowsFamily, double pointSize)
{
    QFont f(substituteFamily(windowsFamily));
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    return f;
}

QStringList printFontChoices(bool japaneseOnly)
{
    static const QStringList windowsNames = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
                                             QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝")};
    const QStringList all = QFontDatabase::families();
    QStringList fonts;
    for (const QString &name : windowsNames)
        if (all.contains(substituteFamily(name)))
            fonts << name;
    for (const QString &f : japaneseOnly ? QFontDatabase::families(QFontDatabase::Japanese) : all)
        if (!f.startsWith(QLatin1Char('@')) && !f.startsWith(QLatin1Char('$')) && !fonts.contains(f))
            fonts << f;
    return fonts;
}

void installFontSubstitutions()
{
    for (auto it = table().begin(); it != table().end(); ++it)
        QFont::insertSubstitution(it.key(), it.value());
}

} // namespace platform
