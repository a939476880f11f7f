#include "MaterialWindowTestSupport.h"

#include <QFile>
#include <QLabel>

#include <QTabWidget>

#include "registers/KoumokuSets.h"
#include "registers/TKaisituzai.h"
#include "registers/windows/TFormKaisituzai.h"

using namespace matwin;

namespace {

class FormKaisituzaiTest : public MaterialWindowFixture {};

TEST_F(FormKaisituzaiTest, SavesTheRowsAndTheItemSetAndKeepsTheNameBoxOnLoading)
{
    TFormKaisituzai w;
    w.show();
    EXPECT_EQ(w.Ad1->cells(0, 1), QStringLiteral("全固形分"));
    EXPECT_EQ(w.Ad1->cells(0, 7), QStringLiteral("混合後比重"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Not"));

    type(w.ComboBox1, QStringLiteral(" SBS "));
    type(w.ComboBox2, QStringLiteral("2024/04/01"));
    cell(w.Ad1, 1, 7, QStringLiteral(" 1.02 "));
    cell(w.Ad1, 2, 1, QStringLiteral("50以上"));
    w.Label7->setText(QStringLiteral("改質剤項目設定3")); // as "項目変更" leaves it
    press(&w, "BitBtn1");
    EXPECT_TRUE(QFile::exists(filePath(QStringLiteral("SBS.Z02"))));

    Kaisituzai().Clear();
    Kaisituzai().GetData(QStringLiteral("SBS"), QStringLiteral("2024/04/01"));
    EXPECT_EQ(Kaisituzai().IKai.IkaiData.Sikenti[6].str(), QStringLiteral("1.02"));
    EXPECT_EQ(Kaisituzai().IKai.IKaikikaku.Kikakuti[0].str(), QStringLiteral("50以上"));
    EXPECT_EQ(Kaisituzai().IKai.IkaiData.KoumokuName.str(), QStringLiteral("改質剤項目設定3"));

    menu(&w, "NewItem");
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Not"));
    type(w.ComboBox1, QStringLiteral("SBS"));
    ASSERT_TRUE(choose(w.ComboBox2, QStringLiteral("2024/04/01")));
    EXPECT_EQ(w.nameText(), QStringLiteral("SBS"));
    EXPECT_EQ(w.Ad1->cells(1, 7), QStringLiteral("1.02"));
    EXPECT_EQ(w.Label7->text(), QStringLiteral("改質剤項目設定3"));

    // "初期項目" goes back to the default names at once.
    press(&w, "Button3");
    EXPECT_EQ(w.Label7->text(), QStringLiteral("Not"));
    EXPECT_EQ(Kaisituzai().IKai.IkaiData.KoumokuName.str(), QStringLiteral("Not"));
}

} // namespace

namespace {

TEST_F(FormKaisituzaiTest, AChosenItemSetRenamesRowsTwoToFiveAndTravelsWithTheTest)
{
    // The item-name window reads the sets in order up to the first missing file.
    for (int n = 1; n <= 2; ++n)
        SaveKoumokuSet(KoumokuKind::Kaishitsu, n, TKoumokuSet{QStringList(4, QString()), QStringList(4, QString())});
    SaveKoumokuSet(KoumokuKind::Kaishitsu, 3,
                   TKoumokuSet{{QStringLiteral("粘度A"), QStringLiteral("粘度B"), QStringLiteral("pHx"), QString()},
                               {QString(), QString(), QString(), QString()}});
    TFormKaisituzai w;
    w.show();
    cell(w.Ad1, 1, 2, QStringLiteral("12"));
    ScriptedResponder r;
    r.window(QStringLiteral("TfKaishitsuChangeForm"), [](QWidget *f) {
        f->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
        return int(platform::mrOk);
    });
    press(&w, "Button2");
    EXPECT_EQ(w.Label7->text(), QStringLiteral("改質剤項目設定3"));
    const QStringList expected{QStringLiteral("全固形分"), QStringLiteral("粘度A"), QStringLiteral("粘度B"),
                               QStringLiteral("pHx"),      QString(),              QStringLiteral("密度")};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(w.Ad1->cells(0, row), expected.at(row - 1)) << row;
    EXPECT_EQ(w.Ad1->cells(1, 2), QStringLiteral("12")); // values stay in their rows

    type(w.ComboBox1, QStringLiteral("SBS"));
    type(w.ComboBox2, QStringLiteral("2024/04/01"));
    press(&w, "BitBtn1");
    menu(&w, "NewItem");
    EXPECT_EQ(w.Ad1->cells(0, 2), QStringLiteral("BF粘度[BM型25℃]"));
    ASSERT_TRUE(choose(w.ComboBox1, QStringLiteral("SBS")));
    EXPECT_EQ(w.Ad1->cells(0, 2), QStringLiteral("粘度A"));
    EXPECT_EQ(w.Ad1->cells(0, 7), QStringLiteral("混合後比重"));
}

} // namespace
