// The Marshall result charts: the chart table from the Marshall blocks, the recalculation of a column, the
// property ranges with the common range and its centre, the range diagram, and the window "マーシャル試験結果図表"
// with its enlarged chart and the Y-range dialog.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/ChartPicture.h"
#include "calc/marshall/MrsZuhyo.h"
#include "calc/marshall/TFormMrsZoomGraph.h"
#include "calc/marshall/TFormMrsZuhyo.h"
#include "calc/marshall/TFormRangeYSet.h"
#include "calc/marshall/TFormMrsZuhyoSim.h"
#include "calc/marshall/TFormMrs.h"
#include "graph/GraphModel.h"
#include "graph/TMGraph.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

using platform::mrCancel;
using platform::mrNone;
using platform::mrOk;
using platform::mrRetry;

namespace {

TEST(MarshallCommonRange, RangesAndTheirCentre)
{
    struct Case {
        const char *label;
        bool keta;
        std::vector<TMrsRangeInput> ranges;
        // "" "" for a property that takes no part; "none" "none" for one that takes part without a range
        std::vector<std::pair<QString, QString>> rows;
        const char *lower, *upper, *box;
        bool forward;
        std::vector<const char *> named = {}; // the properties the reason names when there is no common range
    };
    const Case cases[] = {
        {"voids and saturation only", false,
         {{"", 4.5, 5.5}, {"3_6", 4.12, 5.58}, {"70_85", 4.30, 6.05}, {"-", 4.5, 5.5}, {"", 0, 0}, {"", 0, 0}},
         {{"", ""}, {"4.12", "5.58"}, {"4.30", "6.05"}, {"", ""}, {"", ""}, {"", ""}},
         "4.30", "5.58", "4.9(4.94)", true},
        {"ends to the nearest 0.05", true,
         {{"", 0, 0}, {"3_6", 4.12, 5.58}, {"70_85", 4.42, 6.07}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         {{"", ""}, {"4.10", "5.60"}, {"4.40", "6.05"}, {"", ""}, {"", ""}, {"", ""}},
         "4.40", "5.60", "5.0(5.00)", true},
        {"the same without rounding", false,
         {{"", 0, 0}, {"3_6", 4.12, 5.58}, {"70_85", 4.42, 6.07}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         {{"", ""}, {"4.12", "5.58"}, {"4.42", "6.07"}, {"", ""}, {"", ""}, {"", ""}},
         "4.42", "5.58", "5.0(5.00)", true},
        {"no criterion at all", false,
         {{"", 4.5, 5.5}, {" ", 4.5, 5.5}, {"_", 4.5, 5.5}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         {{"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}},
         "", "", "", true},
        // No range texts and no centre of a range that does not exist, beside the reason: no set content is
        // taken from it.
        {"ranges that do not overlap", false,
         {{"2.3_", 4.5, 4.7}, {"3_6", 5.1, 5.5}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         {{"4.50", "4.70"}, {"5.10", "5.50"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}},
         "", "", "", false, {"空隙率", "実際密度"}},
        // A property whose curve never enters its band has no range either: not 0.00 to 0.00.
        {"a curve that never enters its band leaves no common range", false,
         {{"2.3_", 0, 0}, {"3_6", 4.6, 5.4}, {"", 0, 0}, {"4.9_", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         {{"none", "none"}, {"4.60", "5.40"}, {"", ""}, {"none", "none"}, {"", ""}, {"", ""}},
         "", "", "", false, {"実際密度", "安定度"}},
        // Never the open ends ±1e12 or a centre of 0.0.
        {"no curve enters its band", false,
         {{"2.3_", 0, 0}, {"3_6", 0, 0}, {"70_85", 0, 0}, {"4.9_", 0, 0}, {"20_40", 0, 0}, {"", 0, 0}},
         {{"none", "none"}, {"none", "none"}, {"none", "none"}, {"none", "none"}, {"none", "none"}, {"", ""}},
         "", "", "", false, {"実際密度", "空隙率", "飽和度", "安定度", "フロー値"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        WriteSettingString(QStringLiteral("MrsKyotsuhaniketa"), c.keta ? QStringLiteral("true") : QStringLiteral("false"));
        const TMrsKyotsuHani k = MrsKyotsuHani(c.ranges);
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const bool none = c.rows[i].first == QLatin1String("none");
            EXPECT_EQ(k.rows[i].used, !c.rows[i].first.isEmpty()) << i;
            EXPECT_EQ(k.rows[i].lower, none ? QString() : c.rows[i].first) << i;
            EXPECT_EQ(k.rows[i].upper, none ? QString() : c.rows[i].second) << i;
        }
        EXPECT_EQ(k.lowerText, QString::fromLatin1(c.lower));
        EXPECT_EQ(k.upperText, QString::fromLatin1(c.upper));
        EXPECT_EQ(k.centerBox, QString::fromLatin1(c.box));
        EXPECT_EQ(k.centerValue, QString::fromLatin1(c.box).left(3));
        EXPECT_EQ(k.forward, c.forward);
        EXPECT_EQ(k.why.isEmpty(), c.named.empty()) << k.why.toStdString();
        for (const char *name : c.named)
            EXPECT_TRUE(k.why.contains(QString::fromUtf8(name))) << name << " in " << k.why.toStdString();
    }
}

TEST(MarshallChartTable, ColumnRecalculation)
{
    struct Case {
        const char *label;
        int row;
        std::array<const char *, 8> in;
        const char *gb;
        std::array<const char *, 6> out; // rows 2..7
    };
    const Case cases[] = {
        {"voids from the density", 3, {"5.0", "2.493", "2.421", "9.9", "", "10.63", "32", ""}, "1.030",
         {"2.421", "2.9", "80.3", "10.63", "32", "0.33"}},
        {"density from the voids", 4, {"5.0", "2.493", "2.421", "3.0", "", "10.63", "32", ""}, "1.030",
         {"2.418", "3.0", "79.6", "10.63", "32", "0.33"}},
        // What cannot be computed stays blank, never 0: a blank has no point on the charts.
        {"another row changes neither; a flow of 0 gives no S/F", 5,
         {"5.0", "2.493", "2.421", "3.0", "", "10.6", "0", ""}, "1.030", {"2.421", "3.0", "79.7", "10.60", "0", ""}},
        {"no asphalt density: no saturation", 3, {"5.0", "2.493", "2.421", "", "", "10.63", "32", ""}, "",
         {"2.421", "2.9", "", "10.63", "32", "0.33"}},
        {"an asphalt density of 0: no saturation", 3, {"5.0", "2.493", "2.421", "", "", "10.63", "32", ""}, "0",
         {"2.421", "2.9", "", "10.63", "32", "0.33"}},
        {"no theoretical density: the voids stay as typed", 3, {"5.0", "", "2.421", "4.0", "", "10.63", "32", ""},
         "1.030", {"2.421", "4.0", "74.7", "10.63", "32", "0.33"}},
        {"blank voids, stability and flow stay blank", 5, {"5.0", "", "2.421", "", "", "", "", ""}, "1.030",
         {"2.421", "", "", "", "", ""}},
        {"no theoretical density: no density from the voids", 4, {"5.0", "", "", "3.0", "", "10.63", "32", ""},
         "1.030", {"", "3.0", "", "10.63", "32", "0.33"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        std::array<QString, 8> in;
        for (int r = 0; r < 8; ++r)
            in[size_t(r)] = QString::fromLatin1(c.in[size_t(r)]);
        const auto out = MrsZuhyoReCalc(in, c.row, QString::fromLatin1(c.gb));
        EXPECT_EQ(out[0], in[0]);
        EXPECT_EQ(out[1], in[1]);
        for (int r = 2; r < 8; ++r)
            EXPECT_EQ(out[size_t(r)], QString::fromLatin1(c.out[size_t(r - 2)])) << r;
    }
}

// Three tested contents whose means lie on straight lines, with criteria for density, voids, saturation,
// stability and flow; the charts take the least-squares curve, so the ranges fall on hundredths.
class MarshallCharts : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        WriteSettingString(QStringLiteral("MrsLineIsRag"), QStringLiteral("true"));
        WriteSettingString(QStringLiteral("MrsKyotsuhaniketa"), QStringLiteral("false"));
        TIPData &r = d();
        r.KongoubutuName = QStringLiteral("密粒度アスコン13");
        r.IMrs.IAsHijyu = QStringLiteral("1.030");
        const char *kijun[] = {"2.3_", "3.5_5.5", "70_85", "4.9_", "20_40", "", "75_"};
        for (int k = 0; k < 7; ++k)
            r.KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(kijun[k]);
        const char *rows[][8] = {{"4.5", "2.400", "2.512", "6.0", "60.0", "9.90", "28", "0.35"},
                                 {"5.0", "2.421", "2.493", "4.5", "75.0", "10.63", "32", ""},
                                 {"5.5", "2.438", "2.475", "3.0", "90.0", "10.02", "36", "0.28"}};
        for (int i = 0; i < 3; ++i) {
            TIMrsData &b = r.IMrs.IMrsData[i];
            b.IAsRyo = QString::fromLatin1(rows[i][0]);
            b.IJituMituHeikin = QString::fromLatin1(rows[i][1]);
            b.IRironMitudo = QString::fromLatin1(rows[i][2]);
            b.IKugekiritu = QString::fromLatin1(rows[i][3]);
            b.IHowado = QString::fromLatin1(rows[i][4]);
            b.IAnteidoHeikin = QString::fromLatin1(rows[i][5]);
            b.IFllowHeikin = QString::fromLatin1(rows[i][6]);
            b.IKyoSitaiData[0][13] = QString::fromLatin1(rows[i][7]);
        }
    }

    int show(const std::function<void(TFormMrsZuhyo &)> &act, ScriptedResponder *outer = nullptr,
             const std::function<void(ScriptedResponder &)> &more = {})
    {
        TFormMrsZuhyo form;
        std::unique_ptr<ScriptedResponder> own;
        ScriptedResponder &r = outer ? *outer : *(own = std::make_unique<ScriptedResponder>());
        r.window(QStringLiteral("TFormMrsZuhyo"), [&](QWidget *) {
            act(form);
            if (form.isVisible())
                CloseDiscarding(form);
            return mrNone;
        });
        // What the window shows comes after it.
        if (more)
            more(r);
        return form.showModal();
    }
};

TEST_F(MarshallCharts, TableFromTheMarshallBlocks)
{
    d().IMrs.IMrsData[0].IKyoSitaiData[1][13] = QStringLiteral("0.36");
    EXPECT_EQ(MrsZuhyoSetMeasured(d()), 3);
    const TIMrsZuhyo &z = d().IMrsZuhyo;
    EXPECT_EQ(z.IKijun[1].str(), QStringLiteral("3.5_5.5"));
    EXPECT_EQ(z.IMrsZuhyoData[0][9].str(), QStringLiteral("2.400"));
    EXPECT_EQ(z.IMrsZuhyoData[0][10].str(), QStringLiteral("2.512"));
    EXPECT_EQ(z.IMrsZuhyoData[0][16].str(), QStringLiteral("0.36")); // (0.35 + 0.36) / 2 = 0.355
    EXPECT_EQ(z.IMrsZuhyoData[1][16].str(), QString());             // no specimen S/F
    // The stability chart keeps its curve points, but not a negative one.
    d().IMrsZuhyo.IMrsZuhyoData[9][14] = QStringLiteral("-1");
    d().IMrsZuhyo.IMrsZuhyoData[10][14] = QStringLiteral("11.00");
    graph::GraphModel chart;
    MrsZuhyoFillChart(chart, d(), 3, 3);
    EXPECT_DOUBLE_EQ(chart.TVal[0].Y, 9.90);
    EXPECT_DOUBLE_EQ(chart.TVal[1].Y, 11.00);
    EXPECT_DOUBLE_EQ(chart.PVal[1].Y, 10.63);
    EXPECT_DOUBLE_EQ(chart.TVal[2].X, 5.5);
    EXPECT_DOUBLE_EQ(chart.RangeY[1], 4.9);
}

TEST_F(MarshallCharts, ShowingGivesTheRangesAndTheSetContent)
{
    show([](TFormMrsZuhyo &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("マーシャル試験結果図表：密粒度アスコン13.G11"));
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("2.421"));
        EXPECT_EQ(f.Ad1->cells(1, 3), QStringLiteral("3.5_5.5"));
        EXPECT_EQ(f.Ad1->colWidths(4), f.Ad1->colWidths(2));
        EXPECT_EQ(f.Ad1->colWidths(5), 0);
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("1.030"));
        const char *ranges[][2] = {{"4.50", "5.50"}, {"4.67", "5.33"}, {"4.84", "5.33"},
                                   {"4.50", "5.50"}, {"4.50", "5.50"}, {"", ""}};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(f.Ad2->cells(1, k + 1), QString::fromLatin1(ranges[k][0])) << k;
            EXPECT_EQ(f.Ad2->cells(2, k + 1), QString::fromLatin1(ranges[k][1])) << k;
        }
        EXPECT_EQ(f.Ad2->cells(1, 7), QStringLiteral("4.84"));
        EXPECT_EQ(f.Ad2->cells(2, 7), QStringLiteral("5.33"));
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("5.1(5.09)"));
        EXPECT_TRUE(f.NextButton->isEnabled());
        // The range diagram names every row.
        QStringList texts;
        for (const auto &op : f.Image1->Recorded().ops)
            if (op.kind == platform::PageOp::Text)
                texts << op.text;
        EXPECT_TRUE(texts.contains(QStringLiteral("共通範囲")));
        EXPECT_TRUE(texts.contains(QStringLiteral("5.5")));
        f.Memo1->setPlainText(QStringLiteral("一行目\n二行目"));
        f.NextButton->click();
    });
    const TIMrsZuhyo &z = d().IMrsZuhyo;
    EXPECT_EQ(z.ICenter.str(), QStringLiteral("5.1"));
    EXPECT_EQ(z.IKyotsu[0].str(), QStringLiteral("4.84"));
    EXPECT_EQ(z.IRange[1][1].str(), QStringLiteral("5.33"));
    EXPECT_EQ(z.IOACKiji.str(), QStringLiteral("一行目\n二行目\n"));
    EXPECT_EQ(z.IMrsZuhyoData[9][2].str(), QStringLiteral("5.500")); // curve abscissa of chart 0, point 2
    // The note comes back line by line.
    show([](TFormMrsZuhyo &f) { EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("一行目\n二行目")); });
}

// The criteria take ranges and the values and the asphalt density numbers, typed through the window system.
TEST_F(MarshallCharts, CriteriaAndValuesRefuseWhatIsNoNumber)
{
    ScriptedResponder r;
    show([&](TFormMrsZuhyo &f) {
        r.answerAllWith(platform::mrOk);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        hostile::checkCell(r, *f.Ad1, 1, 3, QStringLiteral("空隙率 基準値"), QStringLiteral("3.5_5.5"), hostile::kSigned);
        hostile::checkCell(r, *f.Ad1, 3, 2, QStringLiteral("実際密度 ") + f.Ad1->cells(3, 0).simplified(),
                           f.Ad1->cells(3, 2), hostile::kSigned);
        hostile::checkBox(r, f.Edit1, QStringLiteral("アスファルト密度"), QStringLiteral("1.030"), hostile::kDensity);
    }, &r);
}

// The density scatter of the chart simulation's confirmation: the run reads it as the half-width of a range.
TEST_F(MarshallCharts, ScatterOfTheChartSimulationRefusesWhatIsNoNumber)
{
    TFormMrsZuhyoSim dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    hostile::checkBox(r, dialog.Edit1, QStringLiteral("実際密度のばらつき"), QStringLiteral("0.010"), hostile::kNonNegative);
}

TEST_F(MarshallCharts, NoteIsStoredLineByLineAndAnEmptyNoteStaysEmpty)
{
    const struct {
        const char *memo, *stored;
    } cases[] = {{"", ""}, {"一行目", "一行目\n"}, {"一行目\n", "一行目\n"}, {"一行目\n\n三行目", "一行目\n\n三行目\n"}};
    for (const auto &c : cases) {
        QString stored;
        show([&](TFormMrsZuhyo &f) {
            f.Memo1->setPlainText(QString::fromUtf8(c.memo));
            f.CopyFromForm();
            stored = d().IMrsZuhyo.IOACKiji.str();
        });
        EXPECT_EQ(stored, QString::fromUtf8(c.stored)) << c.memo;
    }
}

TEST_F(MarshallCharts, NoCommonRangeKeepsTheStepFromGoingOnAndSaysWhy)
{
    d().KonGouKikaku.Kikakuti2[1] = QStringLiteral("5.7_6.5"); // voids up to about 4.6 only
    show([this](TFormMrsZuhyo &f) {
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.BackButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("共通範囲がありません")));
        EXPECT_EQ(f.NextButton->toolTip(), f.NextReason->text());
        EXPECT_TRUE(f.Label9->isHidden());
        // No range text where there is no range: the common range row stays empty beside the empty centre.
        EXPECT_EQ(f.Ad2->cells(1, 7), QString());
        EXPECT_EQ(f.Ad2->cells(2, 7), QString());
        EXPECT_EQ(f.Edit2->text(), QString());
        f.CopyFromForm();
        EXPECT_TRUE(d().IMrsZuhyo.IKyotsu[0].isEmpty());
        EXPECT_TRUE(d().IMrsZuhyo.IKyotsu[1].isEmpty());
    });
}

// A criterion no tested content meets (stability of 50 kN and more): the property is named, no common range or
// centre is shown and no set asphalt content is taken from one.
TEST_F(MarshallCharts, ACriterionNoContentMeetsIsNamedAndGivesNoSetContent)
{
    d().KonGouKikaku.Kikakuti2[3] = QStringLiteral("50_");
    d().IMrsZuhyo.ICenter = QStringLiteral("5.0");
    show([](TFormMrsZuhyo &f) {
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("安定度の曲線が基準値の範囲に入らない")))
            << f.NextReason->text().toStdString();
        EXPECT_TRUE(f.Edit2->text().isEmpty());
        EXPECT_EQ(f.Ad2->cells(1, 7), QString());
        EXPECT_EQ(f.Ad2->cells(2, 7), QString());
        // Nor a range of the stability: not 0.00 to 0.00.
        EXPECT_EQ(f.Ad2->cells(1, 4), QString());
        EXPECT_EQ(f.Ad2->cells(2, 4), QString());
    });
    EXPECT_TRUE(d().IMrsZuhyo.ICenter.isEmpty());
}

