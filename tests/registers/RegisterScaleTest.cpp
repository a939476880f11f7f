#include <QTreeWidget>

#include "RegisterScaleFill.h"
#include "SpecRegisterTestSupport.h"
#include "registers/windows/ListViewSort.h"
#include "support/ScaleRatio.h"
#include "platform/StatementCounts.h"

namespace {

// The work of a command on the databases that can be counted.
const struct {
    const char *what;
    quint64 (*count)();
} kDatabaseWork[] = {
    {"statements", platform::statementsRun},
    {"rows", platform::rowsKept},
};

class RegisterScale : public SpecRegisterTest {
protected:
    static QStringList order()
    {
        QStringList list;
        TourokuSiryou().MakeListNarabi(list);
        return list;
    }
    static QString sortIds()
    {
        platform::Database db(GetFileDBName());
        platform::Query q(db);
        q.setSql(QStringLiteral("select SortID from GOUZAINARABI order by SortID"));
        q.open();
        QStringList ids;
        for (; !q.eof(); q.next())
            ids << QString::number(q.fieldInteger(QStringLiteral("SortID")));
        return ids.join(QLatin1Char(','));
    }
};

TEST_F(RegisterScale, TheStandardPlantIsFoundWhereverItStandsOrTheLastPlantWithoutOne)
{
    for (const int standard : {0, 3, 6, -1}) {
        SCOPED_TRACE(standard);
        scalefill::fillPlants(7, standard);
        const QString expected = scalefill::plantName(standard < 0 ? 6 : standard);
        EXPECT_EQ(Plant().GetDefaultPlantData2().PlantName.str(), expected);
        Plant().Clear();
        Plant().GetDefaultPlantData();
        EXPECT_EQ(Plant().PlantData.PlantName.str(), expected);
        EXPECT_EQ(Plant().FirstHyoujyunName(), standard < 0 ? QString() : expected);
        EXPECT_EQ(Plant().HyoujyunCount(), standard < 0 ? 0 : 1);
    }
}

TEST_F(RegisterScale, TheStartsLookForTheStandardPlantAndRegisteringAPlantGrowLinearly)
{
    const auto lookUp = [](int) {
        Plant().GetDefaultPlantData2();
        Plant().GetDefaultPlantData();
    };
    const auto prepare = [](int size) { scalefill::fillPlants(size, size - 1); };
    // The work counted (statements run, rows they gave), then the time, for the work no count sees.
    for (const auto &count : kDatabaseWork) {
        const testenv::Counted work = testenv::countedGrowth(prepare, lookUp, count.count, 20, 160);
        EXPECT_TRUE(work.linear()) << count.what << ": " << work;
    }
    EXPECT_LT(testenv::timeRatio(prepare, lookUp, 20, 160), testenv::linearBound(20, 160));

    const auto registering = [](int) {
        TPlant &p = Plant();
        p.Clear();
        p.PlantData.PlantName = QStringLiteral("新しいプラント");
        p.PlantData.Hyojun = QString::fromLatin1(kPlantStandardFlag);
        ASSERT_TRUE(p.PutData(QStringLiteral("新しいプラント")));
    };
    for (const auto &count : kDatabaseWork) {
        const testenv::Counted work = testenv::countedGrowth(prepare, registering, count.count, 20, 160);
        EXPECT_TRUE(work.linear()) << count.what << ": " << work;
    }
    EXPECT_LT(testenv::timeRatio(prepare, registering, 20, 160), testenv::linearBound(20, 160));
    // The new plant took the flag from the last one.
    EXPECT_EQ(quality(QStringLiteral("select count(*) from PLANT where HYOUJYUN='cbChecked'")).toInt(), 1);
    EXPECT_EQ(Plant().FirstHyoujyunName(), QStringLiteral("新しいプラント"));
}

TEST_F(RegisterScale, TheSampleOrderMovesAndLosesANameAndIsNumberedFromZero)
{
    for (const bool gapped : {false, true}) {
        SCOPED_TRACE(gapped);
        const QStringList names = scalefill::fillSampleOrder(5, gapped);
        TourokuSiryou().MoveToEndOfNarabi(names[1]);
        EXPECT_EQ(order(), (QStringList{names[0], names[2], names[3], names[4], names[1]}));
        EXPECT_EQ(sortIds(), QStringLiteral("0,1,2,3,4"));
        TourokuSiryou().MoveToEndOfNarabi(names[1]); // already last
        TourokuSiryou().MoveToEndOfNarabi(QStringLiteral("新しい試料"));
        EXPECT_EQ(order(), (QStringList{names[0], names[2], names[3], names[4], names[1], QStringLiteral("新しい試料")}));
        TourokuSiryou().RemoveFromNarabi(names[2]);
        TourokuSiryou().RemoveFromNarabi(QStringLiteral("無い名前"));
        EXPECT_EQ(order(), (QStringList{names[0], names[3], names[4], names[1], QStringLiteral("新しい試料")}));
        EXPECT_EQ(sortIds(), QStringLiteral("0,1,2,3,4"));
    }
}

TEST_F(RegisterScale, SavingAndDeletingASampleGrowLinearlyWithTheOrder)
{
    QStringList names;
    const auto prepare = [&](int size) { names = scalefill::fillSampleOrder(size); };
    const auto saveAndDelete = [&](int) {
        TourokuSiryou().MoveToEndOfNarabi(names.first());
        TourokuSiryou().RemoveFromNarabi(names.at(1));
    };
    for (const auto &count : kDatabaseWork) {
        const testenv::Counted work = testenv::countedGrowth(prepare, saveAndDelete, count.count, 25, 200);
        EXPECT_TRUE(work.linear()) << count.what << ": " << work;
    }
    EXPECT_LT(testenv::timeRatio(prepare, saveAndDelete, 25, 200), testenv::linearBound(25, 200));
}

TEST_F(RegisterScale, TheListSortOrdersByTheColumnAndGrowsLinearly)
{
    QTreeWidget list;
    list.setColumnCount(2);
    const auto prepare = [&](int size) {
        list.clear();
        for (int i = 0; i < size; ++i)
            new QTreeWidgetItem(&list, {QString::number((i * 7919) % size).rightJustified(6, QLatin1Char('0')),
                                        QString::number(i)});
    };
    TListViewSort sort;
    const auto click = [&](int) { sort.ColumnClick(&list, 0); };
    prepare(5);
    sort.ColumnClick(&list, 1);
    sort.ColumnClick(&list, 1); // reversed
    QStringList second;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        second << list.topLevelItem(i)->text(1);
    EXPECT_EQ(second, (QStringList{"4", "3", "2", "1", "0"}));
    EXPECT_LT(testenv::timeRatio(prepare, click, 500, 4000), testenv::linearBound(500, 4000) * 1.5);
}

} // namespace
