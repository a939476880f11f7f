// The copy of the mix design record in table HAIGOUDATA: the stored image, the names it is stored and found
// under, blobs that are not a record of this layout, the list and the deletion.
#include <algorithm>
#include <memory>

#include "core/DBConnection.h"
#include "core/DataFolders.h"
#include "core/StoredName.h"
#include "platform/Database.h"
#include "record/TIPDataImage.h"
#include "support/ScriptedResponder.h"
#include "MixRecordFiller.h"
#include "RecordTestSupport.h"

namespace {

class MixRecordTable : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        PrintHaigoritu(); // makes the database and the table
    }

    static platform::Query &run(std::unique_ptr<TDBConnection> &db, const QString &sql)
    {
        db = CreateDBConnection(GetFileDBNameHaigou());
        db->Query.setSql(sql);
        return db->Query;
    }
    static void insertRow(const QString &name, const QByteArray &blob)
    {
        std::unique_ptr<TDBConnection> db;
        platform::Query &q = run(db, QStringLiteral("insert into HAIGOUDATA (KONGOUBUTUNAME,DATA) values (:A,:B)"));
        q.setString(QStringLiteral("A"), name);
        q.setBlob(QStringLiteral("B"), blob);
        q.execSql();
    }
    // The DATA blobs of the rows named name, in table order.
    static QList<QByteArray> blobs(const QString &name)
    {
        std::unique_ptr<TDBConnection> db;
        platform::Query &q = run(db, QStringLiteral("select DATA from HAIGOUDATA where KONGOUBUTUNAME=:A"));
        q.setString(QStringLiteral("A"), name);
        QList<QByteArray> list;
        for (q.open(); !q.eof(); q.next())
            list << q.fieldBlob(QStringLiteral("DATA"));
        return list;
    }
    static int rowCount()
    {
        std::unique_ptr<TDBConnection> db;
        platform::Query &q = run(db, QStringLiteral("select count(*) as N from HAIGOUDATA"));
        q.open();
        return int(q.fieldInteger(QStringLiteral("N")));
    }
};

std::unique_ptr<TIPData> mixRecordTableFilledRecord(int seed)
{
    auto d = std::make_unique<TIPData>();
    MixRecordFiller(seed).fill(*d);
    return d;
}

} // namespace

TEST_F(MixRecordTable, StoresTheWholeImageAndReadsItBack)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.PData = *mixRecordTableFilledRecord(1);
    ph.PData.KongoubutuName = QStringLiteral("密粒度13");
    ph.PData.IAtsuRetsuBackDataName = QStringLiteral("最後の項目");
    ph.PData.IPrintSettei = QStringLiteral("tttf");
    ph.PData.IMrsLEAB2.MoveAtaiY[4] = QStringLiteral("12.5");
    const QByteArray image = TIPDataImage(ph.PData);

    ASSERT_TRUE(ph.PutData(QStringLiteral("密粒度13")));
    const QList<QByteArray> stored = blobs(QStringLiteral("密粒度13"));
    ASSERT_EQ(stored.size(), 1);
    ASSERT_EQ(stored[0].size(), 120184);
    EXPECT_EQ(stored[0], image);
    // The variable-length text slots carry no handle of this process.
    EXPECT_EQ(stored[0].mid(int(offsetof(TIPData, IPrintSettei)), 4), QByteArray(4, '\0'));

    // Read back over another record: every field comes from the row, the variable-length texts stay the record's.
    ph.PData = *mixRecordTableFilledRecord(2);
    ph.PData.IPrintSettei = QStringLiteral("ffff");
    ASSERT_TRUE(ph.GetData(QStringLiteral("密粒度13")));
    EXPECT_EQ(TIPDataImage(ph.PData), image);
    EXPECT_EQ(ph.PData.IPrintSettei.str(), QStringLiteral("ffff"));
    EXPECT_TRUE(ph.PData.IMrsLEAB2.MoveAtaiY[4].isEmpty());

    // The write-only GName loads a row too.
    ph.PData = *mixRecordTableFilledRecord(3);
    ph.setGName(QStringLiteral("密粒度13"));
    EXPECT_EQ(TIPDataImage(ph.PData), image);
}

