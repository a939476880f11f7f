// The chart-method simulation window: its value-grid recomputations, the graphs and the common range, saving and
// generating into the Marshall window.
#include <QFile>
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "MarshallFixture.h"
#include "StepWindowSupport.h"
#include "calc/marshall/MrsSim2Calc.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormMrsSim2.h"
#include "calc/marshall/TFormRangeYSet.h"
#include "calc/marshall/TFormMrsZuhyoSim2_Zoom.h"
#include "calc/marshall/TSIM2.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "graph/TMGraph.h"
#include "platform/CommandGuard.h"
#include "platform/Grid.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

double N(const QString &s) { return StrToFloatOrZero(s); }

TEST(Sim2Recalc, RowRecomputationsTable)
{
    struct Case {
        const char *label;
        int sub; // 1 from the density, 2 from the voids, 3 S/F
        Sim2Row in;
        double D, P, A;
        Sim2Row out;
    };
    const Case cases[] = {
        {"density 2.400, D 2.500", 1, {"", "2.400", "", "", "", "", ""}, 2.5, 5.0, 1.03,
         {"", "2.400", "4.0", "74.5", "", "", ""}},
        {"voids 4.0 gives the density", 2, {"", "", "4.0", "", "", "", ""}, 2.5, 5.0, 1.03,
         {"", "2.400", "4.0", "74.5", "", "", ""}},
        {"no theoretical density empties", 1, {"", "2.400", "3.0", "70.0", "", "", ""}, 0, 5.0, 1.03,
         {"", "2.400", "", "", "", "", ""}},
        {"no theoretical density from voids", 2, {"", "2.400", "3.0", "70.0", "", "", ""}, 0, 5.0, 1.03,
         {"", "", "3.0", "", "", "", ""}},
        {"S/F", 3, {"", "", "", "", "9.80", "31", ""}, 0, 0, 0, {"", "", "", "", "9.80", "31", "0.32"}},
        {"flow 0 empties S/F", 3, {"", "", "", "", "9.80", "0", "1.00"}, 0, 0, 0, {"", "", "", "", "9.80", "0", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Sim2Row r = c.in;
        if (c.sub == 1)
            Sim2KeisanSub1(r, c.D, c.P, c.A);
        else if (c.sub == 2)
            Sim2KeisanSub2(r, c.D, c.P, c.A);
        else
            Sim2KeisanSub3(r);
        EXPECT_EQ(r, c.out);
    }
    EXPECT_NEAR(Sim2FromVoids(4.0, 2.5, 5.0, 1.03).density, 2.4, 1e-12);
    EXPECT_NEAR(Sim2FromDensity(2.4, 2.5, 5.0, 1.03).voids, 4.0, 1e-12);
    EXPECT_EQ(Sim2FromDensity(2.4, 0, 5.0, 0).saturation, 0); // no density, no asphalt density: no failure
    EXPECT_EQ(Sim2SbyF(10, 0), 0);
}

class Sim2Window : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        marshallfixture::FillMix(d(), adopted);
        marshallfixture::FillSeries(d());
        d().KongoubutuName = QStringLiteral("密粒度13");
        d().KonGouKikaku.Kikakuti2[1] = QStringLiteral("3_5");
        const char *riron[] = {"2.512", "2.493", "2.475"};
        for (int i = 0; i < 3; ++i)
            d().IMrs.IMrsData[i].IRironMitudo = QString::fromLatin1(riron[i]);
        mrs.Count = 0;
        mrs.CopyToForm();
        mrs.Edit2->setText(QStringLiteral("0.0246"));
        w.FormMrs = &mrs;
    }
    template <class T> T *ctl(const char *name) { return w.findChild<T *>(QString::fromLatin1(name)); }
    THijyuHosei adopted;
    TFormMrs mrs;
    TFormMrsSim2 w;
};

