#include "MaterialWindowTestSupport.h"

#include <QCheckBox>
#include <QDir>

#include "registers/TRyudokikaku.h"
#include "registers/TSaiseikotuzai.h"
#include "registers/windows/TFormEditRyudoKikaku.h"
#include "registers/windows/TFormSaikotu.h"

using namespace matwin;

namespace {

const QString kStandard = QStringLiteral("[0]標準");
const QString kDense13 = QStringLiteral("[2]密粒度アスコン(13)");
const QString kDense20 = QStringLiteral("[2]密粒度アスコン(20)");

class FormSaikotuTest : public MaterialWindowFixture {
protected:
    void SetUp() override
    {
        MaterialWindowFixture::SetUp();
        FreeHaigoRyudoKikaku();
        HaigoRyudoKikaku().CheckDataFile(); // the built-in 規格, as start-up registers them
        w = std::make_unique<TFormSaikotu>();
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        FreeHaigoRyudoKikaku();
        MaterialWindowFixture::TearDown();
    }

    // Types value into the test column of the row of sieve.
    void sieveValue(int sieve, const QString &value)
    {
        const int row = w->Rows().RowOf(sieve);
        ASSERT_GT(row, 0) << sieve;
        cell(w->Ad1, 1, row, value);
    }
    QString shownValue(int sieve) const
    {
        const int row = w->Rows().RowOf(sieve);
        return row > 0 ? w->Ad1->cells(1, row) : QStringLiteral("<no row>");
    }
    QStringList column(platform::Grid *g, int col, int rows) const
    {
        QStringList texts;
        for (int r = 1; r <= rows; ++r)
            texts << g->cells(col, r);
        return texts;
    }
    // The stored test of name on date, loaded into the register.
    const UnitSaikotu::TAllData &stored(const QString &name, const QString &date)
    {
        Saiseikotuzai().Clear();
        Saiseikotuzai().GetData(name, date);
        return Saiseikotuzai().TAll;
    }

    std::unique_ptr<TFormSaikotu> w;
};

TEST_F(FormSaikotuTest, FreshWindowShowsTheStandardSievesAndTheStandardKikakuButtonFillsThem)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("再生骨材の登録"));
    EXPECT_EQ(w->ComboBox3->currentText(), kStandard);
    EXPECT_EQ(w->Ad1->rowCount(), 13);
    EXPECT_EQ(column(w->Ad1, 0, 3), (QStringList{"53.0", "37.5", "31.5"}));
    EXPECT_EQ(w->Ad1->cells(0, 12), QStringLiteral("75μ"));
    EXPECT_EQ(w->Ad1->cells(2, 1), QStringLiteral("-"));
    EXPECT_EQ(column(w->Ad2, 0, 4), (QStringList{"旧アス含有量", "旧アス針入度", "密度", "洗い損失量"}));
    EXPECT_EQ(column(w->Ad2, 2, 4), (QStringList{"", "", "", ""}));

    press(w.get(), "Button2");
    EXPECT_EQ(column(w->Ad2, 2, 4), (QStringList{"3.8_", "20.0_", "-", "_5.0"}));

    // The check box renames row 2 only; its value and 規格 stay.
    cell(w->Ad2, 1, 2, QStringLiteral("25"));
    w->CheckBox1->click();
    EXPECT_EQ(w->Ad2->cells(0, 2), QStringLiteral("圧裂係数"));
    EXPECT_EQ(w->Ad2->cells(1, 2), QStringLiteral("25"));
    EXPECT_EQ(w->Ad2->cells(2, 2), QStringLiteral("20.0_"));
    press(w.get(), "Button2");
    EXPECT_EQ(column(w->Ad2, 2, 4), (QStringList{"3.8_", "_1.70", "-", "_5.0"}));
}

