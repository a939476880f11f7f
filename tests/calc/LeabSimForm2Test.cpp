// The simulation window of the second LEAB method, driven through its named controls: the grid it shows, its
// ".LMS1" files, the starting values from the Marshall simulations, its graph, and "実行" with and without the
// second LEAB Marshall window it drives.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "LeabFixture.h"
#include "StepWindowSupport.h"
#include "calc/leab/LeabMarshall2.h"
#include "calc/leab/LeabSimulation2.h"
#include "calc/leab/TfLeabMrsSetForm2.h"
#include "calc/leab/TfLeabSimForm2.h"
#include "calc/marshall/TMRsSimData.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/XmlNode.h"
#include "core/windows/DropDownComboBox.h"
#include "graph/TMGraph.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "platform/XmlDocument.h"
#include "support/ScriptedResponder.h"

namespace {

const QString kLeabSimForm2Mix = QStringLiteral("密粒度13");
// Both the chart button and "実行" answer with this text when no Marshall window is open.
const QString kNoWindow = QStringLiteral("LEABマーシャル試験２の画面が開いていません。");

// Grid columns 2 … 9 of one row: asphalt content, thickness factor, mass in air, mass difference, voids,
// stability, flow, compaction.
const QStringList kRow = {"5.2", "1.000", "1180_1200", "1.0_3.0", "3.5_5.0", "6.0_8.0", "25_35", "98.5_101.0"};

// Prepares what the window reads when it opens: the mix file, the mix name, the density scatter
// setting, the series temperatures and the compaction target. All of it must be in place before
// shown() is called.
class LeabSimForm2 : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        leabfixture::WriteMix(kLeabSimForm2Mix);
        d().KongoubutuName = kLeabSimForm2Mix;
        WriteSettingString(QStringLiteral("MrsLeabMitudoBaratsuki"), QStringLiteral("-0.004_0.004"));
        // Gives the five series 145, 135, 125, 115 and 105 ℃, which the grid, the graph and the
        // range checks below count on.
        for (int k = 0; k < 5; ++k)
            d().IMrsLEAB2.IMrsDataTsujyou[k].IOndo = QString::number(145 - 10 * k);
        // A target of 1.0 means a band of 100 ± 1, so 99 to 101 on the graph.
        d().IMrsLEAB2.IShimekatameMokuhyo = QStringLiteral("1.0");
    }
    // Closing only hides the window and the instance lives on, so it is deleted here. Otherwise
    // the next test would start with this one's cells and checks.
    void TearDown() override
    {
        delete TfLeabSimForm2::Instance();
        StepWindowTest::TearDown();
    }
    // May be called again within a test: a hidden window is then shown again as the same instance.
    TfLeabSimForm2 &shown()
    {
        TfLeabSimForm2::ShowFor(nullptr);
        return *TfLeabSimForm2::Instance();
    }
    // Cells are addressed as column, row. Row 0 holds the headings and columns 0 and 1 the
    // temperature and series name, hence the offset of 2.
    static void fillRows(TfLeabSimForm2 &f)
    {
        for (int r = 1; r <= 5; ++r)
            for (int c = 0; c < 8; ++c)
                f.Ad1->setCells(c + 2, r, kRow[c]);
    }
    // Returns columns 2 to 9, the same span fillRows writes, so a result can be compared with kRow
    // directly.
    static QStringList row(TfLeabSimForm2 &f, int r)
    {
        QStringList cells;
        for (int c = 2; c <= 9; ++c)
            cells << f.Ad1->cells(c, r);
        return cells;
    }
    QString file(const QString &name) const { return folder + QLatin1Char('/') + name + QStringLiteral(".LMS1"); }
};

