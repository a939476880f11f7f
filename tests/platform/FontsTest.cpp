// Every font name the program draws with, on the screen and on paper, resolves to one of the IPA fonts, whatever
// else the machine has installed (a desktop's fonts-urw-base35 hands "Arial" to Nimbus Sans through fontconfig): a
// document is laid out with the same metrics on every machine.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QSet>

#include "platform/Fonts.h"
#include "platform/print/PageTypes.h"
#include "platform/print/TextMetrics.h"

namespace {

const QSet<QString> kIpaFonts = {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                 QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho")};

// The names the program and its sheets use, the names of a user's choice that no table knows, and every family
// this machine has.
QStringList namesToDraw()
{
    QStringList names = {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("ＭＳ　ゴシック"), QStringLiteral("ＭＳ Ｐゴシック"),
                         QStringLiteral("ＭＳ 明朝"),     QStringLiteral("ＭＳ Ｐ明朝"),     QStringLiteral("ＭＳ ＵＩ ゴシック"),
                         QStringLiteral("Tahoma"),        QStringLiteral("Arial"),          QStringLiteral("Century"),
                         QStringLiteral("Times New Roman"), QStringLiteral("IPAゴシック"),  QString(),
                         QStringLiteral("存在しないフォント")};
    names << QFontDatabase::families();
    return names;
}

} // namespace

TEST(Fonts, EveryNameDrawsInAnIpaFont)
{
    for (const QString &name : namesToDraw()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(kIpaFonts.contains(platform::substituteFamily(name)));
        EXPECT_TRUE(kIpaFonts.contains(QFontInfo(platform::makeFont(name, 9)).family()))
            << QFontInfo(platform::makeFont(name, 9)).family().toStdString();
        platform::FontSpec spec;
        spec.name = name;
        EXPECT_TRUE(kIpaFonts.contains(QFontInfo(platform::textmetrics::referenceFont(spec)).family()));
    }
    // A Windows name keeps its style: the Mincho names draw in a Mincho, the proportional ones proportionally.
    EXPECT_EQ(platform::substituteFamily(QStringLiteral("ＭＳ 明朝")), QStringLiteral("IPAMincho"));
    EXPECT_EQ(platform::substituteFamily(QStringLiteral("ＭＳ Ｐゴシック")), QStringLiteral("IPAPGothic"));
}

// The print windows offer only what they draw: the Windows names and the IPA fonts, never a font that would be
// drawn in another.
TEST(Fonts, PrintWindowsOfferOnlyFontsTheyDraw)
{
    const QStringList offered = platform::printFontChoices();
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.front(), QStringLiteral("ＭＳ ゴシック"));
    for (const QString &name : offered) {
        EXPECT_TRUE(kIpaFonts.contains(platform::substituteFamily(name))) << name.toStdString();
        EXPECT_TRUE(name.startsWith(QStringLiteral("ＭＳ")) || kIpaFonts.contains(name)) << name.toStdString();
    }
    EXPECT_EQ(platform::printFontChoices({QStringLiteral("ＭＳ　ゴシック")}).front(), QStringLiteral("ＭＳ　ゴシック"));
}