TEST_F(Sim2Window, ANewSettingFollowsTheMixAndItsTests)
{
    w.FormShowData();
    EXPECT_EQ(ctl<QComboBox>("ComboBox1")->currentText(), QStringLiteral("密粒度13"));
    EXPECT_EQ(ctl<QLineEdit>("Edit3")->text(), QStringLiteral("10.1"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsSimAtsusaKeisanKotei")), QStringLiteral("False"));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(ctl<TMGraph>(QStringLiteral("MGraph%1").arg(k).toLatin1())->DataCount(), 3) << k;
    auto *ad2 = ctl<platform::Grid>("Ad2");
    auto *ad3 = ctl<platform::Grid>("Ad3");
    EXPECT_EQ(ad2->cells(1, 1), QStringLiteral("2.437")); // 2.512 × (1 − 3 %)
    EXPECT_EQ(ad2->cells(2, 1), QStringLiteral("3.0"));
    for (int row = 4; row <= 9; ++row)
        EXPECT_TRUE(ad2->cells(1, row).isEmpty()) << row;
    // The stored default thickness scatter 1.015 cannot be meant.
    EXPECT_EQ(ad3->cells(2, 1), QStringLiteral("0.02"));
    EXPECT_EQ(ad3->colCount(), 9);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(ctl<QCheckBox>(QStringLiteral("CheckBox%1").arg(i + 3).toLatin1())->isChecked(), i < 3) << i;
        EXPECT_EQ(ad3->checkBoxState(0, i + 1), i < 3) << i;
    }
    EXPECT_EQ(ctl<QTabWidget>("PageControl1")->currentIndex(), 0);
    // The voids band 3..5 over the flat 3.0 % line: the common range row is filled.
    EXPECT_FALSE(ctl<platform::Grid>("Ad1")->cells(1, 7).isEmpty());
    EXPECT_EQ(ctl<QLineEdit>("Edit2")->text(), ctl<QLineEdit>("Edit4")->text());

    // The plant tests tick blocks 11 and 12 only and show the details page.
    mrs.Count = 2;
    w.FormShowData();
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(ad3->checkBoxState(0, i + 1), i == 11 || i == 12) << i;
    EXPECT_EQ(ctl<QTabWidget>("PageControl1")->currentIndex(), 1);
}

TEST_F(Sim2Window, ManualYRangesComeFromTheRangeDialogAndACancelUnticksThem)
{
    w.FormShowData();
    d().IMrsGraphYRangeMin[1] = QStringLiteral("1");
    auto *box = ctl<QCheckBox>("CheckBox2");
    ScriptedResponder r;
    r.window(QStringLiteral("TFormRangeYSet"), [](QWidget *dlg) {
        auto *set = static_cast<TFormRangeYSet *>(dlg);
        EXPECT_EQ(set->Edit[1]->text(), QStringLiteral("1")); // the record's ranges are shown
        set->Edit[0]->setText(QStringLiteral("2.3"));
        set->Edit[6]->setText(QStringLiteral("2.6"));
        set->BitBtn1->click();
        return int(platform::mrNone);
    });
    r.window(QStringLiteral("TFormRangeYSet"), [](QWidget *) { return int(platform::mrCancel); });
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(w.MGraph[0]->RangeYSetCheck);
    EXPECT_DOUBLE_EQ(w.MGraph[0]->RangeYSet[0], 2.6);
    EXPECT_DOUBLE_EQ(w.MGraph[0]->RangeYSet[1], 2.3);
    EXPECT_EQ(w.MGraph[0]->DataCount(), 3); // the graphs are drawn again with their points
    box->click(); // off: automatic ranges
    EXPECT_FALSE(w.MGraph[0]->RangeYSetCheck);
    box->click(); // on, the dialog cancelled
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(d().IMrsGraphYRangeCheck);
    EXPECT_FALSE(w.MGraph[0]->RangeYSetCheck);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(Sim2Window, TypingAndDraggingKeepTheGraphsAndTheGridTogether)
{
    w.FormShowData();
    auto *ad2 = ctl<platform::Grid>("Ad2");
    // Enter after typing voids 4.0 in row 1: the density and the graphs follow.
    ad2->setCells(2, 1, QStringLiteral("4.0"));
    ad2->setCurrentCell(2, 1);
    w.GridKeisan();
    EXPECT_EQ(ad2->cells(1, 1), QStringLiteral("2.412")); // 2.512 × 0.96
    EXPECT_NEAR(w.MGraph[0]->PVal[0].Y, 2.412, 1e-9);
    EXPECT_NEAR(w.MGraph[1]->PVal[0].Y, 4.0, 1e-9);

    // Dragging the voids of the second content to 4.0: the density point moves to 2.493 × 0.96.
    w.MGraph[1]->TVal[1].Y = 4.0;
    w.GraphReleased(1);
    EXPECT_NEAR(w.MGraph[0]->PVal[1].Y, 2.493 * 0.96, 1e-9);
    EXPECT_EQ(ad2->cells(1, 2), QStringLiteral("2.393"));
    // A flow of 0 while dragging stability: the S/F point becomes 0.
    w.MGraph[4]->PVal[2].Y = 0;
    w.MGraph[4]->TVal[2].Y = 0;
    w.MGraph[3]->TVal[2].Y = 12;
    w.GraphReleased(3);
    EXPECT_EQ(w.MGraph[5]->PVal[2].Y, 0);
    EXPECT_EQ(w.MGraph[3]->PVal[2].Y, 12);
}

// A density typed ten times too large (or voids that put the density above the theoretical one) is refused naming
// the content: its voids and saturation stay blank, the graphs, the ranges and the set content keep what they had,
// and 保存 stores nothing. A density dragged above the theoretical one goes back. Contents that do not rise give the graphs no points and are said when the window opens.
TEST_F(Sim2Window, AFigureNoMixCanHaveIsRefusedBeforeTheGraphsTakeItAndIsNotStored)
{
    w.FormShowData();
    auto *ad2 = ctl<platform::Grid>("Ad2");
    const double before = w.MGraph[0]->PVal[0].Y;
    const QString center = d().IMrsZuhyo.ICenter.str();
    for (const auto &[col, typed] : {std::pair{1, "24.12"}, std::pair{2, "-4.0"}}) {
        ad2->setCells(col, 1, QString::fromLatin1(typed));
        ad2->setCurrentCell(col, 1);
        try {
            w.GridKeisan();
            ADD_FAILURE() << typed << " taken";
        } catch (const platform::CommandError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("アスファルト量 4.5％：実際密度")))
                << e.what();
        }
        EXPECT_EQ(ad2->cells(col, 1), QString::fromLatin1(typed)) << typed; // kept as typed
        EXPECT_TRUE(ad2->cells(3 - col, 1).isEmpty()) << typed;            // nothing formed from it
        EXPECT_TRUE(ad2->cells(3, 1).isEmpty()) << typed;
        EXPECT_EQ(w.MGraph[0]->PVal[0].Y, before) << typed;
        EXPECT_EQ(d().IMrsZuhyo.ICenter.str(), center) << typed;
    }
    // Dragged above the theoretical density 2.512: the point goes back and the voids do not follow.
    const double voids = w.MGraph[1]->PVal[0].Y;
    w.MGraph[0]->TVal[0].Y = 2.60;
    EXPECT_THROW(w.GraphReleased(0), platform::CommandError);
    EXPECT_EQ(w.MGraph[0]->PVal[0].Y, before);
    EXPECT_EQ(w.MGraph[0]->TVal[0].Y, before);
    EXPECT_EQ(w.MGraph[1]->PVal[0].Y, voids);
    EXPECT_EQ(d().IMrsZuhyo.ICenter.str(), center);

    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    ctl<QPushButton>("BitBtn4")->click();
    EXPECT_FALSE(TSIM2::FileExists(QStringLiteral("密粒度13")));
    ASSERT_FALSE(r.shown().empty());
    EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("アスファルト量 4.5％："))) << r.shown().back().text.toStdString();

    std::swap(d().IMrs.IMrsData[1].IAsRyo, d().IMrs.IMrsData[2].IAsRyo);
    try {
        w.FormShowData();
        ADD_FAILURE() << "contents out of order taken";
    } catch (const platform::CommandError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("アスファルト量（3）"))) << e.what();
    }
    EXPECT_EQ(w.MGraph[0]->DataCount(), 0);
}