// Without a bounded criterion there is no common range: its ends and the centre stay empty (never the open ends
// ±1e12 or a centre of 0.0), the window says that the 規格 has no criteria, and the step goes on with no set
// content taken over.
TEST_F(MarshallCharts, WithoutACriterionTheCommonRangeStaysEmptyAndTheWindowSaysWhy)
{
    for (const char *open : {"", "_", "-"}) {
        SCOPED_TRACE(open);
        for (int k = 0; k < 6; ++k)
            d().KonGouKikaku.Kikakuti2[k] = QString::fromLatin1(open);
        d().IMrsZuhyo.ICenter = QStringLiteral("4.9");
        show([](TFormMrsZuhyo &f) {
            EXPECT_EQ(f.Ad2->cells(1, 7), QString());
            EXPECT_EQ(f.Ad2->cells(2, 7), QString());
            EXPECT_EQ(f.Edit2->text(), QString());
            EXPECT_FALSE(f.Label9->isHidden());
            EXPECT_TRUE(f.Label9->text().contains(QStringLiteral("基準値がない")));
            EXPECT_TRUE(f.NextButton->isEnabled());
            EXPECT_TRUE(f.NextReason->text().isEmpty());
        });
        EXPECT_EQ(d().IMrsZuhyo.ICenter.str(), QString());
    }
}

