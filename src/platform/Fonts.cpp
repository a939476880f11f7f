/*
 * Maps font names to four IPA families through one table, which serves both the fonts made here
 * and the substitutions registered with Qt. substituteFamily is the lookup that makeFont and
 * printFontChoices build on. The table is filled at its first use and never changes afterwards.
 */
#include "platform/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QHash>

namespace platform {
namespace {

const QString kGothic = QStringLiteral("IPAGothic");
const QString kPGothic = QStringLiteral("IPAPGothic");
const QString kMincho = QStringLiteral("IPAMincho");
const QString kPMincho = QStringLiteral("IPAPMincho");

// Windows names in both the full-width-space and the half-width-space spellings the system uses, and the IPA
// fonts by their English and Japanese names.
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
        {QStringLiteral("Times New Roman"), kPMincho},
        {kGothic, kGothic},
        {kPGothic, kPGothic},
        {kMincho, kMincho},
        {kPMincho, kPMincho},
        {QStringLiteral("IPAゴシック"), kGothic},
        {QStringLiteral("IPA Pゴシック"), kPGothic},
        {QStringLiteral("IPA明朝"), kMincho},
        {QStringLiteral("IPA P明朝"), kPMincho},
    };
    return t;
}

} // namespace

QString substituteFamily(const QString &windowsFamily)
{
    // The lookup is exact, letter case and width of spaces included: "MS PGothic" gives
    // IPAPGothic, while "ms pgothic" is not in the table and falls back to IPAGothic.
    return table().value(windowsFamily, kGothic);
}

QFont makeFont(const QString &windowsFamily, double pointSize)
{
    QFont f(substituteFamily(windowsFamily));
    // Qt refuses a point size of 0 or less, so the font then keeps its default size.
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    return f;
}

QStringList printFontChoices(const QStringList &windowsNames)
{
    static const QStringList sheetNames = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
                                           QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ Ｐ明朝")};
    const QStringList installed = QFontDatabase::families();
    QStringList fonts;
    for (const QString &name : windowsNames.isEmpty() ? sheetNames : windowsNames)
        if (installed.contains(substituteFamily(name)) && !fonts.contains(name))
            fonts << name;
    for (const QString &ipa : {kGothic, kPGothic, kMincho, kPMincho})
        if (installed.contains(ipa))
            fonts << ipa;
    return fonts;
}

void LoadFontConfiguration()
{
    // FcInit leaves a configuration that is already loaded as it is, so it does not matter whether
    // Qt came first.
    FcInit();
}

void installFontSubstitutions()
{
    // The IPA families' entries for themselves are skipped, as they substitute nothing. Only names
    // in the table are registered: the fallback to IPAGothic for other names exists in
    // substituteFamily alone.
    for (auto it = table().begin(); it != table().end(); ++it)
        if (it.key() != it.value())
            QFont::insertSubstitution(it.key(), it.value());
}

} // namespace platform