TEST_F(LeabSimForm2, OpensOnTheMixSimulationWithItsGrid)
{
    TfLeabSimForm2 &f = shown();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("LEABシミュレーション"));
    EXPECT_EQ(f.ComboBox1->currentText(), kLeabSimForm2Mix);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("-0.004_0.004"));
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("145"));
    ASSERT_EQ(f.Ad1->colCount(), 10);
    ASSERT_EQ(f.Ad1->rowCount(), 6);
    EXPECT_EQ(f.Ad1->cells(5, 0), QStringLiteral("空中質量と表乾質量の差"));
    EXPECT_EQ(f.Ad1->cells(9, 0), QStringLiteral("締固度の\n範囲"));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(f.Ad1->cells(1, r), QStringLiteral("ＬＥＡＢ%1").arg(r));
        // Row r shows series r - 1: row 1 gives 155 - 10 = 145 and row 5 gives 105, matching
        // SetUp.
        EXPECT_EQ(f.Ad1->cells(0, r), QStringLiteral("%1℃").arg(155 - 10 * r));
        EXPECT_TRUE(f.Ad1->hasCheckBox(0, r));
        EXPECT_FALSE(f.Ad1->checkBoxState(0, r));
        EXPECT_EQ(row(f, r), QStringList(8, QString()));
    }
    EXPECT_EQ(f.Ad1->colWidths(6), 0); // the voids range is hidden
    EXPECT_EQ(f.Ad1->colWidths(0), 70);
    EXPECT_EQ(f.Ad1->colWidths(9), 120);

    // The count box keeps to the five specimens of a block; the up-down follows it and back.
    ExpectCountBox(f.Edit1, f.UpDown1, QStringLiteral("供試体の個数"), 5);

    // BitBtn1 checks every row and BitBtn2 clears them all again.
    f.BitBtn1->click();
    for (int r = 1; r <= 5; ++r)
        EXPECT_TRUE(f.Ad1->checkBoxState(0, r));
    f.BitBtn2->click();
    for (int r = 1; r <= 5; ++r)
        EXPECT_FALSE(f.Ad1->checkBoxState(0, r));

    // Each row's check lands in its own entry.
    f.Ad1->setCheckBoxState(0, 4, true);
    f.CopyFromForm();
    // Grid rows count from 1 and record entries from 0, so the check in row 4 belongs to entry 3.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d().IMrsSIMLEAB2.ICheck[i], i == 3) << i;

    // Closing hides; shown again for the same mix, what was typed stays.
    f.Ad1->setCells(8, 2, QStringLiteral("20_30"));
    f.BitBtn5->click();
    EXPECT_FALSE(f.isVisible());
    // Changed while the window is hidden. Showing it again must take the new temperature into the
    // grid and the graph without reloading the typed ranges.
    d().IMrsLEAB2.IMrsDataTsujyou[0].IOndo = QStringLiteral("150");
    shown();
    EXPECT_EQ(f.Ad1->cells(8, 2), QStringLiteral("20_30"));
    EXPECT_EQ(f.Ad1->cells(0, 1), QStringLiteral("150℃"));
    EXPECT_EQ(f.MGraph1->PVal[0].X, 150);
}