TEST_F(MarshallCharts, EnterOnTheVoidsRowRecomputesThemFromTheDensity)
{
    show([](TFormMrsZuhyo &f) {
        gridinput::enterText(*f.Ad1, 3, 3, QStringLiteral("9.9"));
        EXPECT_EQ(f.Ad1->cells(3, 3), QStringLiteral("2.9"));  // (1 − 2.421 / 2.493) × 100
        EXPECT_EQ(f.Ad1->cells(3, 4), QStringLiteral("80.3")); // 11.8 / 14.7
        EXPECT_DOUBLE_EQ(f.MGraph[1]->PVal[1].Y, 2.9);
    });
}

// A density typed ten times too large in the value grid stays as typed but is no point of the charts: no
// saturation is formed from it, and 次へ is refused naming the content until the density is typed again.
TEST_F(MarshallCharts, AFigureNoMixCanHaveIsNoPointAndKeepsTheStepFromGoingOn)
{
    show([](TFormMrsZuhyo &f) {
        gridinput::enterText(*f.Ad1, 3, 2, QStringLiteral("24.21"));
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("24.210"));
        EXPECT_TRUE(f.Ad1->cells(3, 4).isEmpty());
        EXPECT_EQ(f.MGraph[0]->DataCount(), 2);
        EXPECT_EQ(f.MGraph[1]->DataCount(), 2);
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("アスファルト量 5.0％：実際密度 24.210")))
            << f.NextReason->text().toStdString();
        gridinput::enterText(*f.Ad1, 3, 2, QStringLiteral("2.421"));
        EXPECT_EQ(f.MGraph[0]->DataCount(), 3);
        EXPECT_TRUE(f.NextButton->isEnabled());
    });
}

