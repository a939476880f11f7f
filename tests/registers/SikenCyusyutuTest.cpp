#include <QCheckBox>
#include <QPushButton>

#include "GozaiRegisterTestSupport.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TGozaiDef.h"
#include "registers/TSikenNarabi.h"
#include "registers/windows/TfSikenCyusyutu.h"
#include "support/ScriptedResponder.h"

namespace {

class SikenCyusyutuTest : public GozaiRegisterTest {
protected:
    static void sample(const QString &name)
    {
        TTourokuSiryou &s = TourokuSiryou();
        s.DBClear();
        s.Siryoumei = name;
        s.Kubunmei = QStringLiteral("新規骨材");
        s.PutData();
    }
    static void product(const QString &name)
    {
        TGozaiDef &def = GozaiDef();
        def.DBClear();
        def.GouzaiData.GozaiName = name;
        def.GouzaiData.PrintName = name;
        def.GouzaiData.RyudoKIkakumei = QStringLiteral("[0]標準");
        def.GouzaiData.Kosyu = QStringLiteral("安定処理");
        def.PutData();
    }
    static QStringList stored(const QString &table, const QString &column)
    {
        QStringList out;
        platform::Database db(GetFileDBName());
        platform::Query q(db);
        q.setSql(QStringLiteral("select %1 from %2 order by SORTID").arg(column, table));
        q.open();
        for (; !q.eof(); q.next())
            out << q.fieldString(column);
        return out;
    }
};

TEST_F(SikenCyusyutuTest, AnEmptyDatabaseShowsTheDefaultKindsAndTheNamesOnce)
{
    sample(QStringLiteral("6号砕石"));
    sample(QStringLiteral("密粒13"));
    product(QStringLiteral("密粒13"));
    product(QStringLiteral("粗粒20"));
    TfSikenCyusyutu w;
    w.FormShow();
    EXPECT_EQ(w.ListView1->Captions(), TSikenNarabi::DefaultSikenmei());
    EXPECT_EQ(w.ListView1->Captions().size(), 32);
    QStringList names = w.ListView2->Captions();
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(names.count(QStringLiteral("密粒13")), 1);
    EXPECT_EQ(names.last(), QStringLiteral("粗粒20"));
    EXPECT_TRUE(stored(QStringLiteral("SIKENNARABI"), QStringLiteral("SIKENMEI")).isEmpty()) << "nothing stored yet";
    EXPECT_EQ(ReadSettingString(QStringLiteral("CyusyutuSentakuCheck")), QStringLiteral("False"));
    EXPECT_FALSE(w.CheckBox1->isChecked());

    // Sorting the names by their head and saving stores the sorted order.
    w.ColumnClick(0);
    w.ColumnClick(0);
    names.sort();
    std::reverse(names.begin(), names.end());
    EXPECT_EQ(w.ListView2->Captions(), names);
    notices = 0;
    w.Button1->click();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(stored(QStringLiteral("GOUZAINARABI"), QStringLiteral("NAME")), names);
    EXPECT_EQ(stored(QStringLiteral("SIKENNARABI"), QStringLiteral("SIKENMEI")), TSikenNarabi::DefaultSikenmei());
}

TEST_F(SikenCyusyutuTest, AStoredOrderGetsTheMissingKindsAndKeepsOldNames)
{
    TSikenNarabi n;
    n.PutData(QStringLiteral("温度管理"), 0);
    n.PutData(QStringLiteral("アスファルト遠心抽出試験"), 1);
    n.PutData(QStringLiteral("マーシャル安定度試験"), 2);
    n.PutData2(QStringLiteral("もう無い試料"), 0);
    sample(QStringLiteral("6号砕石"));
    TfSikenCyusyutu w;
    w.FormShow();
    const QStringList kinds = {"温度管理", "アスファルト遠心抽出試験", "マーシャル安定度試験", "圧裂試験"};
    EXPECT_EQ(w.ListView1->Captions(), kinds);
    // Stored as soon as the window shows.
    EXPECT_EQ(stored(QStringLiteral("SIKENNARABI"), QStringLiteral("SIKENMEI")), kinds);
    EXPECT_EQ(stored(QStringLiteral("GOUZAINARABI"), QStringLiteral("NAME")), (QStringList{"もう無い試料", "6号砕石"}));

    WriteSettingString(QStringLiteral("CyusyutuSentakuCheck"), QStringLiteral("True"));
    w.FormShow();
    EXPECT_TRUE(w.CheckBox1->isChecked());
    w.CheckBox1->click();
    EXPECT_EQ(ReadSettingString(QStringLiteral("CyusyutuSentakuCheck")), QStringLiteral("False"));
}

TEST_F(SikenCyusyutuTest, UpDownAndDraggingRearrangeOneList)
{
    TfSikenCyusyutu w;
    w.ListView1->SetCaptions({"a", "b", "c", "d", "e"});
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.BitBtn1->click(); // the first row cannot go up
    EXPECT_EQ(w.ListView1->Captions(), (QStringList{"a", "b", "c", "d", "e"}));
    w.BitBtn2->click();
    w.BitBtn2->click();
    EXPECT_EQ(w.ListView1->Captions(), (QStringList{"b", "c", "a", "d", "e"}));
    EXPECT_EQ(w.ListView1->currentItem()->text(0), QStringLiteral("a"));
    w.BitBtn1->click();
    EXPECT_EQ(w.ListView1->Captions(), (QStringList{"b", "a", "c", "d", "e"}));

    // Dropping the selected rows before another row, or below the last.
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(3)->setSelected(true);
    w.ListView1->topLevelItem(4)->setSelected(true);
    w.ListView1->DropSelectedBefore(1);
    EXPECT_EQ(w.ListView1->Captions(), (QStringList{"b", "d", "e", "a", "c"}));
    w.ListView1->clearSelection();
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.ListView1->DropSelectedBefore(5);
    EXPECT_EQ(w.ListView1->Captions(), (QStringList{"d", "e", "a", "c", "b"}));

    EXPECT_EQ(MoveRowsBefore({"a", "b", "c", "d"}, {2, 0}, 4), (QStringList{"b", "d", "a", "c"}));
    EXPECT_EQ(MoveRowsBefore({"a", "b", "c", "d"}, {3}, 0), (QStringList{"d", "a", "b", "c"}));
    EXPECT_EQ(MoveRowsBefore({"a", "b", "c"}, {1}, 2), (QStringList{"a", "b", "c"}));
}

TEST_F(SikenCyusyutuTest, TheProductWindowMergeStoresEveryName)
{
    sample(QStringLiteral("砂"));
    product(QStringLiteral("密粒13"));
    TSikenNarabi n;
    n.PutData2(QStringLiteral("先頭"), 7);
    n.SikenNarabiCyusyutu();
    EXPECT_EQ(stored(QStringLiteral("GOUZAINARABI"), QStringLiteral("NAME")), (QStringList{"先頭", "砂", "密粒13"}));
    EXPECT_EQ(quality(QStringLiteral("select SORTID from GOUZAINARABI where NAME='先頭'")), QStringLiteral("0"));
}

} // namespace