TEST_F(LeabSimForm2, SavesListsLoadsAndDeletesItsFiles)
{
    // Answers are queued before the action that raises the dialog, and they are used up in order.
    // texts() and shown() then tell what appeared.
    ScriptedResponder r;
    TfLeabSimForm2 &f = shown();
    fillRows(f);
    // Only the last row differs from kRow, so finding this value in the last child of the file
    // proves the order of the rows.
    f.Ad1->setCells(9, 5, QStringLiteral("99.0_101.0"));
    f.Ad1->setCheckBoxState(0, 2, true);
    f.Edit1->setText(QStringLiteral("4"));
    f.Edit2->setText(QStringLiteral("-0.010_0.005"));
    f.Edit3->setText(QStringLiteral("150"));
    f.BitBtn4->click(); // a new file: no question
    ASSERT_TRUE(QFile::exists(file(kLeabSimForm2Mix)));
    // Saving also stores the density scatter as a setting, and the simulation's name in the
    // record.
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")), QStringLiteral("-0.010_0.005"));
    EXPECT_EQ(d().IMrs.ISimName.str(), kLeabSimForm2Mix);
    f.R1->trigger(); // the simulation the window holds is saved again silently
    EXPECT_TRUE(r.shown().empty());

    // Exactly five children per group, the compaction ranges and the maximum temperature in the file.
    platform::XmlDocument doc;
    doc.loadOrThrow(file(kLeabSimForm2Mix));
    const QDomElement data = platform::xml::child(doc.documentElement(), QStringLiteral("SIMデータ"));
    const QDomElement degree = platform::xml::child(data, QStringLiteral("締固め度"));
    // The file has been written twice by now, so a save that appended to the old group would show
    // ten children here.
    EXPECT_EQ(degree.childNodes().count(), 5);
    EXPECT_EQ(platform::xml::text(degree.lastChildElement()), QStringLiteral("99.0_101.0"));
    EXPECT_EQ(GetChildText(data, QStringLiteral("最大温度")), QStringLiteral("150"));
    EXPECT_EQ(GetChildText(data, QStringLiteral("個数")), QStringLiteral("4"));

    // "新規作成" empties the window; choosing the name from the list brings it back, checks as they are.
    f.N1->trigger();
    EXPECT_TRUE(f.ComboBox1->currentText().isEmpty());
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(row(f, 1), QStringList(8, QString()));
    // The record goes back to 145 as well, although the simulation just saved holds 150.
    EXPECT_EQ(d().IMrsSIMLEAB2.IMaxOndo.str(), QStringLiteral("145"));
    // No list is opened on screen, so the test emits the signals itself: dropDown before the
    // entries are looked at, chosen once one has been picked.
    emit f.ComboBox1->dropDown();
    ASSERT_EQ(f.ComboBox1->count(), 1);
    EXPECT_EQ(f.ComboBox1->itemText(0), kLeabSimForm2Mix);
    f.ComboBox1->setCurrentIndex(0);
    emit f.ComboBox1->chosen(kLeabSimForm2Mix);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("4"));
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("150"));
    EXPECT_EQ(row(f, 1), kRow);
    EXPECT_EQ(f.Ad1->cells(9, 5), QStringLiteral("99.0_101.0"));
    EXPECT_TRUE(f.Ad1->checkBoxState(0, 2));

    // Saving under another simulation's name asks first; No keeps that file.
    QFile::copy(file(kLeabSimForm2Mix), file(QStringLiteral("他")));
    f.ComboBox1->setEditText(QStringLiteral("他"));
    // The copied file holds 5.2 and the window now 4.8, so reading the file back tells whether it
    // was overwritten.
    f.Ad1->setCells(2, 1, QStringLiteral("4.8"));
    r.answer(platform::mrNo);
    f.BitBtn4->click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("シミュレーション「他」は既にあります。上書きしますか？"));
    TIMrsSIMLEAB2 other{};
    ASSERT_TRUE(LeabSim2XMLGetData(other, QStringLiteral("他")));
    EXPECT_EQ(other.ISaiAsRyo[0].str(), QStringLiteral("5.2"));
    r.answer(platform::mrYes);
    f.BitBtn4->click();
    ASSERT_TRUE(LeabSim2XMLGetData(other, QStringLiteral("他")));
    EXPECT_EQ(other.ISaiAsRyo[0].str(), QStringLiteral("4.8"));

    // A name that cannot be a file is refused; an empty one is said, and stores nothing.
    f.ComboBox1->setEditText(QStringLiteral("a/b"));
    r.answer(platform::mrOk);
    f.BitBtn4->click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("シミュレーション名に使えない文字が含まれています。"));
    f.ComboBox1->setEditText(QString());
    // One answer is queued for two actions. Saving under an empty name shows a message, while
    // deleting under an empty name stays silent, so the count grows by one only.
    const size_t before = r.shown().size();
    r.answer(platform::mrOk);
    f.BitBtn4->click();
    f.D1->trigger();
    EXPECT_EQ(r.shown().size(), before + 1);
    EXPECT_EQ(r.texts().last(), QStringLiteral("シミュレーション名を入力してください。"));

    // Deleting asks; No keeps the file, Yes deletes it and says so; the window keeps its contents.
    f.ComboBox1->setEditText(QStringLiteral("他"));
    r.answer(platform::mrNo);
    f.D1->trigger();
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("他"))));
    // Two answers are needed here, one for the question and one for the notice that the file is
    // gone.
    r.answer(platform::mrYes).answer(platform::mrOk);
    f.D1->trigger();
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("他"))));
    EXPECT_EQ(r.texts().last(), QStringLiteral("ファイルは削除されました。"));
    EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("4.8"));
    // A second delete finds no file and says so.
    r.answer(platform::mrOk);
    f.D1->trigger();
    EXPECT_EQ(r.texts().last(), QStringLiteral("シミュレーション「他」は登録されていないため、削除しませんでした。"));
    // An answer left in the queue would mean that an expected dialog never came up.
    EXPECT_TRUE(r.allAnswered());
}