TEST_F(MarshallCharts, BackRestoresTheChartRecord)
{
    d().IMrsZuhyo.IOACKiji = QStringLiteral("前のメモ\n");
    const int result = show([](TFormMrsZuhyo &f) {
        f.Memo1->setPlainText(QStringLiteral("新しいメモ"));
        f.CopyFromForm();
        // Asked about the changed memo: "破棄".
        CloseDiscarding(f.BackButton);
    });
    EXPECT_EQ(result, mrRetry);
    EXPECT_EQ(d().IMrsZuhyo.IOACKiji.str(), QStringLiteral("前のメモ\n"));
}

// A point moved in the enlarged chart moves the ranges, not a box the user typed in: leaving the window asks
// before "閉じる" puts the record back, and "キャンセル" keeps both the window and the moved ranges.
TEST_F(MarshallCharts, AMovedPointIsNotDroppedWithoutAQuestion)
{
    const auto bytes = [](const TIMrsZuhyo &z) { return QByteArray(reinterpret_cast<const char *>(&z), sizeof z); };
    ScriptedResponder r;
    const QByteArray found = bytes(d().IMrsZuhyo);
    show(
        [&](TFormMrsZuhyo &f) {
            emit f.MGraph[1]->clicked(); // the voids chart, enlarged
            ASSERT_EQ(f.Ad2->cells(2, 2), QStringLiteral("5.50"));
            const QByteArray moved = bytes(d().IMrsZuhyo);
            r.answer(mrCancel);
            QTest::keyClick(&f, Qt::Key_Escape);
            EXPECT_TRUE(f.isVisible());
            ASSERT_EQ(r.shown().size(), 3u); // the window, the enlarged chart, then the question
            EXPECT_EQ(r.shown().back().buttonTexts.value(0), QStringLiteral("残す"));
            EXPECT_EQ(bytes(d().IMrsZuhyo), moved);
        },
        &r, [](ScriptedResponder &r) {
            r.window(QStringLiteral("TFormMrsZoomGraph"), [](QWidget *w) {
                auto *z = static_cast<TFormMrsZoomGraph *>(w);
                z->MGraph1->TVal[2].Y = 4.0; // the last point dragged up: voids stay in the band to 5.5
                z->BitBtn1->click();
                return mrNone;
            });
        });
    EXPECT_EQ(bytes(d().IMrsZuhyo), found); // discarded at last: the record as the window found it
}

