#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

#include "core/DateText.h"
#include "core/SystemInfo.h"
#include "core/XmlNode.h"
#include "platform/System.h"
#include "platform/XmlDocument.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

using platform::toTDateTime;

TEST(XmlNode, ChildTextOfMissingEmptyAndFilledChildren)
{
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.loadFromBytes(QStringLiteral("<根><空/><値>35_50</値><節><葉>1</葉></節><値>2</値></根>").toUtf8()));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(GetChildText(root, QStringLiteral("値")), QStringLiteral("35_50")) << "the first child of the name";
    EXPECT_EQ(GetChildText(root, QStringLiteral("空")), QString());
    EXPECT_EQ(GetChildText(root, QStringLiteral("無")), QString());
    EXPECT_EQ(GetChildText(root, QStringLiteral("葉")), QString()) << "direct children only";
    EXPECT_EQ(GetChildText(root, QStringLiteral("節")), QString()) << "a section has no text of its own";
    EXPECT_EQ(GetChildText(QDomElement(), QStringLiteral("値")), QString());
}

TEST(XmlNode, AddChildTextRepeatsAndGetOrAddChildReuses)
{
    platform::XmlDocument doc;
    QDomElement root = doc.resetRoot(QStringLiteral("配合データ"));
    AddChildText(root, QStringLiteral("A"), QStringLiteral("1"));
    const QDomElement second = AddChildText(root, QStringLiteral("A"), QStringLiteral("2"));
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("A")).size(), 2);
    EXPECT_EQ(second.text(), QStringLiteral("2"));
    EXPECT_EQ(GetChildText(root, QStringLiteral("A")), QStringLiteral("1"));

    const QDomElement s1 = GetOrAddChild(root, QStringLiteral("節"));
    const QDomElement s2 = GetOrAddChild(root, QStringLiteral("節"));
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(root.elementsByTagName(QStringLiteral("節")).size(), 1);
    EXPECT_EQ(root.lastChildElement().tagName(), QStringLiteral("節")) << "appended at the end";

    // A written file reads back through the same helpers.
    AddChildText(GetOrAddChild(root, QStringLiteral("節")), QStringLiteral("F2.36"), QStringLiteral("35_50"));
    AddChildText(root, QStringLiteral("空"), QString());
    const QString path = testenv::makeFolder(QStringLiteral("x")) + QStringLiteral("/m.XGoz");
    ASSERT_TRUE(doc.save(path));
    platform::XmlDocument back;
    ASSERT_TRUE(back.load(path));
    QDomElement backRoot = back.documentElement();
    EXPECT_EQ(GetChildText(GetOrAddChild(backRoot, QStringLiteral("節")), QStringLiteral("F2.36")),
              QStringLiteral("35_50"));
    EXPECT_EQ(GetChildText(backRoot, QStringLiteral("空")), QString());
}

TEST(DateText, WesternYearWithEraYear)
{
    struct Case { QDate date; const char *full; const char *month; };
    const Case cases[] = {
        {QDate(2024, 4, 1), "2024年(令和6年)4月1日", "2024年(令和6年)4月"},
        {QDate(2019, 5, 1), "2019年(令和1年)5月1日", "2019年(令和1年)5月"},
        {QDate(2019, 4, 30), "2019年(平成31年)4月30日", "2019年(平成31年)4月"},
        {QDate(1989, 1, 8), "1989年(平成1年)1月8日", "1989年(平成1年)1月"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FormatDateWareki(toTDateTime(c.date)), QString::fromUtf8(c.full));
        EXPECT_EQ(FormatMonthWareki(toTDateTime(c.date)), QString::fromUtf8(c.month));
    }
    EXPECT_EQ(FormatDateWareki(toTDateTime(QDate(2024, 4, 1)) + 0.75), QStringLiteral("2024年(令和6年)4月1日"));
}

TEST(SystemInfo, DpiRateFoldersAndVersion)
{
    struct Case { double dpi; double rate; };
    for (const Case &c : {Case{96, 1}, Case{120, 1.25}, Case{144, 1.5}, Case{168, 1.75}, Case{110, 1.14}})
        EXPECT_DOUBLE_EQ(GetDpiRateFor(c.dpi), c.rate) << c.dpi;
    EXPECT_GT(GetDpiRate(), 0);

    EXPECT_EQ(GetSpecialFolderPath(5), platform::documentsFolder());
    EXPECT_EQ(GetSpecialFolderPath(26), QString());

    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(GetVersionInfo(program, QStringLiteral("FileVersion")), platform::programVersion());
    EXPECT_EQ(GetVersionInfo2(program, QStringLiteral("FileVersion")), platform::programVersion());
    EXPECT_EQ(GetVersionInfo(program, QStringLiteral("ProductName")), QString());
    EXPECT_EQ(GetVersionInfo(testenv::root() + QStringLiteral("/none.exe"), QStringLiteral("FileVersion")), QString());
    SetImeOff(nullptr);
}

TEST(SystemInfo, TextWidthScalesTheFontAndLeavesItSo)
{
    QImage page(100, 100, QImage::Format_RGB32);
    page.setDotsPerMeterX(int(600 / 0.0254));
    page.setDotsPerMeterY(int(600 / 0.0254));
    QPainter canvas(&page);
    QFont font = canvas.font();
    font.setPointSize(9);
    canvas.setFont(font);

    const double half = GetTextWidthCm(canvas, QStringLiteral("配合設計"), 0.5);
    EXPECT_EQ(canvas.font().pointSize(), 4) << "trunc(9 × 0.5)";
    const double same = GetTextWidthCm(canvas, QStringLiteral("配合設計"), 1.0);
    EXPECT_DOUBLE_EQ(half, same);
    const double twice = GetTextWidthCm(canvas, QStringLiteral("配合設計配合設計"), 1.0);
    EXPECT_NEAR(twice, 2 * same, 0.01);
    EXPECT_GT(same, 0.3) << "four full-width characters at 4 points are about 0.56 cm wide";
    EXPECT_LT(same, 0.8);

    // The preview page measures in 0.1 mm units: the same text in the same font has the same width in cm.
    QFont pageFont = canvas.font();
    pageFont.setPointSize(9);
    const double onPage = GetTextWidthCmPL(pageFont, QStringLiteral("配合設計"), 0.5);
    EXPECT_EQ(pageFont.pointSize(), 4);
    EXPECT_NEAR(onPage, same, 0.02);

    font.setPointSize(10);
    canvas.setFont(font);
    EXPECT_EQ(GetFontSizeFit(canvas, QStringLiteral("anything"), 0.1), 10);
}

// The weekday beside a date is Japanese whatever the language of the desktop or of the process.
TEST(DateText, WeekdaysAreJapaneseWhateverTheLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(JapaneseDayName(QDate(2024, 5, 1)), QStringLiteral("水曜日"));
    EXPECT_EQ(JapaneseDayName(QDate(2024, 4, 7)), QStringLiteral("日曜日"));
    EXPECT_EQ(JapaneseDayName(QDate()), QString());
    QLocale::setDefault(before);
}