TEST_F(LeabSimForm2, LoadsAFileWithoutCompactionOrMaximumTemperature)
{
    platform::XmlDocument doc;
    // Builds the file by hand, leaving out the compaction group and the maximum temperature that
    // the window's own files contain.
    QDomElement root = doc.resetRoot(QStringLiteral("マーシャル数値のみSIM"));
    AddChildText(root, QStringLiteral("データ名"), kLeabSimForm2Mix);
    QDomElement data = GetOrAddChild(root, QStringLiteral("SIMデータ"));
    QDomElement as = GetOrAddChild(data, QStringLiteral("最大アス量"));
    for (int i = 1; i <= 7; ++i) // surplus children are ignored
        AddChildText(as, QStringLiteral("N0%1").arg(i), QStringLiteral("5.%1").arg(i));
    AddChildText(data, QStringLiteral("個数"), QStringLiteral("2"));
    // Must be saved before shown(), because the window loads the simulation named after the mix as
    // it opens.
    doc.saveOrThrow(file(kLeabSimForm2Mix));

    TfLeabSimForm2 &f = shown();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("2"));
    // A missing maximum temperature stays empty; the 145 of a new simulation is not put in its
    // place.
    EXPECT_TRUE(f.Edit3->text().isEmpty());
    for (int r = 1; r <= 5; ++r) {
        // The file runs from 5.1 to 5.7, but the five rows take only 5.1 to 5.5.
        EXPECT_EQ(f.Ad1->cells(2, r), QStringLiteral("5.%1").arg(r));
        EXPECT_TRUE(f.Ad1->cells(9, r).isEmpty());
    }
}