TEST_F(MarshallCharts, ManualYRangesThroughTheDialog)
{
    ScriptedResponder r;
    show(
        [](TFormMrsZuhyo &f) {
            f.CheckBox1->click();
            EXPECT_TRUE(f.MGraph[0]->RangeYSetCheck);
            EXPECT_DOUBLE_EQ(f.MGraph[0]->RangeYSet[0], 2.5);
            EXPECT_DOUBLE_EQ(f.MGraph[0]->RangeYSet[1], 2.3);
            f.CheckBox1->click(); // off
            f.CheckBox1->click(); // on again, the dialog cancelled
            EXPECT_FALSE(f.CheckBox1->isChecked());
            EXPECT_FALSE(f.MGraph[0]->RangeYSetCheck);
            EXPECT_EQ(PrintHaigoritu().PData.IMrsGraphYRangeMin[0].str(), QStringLiteral("2.300000")); // cut to 8 characters
            EXPECT_EQ(PrintHaigoritu().PData.IMrsGraphYRangeMax[0].str(), QStringLiteral("2.5"));
            EXPECT_FALSE(PrintHaigoritu().PData.IMrsGraphYRangeCheck);
        },
        &r, [](ScriptedResponder &r) {
        r.window(QStringLiteral("TFormRangeYSet"), [](QWidget *w) {
            auto *dlg = static_cast<TFormRangeYSet *>(w);
            dlg->Edit[0]->setText(QStringLiteral("2.3000001"));
            dlg->Edit[6]->setText(QStringLiteral("2.5"));
            dlg->BitBtn1->click();
            return mrNone;
        });
        r.window(QStringLiteral("TFormRangeYSet"), [](QWidget *) { return mrCancel; });
        });
    EXPECT_TRUE(r.allAnswered());
    // Left with 破棄: the ranges typed are dropped with the rest.
    EXPECT_TRUE(d().IMrsGraphYRangeMin[0].isEmpty());
    EXPECT_TRUE(d().IMrsGraphYRangeMax[0].isEmpty());
}

// 手動設定 starts each chart whose range the design has not set (0.00 to 100.00, as a new design holds it) from the
// range the chart shows; a range set before is shown as set.
TEST_F(MarshallCharts, ManualYRangesStartFromTheRangesTheChartsShow)
{
    for (int i = 0; i < 6; ++i) {
        d().IMrsGraphYRangeMin[i] = QStringLiteral("0.00");
        d().IMrsGraphYRangeMax[i] = QStringLiteral("100.00");
    }
    d().IMrsGraphYRangeMin[3] = QStringLiteral("5.0"); // the stability's, set before
    d().IMrsGraphYRangeMax[3] = QStringLiteral("15.0");
    ScriptedResponder r;
    std::array<std::pair<double, double>, 6> shown{};
    QStringList boxes;
    show(
        [&](TFormMrsZuhyo &f) {
            for (size_t k = 0; k < shown.size(); ++k)
                shown[k] = {f.MGraph[k]->MinY(), f.MGraph[k]->MaxY()};
            f.CheckBox1->click();
        },
        &r, [&](ScriptedResponder &r) {
            r.window(QStringLiteral("TFormRangeYSet"), [&](QWidget *w) {
                for (QLineEdit *e : static_cast<TFormRangeYSet *>(w)->Edit)
                    boxes << e->text();
                return mrCancel;
            });
        });
    ASSERT_EQ(boxes.size(), 12);
    for (int k : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(k);
        ASSERT_LT(shown[size_t(k)].first, shown[size_t(k)].second);
        // To the digits the box shows.
        EXPECT_NEAR(boxes[k].toDouble(), shown[size_t(k)].first, 0.06);
        EXPECT_NEAR(boxes[k + 6].toDouble(), shown[size_t(k)].second, 0.06);
        EXPECT_NE(boxes[k + 6], QStringLiteral("100.00"));
    }
    EXPECT_EQ(boxes[3], QStringLiteral("5.0"));
    EXPECT_EQ(boxes[9], QStringLiteral("15.0"));
}

