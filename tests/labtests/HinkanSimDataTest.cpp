// The generator settings rows of HINKANSIM on a real quality-control database.
#include "HuruiTestSupport.h"
#include "labtests/THinkanSimData.h"

namespace {

using hurui_test::HuruiTest;

class HinkanSimDataTest : public HuruiTest {
protected:
    static QStringList load(int id)
    {
        THinkanSimData s;
        s.setSikenNum(id);
        EXPECT_EQ(s.SikenNum(), id);
        return s.SimDataList;
    }
    static bool save(int id, const QStringList &items)
    {
        THinkanSimData s;
        s.setSikenNum(id);
        s.SimDataList = items;
        return s.PutData();
    }
    static int rowCount()
    {
        auto db = CreateDBConnection(GetFileDBName());
        db->Query.setSql(QStringLiteral("select count(*) as N from HINKANSIM"));
        db->Query.open();
        return int(db->Query.fieldInteger(QStringLiteral("N")));
    }
};

TEST_F(HinkanSimDataTest, MissingRowLoadsEmptyThenSaveInsertsAndSecondSaveUpdates)
{
    EXPECT_TRUE(load(1003).isEmpty());
    ASSERT_TRUE(save(1003, {QStringLiteral("90_100"), QStringLiteral("名前")}));
    EXPECT_EQ(load(1003), (QStringList{QStringLiteral("90_100"), QStringLiteral("名前")}));
    ASSERT_TRUE(save(1003, {QStringLiteral("80_90")}));
    EXPECT_EQ(load(1003), QStringList{QStringLiteral("80_90")});
    EXPECT_EQ(rowCount(), 1);
}

TEST_F(HinkanSimDataTest, ItemsKeepTheirPlaces)
{
    const QList<QStringList> cases{
        {},
        {QString()},
        {QStringLiteral("1"), QString(), QString(), QStringLiteral("2.55_2.65")},
        {QString(), QStringLiteral("x"), QString()},
    };
    for (const QStringList &items : cases) {
        ASSERT_TRUE(save(2, items));
        EXPECT_EQ(load(2), items) << items.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(HinkanSimDataTest, TooLongSetIsRefusedBeforeAnythingIsStored)
{
    ScriptedResponder responder;
    responder.answer(platform::mrOk);
    EXPECT_FALSE(save(1000, {QString(255, QLatin1Char('9'))}));
    EXPECT_EQ(responder.texts(), QStringList{QStringLiteral("設定データが長すぎるため保存できません。")});
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(save(1000, {QString(254, QLatin1Char('9'))})); // with its tab exactly 255
}

TEST(MitudoSimRowIdTest, NumberBoxChoosesTheRow)
{
    const std::pair<const char *, int> cases[] = {{"0", 2}, {"", 2}, {"abc", 2}, {"1", 2001}, {" 100 ", 2100}};
    for (const auto &[text, id] : cases)
        EXPECT_EQ(MitudoSimRowId(QString::fromUtf8(text)), id) << text;
}

} // namespace
