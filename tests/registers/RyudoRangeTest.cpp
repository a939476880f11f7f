#include <QLineEdit>
#include <QPushButton>

#include "SpecRegisterTestSupport.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/windows/TfrmEditRyudoRage.h"
#include "support/ScriptedResponder.h"

namespace {

class RyudoRangeTest : public SpecRegisterTest {
protected:
    void SetUp() override
    {
        SpecRegisterTest::SetUp();
        FreeHinkanRyudoKikaku();
        HinkanRyudoKikaku(); // makes the quality-control database with RYUDORANGE
    }
    void TearDown() override
    {
        FreeHinkanRyudoKikaku();
        SpecRegisterTest::TearDown();
    }
};

} // namespace

// New rows take their numbers from the table's generator: never one asked for, never one given out before (a
// deleted row's number included), so two copies of the program storing at once never share one.
TEST_F(RyudoRangeTest, RowsAreNumberedByTheGeneratorAndKeptByIdentifier)
{
    TRyudoRange r;
    r.LoadByID(5); // no row: an empty record that keeps the identifier asked for
    EXPECT_EQ(r.ID(), 5);
    r.RData[0] = QStringLiteral("0_5");
    r.RData[19] = QStringLiteral("受皿");
    r.PutData(); // a new row takes the next identifier, not the one asked for
    EXPECT_EQ(r.ID(), 1);

    TRyudoRange second;
    second.LoadByID(1);
    EXPECT_EQ(second.RData[0], QStringLiteral("0_5"));
    EXPECT_EQ(second.RData[19], QStringLiteral("受皿"));
    second.RData[0] = QStringLiteral("2_8");
    second.PutData(); // an existing row keeps its identifier
    EXPECT_EQ(second.ID(), 1);

    r.Clear();
    r.PutData();
    EXPECT_EQ(r.ID(), 2);
    r.DeleteData();
    r.LoadByID(1);
    EXPECT_EQ(r.RData[0], QStringLiteral("2_8"));
    r.Clear();
    r.PutData(); // the deleted row's number is not given out again
    EXPECT_EQ(r.ID(), 3);
}

TEST_F(RyudoRangeTest, TheEditorLoadsByIdentifierStoresItsRowAndRefusesANonNumber)
{
    TRyudoRange stored;
    stored.RData[3] = QStringLiteral("95_100");
    stored.PutData();

    TfrmEditRyudoRage w;
    w.Edit1->setText(QStringLiteral("1"));
    EXPECT_EQ(w.Ad1->cells(4, 1), QStringLiteral("95_100"));
    w.Ad1->setCells(4, 1, QStringLiteral("90_100"));
    w.Button1->click();
    TRyudoRange back;
    back.LoadByID(1);
    EXPECT_EQ(back.RData[3], QStringLiteral("90_100"));

    ScriptedResponder r;
    r.answer(platform::mrOk);
    w.Edit1->setText(QStringLiteral("一"));
    ASSERT_EQ(r.texts().size(), 1);
    EXPECT_EQ(r.texts().at(0), QStringLiteral("「一」は整数ではありません。"));
    EXPECT_EQ(w.Ad1->cells(4, 1), QStringLiteral("90_100"));
}