// The scatter settings take ranges or single numbers and the collar diameter a number, typed through the window
// system: "abc" and "1,05" are refused, naming the column and the block.
TEST_F(Sim2Window, ScatterSettingsAndDiameterRefuseWhatIsNoNumber)
{
    w.FormShowData();
    auto *ad3 = ctl<platform::Grid>("Ad3");
    for (QWidget *p = ad3; p && p->parentWidget(); p = p->parentWidget())
        if (auto *pages = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pages->setCurrentWidget(p);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    hostile::checkCell(r, *ad3, 2, 1, QStringLiteral("供試体厚さばらつき(±)（%1）").arg(ad3->cells(1, 1).trimmed()),
                       QStringLiteral("0.05"), hostile::kSigned);
    hostile::checkCell(r, *ad3, 3, 1, QStringLiteral("空中質量範囲（%1）").arg(ad3->cells(1, 1).trimmed()),
                       QStringLiteral("1180_1200"), hostile::kSigned);
    hostile::checkBox(r, ctl<QLineEdit>("Edit3"), QStringLiteral("カラーの直径"), QStringLiteral("10.15"),
                      hostile::kPositive);
}

TEST_F(Sim2Window, CaliperSwitchShowsTheStoredTextsAgain)
{
    w.FormShowData();
    auto *ad3 = ctl<platform::Grid>("Ad3");
    auto *caliper = ctl<QCheckBox>("CheckBox1");
    ad3->setCells(4, 1, QStringLiteral("typed"));
    caliper->setChecked(true);
    EXPECT_EQ(ad3->colCount(), 8);
    EXPECT_EQ(ad3->cells(4, 0), QStringLiteral("供試体直径範囲"));
    EXPECT_FALSE(ctl<QLineEdit>("Edit3")->isEnabled());
    caliper->setChecked(false);
    EXPECT_EQ(ad3->colCount(), 9);
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(ad3->cells(4, row), QStringLiteral("1_2")) << row;
}

TEST_F(Sim2Window, SaveThenRunGeneratesIntoTheMarshallWindow)
{
    w.FormShowData();
    ctl<QLineEdit>("Edit1")->setText(QStringLiteral("4"));
    ctl<QLineEdit>("Edit3")->setText(QStringLiteral("10.16"));
    ctl<QCheckBox>("CheckBox17")->setChecked(true);
    ScriptedResponder r;
    ctl<QPushButton>("BitBtn1")->click();
    EXPECT_TRUE(TSIM2::FileExists(QStringLiteral("密粒度13")));
    EXPECT_EQ(ReadSettingString(QStringLiteral("CollarDiameter")), QStringLiteral("10.16"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsSimRikikeiKeta2Kotei")), QStringLiteral("True"));
    for (int p = 0; p < 3; ++p) {
        const TIMrsData &b = d().IMrs.IMrsData[p];
        EXPECT_FALSE(b.IKyoSitaiData[3][1].isEmpty()) << p;
        EXPECT_TRUE(b.IKyoSitaiData[4][1].isEmpty()) << p;
        // Densities scatter ±0.003 around the chart value.
        EXPECT_NEAR(N(b.IKyoSitaiData[0][5].str()), w.Sim().MrsSim2.IG_Jitumitu[p], 0.0035) << p;
        EXPECT_EQ(mrs.Ad2->cells(3, TFormMrs::SpecimenRow(p, 0)), b.IKyoSitaiData[0][1].str());
    }
    // An empty name saves nothing and says nothing.
    ctl<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("  "));
    ctl<QPushButton>("BitBtn4")->click();
    // Loading the saved file back after a change restores it.
    ctl<platform::Grid>("Ad3")->setCells(5, 1, QStringLiteral("0.009"));
    ctl<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("密粒度13"));
    w.ComboBox1Select();
    EXPECT_EQ(ctl<platform::Grid>("Ad3")->cells(5, 1), QStringLiteral("0.003"));
    EXPECT_TRUE(r.shown().empty());
}

// Storing under the name of another stored simulation (by its key) asks first; いいえ keeps that file as it was.
TEST_F(Sim2Window, StoringOverAnotherSimulationAsksFirst)
{
    w.FormShowData();
    ScriptedResponder r;
    auto *box = ctl<QComboBox>("ComboBox1");
    auto *scatter = ctl<platform::Grid>("Ad3");
    const auto scatterStored = [](const QString &name) {
        TSIM2 read;
        EXPECT_TRUE(read.GetDataXML(name));
        EXPECT_EQ(read.MrsSim2.ISimName2.str(), name);
        return read.MrsSim2.IJitumitu_R[0].str();
    };
    scatter->setCells(5, 1, QStringLiteral("0.004"));
    ctl<QPushButton>("BitBtn4")->click(); // the shown simulation: no question
    box->setCurrentText(QStringLiteral("B"));
    scatter->setCells(5, 1, QStringLiteral("0.005"));
    ctl<QPushButton>("BitBtn4")->click(); // a new name: no question
    EXPECT_TRUE(r.shown().empty());
    box->setCurrentText(QStringLiteral(" 密粒度13"));
    r.answer(platform::mrNo);
    ctl<QPushButton>("BitBtn4")->click();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("「密粒度13」は既に登録されています。上書きしますか？"));
    EXPECT_EQ(scatterStored(QStringLiteral("密粒度13")), QStringLiteral("0.004"));
    r.answer(platform::mrYes);
    ctl<QPushButton>("BitBtn4")->click();
    EXPECT_EQ(scatterStored(QStringLiteral("密粒度13")), QStringLiteral("0.005"));

    // 実行 stores first: いいえ over another simulation runs nothing.
    box->setCurrentText(QStringLiteral("B"));
    const auto before = d().IMrs.IMrsData[0].IKyoSitaiData;
    r.answer(platform::mrNo);
    ctl<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(r.shown().size(), 3u);
    EXPECT_TRUE(d().IMrs.IMrsData[0].IKyoSitaiData == before);
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(Sim2Window, DeleteAsksFirstAndNoKeepsTheFile)
{
    w.FormShowData();
    ScriptedResponder r;
    ctl<QPushButton>("BitBtn4")->click(); // "登録"
    const QString name = QStringLiteral("密粒度13");
    ASSERT_TRUE(TSIM2::FileExists(name));
    auto *del = w.findChild<QAction *>(QStringLiteral("D1"));
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->text(), QStringLiteral("削除(&D)"));

    r.answer(platform::mrNo);
    del->trigger();
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("現在のデータを削除しますか？"));
    EXPECT_TRUE(TSIM2::FileExists(name));

    r.answer(platform::mrYes).answer(platform::mrOk);
    del->trigger();
    EXPECT_FALSE(TSIM2::FileExists(name));
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown()[2].text, QStringLiteral("ファイルは削除されました。"));
    EXPECT_TRUE(r.allAnswered());
    auto *box = ctl<QComboBox>("ComboBox1");
    for (int i = 0; i < box->count(); ++i)
        EXPECT_NE(box->itemText(i), name);

    // Nothing to delete: no question, and it is said.
    r.answer(platform::mrOk);
    del->trigger();
    ASSERT_EQ(r.shown().size(), 4u);
    EXPECT_EQ(r.shown()[3].text, QStringLiteral("シミュレーション「密粒度13」は登録されていないため、削除しませんでした。"));

    // Files an older program wrote under the name with blanks around it are the name's: listed once by the key,
    // read by it, and deleted with it. A store of the key replaces the one file the key stood for; a twin beside it
    // is kept and said.
    ctl<QPushButton>("BitBtn4")->click();
    const QString own = TSIM2::FileName(name);
    const QString padded[] = {TSIM2::FileName(QStringLiteral(" 密粒度13")), TSIM2::FileName(QStringLiteral("密粒度13\u3000"))};
    ASSERT_TRUE(QFile::rename(own, padded[0]));
    ASSERT_TRUE(QFile::copy(padded[0], padded[1]));
    EXPECT_EQ(TSIM2::MakeFileList(), QStringList{name});
    ASSERT_TRUE(TSIM2::FileExists(QStringLiteral("密粒度13 ")));
    ASSERT_TRUE(w.Sim().GetDataXML(name));
    r.answer(platform::mrOk);
    ctl<QPushButton>("BitBtn4")->click();
    EXPECT_TRUE(QFile::exists(own));
    EXPECT_FALSE(QFile::exists(padded[0]));
    EXPECT_TRUE(QFile::exists(padded[1])) << "a twin is never removed by a store";
    EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("「密粒度13\u3000.MSm2」"))) << r.shown().back().text.toStdString();
    ASSERT_TRUE(QFile::copy(own, padded[0]));
    r.answer(platform::mrYes).answer(platform::mrOk);
    ctl<QComboBox>("ComboBox1")->setCurrentText(QStringLiteral("\u3000密粒度13"));
    del->trigger();
    EXPECT_TRUE(TSIM2::MakeFileList().isEmpty());
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(Sim2Window, EnlargedGraphsTakeTypedValuesOnSaveOnly)
{
    w.FormShowData();
    auto *ad2 = ctl<platform::Grid>("Ad2");
    ScriptedResponder r;
    // Density 2.412 typed for the first content (D 2.512): voids 4.0 follow there and, after "保存", here.
    r.window(QStringLiteral("TFormMrsZuhyoSim2_Zoom"), [](QWidget *win) {
        auto *zoom = static_cast<TFormMrsZuhyoSim2_Zoom *>(win);
        EXPECT_EQ(zoom->syurui, 0);
        EXPECT_EQ(zoom->findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("空隙率"));
        EXPECT_EQ(zoom->MGraph[0]->DataCount(), 3);
        zoom->Ad1->setCells(1, 1, QStringLiteral("2.412"));
        zoom->Ad1->setCurrentCell(1, 1);
        emit zoom->Ad1->editingDone(1, 1);
        EXPECT_EQ(zoom->Ad1->cells(2, 1), QStringLiteral("4.0"));
        EXPECT_NEAR(zoom->MGraph[1]->PVal[0].Y, 4.0, 1e-9);
        zoom->BitBtn1->click();
        return int(platform::mrNone);
    });
    emit w.MGraph[0]->clicked();
    EXPECT_EQ(ad2->cells(1, 1), QStringLiteral("2.412"));
    EXPECT_EQ(ad2->cells(2, 1), QStringLiteral("4.0"));
    EXPECT_NEAR(w.MGraph[0]->PVal[0].Y, 2.412, 1e-9);

    // Stability graphs: a flow dragged to 0 empties S/F there; Cancel leaves this window as it was.
    const QString flow = ad2->cells(5, 2);
    r.window(QStringLiteral("TFormMrsZuhyoSim2_Zoom"), [](QWidget *win) {
        auto *zoom = static_cast<TFormMrsZuhyoSim2_Zoom *>(win);
        EXPECT_EQ(zoom->syurui, 1);
        zoom->Ad1->setCells(4, 2, QStringLiteral("9.00"));
        zoom->DrawGraph();
        zoom->MGraph[1]->TVal[1].Y = 0;
        zoom->GraphReleased(1);
        EXPECT_EQ(zoom->MGraph[2]->PVal[1].Y, 0);
        EXPECT_EQ(zoom->Ad1->cells(5, 2), QStringLiteral("0.0"));
        EXPECT_TRUE(zoom->Ad1->cells(6, 2).isEmpty());
        return int(platform::mrCancel);
    });
    emit w.MGraph[4]->clicked();
    EXPECT_EQ(ad2->cells(5, 2), flow);
    EXPECT_TRUE(r.allAnswered());
}

