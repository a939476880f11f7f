/*
 * Pins down the helpers that turn a mix record, the settings and the material files into the texts
 * and figures of the summary sheet, without drawing anything. The first tests fill an empty record
 * or pass plain strings and compare what comes back: worded ranges, cell colours, chosen entries
 * and summed gradings. The material file tests first build a data folder from the fixtures and
 * point the setting HaigoDataPath09 at it, because the readers are given only a material name and
 * find the folder through that setting.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/SettingsStore.h"
#include "platform/DateTime.h"
#include "print/summary/SummaryMaterialFiles.h"
#include "print/summary/SummaryShared.h"
#include "support/TestEnvironment.h"
#include "SummaryTestSupport.h"

using namespace print;
using summarytest::emptyRecord;

// The first underscore splits the text into a lower and an upper limit, and an empty side selects
// 以上 or 以下. Later underscores belong to the upper limit, so "a_b_c" gives "a～b_c" and "__" gives
// "_以下". A lone underscore has no limit on either side and comes back unchanged, as does text
// without one.
TEST(SummaryShared, KikakuRangeTextWordsTheStoredRange)
{
    const struct {
        const char16_t *in, *out;
    } cases[] = {{u"3.8_", u"3.8以上"}, {u"_1.70", u"1.70以下"}, {u"2.5_3.5", u"2.5～3.5"}, {u"-", u"-"},
                 {u"", u""},           {u"1.0", u"1.0"},        {u"_", u"_"},          {u"__", u"_以下"},
                 {u"5", u"5"},         {u"a_b_c", u"a～b_c"}};
    for (const auto &c : cases)
        EXPECT_EQ(KikakuRangeText(QString::fromUtf16(c.in)), QString::fromUtf16(c.out)) << QString::fromUtf16(c.in).toStdString();
}

// The setting has to read exactly "True"; "true" leaves the range black. An empty range turns into
// a dash, and a dash stays black even with the setting on.
TEST(SummaryShared, SpecCellsAreRedOnlyUnderTheExactSettingAndNeverForADash)
{
    const struct {
        const char *setting;
        const char16_t *range, *text;
        int color;
    } cases[] = {{"True", u"40_60", u"40～60", kSummaryRed}, {"True", u"", u"-", kSummaryBlack},
                 {"True", u"-", u"-", kSummaryBlack},       {"true", u"40_60", u"40～60", kSummaryBlack},
                 {"", u"3.8_", u"3.8以上", kSummaryBlack}};
    for (const auto &c : cases) {
        WriteSettingString(QStringLiteral("BrevantoKikakuRed"), QString::fromLatin1(c.setting));
        const SpecCell cell = SpecCellOf(QString::fromUtf16(c.range));
        EXPECT_EQ(cell.text, QString::fromUtf16(c.text));
        EXPECT_EQ(cell.color, c.color) << c.setting;
    }
}

TEST(SummaryShared, RecordChoices)
{
    auto d = emptyRecord();
    EXPECT_FALSE(BrevantoMrsAndNogisu(*d));
    d->IMrs.IMrsData[11].IKyoJitumituHeikin = QStringLiteral("2.351");
    EXPECT_TRUE(BrevantoMrsAndNogisu(*d));

    EXPECT_EQ(GetKaisituKikakuNo(*d), 1);
    // The result counts from 1 while the array counts from 0: values in entry [1] alone give 2.
    // Once entry [0] has values too it takes precedence, and with neither filled the answer is
    // also 1.
    for (int i = 0; i < 3; ++i)
        d->KaisituKikaku[1].Kikakuti[i] = QStringLiteral("1_");
    EXPECT_EQ(GetKaisituKikakuNo(*d), 2);
    for (int i = 0; i < 3; ++i)
        d->KaisituKikaku[0].Kikakuti[i] = QStringLiteral("1_");
    EXPECT_EQ(GetKaisituKikakuNo(*d), 1);

    // Named entries are counted wherever they stand, so a name in the third slot with two empty
    // ones before it still counts as one.
    d->GanryoKikaku[2].GanryoName = QStringLiteral("赤");
    EXPECT_EQ(CountGanryo(*d), 1);

    // Two rows carry the same name, and the first one, 36.0, is returned. The name must match in
    // full: the shortened "7号砕" finds nothing and gives an empty string.
    d->ISetASKotuhaigo.IGrid1[2][0] = QStringLiteral("7号砕石");
    d->ISetASKotuhaigo.IGrid1[2][1] = QStringLiteral("36.0");
    d->ISetASKotuhaigo.IGrid1[5][0] = QStringLiteral("7号砕石");
    d->ISetASKotuhaigo.IGrid1[5][1] = QStringLiteral("1.0");
    EXPECT_EQ(GetSetASHaigoRitu(*d, QStringLiteral("7号砕石")), QStringLiteral("36.0"));
    EXPECT_EQ(GetSetASHaigoRitu(*d, QStringLiteral("7号砕")), QString());
}

// Each sieve's sum is ratio × passing / 100 over the rows. Passing values begin at column 2 of
// IKotuhaigo, and the ratio of row r stands in row r + 1 of IHijyuHosei. Blanks before a row's
// first value count as 100, blanks after it as 0. The third sieve is therefore 60 % of 95 plus 40
// % of 0, that is 57, and the fourth is 60 % of 50, that is 30.
TEST(SummaryShared, SumGoseiRyudoCountsLeadingEmptySievesAsFullPassing)
{
    auto d = emptyRecord();
    for (int i = 0; i < 4; ++i)
        d->MainRyudo.kikakuti[i] = QStringLiteral("90_100");
    d->IHijyuHosei.IHosei = 1;
    // Row 0: nothing at the first two sieves, then 95 and 50; row 1: 100, 100, 0, 0.
    d->IKotuhaigo.IGrid1[0][0] = QStringLiteral("A");
    d->IKotuhaigo.IGrid1[0][4] = QStringLiteral("95");
    d->IKotuhaigo.IGrid1[0][5] = QStringLiteral("50");
    d->IHijyuHosei.IGrid1[1][1] = QStringLiteral("60");
    d->IKotuhaigo.IGrid1[1][0] = QStringLiteral("B");
    d->IKotuhaigo.IGrid1[1][2] = QStringLiteral("100");
    d->IKotuhaigo.IGrid1[1][3] = QStringLiteral("100");
    d->IHijyuHosei.IGrid1[2][1] = QStringLiteral("40");
    d->IHijyuHosei.IGrid1[2][4] = QStringLiteral("99"); // the corrected ratio is not used with IHosei 1
    GoseiSums a;
    SumGoseiRyudo(*d, a);
    EXPECT_DOUBLE_EQ(a[0], 100.0);
    EXPECT_DOUBLE_EQ(a[1], 100.0);
    EXPECT_DOUBLE_EQ(a[2], 57.0);
    EXPECT_DOUBLE_EQ(a[3], 30.0);
    EXPECT_DOUBLE_EQ(a[4], 0.0);
}

namespace {

// A data folder holding the material files of tests/fixtures/summary.
QString dataFolderWithFixtures()
{
    const QString folder = testenv::makeFolder(QStringLiteral("mixdata"));
    const QDir src(testenv::fixture(QStringLiteral("summary")));
    for (const QString &f : src.entryList(QDir::Files))
        QFile::copy(src.filePath(f), folder + QLatin1Char('/') + f);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    return folder;
}

// Midnight of the given day, so the value has no fraction; adding 0.5 makes it noon of the same
// day.
platform::TDateTime day(int y, int m, int d) { return platform::toTDateTime(QDate(y, m, d)); }

} // namespace

TEST(SummaryMaterialFiles, AggregateTestValuesComeFromTheLastEntryOfTheTestDate)
{
    // The folder has to be in place before the table below, since its initialisers already call
    // the readers.
    dataFolderWithFixtures();
    const QString sand = QStringLiteral("SandA");
    const struct {
        QString value, expected;
    } cases[] = {
        {GetNanseki(sand, day(2020, 4, 1)), QStringLiteral("1.5")},   // the later of two entries of the day
        {GetHenpei(sand, day(2020, 4, 1)), QStringLiteral("4.2")},
        {GetLosGen(sand, day(2020, 4, 1)), QString()},                // missing in the matching entry
        {GetNanseki(sand, day(2020, 5, 1)), QStringLiteral("9.9")},
        {GetAnteido(sand, day(2020, 7, 1)), QString()},               // no entry of that date
        {GetLosGen(sand, day(2020, 6, 1)), QStringLiteral("18.5")},   // an entry dated with a time of day
        {GetLosGen(sand, day(2020, 6, 1) + 0.5), QString()},          // a test date with a time matches nothing
        {GetNendokai(QStringLiteral("Missing"), day(2020, 4, 1)), QString()},
        {GetNanseki(QStringLiteral("../summary/SandA"), day(2020, 4, 1)), QString()}, // never outside the folder
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.value, c.expected);
}

TEST(SummaryMaterialFiles, ItemNamesAndDensityKikaku)
{
    const QString folder = dataFolderWithFixtures();
    KoumokuNames k;
    ReadKaishitsuKoumoku(k, QStringLiteral("ItemsOne"));
    // Names that are not given come out as a dash, but units that are not given stay empty.
    EXPECT_EQ(k.names, (std::array<QString, 4>{QStringLiteral("伸度"), QStringLiteral("-"), QStringLiteral("-"),
                                               QStringLiteral("-")}));
    EXPECT_EQ(k.units, (std::array<QString, 4>{}));
    // k still holds the dashes of ItemsOne here, so the names and units expected next show that a
    // file that is not found replaces them with the built-in ones.
    ReadKaishitsuKoumoku(k, QStringLiteral("Missing"));
    EXPECT_EQ(k.names[1], QStringLiteral("ｽﾁﾚﾝ"));
    EXPECT_EQ(k.units[3], QStringLiteral("％"));

    KoumokuNames t;
    ReadTenkazairyouKoumoku(t, QStringLiteral("ItemsFull"));
    EXPECT_EQ(t.names[0], QStringLiteral("繊維長"));
    EXPECT_EQ(t.units[0], QStringLiteral("mm"));

    // The first argument is the fallback: it is returned as it stands when the material has no
    // file, and gives way to the file's range, already worded, when there is one.
    EXPECT_EQ(GetTenkazaiMitudoKikaku(QStringLiteral("dflt"), QStringLiteral("AgentA")), QStringLiteral("0.95以上"));
    EXPECT_EQ(GetTenkazaiMitudoKikaku(QStringLiteral("dflt"), QStringLiteral("Missing")), QStringLiteral("dflt"));
    // The folder setting with a trailing separator gives the same file.
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder + QLatin1Char('/'));
    // The fallback is empty here, so a failed lookup could not pass as a match.
    EXPECT_EQ(GetTenkazaiMitudoKikaku(QString(), QStringLiteral("AgentA")), QStringLiteral("0.95以上"));
}