// The program ended by a signal while the manual ranges dialog shows typed ranges: they are in the record the mix's
// recovery writes, ticked, as "設定" would have stored them; a range its check refuses stays out.
TEST_F(MarshallCharts, ManualYRangesTypedAreInTheRecordAtASignal)
{
    ScriptedResponder r;
    bool kept = false;
    TIPData atSignal{};
    show([](TFormMrsZuhyo &f) { f.CheckBox1->click(); }, &r, [&](ScriptedResponder &r) {
        r.window(QStringLiteral("TFormRangeYSet"), [&](QWidget *w) {
            auto *dlg = static_cast<TFormRangeYSet *>(w);
            dlg->Edit[0]->setText(QStringLiteral("2.2"));
            dlg->Edit[6]->setText(QStringLiteral("2.6"));
            kept = static_cast<TDesignStepForm *>(dlg->parentWidget())->KeepEntriesAtEnd();
            atSignal = d();
            return mrCancel;
        });
    });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(atSignal.IMrsGraphYRangeCheck);
    EXPECT_EQ(atSignal.IMrsGraphYRangeMin[0].str(), QStringLiteral("2.2"));
    EXPECT_EQ(atSignal.IMrsGraphYRangeMax[0].str(), QStringLiteral("2.6"));
}

TEST_F(MarshallCharts, HiddenReverseCalculationRepeatsTheDialogUntilAccepted)
{
    d().ISinAsRyo.ISaiAsUti[0] = QStringLiteral("4.6");
    TFormMrs mrs;
    TFormMrsZuhyoSim dialog;
    dialog.FormMrs = &mrs;
    mrs.Ad2->setCurrentCell(4, 10);
    int asked = 0;
    ScriptedResponder r;
    show(
        [&](TFormMrsZuhyo &f) {
            f.FormMrs = &mrs;
            f.ZuhyoSim = &dialog;
            f.Button1->click();
            EXPECT_TRUE(f.isVisible()); // its modal run goes on
            EXPECT_FALSE(mrs.isVisible());
        },
        &r, [&](ScriptedResponder &r) {
            const auto answer = [&](int result) {
                return [&, result](QWidget *) {
                    ++asked;
                    EXPECT_TRUE(mrs.isVisible()); // the scattered specimens are on view
                    return result;
                };
            };
            r.window(QStringLiteral("TFormMrsZuhyoSim"), answer(mrCancel));
            r.window(QStringLiteral("TFormMrsZuhyoSim"), answer(mrOk));
        });
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(d().IMrs.IMrsData[0].IAsRyo.str(), QStringLiteral("4.6"));
    // The specimen grid's cursor is back at its first cell (row 1 lies in its three title rows).
    EXPECT_EQ(mrs.Ad2->row(), mrs.Ad2->fixedRows());
    EXPECT_EQ(mrs.Ad2->col(), 1);
}

TEST_F(MarshallCharts, EnlargedChartMovesItsPointsBack)
{
    ScriptedResponder r;
    show(
        [](TFormMrsZuhyo &f) {
            emit f.MGraph[1]->clicked();
            EXPECT_DOUBLE_EQ(f.MGraph[1]->TVal[2].Y, 4.0);
            EXPECT_EQ(f.Ad2->cells(2, 2), QStringLiteral("5.50"));
            emit f.MGraph[1]->clicked();
            EXPECT_DOUBLE_EQ(f.MGraph[1]->TVal[2].Y, 4.0);
        },
        &r, [](ScriptedResponder &r) {
    r.window(QStringLiteral("TFormMrsZoomGraph"), [](QWidget *w) {
        auto *z = static_cast<TFormMrsZoomGraph *>(w);
        EXPECT_EQ(z->Label1->text(), QStringLiteral("空隙率"));
        EXPECT_EQ(z->GIndex, 1);
        EXPECT_EQ(z->MGraph1->DataCount(), 3);
        EXPECT_TRUE(z->MGraph1->MokuhyoKugekirituFlg);
        z->MGraph1->TVal[2].Y = 4.0; // the last point dragged up: voids stay in the band to 5.5
        z->BitBtn1->click();
        return mrNone;
    });
    r.window(QStringLiteral("TFormMrsZoomGraph"), [](QWidget *w) {
        auto *z = static_cast<TFormMrsZoomGraph *>(w);
        z->MGraph1->TVal[2].Y = 9.0;
        z->ResetCurve();
        EXPECT_DOUBLE_EQ(z->MGraph1->TVal[2].Y, 3.0);
        z->BitBtn2->click();
        return mrNone;
    });
        });
    EXPECT_TRUE(r.allAnswered());
}

