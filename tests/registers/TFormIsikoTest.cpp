#include "MaterialWindowTestSupport.h"

#include <QFile>

#include "registers/TIsiko.h"
#include "registers/TTourokuSiryou.h"
#include "registers/windows/TFormIsiko.h"

using namespace matwin;

namespace {

class FormIsikoTest : public MaterialWindowFixture {};

// The window shows four sieves; values of the other sieves that a record brought along are emptied at saving.
TEST_F(FormIsikoTest, SavingKeepsOnlyTheShownSievesAndRowsGoToTheirFields)
{
    Isiko().Clear();
    Isiko().TAll.IIsikikaku.ISikoName = QStringLiteral("石灰石粉");
    Isiko().TAll.IIsiData.Hiduke = day("2024/04/01");
    Isiko().TAll.IIsiData.Ryudo[5] = QStringLiteral("100");
    Isiko().TAll.IIsikikaku.Ryudo[18] = QStringLiteral("0");
    Isiko().TAll.IIsiData.Ryudo[13] = QStringLiteral("100");
    Isiko().PutData(QStringLiteral("石灰石粉"), QStringLiteral("2024/04/01"));

    TFormIsiko w;
    w.show();
    ASSERT_TRUE(choose(w.ComboBox1, QStringLiteral("石灰石粉")));
    EXPECT_EQ(w.Ad1->cells(1, 1), QStringLiteral("100"));
    cell(w.Ad1, 1, 4, QStringLiteral("85"));  // 75 µm
    cell(w.Ad1, 2, 11, QStringLiteral("合")); // stripping
    ScriptedResponder none;
    press(&w, "BitBtn1");
    EXPECT_TRUE(none.shown().empty());

    Isiko().Clear();
    Isiko().GetData(QStringLiteral("石灰石粉"), QStringLiteral("2024/04/01"));
    const auto &rec = Isiko().TAll;
    EXPECT_EQ(rec.IIsiData.Ryudo[5].str(), QString());
    EXPECT_EQ(rec.IIsikikaku.Ryudo[18].str(), QString());
    EXPECT_EQ(rec.IIsiData.Ryudo[13].str(), QStringLiteral("100"));
    EXPECT_EQ(rec.IIsiData.Ryudo[17].str(), QStringLiteral("85"));
    EXPECT_EQ(rec.IIsikikaku.Kikakuti[6].str(), QStringLiteral("合"));
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("石灰石粉.Z04"))));
}

TEST_F(FormIsikoTest, ShowsTextsWithoutBlanks)
{
    Isiko().Clear();
    Isiko().TAll.IIsikikaku.ISikoName = QStringLiteral("F");
    Isiko().TAll.IIsikikaku.PrintName = QStringLiteral(" 印刷 ");
    Isiko().TAll.IIsiData.Sikenti[0] = QStringLiteral("2.70 ");
    Isiko().TAll.IIsiData.Hiduke = day("2024/04/01");
    Isiko().PutData(QStringLiteral("F"), QStringLiteral("2024/04/01"));
    TFormIsiko w;
    w.show();
    ASSERT_TRUE(choose(w.ComboBox1, QStringLiteral("F")));
    EXPECT_EQ(w.Edit1->text(), QStringLiteral("印刷"));
    EXPECT_EQ(w.Ad1->cells(1, 5), QStringLiteral("2.70"));
}

} // namespace

namespace {

TEST_F(FormIsikoTest, SavingRegistersTheMaterialAsASampleNameOnce)
{
    TFormIsiko w;
    w.show();
    type(w.ComboBox1, QStringLiteral("炭カル"));
    type(w.Edit1, QStringLiteral("炭酸カルシウム"));
    press(&w, "BitBtn1");
    EXPECT_FALSE(Isiko().HinkanZairyouCheck(QStringLiteral("炭カル")));
    TourokuSiryou().Siryoumei = QStringLiteral("炭カル");
    TourokuSiryou().GetData();
    EXPECT_EQ(TourokuSiryou().Printmei, QStringLiteral("炭酸カルシウム"));
    EXPECT_EQ(TourokuSiryou().Kubunmei, QStringLiteral("石粉"));
    EXPECT_EQ(TourokuSiryou().Kubun, QStringLiteral("-1"));
}

} // namespace