// "Button1" fills all five rows from one entry of the numeric Marshall simulation named in the
// combo box.
TEST_F(LeabSimForm2, StartingValuesFromTheNumericMarshallSimulation)
{
    TISimData numeric{};
    const char *values[] = {"5.4", "1.010", "1175_1195", "0.5_2.0", "3.0_5.0", "7.00_9.00", "20_30"};
    // Pointers to members in the order of the grid columns, so values[c], arrays[c] and column c +
    // 2 belong together.
    const std::array arrays{&TISimData::ISaiAsRyo, &TISimData::IAtusa_R,  &TISimData::IKuchu_R,
                            &TISimData::IKyusui_R, &TISimData::IKugeki_R, &TISimData::IAntei_R,
                            &TISimData::IFllow_R};
    for (int c = 0; c < 7; ++c)
        for (int i = 0; i < 13; ++i)
            (numeric.*arrays[c])[i] = i == 11 ? QString::fromLatin1(values[c]) : QStringLiteral("9");
    numeric.ICount = QStringLiteral("4");
    MrsSimFile writer;
    ASSERT_TRUE(writer.write(QStringLiteral("数値SIM"), numeric)) << writer.errorString().toStdString();

    ScriptedResponder r;
    TfLeabSimForm2 &f = shown();
    // The simulation has no compaction range to offer. This cell and the check beside it are set
    // beforehand to show that both survive the filling.
    f.Ad1->setCells(9, 3, QStringLiteral("99_101"));
    f.Ad1->setCheckBoxState(0, 3, true);
    f.ComboBox1->setEditText(QStringLiteral("数値SIM"));
    f.Button1->click();
    QStringList expected;
    for (const char *v : values)
        expected << QString::fromLatin1(v);
    // Here r is the grid row and hides the responder of the same name until the loop ends.
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(row(f, r).mid(0, 7), expected) << r;
        EXPECT_EQ(f.Ad1->cells(9, r), r == 3 ? QStringLiteral("99_101") : QString()) << r;
    }
    EXPECT_TRUE(f.Ad1->checkBoxState(0, 3));
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("4"));
    EXPECT_EQ(f.UpDown1->value(), 4);

    // A missing simulation is said and changes nothing.
    f.Ad1->setCells(2, 1, QStringLiteral("5.0"));
    f.ComboBox1->setEditText(QStringLiteral("無い"));
    r.answer(platform::mrOk);
    f.Button1->click();
    EXPECT_EQ(r.texts().last(), QStringLiteral("マーシャルシミュレーション「無い」が見つかりません。"));
    EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("5.0"));

    // The chart method needs the Marshall window's asphalt content: without the window nothing is taken.
    r.answer(platform::mrOk);
    f.Button2->click();
    EXPECT_EQ(r.texts().last(), kNoWindow);
    EXPECT_EQ(f.Ad1->cells(2, 1), QStringLiteral("5.0"));
    EXPECT_TRUE(r.allAnswered());
}

// The derivation is a free function given the chart data and the asphalt content, so it is tested
// without a window or fixture.
TEST(LeabSim2Start, ChartMethodDerivesItsRanges)
{
    TISimData2 chart{};
    // The other entries get a 1, so that a value taken from the wrong one would be seen.
    for (int i = 0; i < 13; ++i) {
        chart.IKuchu_R[i] = QStringLiteral("1");
        chart.IG_Anteido[i] = 1;
    }
    chart.IKuchu_R[11] = QStringLiteral("1180_1200");
    chart.IKyusui_R[11] = QStringLiteral("1.0_3.0");
    chart.IG_Kugeki[11] = 4.2;
    chart.IG_Anteido[11] = 9.8;
    chart.IAnteido_R[11] = QStringLiteral("1.5");
    chart.IG_Fllow[11] = 30;
    chart.IFllow_R[11] = QStringLiteral("5");
    chart.ICount = QStringLiteral("3");
    const LeabSim2Start s = LeabSim2StartFromChart(chart, QStringLiteral("5.3"));
    // Stability becomes 9.8 ± 1.5 = 8.3_11.3 and flow 30 ± 5 = 25_35. The voids stay a single
    // value, and the thickness factor is 1.000 although the chart was given none.
    EXPECT_EQ(QStringList(s.values.begin(), s.values.end()),
              (QStringList{"5.3", "1.000", "1180_1200", "1.0_3.0", "4.2", "8.3_11.3", "25_35"}));
    EXPECT_EQ(s.count, 3);

    // A scatter that is not a number counts as 0.
    chart.IAnteido_R[11] = QStringLiteral("abc");
    // With the scatter counted as 0, both ends of the range fall on the mean itself.
    EXPECT_EQ(LeabSim2StartFromChart(chart, QString()).values[5], QStringLiteral("9.8_9.8"));
}