TEST_F(MixRecordTable, StoresAndFindsUnderTheNameAskedFor)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.PData = *mixRecordTableFilledRecord(1);
    ph.PData.KongoubutuName = QStringLiteral("元の名前");

    // Inserted under K, not under the record's own name; stored again, the one row is replaced.
    ASSERT_TRUE(ph.PutData(QStringLiteral("新しい名前")));
    EXPECT_TRUE(blobs(QStringLiteral("元の名前")).isEmpty());
    ph.PData.Bikou = QStringLiteral("二度目");
    ASSERT_TRUE(ph.PutData(QStringLiteral("新しい名前")));
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(ph.PData.KongoubutuName.str(), QStringLiteral("元の名前")); // storing changes no field

    ph.PData = *mixRecordTableFilledRecord(2);
    ASSERT_TRUE(ph.GetData(QStringLiteral("新しい名前")));
    EXPECT_EQ(ph.PData.KongoubutuName.str(), QStringLiteral("新しい名前"));
    EXPECT_EQ(ph.PData.Bikou.str(), QStringLiteral("二度目"));

    // A name beyond the 128 bytes the record and the column hold is refused: cut, two such names would be one row.
    const QString longName = QString(70, QChar(0x914D)); // "配" × 70 = 140 bytes
    EXPECT_THROW(ph.PutData(longName), StoredNameError);
    EXPECT_EQ(rowCount(), 1);

    // A name the table does not hold: only the record's name changes.
    const QByteArray before = TIPDataImage(ph.PData);
    ASSERT_TRUE(ph.GetData(QStringLiteral("未登録")));
    QByteArray expected = before;
    const platform::ShortStr<128> name(QStringLiteral("未登録"));
    expected.replace(0, int(sizeof name), QByteArray(reinterpret_cast<const char *>(&name), int(sizeof name)));
    EXPECT_EQ(TIPDataImage(ph.PData), expected);

    // No name: refused with a message on storing, nothing on loading.
    ScriptedResponder r;
    r.answer(platform::mrOk);
    EXPECT_FALSE(ph.PutData(QString()));
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("混合物名を選択してください。")});
    EXPECT_EQ(rowCount(), 1);
    EXPECT_FALSE(ph.GetData(QString()));
    EXPECT_EQ(ph.PData.KongoubutuName.str(), QStringLiteral("未登録"));
}

TEST_F(MixRecordTable, ABlobThatIsNoWholeRecordLeavesTheRecordAsItWas)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    const struct {
        const char *name;
        int size;
    } cases[] = {{"空", 0}, {"旧形式", 1000}, {"一字不足", 120183}, {"一字超過", 120185}};
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        insertRow(name, QByteArray(c.size, '\x7f'));
        ph.PData = *mixRecordTableFilledRecord(5);
        const QByteArray before = TIPDataImage(ph.PData);
        ScriptedResponder r;
        r.answer(platform::mrOk);
        EXPECT_FALSE(ph.GetData(name)) << c.name;
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("混合物データ「%1」は形式が異なるため読み込めません。").arg(name)});
        EXPECT_EQ(TIPDataImage(ph.PData), before) << c.name;
    }
}

TEST_F(MixRecordTable, ListsEachNameOnceAndDeletesTheRowsOfTheNameGiven)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    QStringList list{QStringLiteral("前の中身")};
    ph.MakeZList(list);
    EXPECT_TRUE(list.isEmpty());

    // A file from before the names were kept unique may hold a name twice.
    {
        std::unique_ptr<TDBConnection> db;
        run(db, QStringLiteral("alter table HAIGOUDATA drop constraint UQ_HAIGOUDATA_KONGOUBUTUNAME")).execSql();
    }
    const QByteArray image = TIPDataImage(*mixRecordTableFilledRecord(1));
    for (const char *name : {"配合A", "配合B", "配合A", ""})
        insertRow(QString::fromUtf8(name), image);
    ph.MakeZList(list);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (QStringList{QStringLiteral("配合A"), QStringLiteral("配合B")}));

    ph.PData.KongoubutuName = QStringLiteral("配合B"); // the record's own name plays no part
    ph.DelData(QStringLiteral("配合A"));
    EXPECT_TRUE(blobs(QStringLiteral("配合A")).isEmpty());
    EXPECT_EQ(blobs(QStringLiteral("配合B")).size(), 1);
    ph.DelData(QString());
    EXPECT_EQ(rowCount(), 2); // the row without a name stays
}
