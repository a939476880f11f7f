#include "MaterialWindowTestSupport.h"

#include <QFile>

#include "registers/TGanryo.h"
#include "registers/windows/TFormGanryo.h"

using namespace matwin;

namespace {

class FormGanryoTest : public MaterialWindowFixture {};

TEST_F(FormGanryoTest, RowsGoToTheirFieldsAndOnlyTheShownSievesAreKept)
{
    TFormGanryo w;
    w.show();
    EXPECT_EQ(w.Ad1->rowCount(), 9);
    EXPECT_EQ(w.Ad1->cells(0, 6), QStringLiteral("ｐH"));
    type(w.ComboBox1, QStringLiteral("ベンガラ"));
    type(w.ComboBox2, QStringLiteral("2024/06/03"));
    cell(w.Ad1, 1, 1, QStringLiteral("99"));  // 300 µm
    cell(w.Ad1, 2, 8, QStringLiteral("1.0")); // moisture 規格
    Ganryo().TAll.IGanData.Ryudo[18] = QStringLiteral("5");
    press(&w, "BitBtn1");

    Ganryo().Clear();
    Ganryo().GetData(QStringLiteral("ベンガラ"), QStringLiteral("2024/06/03"));
    EXPECT_EQ(Ganryo().TAll.IGanData.Ryudo[15].str(), QStringLiteral("99"));
    EXPECT_EQ(Ganryo().TAll.IGanData.Ryudo[18].str(), QString());
    EXPECT_EQ(Ganryo().TAll.IGanKikaku.kikakuti[4].str(), QStringLiteral("1.0"));
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("ベンガラ.Z05"))));

    // Loading shows the test but leaves the name box as it was.
    menu(&w, "NewItem");
    type(w.ComboBox1, QStringLiteral("ベンガラ"));
    ASSERT_TRUE(choose(w.ComboBox2, QStringLiteral("2024/06/03")));
    EXPECT_EQ(w.Ad1->cells(1, 1), QStringLiteral("99"));
}

TEST_F(FormGanryoTest, ChoosingADateWithoutANameLoadsNothing)
{
    TFormGanryo w;
    w.show();
    type(w.ComboBox2, QStringLiteral("2024/06/03"));
    w.ComboBox2->addItem(QStringLiteral("2024/06/03"));
    ScriptedResponder none;
    emit w.ComboBox2->activated(0);
    EXPECT_TRUE(none.shown().empty());
    EXPECT_EQ(w.Ad1->cells(1, 1), QString());
}

} // namespace