TEST_F(LeabSimForm2, ExecuteWithoutTheMarshallWindowDoesNothing)
{
    ScriptedResponder r;
    TfLeabSimForm2 &f = shown();
    fillRows(f);
    f.Ad1->setCheckBoxState(0, 1, true);
    // Differs from the stored setting, so the check below shows that "実行" stops before it saves
    // anything, be it the file, the setting or the checks in the record.
    f.Edit2->setText(QStringLiteral("-0.001_0.001"));
    r.answer(platform::mrOk);
    f.BitBtn3->click();
    EXPECT_EQ(r.texts(), QStringList{kNoWindow});
    EXPECT_FALSE(QFile::exists(file(kLeabSimForm2Mix)));
    EXPECT_EQ(ReadSettingString(QStringLiteral("MrsLeabMitudoBaratsuki")), QStringLiteral("-0.004_0.004"));
    EXPECT_FALSE(d().IMrsSIMLEAB2.ICheck[0]);
    EXPECT_EQ(row(f, 1), kRow);
}

// Feeds compaction degrees straight into the graph and reads the temperature range from Edit4,
// written as lower_upper.
TEST_F(LeabSimForm2, GraphShowsTheTemperatureRangeOfTheTarget)
{
    TfLeabSimForm2 &f = shown();
    EXPECT_EQ(f.MGraph1->DataCount(), 5);
    EXPECT_EQ(f.MGraph1->PVal[0].X, 145);
    EXPECT_EQ(f.MGraph1->PVal[4].X, 105);
    // RangeY holds the upper limit first: 100 + 1.0 and then 100 - 1.0.
    EXPECT_EQ(f.MGraph1->RangeY[0], 101.0);
    EXPECT_EQ(f.MGraph1->RangeY[1], 99.0);

    struct Case {
        const char *what;
        std::array<QString, 5> degrees;
        // In the rising case 101 lies midway between 135 and 125 ℃, at 130, and 99 midway between
        // 115 and 105 ℃, at 110. The falling case crosses 99 at 140 and 101 at 120.
        double lo, hi; // the range expected, to a degree
    };
    const Case cases[] = {
        // Rising by 0.1 a degree: inside 99 … 101 from 110 to 130 ℃.
        {"rising", {"102.5", "101.5", "100.5", "99.5", "98.5"}, 110, 130},
        // Falling: the lower temperature still comes first.
        {"falling", {"98.5", "99.5", "100.5", "101.5", "102.5"}, 120, 140},
    };
    for (const Case &c : cases) {
        // GraphInit comes before each GraphResults, so that every case starts from a fresh graph.
        f.GraphInit();
        f.GraphResults(c.degrees);
        const QStringList ends = f.Edit4->text().split(QLatin1Char('_'));
        ASSERT_EQ(ends.size(), 2) << c.what << " " << f.Edit4->text().toStdString();
        EXPECT_NEAR(ends[0].toDouble(), c.lo, 1.01) << c.what;
        EXPECT_NEAR(ends[1].toDouble(), c.hi, 1.01) << c.what;
        EXPECT_LT(ends[0].toDouble(), ends[1].toDouble()) << c.what;
    }

    // Never inside the band: no range.
    f.GraphInit();
    // The highest degree, 97, stays below the lower limit of 99. Edit4 still held the range of the
    // case before and must come out empty.
    f.GraphResults({"95", "95.5", "96", "96.5", "97"});
    EXPECT_TRUE(f.Edit4->text().isEmpty());

    // Three series with a temperature: three points, the range from them.
    for (int k = 3; k < 5; ++k)
        d().IMrsLEAB2.IMrsDataTsujyou[k].IOndo.clear();
    f.GraphInit();
    EXPECT_EQ(f.MGraph1->DataCount(), 3);
    f.GraphResults({"101.5", "100.5", "99.5", "", ""});
    const QStringList ends = f.Edit4->text().split(QLatin1Char('_'));
    ASSERT_EQ(ends.size(), 2) << f.Edit4->text().toStdString();
    // The last point is 99.5 at 125 ℃, still inside the band, so the range ends there and is not
    // extended to where 99 would be reached. The upper end is 101 at 140 ℃.
    EXPECT_NEAR(ends[0].toDouble(), 125, 1.01);
    EXPECT_NEAR(ends[1].toDouble(), 140, 1.01);
}