// What the window shows: both grids, the centre, whether it goes on and why not.
QStringList shownFigures(TFormMrsZuhyo &f)
{
    QStringList out;
    for (int col = 0; col < 11; ++col)
        for (int row = 0; row < 8; ++row)
            out << f.Ad1->cells(col, row);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 8; ++row)
            out << f.Ad2->cells(col, row);
    out << f.Edit2->text() << QString::number(f.NextButton->isEnabled()) << f.NextReason->text();
    return out;
}

// Results changed after the charts were drawn and stored (a specimen's stability, a density, a theoretical
// density, a content's voids): the curves kept for the old results are not used; the window draws through the
// results as they are, says which curves it redrew, and every figure equals what a design never charted before
// gives. A curve the user moved is kept while its results are unchanged.
TEST_F(MarshallCharts, CurvesKeptForOtherResultsAreRedrawnFromTheResults)
{
    struct Case {
        const char *label;
        std::function<void(TIPData &)> move;   // a curve moved by the user, stored with the charts
        std::function<void(TIPData &)> change; // the results changed afterwards
        const char *redrawn;                   // the charts named, "" for none
        bool asFresh;                          // every figure as for a design never charted
    };
    const auto moveVoids = [](TIPData &r) { r.IMrsZuhyo.IMrsZuhyoData[9 + 2][11] = QStringLiteral("4.0"); };
    const Case cases[] = {
        // The run: 力計の読み 50 gives 1.23 kN at every content; the old 9-10 kN curve is not used, so the
        // stability (≥ 4.9 kN) has no range and there is no common range and no centre.
        {"stabilities far below the criterion", {},
         [](TIPData &r) {
             for (int i = 0; i < 3; ++i)
                 r.IMrs.IMrsData[i].IAnteidoHeikin = QStringLiteral("1.23");
         },
         "安定度", true},
        {"a density of one content", {}, [](TIPData &r) { r.IMrs.IMrsData[1].IJituMituHeikin = QStringLiteral("2.430"); },
         "実際密度", true},
        // A changed theoretical density moves every chart (voids 4.5 → 4.7 with it).
        {"the theoretical density of one content", {},
         [](TIPData &r) {
             r.IMrs.IMrsData[1].IRironMitudo = QStringLiteral("2.498");
             r.IMrs.IMrsData[1].IKugekiritu = QStringLiteral("4.7");
         },
         "実際密度、空隙率、飽和度、安定度、フロー値、Ｓ／Ｆ", true},
        {"a moved voids curve, its results unchanged", moveVoids, {}, "", false},
        {"a moved voids curve, its results changed", moveVoids,
         [](TIPData &r) { r.IMrs.IMrsData[2].IKugekiritu = QStringLiteral("3.2"); }, "空隙率", true},
        {"a moved voids curve, another chart's results changed", moveVoids,
         [](TIPData &r) { r.IMrs.IMrsData[2].IFllowHeikin = QStringLiteral("37"); }, "フロー値", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        FreePrintHaigoritu();
        SetUp();
        show([](TFormMrsZuhyo &f) { f.NextButton->click(); }); // drawn and stored
        if (c.move)
            c.move(d());
        if (c.change)
            c.change(d());
        const auto before = std::make_unique<TIPData>(d());
        QStringList shown;
        QString said;
        bool saidShown = false;
        QString centre;
        show([&](TFormMrsZuhyo &f) {
            shown = shownFigures(f);
            said = f.Label10->text();
            saidShown = !f.Label10->isHidden();
            centre = d().IMrsZuhyo.ICenter.str();
            // The redrawn charts' curves run through their points.
            for (int g = 0; g < kMrsCharts; ++g) {
                if (!said.contains(MrsPropertyName(g)))
                    continue;
                for (int q = 0; q < f.MGraph[g]->DataCount(); ++q)
                    EXPECT_DOUBLE_EQ(f.MGraph[g]->TVal[q].Y, f.MGraph[g]->PVal[q].Y) << g << "," << q;
            }
        });
        EXPECT_EQ(saidShown, *c.redrawn != 0);
        if (*c.redrawn) {
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.redrawn) + QStringLiteral("の曲線を今の結果から描き直しました")))
                << said.toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
        }

        // The same results in a design whose charts were never drawn.
        d() = *before;
        d().IMrsZuhyo = TIMrsZuhyo{};
        QStringList fresh;
        QString freshCentre;
        show([&](TFormMrsZuhyo &f) {
            fresh = shownFigures(f);
            freshCentre = d().IMrsZuhyo.ICenter.str();
            EXPECT_TRUE(f.Label10->isHidden());
        });
        if (c.asFresh) {
            EXPECT_EQ(shown, fresh);
            EXPECT_EQ(centre, freshCentre);
        } else {
            // The moved voids curve still holds the voids in the band up to the last content.
            EXPECT_NE(shown, fresh);
            EXPECT_EQ(shown[88 + 2 * 8 + 2], QStringLiteral("5.50")); // Ad2 (2, 2), after Ad1's 11 × 8 cells
        }
    }
}

