/*
 * Exercises the take-over of stored tests into the aggregate list window through its own controls,
 * with lists, calendar and messages answered by script. The fixture registers two gradation
 * specifications and shows a project and a material. A test then stores the data it needs, queues
 * its answers before the click that opens the dialog, and reads the grids, date fields, check box
 * and chart data. Button1, Button2 and Button6 take one test from a list, Button5 takes the tests
 * of a calendar day, and Button7 picks the project. Ad1 holds the densities with soundness and
 * abrasion below them, Ad2 the gradation.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include "core/SettingsStore.h"
#include "core/windows/DropDownComboBox.h"
#include "labtests/ItiranTakeOver.h"
#include "labtests/TAddShiken.h"
#include "labtests/THurui.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TMitsudoOVData.h"
#include "labtests/TfTestPickLists.h"
#include "labtests/TKouji.h"
#include "labtests/TMitudoKyusuiShiken.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "platform/Grid.h"
#include "registers/HinkanRyudoKikaku.h"
#include "registers/MaterialRegisters.h"
#include "registers/RegisterSaveNotice.h"
#include "registers/TSimei.h"
#include "registers/TTourokuSiryou.h"
#include "ItiranTestSupport.h"
#include "support/GridInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

using itiran_test::day;

// Adds two specifications to the base fixture: a short one, whose grid can be checked row by row,
// and one with ten sieves for the chart. The helpers queue the answers to the dialogs that the
// take-over opens.
class ItiranTakeOverWindowTest : public itiran_test::ItiranWindowFixture {
protected:
    void SetUp() override
    {
        ItiranWindowFixture::SetUp();
        // Bands on 19.0, 4.75 and 75μ: three sieve rows and the pan row.
        QStringList bands(19, QString());
        // Positions 7, 10 and 17 appear in the grid as 19.0, 4.75 and 75μ. The pan at position 18
        // gets its row without a band.
        bands[7] = QStringLiteral("100");
        bands[10] = QStringLiteral("30_70");
        bands[17] = QStringLiteral("0_5");
        registerQualitySpec(QStringLiteral("[5]三段"), bands);
        // Bands on 13.2 mm to 75μ: ten sieve rows.
        QStringList ten(19, QString());
        // The lower limit falls by 10 per position: 90_100 at 8, 80_100 at 9, down to 0_100 at 17.
        for (int p = 8; p <= 17; ++p)
            ten[p] = QStringLiteral("%1_100").arg(90 - 10 * (p - 8));
        registerQualitySpec(QStringLiteral("[6]十段"), ten);
        showProjectAndMaterial();
    }
    // Hides the base function of the same name to give the specification a default. The averages
    // are one tab-separated text, sieves first and the pan last.
    static void storeSieve(const QString &averages, const QString &spec = QStringLiteral("[5]三段"))
    {
        ItiranWindowFixture::storeSieve(averages, spec);
    }
    // Clicks "選択" and picks 2024/04/01 in the calendar.
    void choose(ScriptedResponder &r)
    {
        // Messages about a missing kind of test are confirmed with OK, so the take-over runs on,
        // and a test can read them afterwards through texts().
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfCalender"), [](QWidget *cal) {
            // The day is written into the label directly, in place of a click on a day, and mrOk
            // then closes the calendar with it.
            cal->findChild<QLabel *>(QStringLiteral("Label4"))->setText(QStringLiteral("2024/04/01"));
            return platform::mrOk;
        });
        w->findChild<QPushButton *>(QStringLiteral("Button5"))->click();
    }
    // Answers the next "データ一覧" with its first row.
    static void pickFirst(ScriptedResponder &r)
    {
        // The cast is unchecked, so a window announced under this name must be a TfListSentaku.
        // Row 0 must exist, which means that a matching test has to be stored before the click.
        r.window(QStringLiteral("TfDataItiran"), [](QWidget *list) {
            static_cast<TfListSentaku *>(list)->SelectRow(0);
            return platform::mrOk;
        });
    }
};

TEST_F(ItiranTakeOverWindowTest, ChoosingWithoutAProjectAsksForOne)
{
    // The fixture has filled in a project, so its code is emptied first. The comparison below is
    // with the complete list of texts, so a second message would fail the test as well.
    w->findChild<QLineEdit *>(QStringLiteral("Edit8"))->clear();
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    w->findChild<QPushButton *>(QStringLiteral("Button5"))->click();
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("工事名を選択してください。")});
}

// The sheet's project is picked from the projects that have tests (a registered project without any is not
// offered), and the calendar take-over then finds the tests of that project.
TEST_F(ItiranTakeOverWindowTest, TheProjectIsPickedFromTheProjectsThatHaveTests)
{
    PutKouji(QStringLiteral("K2"), QStringLiteral("試験のない工事"));
    storeSieve(QStringLiteral("100\t52.34\t1.5"));
    // Emptied so that the K1 and the name seen below can come from the list alone.
    ctl<QLineEdit>("Edit8")->clear();
    ctl<QLineEdit>("Edit9")->clear();
    ScriptedResponder r;
    QStringList offered;
    r.window(QStringLiteral("TfKoujiItiran"), [&](QWidget *window) {
        auto *list = static_cast<TfKoujiItiran *>(window);
        // Code and name are joined into one text, so a right code beside a wrong name fails too.
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
            offered << list->ListView1->topLevelItem(i)->text(0) + QLatin1Char(':') +
                           list->ListView1->topLevelItem(i)->text(1);
        list->SelectRow(0);
        return platform::mrOk;
    });
    QTest::mouseClick(ctl<QPushButton>("Button7"), Qt::LeftButton);
    EXPECT_EQ(offered, QStringList{QStringLiteral("K1:本線工事")});
    EXPECT_EQ(ctl<QLineEdit>("Edit8")->text(), QStringLiteral("K1"));
    EXPECT_EQ(ctl<QLineEdit>("Edit9")->text(), QStringLiteral("本線工事"));

    // Closing the list without a choice keeps the project.
    r.window(QStringLiteral("TfKoujiItiran"), [](QWidget *) { return platform::mrCancel; });
    QTest::mouseClick(ctl<QPushButton>("Button7"), Qt::LeftButton);
    EXPECT_EQ(ctl<QLineEdit>("Edit8")->text(), QStringLiteral("K1"));

    choose(r);
    // 52.34 is the second field and 4.75 the second sieve, so 52.3 here proves that the picked
    // project was used to find the test.
    EXPECT_EQ(grid("Ad2")->cells(1, 2), QStringLiteral("52.3"));
    EXPECT_TRUE(r.allAnswered());
}

// A project code that is not registered is offered under the name its newest test was stored with, whichever kind
// of test that is.
TEST_F(ItiranTakeOverWindowTest, AnUnregisteredProjectIsOfferedUnderTheNameOfItsNewestTest)
{
    // Stays in scope while both tests are stored and says yes to whatever PutData may ask.
    ScriptedResponder overwrite;
    overwrite.answerAllWith(platform::mrYes);
    // The sieve analysis is dated 1 May and the density test 1 April, so the name from May must
    // win. The newer one is stored first, which means that a rule taking the name stored last
    // would fail here.
    THurui h;
    h.DBClear();
    h.HuData.CODE = QStringLiteral("K3");
    h.HuData.Koujimei = QStringLiteral("新しい工事名");
    h.HuData.fZairyoName = QStringLiteral("6号砕石");
    h.HuData.fShikenbi = day(2024, 5, 1);
    h.HuData.DNo = 1;
    ASSERT_TRUE(h.PutData());
    TMitudoKyusuiShiken m;
    m.Clear();
    m.MKData.CODE = QStringLiteral("K3");
    m.MKData.Koujimei = QStringLiteral("古い工事名");
    m.MKData.fZairyoName = QStringLiteral("6号砕石");
    m.MKData.fShikenbi = day(2024, 4, 1);
    ASSERT_TRUE(m.PutData());

    ScriptedResponder r;
    QStringList offered;
    r.window(QStringLiteral("TfKoujiItiran"), [&](QWidget *window) {
        auto *list = static_cast<TfKoujiItiran *>(window);
        for (int i = 0; i < list->ListView1->topLevelItemCount(); ++i)
            offered << list->ListView1->topLevelItem(i)->text(0) + QLatin1Char(':') +
                           list->ListView1->topLevelItem(i)->text(1);
        // The list is read before the answer, so cancelling is enough and the window keeps its
        // project.
        return platform::mrCancel;
    });
    QTest::mouseClick(ctl<QPushButton>("Button7"), Qt::LeftButton);
    EXPECT_EQ(offered, QStringList{QStringLiteral("K3:新しい工事名")});
    EXPECT_TRUE(r.allAnswered());
}

// Without any stored test there is no project to pick: the window says so.
TEST_F(ItiranTakeOverWindowTest, WithoutTestsNoProjectIsOffered)
{
    ScriptedResponder r;
    r.answer(platform::mrOk);
    QTest::mouseClick(ctl<QPushButton>("Button7"), Qt::LeftButton);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("フルイ分け試験・密度吸水試験を登録した工事がありません。")});
    // The message ends the step without touching the project already shown.
    EXPECT_EQ(ctl<QLineEdit>("Edit8")->text(), QStringLiteral("K1"));
}

// A test taken over from the test list brings its project with it.
TEST_F(ItiranTakeOverWindowTest, ATestTakenOverBringsItsProject)
{
    storeSieve(QStringLiteral("100\t52.34\t1.5"));
    // Both fields are emptied so that the project can only come back with the picked test.
    ctl<QLineEdit>("Edit8")->clear();
    ctl<QLineEdit>("Edit9")->clear();
    ScriptedResponder r;
    pickFirst(r);
    QTest::mouseClick(ctl<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(ctl<QLineEdit>("Edit8")->text(), QStringLiteral("K1"));
    EXPECT_EQ(ctl<QLineEdit>("Edit9")->text(), QStringLiteral("本線工事"));
}

TEST_F(ItiranTakeOverWindowTest, ADayWithOnlyADensityTestEmptiesTheGradationAndTakesTheDensities)
{
    // The expected values are the average rows that the test of ToMitudo also names for the three
    // kinds, for example 8, 15, 12 and 17 for kind "2".
    const struct {
        const char *kind;
        QStringList seijo;
    } cases[] = {{"0", {"9", "14", "12", "16"}}, {"1", {"8", "14", "11", "16"}}, {"2", {"8", "15", "12", "17"}}};
    for (const auto &c : cases) {
        storeDensity(QString::fromLatin1(c.kind));
        // Planted anew for each kind. ToMitudo empties this property in the data it fills, so the
        // window has to save the value from the grid.
        grid("Ad1")->setCells(1, 5, QStringLiteral("3.1"));
        ScriptedResponder r;
        choose(r);
        EXPECT_EQ(r.texts(), QStringList{QStringLiteral("フルイ分け試験のデータがありません。再度選択してください。")});
        // The heading and the pan are what is left: without a sieve analysis there is no band to
        // give a sieve row.
        EXPECT_EQ(grid("Ad2")->rowCount(), 2) << c.kind;
        EXPECT_EQ(grid("Ad2")->cells(0, 1), QStringLiteral("受皿"));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(grid("Ad1")->cells(1, k + 1), c.seijo[k]) << c.kind << " row " << k + 1;
        EXPECT_EQ(grid("Ad1")->cells(1, 5), QStringLiteral("3.1")); // the soundness row keeps its value
        EXPECT_FALSE(w->findChild<QCheckBox *>(QStringLiteral("CheckBox6"))->isChecked());
        // Edit7 takes the day of the density test; the day of the sieve analysis goes to Edit6.
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit7"))->text(), QStringLiteral("2024/04/01"));
    }
}

TEST_F(ItiranTakeOverWindowTest, AShortAverageTextShowsADashPastItsLastField)
{
    // Nothing follows the last tab, so 75μ has no value and shows a dash, and the pan stays empty.
    storeSieve(QStringLiteral("100\t52.34\t"));
    ScriptedResponder r;
    choose(r);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("密度吸水試験のデータがありません。再度選択してください。")});
    // One heading, three sieves with bands and the pan.
    ASSERT_EQ(grid("Ad2")->rowCount(), 5);
    const QStringList labels{"19.0", "4.75", "75μ", "受皿"};
    const QStringList values{"100.0", "52.3", "-", ""};
    const QStringList bands{"100", "30_70", "0_5", ""};
    // Inside the loop r is the row number and hides the responder of the same name.
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(grid("Ad2")->cells(0, r), labels[r - 1]);
        EXPECT_EQ(grid("Ad2")->cells(1, r), values[r - 1]) << r;
        EXPECT_EQ(grid("Ad2")->cells(2, r), bands[r - 1]) << r;
    }
    EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("Edit6"))->text(), QStringLiteral("2024/04/01"));
}

TEST_F(ItiranTakeOverWindowTest, APickedSieveAnalysisShowsItsSievesAndTheChartCurve)
{
    // Eleven fields: ten for the sieves from 13.2 mm to 75μ and 1.5 for the pan.
    storeSieve(QStringLiteral("100\t95\t80\t60\t45\t30\t20\t12\t8\t5\t1.5"), QStringLiteral("[6]十段"));
    // Ticked beforehand, so that the take-over of a sieve analysis has something to untick.
    ctl<QCheckBox>("CheckBox6")->setChecked(true);
    ScriptedResponder r;
    pickFirst(r);
    ctl<QPushButton>("Button1")->click();
    EXPECT_TRUE(r.allAnswered());
    ASSERT_EQ(grid("Ad2")->rowCount(), 12);
    EXPECT_EQ(grid("Ad2")->cells(0, 1), QStringLiteral("13.2"));
    EXPECT_EQ(grid("Ad2")->cells(0, 10), QStringLiteral("75μ"));
    EXPECT_EQ(grid("Ad2")->cells(0, 11), QStringLiteral("受皿"));
    // The grid shows one decimal, 95.0 for the stored 95. Row 2 is position 9 and has the band
    // 80_100.
    EXPECT_EQ(grid("Ad2")->cells(1, 2), QStringLiteral("95.0"));
    EXPECT_EQ(grid("Ad2")->cells(2, 2), QStringLiteral("80_100"));
    EXPECT_EQ(grid("Ad2")->cells(1, 11), QStringLiteral("1.5")); // a positive pan value is shown
    // The curve is checked through the layers worked out from the window's data; of the picture
    // itself the test asks only that it exists.
    const QList<itiran::ChartLayer> chart = itiran::ChartLayers(w->Itiran().ItiData);
    EXPECT_EQ(chart[1].LineStyle, 2);
    ASSERT_EQ(chart[2].Points.size(), 10);
    // The tenth point is band position 17, counted from 1 as 18. It carries the stored text "5",
    // not the "5.0" of the grid.
    EXPECT_EQ(chart[2].Points[9], (itiran::ChartPoint{18, QStringLiteral("5")}));
    EXPECT_FALSE(ctl<QLabel>("Image1")->pixmap().isNull());
    EXPECT_FALSE(ctl<QCheckBox>("CheckBox6")->isChecked());
    EXPECT_EQ(ctl<QLineEdit>("Edit6")->text(), QStringLiteral("2024/04/01"));
}

TEST_F(ItiranTakeOverWindowTest, CombinedDataTicksGAndTakesTheCombinedDensities)
{
    {
        // The block ends the storing object and its responder before the window's own take-over
        // begins.
        TMitsudoOVData g;
        g.Clear();
        g.MOVD.CODE = QStringLiteral("K1");
        g.MOVD.Koujimei = QStringLiteral("本線工事");
        g.MOVD.fZairyoName = QStringLiteral("6号砕石");
        g.MOVD.Shikenbi = day(2024, 5, 2);
        g.MOVD.RyudoKikakuName = QStringLiteral("[5]三段");
        g.MOVD.Ryudo[7] = QStringLiteral("100");
        // Position 17 has a band but is given no combined value, so its row must show a dash.
        // 41.26 appears as 41.3.
        g.MOVD.Ryudo[10] = QStringLiteral("41.26");
        g.MOVD.GouseiHyoukan = QStringLiteral("2.650");
        g.MOVD.GouseiMikake = QStringLiteral("2.700");
        g.MOVD.GouseiKasa = QStringLiteral("2.600");
        g.MOVD.GouseiKyusui = QStringLiteral("1.20");
        ScriptedResponder none;
        ASSERT_TRUE(g.PutData());
    }
    // Combined data has no abrasion value, so row 6 must keep this one while rows 1 to 4 are
    // replaced.
    grid("Ad1")->setCells(1, 6, QStringLiteral("20.1"));
    ScriptedResponder r;
    pickFirst(r);
    ctl<QPushButton>("Button6")->click();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(ctl<QCheckBox>("CheckBox6")->isChecked());
    const QStringList values{"100.0", "41.3", "-", ""};
    ASSERT_EQ(grid("Ad2")->rowCount(), 5);
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(grid("Ad2")->cells(1, row), values[row - 1]) << row;
    const QStringList densities{"2.650", "2.700", "2.600", "1.20", "", "20.1"};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(grid("Ad1")->cells(1, row), densities[row - 1]) << row;
    // One combined test supplies gradation and densities, so both date fields get its day.
    EXPECT_EQ(ctl<QLineEdit>("Edit6")->text(), QStringLiteral("2024/05/02"));
    EXPECT_EQ(ctl<QLineEdit>("Edit7")->text(), QStringLiteral("2024/05/02"));
    // The data is read after ToDB, which brings the state of the window into it; the tick is kept
    // there as the text "True".
    w->ToDB();
    EXPECT_EQ(w->Itiran().ItiData.GousekCheck.str(), QStringLiteral("True"));

    // A density test picked afterwards replaces the densities and unticks G.
    storeDensity(QStringLiteral("1"));
    ScriptedResponder again;
    pickFirst(again);
    ctl<QPushButton>("Button2")->click();
    // For kind "1" the first and third densities come from rows 8 and 11, which replaces the
    // combined 2.650 and 2.600.
    EXPECT_EQ(grid("Ad1")->cells(1, 1), QStringLiteral("8"));
    EXPECT_EQ(grid("Ad1")->cells(1, 3), QStringLiteral("11"));
    EXPECT_FALSE(ctl<QCheckBox>("CheckBox6")->isChecked());
    EXPECT_EQ(MitudoKyusuiShiken(), nullptr) << "the density windows live for the step only";
}

TEST_F(ItiranTakeOverWindowTest, ClosingTheTestListWithoutAChoiceChangesNothing)
{
    storeSieve(QStringLiteral("100\t50\t5"));
    // No stored test could supply this text, so any refill of the grid would overwrite it and be
    // noticed.
    grid("Ad2")->setCells(1, 1, QStringLiteral("kept"));
    ScriptedResponder r;
    r.window(QStringLiteral("TfDataItiran"), [](QWidget *) { return platform::mrCancel; });
    ctl<QPushButton>("Button1")->click();
    EXPECT_EQ(grid("Ad2")->cells(1, 1), QStringLiteral("kept"));
    // The fixture leaves this date empty, and a cancelled list must not fill it.
    EXPECT_TRUE(ctl<QLineEdit>("Edit6")->text().isEmpty());
}

TEST_F(ItiranTakeOverWindowTest, ACtrlClickOnTheSoundnessOrAbrasionRowTakesThatTestOver)
{
    {
        TAnteiseiShiken soundness;
        soundness.DataClear();
        soundness.Head().KoujiID = QStringLiteral("K1");
        soundness.Head().Koujimei = QStringLiteral("本線工事");
        soundness.Head().Siryoumei = QStringLiteral("6号砕石");
        soundness.Head().Sikenbi = day(2024, 4, 3);
        soundness.Anteisei.SonsituGoukei = QStringLiteral("4.2");
        TSuriheriShiken abrasion;
        abrasion.DataClear();
        // The copied head gives both tests the same project, material and day; the window shows
        // that project, so its lists can offer them.
        abrasion.Head() = soundness.Head();
        abrasion.Suriheri.SuriheriGenryou = QStringLiteral("18.5");
        ScriptedResponder none;
        none.answerAllWith(platform::mrOk);
        ASSERT_TRUE(soundness.PutData());
        ASSERT_TRUE(abrasion.PutData());
    }
    platform::Grid &ad1 = *grid("Ad1");
    // The events are built by hand because the modifier keys matter. The position is taken from
    // the cell and is relative to the viewport, where the events are sent.
    auto click = [&](int col, int row, Qt::KeyboardModifiers mods) {
        const QPoint at = ad1.cellRect(col, row).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // Qt reports the buttons still held after the event, so the press carries the left
            // button and the release carries none.
            QMouseEvent e(type, at, ad1.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
            QApplication::sendEvent(ad1.viewport(), &e);
        }
    };
    {
        ScriptedResponder nothing; // a plain click, or a Ctrl-click elsewhere, opens nothing
        // Each click misses one condition: the first the Ctrl key, the second the value column,
        // the third a row that has a test of its own.
        click(1, 5, Qt::NoModifier);
        click(2, 6, Qt::ControlModifier);
        click(1, 4, Qt::ControlModifier);
        EXPECT_TRUE(nothing.shown().empty());
    }
    const struct {
        int row;
        const char *value;
    } cases[] = {{5, "4.2"}, {6, "18.5"}};
    // The same scripted choice serves both rows. The clicked row decides which kind of test is
    // listed, so row 5 must bring 4.2 from soundness and row 6 must bring 18.5 from abrasion.
    for (const auto &c : cases) {
        ScriptedResponder r;
        pickFirst(r);
        click(1, c.row, Qt::ControlModifier);
        EXPECT_TRUE(r.allAnswered()) << c.row;
        EXPECT_EQ(ad1.cells(1, c.row), QString::fromLatin1(c.value));
    }
}

TEST_F(ItiranTakeOverWindowTest, AnEditOfTheGradationGridKeepsEachValueUnderItsSieve)
{
    storeSieve(QStringLiteral("100\t52.34\t3.1"));
    w->show(); // typing goes to a grid on screen
    ScriptedResponder r;
    pickFirst(r);
    ctl<QPushButton>("Button1")->click();
    platform::Grid &ad2 = *grid("Ad2");
    ASSERT_EQ(ad2.rowCount(), 5);
    // The band of 4.75 emptied: its row goes, 75μ keeps its own value.
    ad2.setCells(2, 2, QString());
    // Typing into the first band makes the window read the bands again, and the emptied one is
    // taken in together with the new text.
    gridinput::enterText(ad2, 2, 1, QStringLiteral("95_100"));
    ASSERT_EQ(ad2.rowCount(), 4);
    const QStringList labels{"19.0", "75μ", "受皿"};
    // 3.1 moves up from row 3 to row 2 with its sieve. Had the values stayed by row, 75μ would now
    // show 52.3.
    const QStringList values{"100.0", "3.1", ""};
    const QStringList bands{"95_100", "0_5", ""};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(ad2.cells(0, row), labels[row - 1]);
        EXPECT_EQ(ad2.cells(1, row), values[row - 1]) << row;
        EXPECT_EQ(ad2.cells(2, row), bands[row - 1]) << row;
    }
    const TItiranData &d = w->Itiran().ItiData;
    // The bands stay at their positions, 7 changed and 10 empty, while the packed values close up:
    // 3.1 goes from index 2 to index 1.
    EXPECT_EQ(d.SKikaku[7].str(), QStringLiteral("95_100"));
    EXPECT_TRUE(d.SKikaku[10].str().isEmpty());
    EXPECT_EQ(d.SHeikin[1].str(), QStringLiteral("3.1"));
}

} // namespace