// Runs the simulation functions directly on what the window copied into the record, without a
// Marshall window.
TEST_F(LeabSimForm2, FixedSeedSimulationFromTheWindowMeetsItsTargets)
{
    TfLeabSimForm2 &f = shown();
    fillRows(f);
    // Rows 1, 3 and 5 become entries 0, 2 and 4; the odd entries must stay without specimens.
    for (int r : {1, 3, 5})
        f.Ad1->setCheckBoxState(0, r, true);
    f.CopyFromForm();

    TIMrsLEAB2 &m = d().IMrsLEAB2;
    m.IAsRyo = QStringLiteral("5.2");
    m.IAsMitsudo = QStringLiteral("1.030");
    m.IRironMax = QStringLiteral("2.500");
    m.IPlantMitsudo = QStringLiteral("2.400");
    // Seeded right before the simulation, so that each run draws the same numbers.
    platform::SetRandSeed(20261214);
    ASSERT_TRUE(LeabSimulation2(d().IMrsSIMLEAB2, m, 0.05, f.Edit2->text()).isEmpty());
    // The order matters: the generated data is copied into the record, then the series are
    // computed from it, and the results table is made from those means.
    LeabCopySimData2(d().IMrsSIMLEAB2, m);
    LeabShikenSeries2(m, 0.05);
    LeabKekka2(m, QString(), QString());
    for (int i = 0; i < 5; ++i) {
        const double degree = StrToFloatOrZero(m.IMrsKekkaTsujyoShimekatamedo[i]);
        if (i % 2 == 1) {
            EXPECT_TRUE(m.IMrsDataTsujyou[i].IKyoSitaiData[0][1].isEmpty()) << i; // unchecked: not generated
            continue;
        }
        // The checked range is 98.5 to 101.0 %, at a plant density of 2.400 about 2.364 to 2.424.
        // The 0.3 on either side is the deviation the test allows.
        EXPECT_GE(degree, 98.5 - 0.3) << i;
        EXPECT_LE(degree, 101.0 + 0.3) << i;
        for (int j = 0; j < 3; ++j) {
            const double mass = StrToFloatOrZero(m.IMrsDataTsujyou[i].IKyoSitaiData[j][1]);
            EXPECT_GE(mass, 1180) << i;
            EXPECT_LE(mass, 1200) << i;
        }
        // The window's count is 3, so specimens 0 to 2 are filled and the fourth is empty.
        EXPECT_TRUE(m.IMrsDataTsujyou[i].IKyoSitaiData[3][1].isEmpty()) << i; // three specimens
    }
}