// A test goes in through the controls, comes back by name, and the caller gets the stored name and date.
TEST_F(FormSaikotuTest, SaveAndCloseStoresTheTestByItsSievesAndHandsTheMaterialBack)
{
    ScriptedResponder r;
    const int result = showModal(r, *w, QStringLiteral("TFormSaikotu"), [&] {
        type(w->ComboBox1, QStringLiteral(" 再生13-0 "));
        type(w->ComboBox2, QStringLiteral("2024/06/03"));
        type(w->Edit1, QStringLiteral("再生密粒度 "));
        ASSERT_TRUE(choose(w->ComboBox3, kDense13));
        EXPECT_EQ(w->Ad1->rowCount(), 9);
        sieveValue(7, QStringLiteral("100"));
        sieveValue(11, QStringLiteral(" 41.2"));
        sieveValue(17, QStringLiteral("6.3"));
        for (int k = 0; k < 4; ++k)
            cell(w->Ad2, 1, k + 1, QStringLiteral("%1").arg(k + 4));
        w->CheckBox1->click();
        press(w.get(), "Button2");
        press(w.get(), "Button1");
    });
    EXPECT_EQ(result, platform::mrOk);
    EXPECT_EQ(w->Rslt.ZName, QStringLiteral("再生13-0"));
    EXPECT_EQ(w->Rslt.Hiduke, QStringLiteral("2024/06/03"));
    EXPECT_EQ(w->Rslt.ZKubun, 0);

    const auto &rec = stored(QStringLiteral("再生13-0"), QStringLiteral("2024/06/03"));
    EXPECT_EQ(rec.ISaikotuKikaku.PrintName.str(), QStringLiteral("再生密粒度"));
    EXPECT_EQ(rec.ISaikotuKikaku.RKName.str(), kDense13);
    EXPECT_EQ(rec.ISaikotuData.Ryudo[7].str(), QStringLiteral("100"));
    EXPECT_EQ(rec.ISaikotuData.Ryudo[11].str(), QStringLiteral("41.2"));
    EXPECT_EQ(rec.ISaikotuData.Ryudo[17].str(), QStringLiteral("6.3"));
    EXPECT_EQ(rec.ISaikotuData.Ryudo[8].str(), QString());
    EXPECT_EQ(rec.ISaikotuData.Sikenti[3].str(), QStringLiteral("7"));
    EXPECT_EQ(rec.IAtsuCheck, 1);
    EXPECT_EQ(Saiseikotuzai().IKikakuti[1].str(), QStringLiteral("_1.70"));
    // No material file; the material becomes a sample name.
    EXPECT_TRUE(QDir(dataFolder).entryList({QStringLiteral("再生13-0*")}).isEmpty());
    TourokuSiryou().Siryoumei = QStringLiteral("再生13-0");
    TourokuSiryou().GetData();
    EXPECT_EQ(TourokuSiryou().Kubunmei, QStringLiteral("再生骨材"));
    EXPECT_EQ(TourokuSiryou().Kubun, QStringLiteral("-1"));

    // The next opening starts empty; choosing the name shows the test against its 規格's sieves.
    w->CheckBox1->setChecked(false);
    w->show();
    EXPECT_EQ(w->nameText(), QString());
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("再生13-0")));
    EXPECT_EQ(w->dateText(), QStringLiteral("2024/06/03"));
    EXPECT_EQ(w->ComboBox3->currentText(), kDense13);
    EXPECT_EQ(shownValue(11), QStringLiteral("41.2"));
    EXPECT_EQ(shownValue(17), QStringLiteral("6.3"));
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->Ad2->cells(0, 2), QStringLiteral("圧裂係数"));
    EXPECT_EQ(column(w->Ad2, 2, 4), (QStringList{"3.8_", "_1.70", "-", "_5.0"}));
}

// Typing another 規格, or choosing one while no material is named, moves every value with its sieve.
TEST_F(FormSaikotuTest, ChangingTheKikakuNeverLeavesValuesUnderOtherSieves)
{
    type(w->ComboBox3, kDense13);
    sieveValue(7, QStringLiteral("100"));
    sieveValue(8, QStringLiteral("97"));
    sieveValue(10, QStringLiteral("60"));
    type(w->ComboBox3, kDense20); // adds 26.5 mm in front
    EXPECT_EQ(w->Ad1->cells(0, 1), QStringLiteral("26.5"));
    EXPECT_EQ(shownValue(6), QString());
    EXPECT_EQ(shownValue(7), QStringLiteral("100"));
    EXPECT_EQ(shownValue(8), QStringLiteral("97"));

    type(w->ComboBox3, QStringLiteral("[2]密")); // not a 規格: the rows stay
    EXPECT_EQ(w->Rows().Spec().RyudoKikakuName.str(), kDense20);
    ASSERT_TRUE(choose(w->ComboBox3, kStandard)); // name box empty: only the rows change
    EXPECT_EQ(shownValue(10), QStringLiteral("60"));
    sieveValue(3, QStringLiteral("100"));

    type(w->ComboBox1, QStringLiteral("R"));
    type(w->ComboBox2, QStringLiteral("2024/06/03"));
    press(w.get(), "BitBtn1");
    const auto &rec = stored(QStringLiteral("R"), QStringLiteral("2024/06/03"));
    const QStringList expected = {"", "", "", "100", "", "", "", "100", "97", "", "60", "", "", "", "", "", "", "", ""};
    QStringList values;
    for (const auto &v : rec.ISaikotuData.Ryudo)
        values << v.str();
    EXPECT_EQ(values, expected);
}