// A value left blank (voids and saturation of a content denser than its theoretical density, a content without a
// specimen S/F) has no point on its chart: never one at 0. The other contents keep theirs, stored where they came
// from, and a recalculation leaves what it cannot compute blank.
TEST_F(MarshallCharts, BlankValuesHaveNoPoint)
{
    d().IMrs.IMrsData[1].IKugekiritu.clear();
    d().IMrs.IMrsData[1].IHowado.clear();
    show([](TFormMrsZuhyo &f) {
        for (int g : {1, 2, 5}) {
            const TMGraph &c = *f.MGraph[g];
            ASSERT_EQ(c.DataCount(), 2) << g;
            EXPECT_DOUBLE_EQ(c.PVal[0].X, 4.5) << g;
            EXPECT_DOUBLE_EQ(c.PVal[1].X, 5.5) << g;
            EXPECT_EQ(c.PointSource[1], 2) << g;
            for (int q = 0; q < 2; ++q)
                EXPECT_GT(c.PVal[q].Y, 0) << g;
        }
        EXPECT_EQ(f.MGraph[0]->DataCount(), 3);
        EXPECT_EQ(f.Ad1->cells(3, 3), QString());
        // The range diagram still marks every tested content.
        QStringList texts;
        for (const auto &op : f.Image1->Recorded().ops)
            if (op.kind == platform::PageOp::Text)
                texts << op.text;
        for (const char *content : {"4.5", "5.0", "5.5"})
            EXPECT_TRUE(texts.contains(QString::fromLatin1(content))) << content;
        f.NextButton->click();
    });
    const auto &z = d().IMrsZuhyo.IMrsZuhyoData;
    EXPECT_EQ(z[1][11].str(), QString());      // measured voids of 5.0 %
    EXPECT_EQ(z[9 + 1][11].str(), QString());  // its curve point
    EXPECT_EQ(z[9 + 1][1].str(), QString());   // the voids chart's curve abscissa of 5.0 %
    EXPECT_EQ(z[2][11].str(), QStringLiteral("3.0"));
    EXPECT_EQ(z[9 + 2][11].str(), QStringLiteral("3.0"));
    EXPECT_EQ(z[9 + 1][2].str(), QStringLiteral("5.500"));
    EXPECT_EQ(z[9 + 2][1].str(), QString()); // the saturation chart's, blank as well
    // Shown again: the same points, and the blank is no change of the results.
    show([](TFormMrsZuhyo &f) {
        EXPECT_EQ(f.MGraph[1]->DataCount(), 2);
        EXPECT_TRUE(f.Label10->isHidden()) << f.Label10->text().toStdString();
        // Enter in the column without voids: nothing is made up for them, and the charts keep no point there.
        gridinput::enterText(*f.Ad1, 3, 4, QString());
        EXPECT_EQ(f.Ad1->cells(3, 3), QString());
        EXPECT_EQ(f.Ad1->cells(3, 4), QString());
        EXPECT_EQ(f.MGraph[2]->DataCount(), 2);
        EXPECT_EQ(f.MGraph[0]->DataCount(), 3);
    });
}

TEST(MarshallYRangeDialog, ClosingStoresNothing)
{
    testenv::useDataFolder();
    auto &d = PrintHaigoritu().PData;
    d.IMrsGraphYRangeMin[2] = QStringLiteral("50");
    TFormRangeYSet dlg;
    dlg.Fill();
    EXPECT_EQ(dlg.Edit[2]->text(), QStringLiteral("50"));
    ScriptedResponder r;
    r.window(QStringLiteral("TFormRangeYSet"), [&](QWidget *) {
        dlg.Edit[2]->setText(QStringLiteral("60"));
        dlg.reject();
        return mrNone;
    });
    r.answer(platform::mrNo); // the question about the changed range: "破棄"
    EXPECT_EQ(dlg.showModal(), mrCancel);
    EXPECT_EQ(r.texts(), QStringList{platform::UnsavedEntries::SaveQuestion()});
    EXPECT_EQ(d.IMrsGraphYRangeMin[2].str(), QStringLiteral("50"));
    FreePrintHaigoritu();
}

} // namespace

#include "calc/marshall/TMRsSimData.h"

namespace {

// A Marshall record generated from a stored numeric simulation: showing loads it, ticked for the tested contents
// only, and a right press previews the curve and leaves only going back or closing.
TEST_F(MarshallCharts, StoredSimulationIsLoadedAndPreviewLocksTheWindow)
{
    TISimData stored{};
    stored.IFllow_R[0] = QStringLiteral("28_34");
    for (auto &c : stored.ICheck)
        c = true;
    MrsSimFile file;
    ASSERT_TRUE(file.write(QStringLiteral("範囲"), stored));
    MRsSimData().MrsSim = TISimData{};

    // Not stored: a right press changes nothing.
    d().IMrs.ISimName = QStringLiteral("未登録");
    show([](TFormMrsZuhyo &f) {
        const QString before = f.Ad1->cells(2, 2);
        emit f.MGraph[0]->mouseDown(Qt::RightButton, {}, {});
        EXPECT_EQ(f.Ad1->cells(2, 2), before);
        EXPECT_TRUE(f.BitBtn5->isEnabled());
    });
    EXPECT_TRUE(MRsSimData().MrsSim.IFllow_R[0].isEmpty());

    d().IMrs.ISimName = QStringLiteral("範囲");
    show([](TFormMrsZuhyo &f) {
        const TISimData &sim = MRsSimData().MrsSim;
        EXPECT_EQ(sim.IFllow_R[0].str(), QStringLiteral("28_34"));
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(sim.ICheck[i], i < 3) << i;
        emit f.MGraph[0]->mouseDown(Qt::RightButton, {}, {});
        EXPECT_FALSE(f.BitBtn5->isEnabled());
        EXPECT_FALSE(f.BitBtn6->isEnabled());
    });
    MRsSimData().MrsSim = TISimData{}; // the program's one instance outlives the test
}

} // namespace