TEST_F(LeabSimForm2, ExecuteDrivesTheOpenMarshallWindow)
{
    platform::SetRandSeed(33);
    ScriptedResponder r;
    TfLeabSimForm2 *sim = nullptr;
    // The handler runs while Open below is showing the Marshall window, so everything inside it
    // happens with that window open.
    r.window(QStringLiteral("TfLeabMrsSetForm2"), [&](QWidget *w) {
        auto &m = *static_cast<TfLeabMrsSetForm2 *>(w);
        m.Edit5->setText(QStringLiteral("1.0"));
        for (int c = 0; c < 5; ++c)
            m.Ad1->setCells(1, 6 * c + 4, QString());
        m.BitBtn4->click(); // "シミュレーション"
        sim = TfLeabSimForm2::Instance();
        EXPECT_TRUE(sim->isVisible());
        fillRows(*sim);
        sim->Ad1->setCells(2, 3, QString()); // checked without an asphalt content: not generated
        for (int row : {1, 2, 3})
            sim->Ad1->setCheckBoxState(0, row, true);
        sim->Edit3->setText(QStringLiteral("145"));
        sim->BitBtn3->click();

        // Empty temperatures are filled downwards from the maximum in steps of 10. Each block
        // takes six grid rows, which puts its temperature at row 6c + 4.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(m.Ad1->cells(1, 6 * c + 4), QString::number(145 - 10 * c)) << c;
        EXPECT_EQ(m.Edit11->text(), QStringLiteral("145"));
        const auto &checks = d().IMrsSIMLEAB2.ICheck;
        // Entry 2 was checked but lost its check for want of an asphalt content; entries 3 and 4
        // were never checked.
        EXPECT_TRUE(checks[0] && checks[1] && !checks[2] && !checks[3] && !checks[4]);
        EXPECT_TRUE(QFile::exists(file(kLeabSimForm2Mix)));
        EXPECT_EQ(d().IMrs.ISimName.str(), kLeabSimForm2Mix);
        // Generated series come back computed; the others stay empty.
        for (int i = 0; i < 5; ++i) {
            const QString degree = m.Ad3->cells(2, i + 1);
            if (i < 2) {
                EXPECT_GE(degree.toDouble(), 98.5 - 0.3) << i;
                EXPECT_LE(degree.toDouble(), 101.0 + 0.3) << i;
            } else {
                EXPECT_TRUE(m.Ad1->cells(3, 6 * i + 4).isEmpty()) << i;
            }
            // The graph takes its points from the results table, and a series without a result
            // counts as 0.
            EXPECT_EQ(sim->MGraph1->PVal[i].Y, StrToFloatOrZero(degree)) << i;
        }
        EXPECT_EQ(sim->Ad1->cells(0, 1), QStringLiteral("145℃"));

        // With the temperatures set, only the maximum-temperature box follows a new maximum.
        sim->Edit3->setText(QStringLiteral("150"));
        sim->BitBtn3->click();
        EXPECT_EQ(m.Edit11->text(), QStringLiteral("150"));
        EXPECT_EQ(m.Ad1->cells(1, 4), QStringLiteral("145"));
        // Without a maximum temperature the test's temperatures are left alone.
        for (int c = 0; c < 5; ++c)
            m.Ad1->setCells(1, 6 * c + 4, QString());
        sim->Edit3->clear();
        sim->BitBtn3->click();
        // Keeps the 150 of the previous run: an empty maximum does not clear the box either.
        EXPECT_EQ(m.Edit11->text(), QStringLiteral("150"));
        EXPECT_TRUE(m.Ad1->cells(1, 4).isEmpty());

        // "データ取得2" takes the asphalt content from this window.
        TISimData2 chart{};
        chart.IG_Anteido[11] = 9.8;
        chart.IAnteido_R[11] = QStringLiteral("1.5");
        // The chart data is placed in the window first, because ToFormSimDataCenter2 is handed
        // only the asphalt content.
        sim->MrsSim2 = chart;
        sim->ToFormSimDataCenter2(m.Edit1->text());
        // Looks at the last row, as the values have to reach all the way down the grid. The
        // stability range is 9.8 ± 1.5.
        EXPECT_EQ(sim->Ad1->cells(2, 5), m.Edit1->text());
        EXPECT_EQ(sim->Ad1->cells(7, 5), QStringLiteral("8.3_11.3"));
        return platform::mrCancel;
    });
    TfLeabMrsSetForm2::Open(nullptr, kLeabSimForm2Mix);
    // The pointer taken inside the handler is still good, since the simulation window lives until
    // TearDown.
    ASSERT_TRUE(sim);
    // The three runs inside the handler raised no dialog at all, not even an overwrite question
    // for the file the first one had saved.
    EXPECT_EQ(r.shown().size(), 1u) << r.texts().join(QLatin1Char('|')).toStdString(); // the window only

    // The Marshall window has closed: the simulation window no longer acts on it.
    r.answer(platform::mrOk);
    sim->BitBtn3->click();
    EXPECT_EQ(r.texts().last(), kNoWindow);
    EXPECT_TRUE(r.allAnswered());
}

} // namespace