// The stores a user makes look up whether their name is taken by that name: none lists the data folder, and
// beside 10,000 mix files they take as long as beside 100: 0.89 to 1.08 measured on a loaded machine, in memory and
// on disk; a listing of the folder in each store (whether the name is taken, and the name box's list afresh) made it
// 3.7 to 5.4 on disk and 8.2 to 9.7 in memory. The bound leaves room for a busy machine, the fault outside it.
TEST_F(Sim2Window, StoresListNoFolderAndTakeNoLongerBesideThousandsOfFiles)
{
    w.FormShowData();
    auto *box = ctl<QComboBox>("ComboBox1");
    const auto store = [&] { ctl<QPushButton>("BitBtn4")->click(); };
    {
        ScriptedResponder r;
        store();
    }
    const std::vector<NamedStore> stores = {
        {"S1", false, platform::mrYes}, {"S1", false, platform::mrYes},       {"S2", false, platform::mrYes},
        {"S1 ", true, platform::mrNo},  {"S1", true, platform::mrYes},        {"\u3000S2", true, platform::mrYes},
    };
    ExpectStoresListNoFolder(box, store, stores);
    EXPECT_LT(StoresTimeRatio(testenv::makeFolder(QStringLiteral("lab")), box, store, stores), 2.0);
}

} // namespace