TEST_F(FormSaikotuTest, ChoosingAnotherKikakuForALoadedMaterialEmptiesItsGradation)
{
    type(w->ComboBox1, QStringLiteral("R"));
    type(w->ComboBox2, QStringLiteral("2024/06/03"));
    type(w->ComboBox3, kDense13);
    sieveValue(8, QStringLiteral("97"));
    press(w.get(), "BitBtn1");

    menu(w.get(), "NewItem");
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("R")));
    EXPECT_EQ(shownValue(8), QStringLiteral("97"));
    ASSERT_TRUE(choose(w->ComboBox3, kDense20));
    EXPECT_EQ(column(w->Ad1, 1, 9), QStringList(9, QString()));
    EXPECT_EQ(w->Ad1->cells(2, 1), QStringLiteral("100"));
    EXPECT_TRUE(Saiseikotuzai().TAll.ISaikotuData.Ryudo[8].isEmpty());
}

// The 粒度規格 window edits the shown 規格 or picks another; the rows follow it.
TEST_F(FormSaikotuTest, KikakuWindowRebuildsTheRowsWithValuesUnderTheirSieves)
{
    type(w->ComboBox3, kDense13);
    sieveValue(8, QStringLiteral("97"));
    sieveValue(11, QStringLiteral("40"));

    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *window) {
        // The user drops the 19.0 mm band of the 規格 and registers it.
        auto *edit = static_cast<TFormEditRyudoKikaku *>(window);
        edit->ComboBox1->setEditText(kDense13);
        HaigoRyudoKikaku().GetData(kDense13);
        HaigoRyudoKikaku().RK.kikakuti[7].clear();
        HaigoRyudoKikaku().PutData(kDense13, 0);
        return platform::mrOk;
    });
    menu(w.get(), "N7");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(w->ComboBox3->currentText(), kDense13);
    EXPECT_EQ(w->Rows().RowOf(7), -1);
    EXPECT_EQ(shownValue(8), QStringLiteral("97"));
    EXPECT_EQ(shownValue(11), QStringLiteral("40"));
    EXPECT_EQ(w->Ad1->rowCount(), 8);

    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *window) {
        static_cast<TFormEditRyudoKikaku *>(window)->ComboBox1->setEditText(kDense20);
        return platform::mrCancel; // closed without registering: the name box keeps its 規格
    });
    menu(w.get(), "N7");
    EXPECT_EQ(w->ComboBox3->currentText(), kDense13);
}

// A value stays in the rows when the 粒度規格 window leaves the 規格 as it was (closed, or the same 規格 chosen);
// where the 規格 there lost the band of a sieve that holds a value, the value is asked about by its cell, いいえ
// keeping the rows as they were.
TEST_F(FormSaikotuTest, KikakuWindowAsksBeforeTheRowOfAValueGoes)
{
    type(w->ComboBox3, kDense13);
    sieveValue(7, QStringLiteral("100"));
    sieveValue(8, QStringLiteral("97"));
    const int rows = w->Ad1->rowCount();

    ScriptedResponder r;
    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *) { return platform::mrCancel; });
    menu(w.get(), "N7");
    EXPECT_TRUE(r.allAnswered()) << "nothing asked";
    EXPECT_EQ(shownValue(7), QStringLiteral("100"));

    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *) {
        HaigoRyudoKikaku().GetData(kDense13);
        HaigoRyudoKikaku().RK.kikakuti[7].clear();
        HaigoRyudoKikaku().PutData(kDense13, 0);
        return platform::mrCancel;
    });
    r.answer(platform::mrNo);
    menu(w.get(), "N7");
    EXPECT_TRUE(r.allAnswered());
    ASSERT_FALSE(r.texts().isEmpty());
    EXPECT_TRUE(r.texts().back().contains(QStringLiteral("「%1」").arg(w->Ad1->cellName(1, w->Rows().RowOf(7)))))
        << r.texts().back().toStdString();
    EXPECT_EQ(shownValue(7), QStringLiteral("100"));
    EXPECT_EQ(w->Ad1->rowCount(), rows);

    r.window(QStringLiteral("TFormEditRyudoKikaku"), [](QWidget *) { return platform::mrCancel; });
    r.answer(platform::mrYes);
    menu(w.get(), "N7");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(w->Rows().RowOf(7), -1);
    EXPECT_EQ(w->Ad1->rowCount(), rows - 1);
    EXPECT_EQ(shownValue(8), QStringLiteral("97"));
}

