/*
 * Exercises the mix checks through two suites: one for functions that work on text cells, names
 * and a folder, one for functions that read a TIPData record. The record tests start from a fresh
 * empty record and fill in only the fields that matter, so a changed result can be traced to the
 * last assignment. Several results also depend on the settings store, which is shared state: such
 * tests write the setting immediately before the call that relies on it, and do not restore it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/MixChecks.h"
#include "app/MixRecordChecks.h"
#include "core/FileNames.h"
#include "core/SettingsStore.h"
#include "record/TIPData.h"
#include "support/TestEnvironment.h"

TEST(MixChecks, KikakuCellsCountAfterTheSettingValue1)
{
    struct Case {
        const char *cell;
        bool withValue1;
        bool withoutValue1;
    };
    const Case cases[] = {{" - ", true, false}, {"_", true, false}, {"3.8_", true, true},
                          {"   ", false, false}, {"", false, false}, {"95_100", true, true}};
    // The setting is flipped between two calls on the same cell, so CheckYukoKikaku has to read it
    // anew rather than keep an earlier value. "_" passes only while value1 is true, "3.8_" passes
    // either way because it holds a number, and blanks fail both times.
    for (const Case &c : cases) {
        const QString cell = QString::fromUtf8(c.cell);
        WriteSettingString(QStringLiteral("value1"), QStringLiteral("true"));
        EXPECT_EQ(CheckYukoKikaku(cell), c.withValue1) << c.cell;
        WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
        EXPECT_EQ(CheckYukoKikaku(cell), c.withoutValue1) << c.cell;
    }
}

TEST(MixChecks, NumberTextSplitsAtTheSeparator)
{
    EXPECT_EQ(GetStrF(QStringLiteral("12.345"), QStringLiteral(".")), QStringLiteral("12"));
    EXPECT_EQ(GetStrB(QStringLiteral("12.345"), QStringLiteral(".")), QStringLiteral("345"));
    // Without a separator the two halves are not symmetric: the front part is empty and the back
    // part is the whole text. A null and an empty QString compare equal, so this accepts either.
    EXPECT_EQ(GetStrF(QStringLiteral("12"), QStringLiteral(".")), QString());
    EXPECT_EQ(GetStrB(QStringLiteral("12"), QStringLiteral(".")), QStringLiteral("12"));
}

TEST(MixChecks, BackDataListNamesTheAtsDFilesAndEntersTheFolder)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    for (const char *f : {"圧裂A.AtsD", "圧裂B.AtsD", "other.XGoz"}) {
        // Opening for writing creates an empty file, which is closed when the QFile leaves scope.
        // The list therefore has to come from file names, not from contents.
        QFile file(folder + QLatin1Char('/') + QString::fromUtf8(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The old entry must vanish, which shows that the list is replaced and not appended to.
    QStringList names{QStringLiteral("stale")};
    MakeAtsuXMLList(names);
    // Sorted so that the comparison does not depend on directory order.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("圧裂A"), QStringLiteral("圧裂B")}));
    // Canonical paths resolve symbolic links, so two spellings of the same folder compare equal.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder).canonicalPath());

    // The list still holds two names here, so the empty result shows that a missing folder clears
    // it too.
    WriteSettingString(QStringLiteral("HaigoDataPath09"), folder + QStringLiteral("/missing"));
    MakeAtsuXMLList(names);
    EXPECT_TRUE(names.isEmpty());
}

TEST(MixChecks, LayerKindNumbers)
{
    EXPECT_EQ(DefNoOfKosyu(QStringLiteral("表層基層(中間層)")), 2);
    // 0 is a genuine kind number; the empty name yields -1, so callers must not treat 0 as "none".
    EXPECT_EQ(DefNoOfKosyu(QStringLiteral("安定処理")), 0);
    EXPECT_EQ(DefNoOfKosyu(QStringLiteral("歩道舗装")), 1);
    EXPECT_EQ(DefNoOfKosyu(QString()), -1);
}

namespace {

std::unique_ptr<TIPData> emptyRecord()
{
    return std::make_unique<TIPData>();
}

} // namespace

TEST(MixRecordChecks, MaterialCountCoversTwentyOneSlotsButNotTheThirdModifier)
{
    auto d = emptyRecord();
    EXPECT_EQ(KotuzaiCount(*d), 0);
    d->AsKikaku.AsfaltName = QStringLiteral("ストアス");
    d->KaisituKikaku[0].kaisituName = QStringLiteral("改質1");
    d->KaisituKikaku[1].kaisituName = QStringLiteral("改質2");
    // Thirteen names are filled in altogether, but the expected count is 12, because this third
    // modifier is left out.
    d->KaisituKikaku[2].kaisituName = QStringLiteral("改質3");
    d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("添加剤");
    d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉1");
    d->IsikoKikaku[1].ISikoName = QStringLiteral(" "); // a name of blanks counts
    for (int i = 0; i < 4; ++i)
        d->SinkotuKikaku[i].SinkotuName = QStringLiteral("骨材%1").arg(i);
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再骨1");
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再骨2");
    EXPECT_EQ(KotuzaiCount(*d), 12);
}

TEST(MixRecordChecks, RecycledOnlyNeedsNoNewAggregateAndNoStoneDust)
{
    auto d = emptyRecord();
    EXPECT_FALSE(SaikotsunomiFlg(*d));
    // Only the second slot is filled, so a check that stopped at the first slot would fail.
    d->SaikotuKikaku[1].SaikotuName = QStringLiteral("再骨");
    EXPECT_TRUE(RCheck(*d));
    EXPECT_TRUE(SaikotsunomiFlg(*d));
    d->IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    EXPECT_FALSE(SaikotsunomiFlg(*d));
}

TEST(MixRecordChecks, SieveCountFollowsValue1)
{
    auto d = emptyRecord();
    // Five cells hold "-" and fourteen hold a range: all 19 count while value1 is true, and 19 - 5
    // = 14 when it is false.
    for (int k = 0; k < 19; ++k)
        d->MainRyudo.kikakuti[k] = k < 5 ? QStringLiteral("-") : QStringLiteral("90_100");
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("true"));
    EXPECT_EQ(GetFuruiCount(*d), 19);
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("false"));
    EXPECT_EQ(GetFuruiCount(*d), 14);
}

TEST(MixRecordChecks, ThreeDecimalRuleNeedsTwoModifiersAndTheSetting)
{
    auto d = emptyRecord();
    d->KaisituKikaku[0].kaisituName = QStringLiteral("A");
    // Blanks do not make a second modifier here, whereas KotuzaiCount does count a blank stone
    // dust name.
    d->KaisituKikaku[1].kaisituName = QStringLiteral("  ");
    WriteSettingString(QStringLiteral("KaisituKetaCheck"), QStringLiteral("true"));
    EXPECT_FALSE(KaisituKetaCheck(*d));
    d->KaisituKikaku[1].kaisituName = QStringLiteral("B");
    EXPECT_TRUE(KaisituKetaCheck(*d));
    WriteSettingString(QStringLiteral("KaisituKetaCheck"), QStringLiteral("false"));
    EXPECT_FALSE(KaisituKetaCheck(*d));
}

TEST(MixRecordChecks, DataCheckWarnsInOrderAndGoesOnAfterAFailure)
{
    auto d = emptyRecord();
    const QString badName = RefusedMixNameMessage();
    struct Case {
        QString name, date;
        bool ok;
        QStringList warnings;
    };
    // The record stays empty during these cases, so the warnings stem from name and date alone.
    // "a:b" with month 13 expects both messages, name first; an empty date is accepted.
    const Case cases[] = {
        {QString(), QStringLiteral("x"), false, {QStringLiteral("混合物名を入力してください")}},
        {QStringLiteral("a/b"), QString(), false, {badName}},
        {QStringLiteral("a:b"), QStringLiteral("2024/13/01"), false, {badName, QStringLiteral("正しい日付を入力して下さい")}},
        {QStringLiteral("密粒度"), QStringLiteral("2024/5/1"), true, {}},
        // Dots, commas and semicolons are legal in the names of the system's files.
        {QStringLiteral("密粒度13..改,A;B"), QString(), true, {}},
        {QStringLiteral(".."), QString(), false, {badName}},
        {QStringLiteral("密粒度"), QStringLiteral("2024/05/01"), true, {}},
    };
    for (const Case &c : cases) {
        const TDataCheckResult r = DataCheckOf(c.name, c.date, *d);
        EXPECT_EQ(r.ok, c.ok) << c.name.toStdString();
        EXPECT_EQ(r.warnings, c.warnings) << c.name.toStdString();
    }
    // Recycled aggregate and a recycling agent without the design penetration: a warning, still accepted.
    d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再骨");
    d->SaiseiTenkaKikaku.TenkaName = QStringLiteral("添加剤");
    const TDataCheckResult r = DataCheckOf(QStringLiteral("再生密粒"), QString(), *d);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.warnings, QStringList{QStringLiteral("アスファルトの設計針入度を入力してください")});
    // Filling this one cell is enough to silence the penetration warning.
    d->AsData.Sikenti[1][13] = QStringLiteral("40");
    EXPECT_TRUE(DataCheckOf(QStringLiteral("再生密粒"), QString(), *d).warnings.isEmpty());
}