// A test whose 規格 was deleted since still shows, and keeps at a new save, every value it has.
TEST_F(FormSaikotuTest, TestOfADeletedKikakuShowsAllItsValues)
{
    HaigoRyudoKikaku().GetData(kDense13);
    HaigoRyudoKikaku().RK.RyudoKikakuName = QStringLiteral("自社13");
    HaigoRyudoKikaku().PutData(QStringLiteral("自社13"), 0);
    type(w->ComboBox1, QStringLiteral("R"));
    type(w->ComboBox2, QStringLiteral("2024/06/03"));
    type(w->ComboBox3, QStringLiteral("自社13"));
    sieveValue(7, QStringLiteral("100"));
    sieveValue(17, QStringLiteral("5.5"));
    press(w.get(), "BitBtn1");
    HaigoRyudoKikaku().DeleteAllData(QStringLiteral("自社13"));

    menu(w.get(), "NewItem");
    ASSERT_TRUE(choose(w->ComboBox1, QStringLiteral("R")));
    EXPECT_EQ(w->ComboBox3->currentText(), QStringLiteral("自社13"));
    EXPECT_EQ(w->Ad1->rowCount(), 3);
    EXPECT_EQ(shownValue(7), QStringLiteral("100"));
    EXPECT_EQ(shownValue(17), QStringLiteral("5.5"));

    cell(w->Ad2, 1, 1, QStringLiteral("4.9"));
    press(w.get(), "BitBtn1");
    const auto &rec = stored(QStringLiteral("R"), QStringLiteral("2024/06/03"));
    EXPECT_EQ(rec.ISaikotuData.Ryudo[7].str(), QStringLiteral("100"));
    EXPECT_EQ(rec.ISaikotuData.Ryudo[17].str(), QStringLiteral("5.5"));
    EXPECT_EQ(rec.ISaikotuData.Sikenti[0].str(), QStringLiteral("4.9"));
}

// A save that is refused stores nothing and "保存して閉じる" keeps the window open.
TEST_F(FormSaikotuTest, RefusedSaveNeitherStoresNorClosesWithOk)
{
    struct Case {
        const char *name;
        const char *date;
        const char *message;
    };
    const Case cases[] = {
        {"   ", "2024/06/03", "材料名を選択してください。"},
        {"R", "2024/02/30", "'2024/02/30' は正しい日付ではありません。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedResponder r;
        r.answer(platform::mrOk);
        w->QDialog::setResult(platform::mrNone);
        w->Rslt = {};
        type(w->ComboBox1, QString::fromUtf8(c.name));
        type(w->ComboBox2, QString::fromUtf8(c.date));
        press(w.get(), "Button1");
        EXPECT_EQ(r.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(w->result(), platform::mrNone);
        EXPECT_EQ(w->Rslt.ZName, QString());
    }
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 0);
}

// Both deletions ask first and, like the store, take the name and date without the blanks around them.
TEST_F(FormSaikotuTest, DeletingATestAndTheMaterialAsksFirst)
{
    for (const char *date : {"2024/06/03", "2024/07/01"}) {
        type(w->ComboBox1, QStringLiteral("R"));
        type(w->ComboBox2, QString::fromUtf8(date));
        press(w.get(), "BitBtn1");
    }
    ScriptedResponder r;
    r.answer(platform::mrNo).answer(platform::mrYes).answer(platform::mrNo).answer(platform::mrYes);
    type(w->ComboBox1, QStringLiteral(" R "));
    type(w->ComboBox2, QStringLiteral("2024/07/01 "));
    menu(w.get(), "DeleteDateItem");
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 2);
    menu(w.get(), "DeleteDateItem");
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU"), QStringLiteral("where SHIKENBI='2024-06-03'")), 1);
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 1);
    menu(w.get(), "DeleteMaterialItem");
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 1);
    menu(w.get(), "DeleteMaterialItem");
    EXPECT_EQ(rows(QStringLiteral("SAISEIKOTUZAIHAIGOU")), 0);
    EXPECT_EQ(r.texts(), QStringList(4, QStringLiteral("データを削除しますか？")));
    EXPECT_TRUE(dropDown(w->ComboBox1).isEmpty());
}

} // namespace
