// The site mix test window (step 13) through its named controls: the blend table from the record and the plant,
// the combined gradation, "補完", the 100 % gate, the up-down pairs, the recycled-aggregate box, "＜前へ" and
// "次へ＞", the automatic calculation, and the two simulation windows it opens.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "StepWindowSupport.h"
#include "calc/TArrowButtons.h"
#include "calc/sitemix/TFormGHSimulation.h"
#include "calc/sitemix/TFormGenbaHaigoSiken.h"
#include "calc/sitemix/TGHSimulation.h"
#include "calc/sitemix/TfHotbinHenkan.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "registers/TRyudokikaku.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

using platform::mrCancel;
using platform::mrNone;
using platform::mrOk;
using platform::mrRetry;

namespace {

const QStringList kRows = {"19.0", "13.2", "4.75", "2.36", "600μ", "300μ", "150μ", "75μ"};

class SiteMixWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        TIPData &p = d();
        p.KongoubutuName = QStringLiteral("密粒度13");
        p.RyudoName = QStringLiteral("密粒13");
        const int sieves[] = {7, 8, 10, 11, 13, 15, 16, 17};
        const char *bands[] = {"100", "95_100", "55_70", "35_50", "18_30", "10_21", "6_16", "4_8"};
        for (int i = 0; i < 8; ++i)
            p.MainRyudo.kikakuti[sieves[i]] = QString::fromUtf8(bands[i]);
        p.MainRyudo.kikakuti[9] = QStringLiteral("-"); // 9.5: a row only with value1 "true"
        const char *names[] = {"1番", "2番", "3番", "4番", "ガラス"};
        const char *ranges[] = {"13_20", "5_13", "2.5_5", "0_2.5", "0_5"};
        for (int j = 0; j < 5; ++j) {
            p.Plant.BinName[0][j] = QString::fromUtf8(names[j]);
            p.Plant.BinName[1][j] = QString::fromUtf8(ranges[j]);
        }
        p.Plant.SyokiKeiryo = QStringLiteral("1");
        p.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        p.ISitunai.IIsiko[0].Soto = QStringLiteral("4.5");
        for (int s = 0; s < 19; ++s)
            p.ISikoData[0].Ryudo[s] = s >= 13 ? (s == 17 ? "80" : "100") : "";
    }

    // Shows the window, lets check act on it, and returns its modal result.
    int show(TFormGenbaHaigoSiken &form, const std::function<void(TFormGenbaHaigoSiken &)> &check)
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormGenbaHaigoSiken"), [&](QWidget *) {
            check(form);
            return mrNone;
        });
        return form.showModal();
    }

    static QStringList column(const platform::Grid *g, int col, int from)
    {
        QStringList v;
        for (int r = from; r < g->rowCount(); ++r)
            v << g->cells(col, r);
        return v;
    }

    static void setColumn(platform::Grid *g, int col, const QString &ratio, const QStringList &passing)
    {
        g->setCells(col, 2, ratio);
        for (int i = 0; i < passing.size(); ++i)
            g->setCells(col, i + 3, passing[i]);
    }
};

TEST_F(SiteMixWindow, ShowsBinsMaterialsRowsAndCaption)
{
    TFormGenbaHaigoSiken form;
    show(form, [](TFormGenbaHaigoSiken &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("現場配合試験：密粒度13.G13"));
        EXPECT_EQ(f.findChild<QPushButton *>(QStringLiteral("BitBtn2")), f.NextButton);
        EXPECT_EQ(column(f.Ad1, 1, 3), kRows);
        EXPECT_EQ(column(f.Ad2, 0, 2), kRows);
        EXPECT_EQ(f.Ad2->cells(1, 1), QStringLiteral("合成粒度"));
        // The plant's five bins, then the stone dust with its indoor-mix ratio; the rest hidden.
        QStringList names;
        for (int c = 2; c <= 7; ++c)
            names << f.Ad1->cells(c, 1);
        EXPECT_EQ(names, (QStringList{"1番", "2番", "3番", "4番", "ガラス", "石粉"}));
        EXPECT_EQ(f.Ad1->cells(7, 2), QStringLiteral("4.5"));
        EXPECT_EQ(column(f.Ad1, 7, 3), (QStringList{"", "", "", "", "100.0", "100.0", "100.0", "80.0"}));
        EXPECT_EQ(f.Ad1->colWidths(8), 0);
        EXPECT_EQ(f.Ad1->cells(8, 1), QString());
        EXPECT_FALSE(f.BitBtn5->isVisible());
        EXPECT_TRUE(f.BitBtn7->isVisible());
        // One up-down pair over each material column.
        EXPECT_TRUE(f.CheckBox[13]->isVisibleTo(&f));
        EXPECT_TRUE(f.CheckBox[18]->isVisibleTo(&f));
        EXPECT_FALSE(f.CheckBox[19]->isVisibleTo(&f));
        EXPECT_EQ(f.FixingBox(4)->objectName(), QStringLiteral("CheckBox5"));
        CloseDiscarding(f.CloseButton);
    });
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[1].points.first(), (TRyudoFDEntry{8, "100"}));
    EXPECT_EQ(layers[1].style, 2);
    EXPECT_EQ(layers[2].style, 3);
    EXPECT_EQ(d().IGenbaHaigo.IFuruime[4].str(), QStringLiteral("600μ"));
}

TEST_F(SiteMixWindow, DashBandIsARowOnlyWithValue1)
{
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("true"));
    TFormGenbaHaigoSiken form;
    show(form, [](TFormGenbaHaigoSiken &f) {
        EXPECT_EQ(f.Ad1->cells(1, 5), QStringLiteral("9.5"));
        EXPECT_EQ(f.Ad2->rowCount(), 11);
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixWindow, CombinedGradationGateAndCompletion)
{
    TFormGenbaHaigoSiken form;
    const int result = show(form, [](TFormGenbaHaigoSiken &f) {
        EXPECT_FALSE(f.NextButton->isEnabled());
        // 60 on 13.2, nothing on 4.75, 20 on 2.36: the row between shows a trace.
        setColumn(f.Ad1, 2, "50", {"100", "60", "0", "20", "0", "0", "0", "0"});
        setColumn(f.Ad1, 7, "0", {});
        f.BitBtn4->click();
        EXPECT_EQ(column(f.Ad2, 1, 2), (QStringList{"50.0", "30.0", "0.1", "10.0", "", "", "", ""}));

        // Ratios 33.3, 33.3, 33.4: "次へ＞" enabled; 33.3 three times: disabled. A hidden column does not count.
        f.Ad1->setCells(3, 2, QStringLiteral("33.3"));
        f.Ad1->setCells(2, 2, QStringLiteral("33.3"));
        f.Ad1->setCells(4, 2, QStringLiteral("33.4"));
        f.Ad1->setCells(9, 2, QStringLiteral("5"));
        f.CheckGoukei();
        EXPECT_TRUE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().isEmpty());
        f.Ad1->setCells(4, 2, QStringLiteral("33.3"));
        f.CheckGoukei();
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_EQ(f.NextReason->text(), QStringLiteral("配合率の合計が100%ではありません（合計 99.9%）"));
        EXPECT_EQ(f.NextButton->toolTip(), f.NextReason->text());

        // "補完(I)" only on the ratio row: the other ratios sum to 87.5 (with the hidden 5: 92.5 → 7.5).
        f.Ad1->setCells(9, 2, QString());
        f.Ad1->setCells(4, 2, QStringLiteral("20.9"));
        f.Ad1->setCurrentCell(5, 3);
        emit f.PopupMenu1->aboutToShow();
        EXPECT_FALSE(f.D1->isEnabled());
        f.Ad1->setCurrentCell(5, 2);
        emit f.PopupMenu1->aboutToShow();
        ASSERT_TRUE(f.D1->isEnabled());
        f.D1->trigger();
        EXPECT_EQ(f.Ad1->cells(5, 2), QStringLiteral("12.5"));
        EXPECT_TRUE(f.NextButton->isEnabled());
        f.NextButton->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(d().IGenbaHaigo.IBin[3].IHaigoritu.str(), QStringLiteral("12.5"));
    EXPECT_EQ(d().IGenbaHaigo.IGosei[0].str(), QStringLiteral("100.0"));
}

// No bin passes more than all of its aggregate: a passing above 100 % keeps "次へ＞" greyed out and is named.
TEST_F(SiteMixWindow, APassingAboveAHundredIsSaid)
{
    TFormGenbaHaigoSiken form;
    show(form, [](TFormGenbaHaigoSiken &f) {
        for (int c = 3; c < f.Ad1->colCount(); ++c)
            f.Ad1->setCells(c, 2, QStringLiteral("0"));
        setColumn(f.Ad1, 2, "100", {"150"});
        f.CheckGoukei();
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("150 は 100% を超えています")))
            << f.NextReason->text().toStdString();
        f.Ad1->setCells(2, 3, QStringLiteral("100"));
        f.CheckGoukei();
        EXPECT_TRUE(f.NextButton->isEnabled()) << f.NextReason->text().toStdString();
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixWindow, UpDownMovesATenthFromTheLastTickedPartner)
{
    TFormGenbaHaigoSiken form;
    show(form, [](TFormGenbaHaigoSiken &f) {
        for (int c = 2; c <= 4; ++c)
            f.Ad1->setCells(c, 2, QStringLiteral("30.0"));
        // The first pair's own box unticked: nothing happens.
        f.CheckBox[14]->setChecked(true);
        f.UpDown[1]->Up->click();
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("30.0"));
        f.CheckBox[13]->setChecked(true);
        f.CheckBox[15]->setChecked(true);
        f.UpDown[1]->Up->click();
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("30.1"));
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("30.0"));
        EXPECT_EQ(f.Ad1->cells(4, 2), QStringLiteral("29.9"));
        f.UpDown[1]->Down->click();
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("30.0"));
        EXPECT_EQ(f.Ad1->cells(4, 2), QStringLiteral("30.0"));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixWindow, RecycledAggregatesInOneBinAndBack)
{
    TIPData &p = d();
    p.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生A");
    p.SaikotuKikaku[1].SaikotuName = QStringLiteral("再生B");
    p.ISitunai.ISaikotu[0].Soto = QStringLiteral("10");
    p.ISitunai.ISaikotu[1].Soto = QStringLiteral("30");
    const char *a[] = {"100", "90", "50", "30", "20", "10", "8", "5"};
    const char *b[] = {"", "100", "70", "50", "40", "30", "20", "10"};
    const int sieves[] = {7, 8, 10, 11, 13, 15, 16, 17};
    for (int i = 0; i < 8; ++i) {
        p.SaikotuData[0].Ryudo[sieves[i]] = a[i];
        p.SaikotuData[1].Ryudo[sieves[i]] = b[i];
    }
    p.IGenbaHaigo.IBin[0].IBinName = QStringLiteral("1番");
    p.IGenbaHaigo.IBin[0].IHaigoritu = QStringLiteral("12.0");

    TFormGenbaHaigoSiken form;
    const int result = show(form, [&](TFormGenbaHaigoSiken &f) {
        EXPECT_EQ(f.Ad1->cells(7, 1), QStringLiteral("再生A"));
        EXPECT_EQ(f.Ad1->cells(7, 2), QStringLiteral("10.0"));
        EXPECT_EQ(f.Ad1->cells(8, 1), QStringLiteral("再生B"));
        f.CheckBox1->click();
        EXPECT_TRUE(d().IHotbinSaikotuTougou);
        EXPECT_EQ(f.Ad1->cells(7, 1), QStringLiteral("再生骨材"));
        EXPECT_EQ(f.Ad1->cells(7, 2), QStringLiteral("40.0"));
        // Ratio-weighted: 0.25 × 100 + 0.75 × 100 on 19.0 (the second one's blank top), 0.25 × 90 + 0.75 × 100.
        EXPECT_EQ(f.Ad1->cells(7, 3), QStringLiteral("100.0"));
        EXPECT_EQ(f.Ad1->cells(7, 4), QStringLiteral("97.5"));
        EXPECT_EQ(f.Ad1->cells(7, 10), QStringLiteral("8.8"));
        EXPECT_EQ(f.Ad1->cells(8, 1), QStringLiteral("石粉"));
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("12.0"));
        // An edit after the toggle, then "＜前へ": the toggled state is what comes back.
        f.Ad1->setCells(2, 2, QStringLiteral("50.0"));
        f.BitBtn4->click();
        // Asked about the edit: "破棄".
        CloseDiscarding(f.BackButton);
    });
    EXPECT_EQ(result, mrRetry);
    EXPECT_TRUE(d().IHotbinSaikotuTougou);
    EXPECT_EQ(d().IGenbaHaigo.IBin[0].IHaigoritu.str(), QStringLiteral("12.0"));
    EXPECT_EQ(d().IGenbaHaigo.IBin[5].IBinName.str(), QStringLiteral("再生骨材"));

    show(form, [](TFormGenbaHaigoSiken &f) {
        EXPECT_TRUE(f.CheckBox1->isChecked());
        f.CheckBox1->click();
        EXPECT_EQ(f.Ad1->cells(7, 1), QStringLiteral("再生A"));
        EXPECT_EQ(f.Ad1->cells(8, 1), QStringLiteral("再生B"));
        EXPECT_FALSE(PrintHaigoritu().PData.IHotbinSaikotuTougou);
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_TRUE(d().IHotbinSaikotuTougou); // 破棄: as the window found it
}

TEST_F(SiteMixWindow, StoneDustRatioFromTheStoredBin)
{
    d().IGenbaHaigo.IBin[6].IBinName = QStringLiteral("石粉");
    d().IGenbaHaigo.IBin[6].IHaigoritu = QStringLiteral("2.5");
    TFormGenbaHaigoSiken form;
    show(form, [](TFormGenbaHaigoSiken &f) {
        EXPECT_EQ(f.Ad1->cells(7, 2), QStringLiteral("2.5"));
        CloseDiscarding(f.CloseButton);
    });
    d().IGenbaHaigo.IBin[6].IHaigoritu = QStringLiteral("0");
    d().IGenbaHaigo.IBin[5].IBinName = QString(); // the record as the last showing left it
    show(form, [](TFormGenbaHaigoSiken &f) {
        EXPECT_EQ(f.Ad1->cells(7, 2), QStringLiteral("4.5"));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixWindow, KeySieveCalculationWritesTheRatios)
{
    TIPData &p = d();
    // Two bins only, the target the blend 60 / 40 of their gradations.
    for (int j = 2; j < 5; ++j)
        p.Plant.BinName[0][j] = QString();
    p.IsikoKikaku[0].ISikoName = QString();
    const QStringList coarse = {"100", "60", "30", "5", "3", "2", "1.5", "1"};
    const QStringList fine = {"100", "100", "100", "90", "60", "40", "30", "20"};
    p.IKotuhaigo.IGrid1[0][0] = QStringLiteral("A");
    p.IKotuhaigo.IGrid1[1][0] = QStringLiteral("B");
    p.IHijyuHosei.IHosei = 1;
    p.IHijyuHosei.IGrid1[1][1] = QStringLiteral("60");
    p.IHijyuHosei.IGrid1[2][1] = QStringLiteral("40");
    for (int i = 0; i < 8; ++i) {
        p.IKotuhaigo.IGrid1[0][i + 2] = coarse[i];
        p.IKotuhaigo.IGrid1[1][i + 2] = fine[i];
    }
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        setColumn(f.Ad1, 2, "50", coarse);
        setColumn(f.Ad1, 3, "50", fine);
        f.BitBtn4->click();
        f.BitBtn7->click();
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("60.0"));
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("40.0"));
        EXPECT_EQ(f.StringGrid1->cells(1, 1), QStringLiteral("1番"));
        EXPECT_TRUE(f.NextButton->isEnabled());

        // The solver from the same grid: the fixing box keeps the first bin's ratio.
        f.Ad1->setCells(2, 2, QStringLiteral("55"));
        f.FixingBox(2)->setChecked(true);
        f.BitBtn5->click();
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("55.0"));
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("45.0"));
        CloseDiscarding(f.CloseButton);
    });
}

// --- the hot-bin simulation from the site mix test ----------------------------------------------------------------

class SiteMixHotbin : public SiteMixWindow {
protected:
    void SetUp() override
    {
        SiteMixWindow::SetUp();
        TIPData &p = d();
        // The registered 粒度規格 has 9.5 as well: the simulation has a row the site mix test has not.
        TRyudokikaku spec;
        spec.RK.RyudoKikakuName = QStringLiteral("密粒13");
        for (int s = 0; s < 19; ++s)
            spec.RK.kikakuti[s] = p.MainRyudo.kikakuti[s];
        spec.RK.kikakuti[9] = QStringLiteral("60_80");
        spec.PutData(QStringLiteral("密粒13"), 0);
        // The cold-feed materials in the blend: 6号 and 7号 (coarse), sand (fine).
        p.SinkotuKikaku[0].SinkotuName = QStringLiteral("粗砂");
        p.SinkotuKikaku[3].SinkotuName = QStringLiteral("6号砕石");
        p.SinkotuKikaku[4].SinkotuName = QStringLiteral("7号砕石");
        const QStringList rows[] = {{"6号砕石", "35", "100", "95", "5", "1", "0.5"},
                                    {"7号砕石", "20", "", "100", "90", "10", "2", "1"},
                                    {"粗砂", "45", "", "", "100", "90", "50", "20", "5", "1"}};
        for (int m = 0; m < 3; ++m)
            for (int c = 0; c < rows[m].size(); ++c)
                p.IKotuhaigo.IGrid1[m][c] = rows[m][c];
    }
    TfHotbinHenkan hotbin; // the program's one instance, made at start-up

    // "計算" of the site mix test with each of the four hot bins at 25 %, the simulation's window handled by act.
    // No cold-feed material is of 13 to 20 mm: 1番 receives nothing, and the user is told (answered OK).
    static void simulate(TFormGenbaHaigoSiken &f, ScriptedResponder &r,
                         const std::function<int(TfHotbinHenkan &)> &act)
    {
        for (int c = 2; c <= 5; ++c)
            f.Ad1->setCells(c, 2, QStringLiteral("25"));
        r.answer(mrOk);
        r.window(QStringLiteral("TfHotbinHenkan"), [&act](QWidget *w) { return act(*static_cast<TfHotbinHenkan *>(w)); });
        f.Button1->click();
    }
};

// The passings the user may edit before taking them over are numbers only, typed through the window system.
TEST_F(SiteMixHotbin, EditedPassingsRefuseWhatIsNoNumber)
{
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        for (int c = 2; c <= 5; ++c)
            f.Ad1->setCells(c, 2, QStringLiteral("25"));
        ScriptedResponder r;
        r.answerAllWith(mrOk);
        r.window(QStringLiteral("TfHotbinHenkan"), [&](QWidget *w) {
            auto *hb = static_cast<TfHotbinHenkan *>(w);
            hb->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(hb));
            hostile::checkCell(r, *hb->Ad19, 4, 7, QStringLiteral("600μ 4番"), QStringLiteral("33.3"),
                               hostile::kNonNegative);
            hb->BitBtn1->click();
            return mrNone;
        });
        f.Button1->click();
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixHotbin, ResultIsTakenOverByBinAndSieve)
{
    EXPECT_EQ(TfHotbinHenkan::Instance(), &hotbin);
    TFormGenbaHaigoSiken form;
    THotTable seen;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        ScriptedResponder r;
        simulate(f, r, [&](TfHotbinHenkan &h) {
            TfHotbinHenkan *hb = &h;
            EXPECT_TRUE(hb->Ad19->isVisible());
            EXPECT_EQ(hb->Ad19->cells(0, 4), QStringLiteral("9.5"));
            EXPECT_EQ(hb->Ad19->cells(1, 0), QStringLiteral("1番"));
            EXPECT_EQ(hb->Ad19->colCount(), 5); // four hot bins: the glass bin takes no part
            EXPECT_EQ(hb->HotSim.Ad[17].cells(2, 1), QStringLiteral("25"));
            EXPECT_EQ(hb->Ad19->cells(0, 7), QStringLiteral("600μ"));
            hb->Ad19->setCells(4, 7, QStringLiteral("33.3")); // an edit of the user's (4番 on 600μ)
            seen = hb->ResultTable();
            hb->BitBtn1->click();
            return int(mrNone);
        });
        EXPECT_TRUE(r.allAnswered());
        ASSERT_FALSE(r.texts().isEmpty());
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("ビン「1番」"))) << r.texts()[0].toStdString();
        // Each site row has the simulated value of its own sieve; 9.5 has no row here.
        int compared = 0;
        for (int j = 1; j <= 4; ++j)
            for (int r = 2; r < seen.rowCount(); ++r) {
                const int q = kRows.indexOf(seen.cells(0, r));
                if (q >= 0 && !seen.empty(j, r)) {
                    EXPECT_EQ(f.Ad1->cells(j + 1, q + 3), seen.cells(j, r)) << j << " " << r;
                    ++compared;
                }
            }
        EXPECT_GE(compared, 8);
        EXPECT_EQ(f.Ad1->cells(5, 7), QStringLiteral("33.3"));
        EXPECT_EQ(f.Ad1->cells(6, 1), QStringLiteral("ガラス"));
        EXPECT_EQ(column(f.Ad1, 6, 3), QStringList(8)); // nothing into the glass bin
        EXPECT_EQ(d().IGenbaHaigo.IBin[3].IRyudo[4].str(), QStringLiteral("33.3"));
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_TRUE(d().IGenbaHaigo.IBin[3].IRyudo[4].isEmpty()); // 破棄: as the window found it
}

// The program ended by a signal while the simulation's table shows an edit of the user's: the table is taken over
// as "転　記" would, and the site mix test keeps it in the record the recovery writes. Unedited, nothing is taken.
TEST_F(SiteMixHotbin, AnEditedResultIsInTheRecordAtASignal)
{
    for (const bool edited : {true, false}) {
        SCOPED_TRACE(edited ? "edited" : "as simulated");
        TFormGenbaHaigoSiken form;
        show(form, [&](TFormGenbaHaigoSiken &f) {
            ScriptedResponder r;
            simulate(f, r, [&](TfHotbinHenkan &hb) {
                if (edited)
                    hb.Ad19->setCells(4, 7, QStringLiteral("33.3")); // 4番 on 600μ
                f.KeepEntriesAtEnd();
                EXPECT_EQ(d().IGenbaHaigo.IBin[3].IRyudo[4].str(), edited ? QStringLiteral("33.3") : QString());
                return int(mrCancel);
            });
            EXPECT_TRUE(r.allAnswered());
            CloseDiscarding(f.CloseButton);
        });
    }
}

TEST_F(SiteMixHotbin, ClosedWithoutTakingOverLeavesTheTable)
{
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        f.Ad1->setCells(2, 2, QStringLiteral("25"));
        f.Ad1->setCells(2, 4, QStringLiteral("77"));
        ScriptedResponder r;
        r.answer(mrOk); // no cold-feed material of 13 to 20 mm: 1番 receives nothing, and the user is told
        r.window(QStringLiteral("TfHotbinHenkan"), [&](QWidget *) { return mrCancel; });
        f.Button1->click();
        EXPECT_EQ(f.Ad1->cells(2, 4), QStringLiteral("77.0"));
        CloseDiscarding(f.CloseButton);
    });
}

// Closed with an edit not taken over, the simulation's question names whose simulation it is.
TEST_F(SiteMixHotbin, TheCloseQuestionNamesTheSimulation)
{
    PrintHaigoritu().PData.KongoubutuName = QStringLiteral("密粒度13");
    TFormGenbaHaigoSiken form;
    QString asked;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        ScriptedResponder r;
        simulate(f, r, [&](TfHotbinHenkan &h) {
            h.Ad19->setCells(4, 7, QStringLiteral("33.3"));
            ScriptedResponder::installed()->discard();
            h.reject();
            asked = ScriptedResponder::installed()->texts().last();
            return int(mrNone);
        });
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_TRUE(asked.contains(QStringLiteral("密粒度13 のホットビンシミュレーション"))) << asked.toStdString();
}

TEST_F(SiteMixHotbin, AnEmptyResultColumnNeverOverwritesTheBin)
{
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        for (int c = 2; c <= 5; ++c)
            f.Ad1->setCells(c, 2, QStringLiteral("25"));
        setColumn(f.Ad1, 2, "25", {"100", "90", "10"});
        f.BitBtn4->click();
        ScriptedResponder r;
        r.answer(mrOk); // no cold-feed material of 13 to 20 mm: 1番 receives nothing, and the user is told
        r.window(QStringLiteral("TfHotbinHenkan"), [&](QWidget *w) {
            auto *hb = static_cast<TfHotbinHenkan *>(w);
            hb->Ad19->clearRect(1, 2, 1, hb->Ad19->rowCount() - 1); // nothing for 1番
            return mrOk;
        });
        f.Button1->click();
        EXPECT_EQ(column(f.Ad1, 2, 3).mid(0, 3), (QStringList{"100.0", "90.0", "10.0"}));
        EXPECT_FALSE(f.Ad1->cells(3, 4).isEmpty()); // 2番 took its gradation over
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixHotbin, PlantThatCannotBeSimulatedSaysWhy)
{
    d().Plant.BinName[0][4] = QStringLiteral("5番"); // the glass bin's slot, 0 to 5 mm, now a hot bin
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        f.Ad1->setCells(2, 4, QStringLiteral("77"));
        ScriptedResponder r;
        r.answer(mrOk);
        f.Button1->click();
        EXPECT_EQ(r.texts(),
                  QStringList{QStringLiteral("ビン「3番」（2.5_5）とビン「5番」（0_5）の粒度範囲が重なっています。")});
        EXPECT_EQ(f.Ad1->cells(2, 4), QStringLiteral("77"));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixHotbin, SpecificationListIsTheK01FilesOfTheDataFolder)
{
    TRyudokikaku spec;
    spec.RK.RyudoKikakuName = QStringLiteral("[0]標準");
    spec.XMLPutData(QStringLiteral("[0]標準"));
    const QString cwd = QDir::currentPath();
    hotbin.ComboBox1DropDown();
    EXPECT_EQ(QDir::currentPath(), cwd); // listed by path
    QStringList items;
    for (int i = 0; i < hotbin.ComboBox1->count(); ++i)
        items << hotbin.ComboBox1->itemText(i);
    EXPECT_EQ(items, QStringList{QStringLiteral("[0]標準")});
}

// A plant whose glass bin stands between the hot bins: every hot bin gets the gradation of its own range, the
// glass bin none; a simulated table the user spoils is refused at "転　記" and the window stays open.
TEST_F(SiteMixHotbin, GlassBinInTheMiddleAndSpoiledPassingsAreRefused)
{
    TIPData &p = d();
    const char *names[] = {"1番", "ガラス", "2番", "3番", "4番"};
    const char *ranges[] = {"13_20", "0_5", "5_13", "2.5_5", "0_2.5"};
    for (int j = 0; j < 5; ++j) {
        p.Plant.BinName[0][j] = QString::fromUtf8(names[j]);
        p.Plant.BinName[1][j] = QString::fromUtf8(ranges[j]);
    }
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        EXPECT_EQ(f.Ad1->cells(3, 1), QStringLiteral("ガラス"));
        for (int c : {2, 4, 5, 6})
            f.Ad1->setCells(c, 2, QStringLiteral("24"));
        ScriptedResponder r;
        THotTable shown;
        r.answer(mrOk); // no cold-feed material of 13 to 20 mm: 1番 receives nothing, and the user is told
        r.window(QStringLiteral("TfHotbinHenkan"), [&](QWidget *w) {
            auto *hb = static_cast<TfHotbinHenkan *>(w);
            QStringList heads;
            for (int c = 1; c < hb->Ad19->colCount(); ++c)
                heads << hb->Ad19->cells(c, 0);
            EXPECT_EQ(heads, (QStringList{"1番", "2番", "3番", "4番"}));
            // The sand is in the fine bin: 4番 passes on 600 μm, 2番 (5 to 13 mm) nothing on 2.36.
            EXPECT_GT(hb->Ad19->cells(4, 7).toDouble(), 0);
            EXPECT_EQ(hb->Ad19->cells(2, 6), QStringLiteral("0.0"));
            // Spoiled: a passing below zero, then more on a finer sieve.
            const QString kept = hb->Ad19->cells(3, 6);
            hb->Ad19->setCells(3, 6, QStringLiteral("-1.3"));
            r.answer(mrOk);
            hb->BitBtn1->click();
            EXPECT_TRUE(hb->isVisible());
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("ビン「3番」"))) << r.shown().back().text.toStdString();
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("2.36")));
            hb->Ad19->setCells(3, 6, kept);
            const QString fine = hb->Ad19->cells(4, 8);
            hb->Ad19->setCells(4, 8, QStringLiteral("99"));
            r.answer(mrOk);
            hb->BitBtn1->click();
            EXPECT_TRUE(hb->isVisible());
            EXPECT_TRUE(r.shown().back().text.contains(QStringLiteral("ビン「4番」")));
            hb->Ad19->setCells(4, 8, fine);
            shown = hb->ResultTable();
            hb->BitBtn1->click();
            return mrNone;
        });
        f.Button1->click();
        EXPECT_TRUE(r.allAnswered());
        // Taken over by name: 2番 stands in column 4 here, the glass bin (column 3) keeps nothing.
        EXPECT_EQ(column(f.Ad1, 3, 3), QStringList(8));
        EXPECT_EQ(f.Ad1->cells(4, 3 + kRows.indexOf("4.75")), shown.cells(2, 5));
        EXPECT_EQ(f.Ad1->cells(6, 3 + kRows.indexOf("600μ")), shown.cells(4, 7));
        CloseDiscarding(f.CloseButton);
    });
}

// --- the key-sieve calculation refuses a result out of sense ------------------------------------------------------

TEST_F(SiteMixWindow, KeySieveCalculationKeepsTheRatiosWhenABinHasNoGradation)
{
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        setColumn(f.Ad1, 2, "10", {"100", "30.0", "2.0", "1.0", "0.8", "0.6", "0.4", "0.3"});
        setColumn(f.Ad1, 3, "30", {"100", "98.0", "8.0", "2.0", "1.0", "0.8", "0.6", "0.4"});
        setColumn(f.Ad1, 4, "20", {"100", "100", "92.0", "12.0", "2.0", "1.5", "1.0", "0.8"});
        setColumn(f.Ad1, 5, "11", {"100", "100", "100", "96.0", "55.0", "33.0", "18.0", "9.0"});
        f.Ad1->setCells(6, 2, QStringLiteral("25")); // the glass bin: a ratio, no gradation
        f.BitBtn4->click();
        QStringList before;
        for (int c = 2; c <= 7; ++c)
            before << f.Ad1->cells(c, 2);
        const QStringList combined = column(f.Ad2, 1, 2);
        ScriptedResponder r;
        r.answer(mrOk);
        f.BitBtn7->click();
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("ガラス"))) << r.texts()[0].toStdString();
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("配合率は計算前のまま")));
        QStringList after;
        for (int c = 2; c <= 7; ++c)
            after << f.Ad1->cells(c, 2);
        EXPECT_EQ(after, before);
        EXPECT_EQ(column(f.Ad2, 1, 2), combined);
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixWindow, KeySieveCalculationSaysWhenItDidNotConverge)
{
    // Four bins with gradations and a target the passes do not meet on all key sieves: the ratios of the last
    // pass are taken, and the user is told which key sieve the calculation missed.
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        setColumn(f.Ad1, 2, "10", {"100", "30.0", "2.0", "1.0", "0.8", "0.6", "0.4", "0.3"});
        setColumn(f.Ad1, 3, "30", {"100", "98.0", "8.0", "2.0", "1.0", "0.8", "0.6", "0.4"});
        setColumn(f.Ad1, 4, "20", {"100", "100", "92.0", "12.0", "2.0", "1.5", "1.0", "0.8"});
        setColumn(f.Ad1, 5, "40", {"100", "100", "100", "96.0", "55.0", "33.0", "18.0", "9.0"});
        f.BitBtn4->click();
        // The blend 15 / 30 / 25 / 30 of the bins, but 87.0 at 13.2 mm where it gives 88.9: the passes set the
        // bins on 75 μm, 2.36 and 4.75 mm and never meet the sieve above 4.75 mm.
        const char *targets[] = {"100", "87.0", "55.7", "32.6", "17.4", "10.6", "5.9", "3.1"};
        for (int k = 0; k < 8; ++k)
            f.Ad2->setCells(2, k + 2, QString::fromLatin1(targets[k]));
        // 2番 and the stone dust fixed: two steps (2.36 and 4.75 mm), 1番 takes the rest.
        f.FixingBox(3)->setChecked(true);
        for (int c = 2; c < f.Ad1->colCount(); ++c)
            if (f.Ad1->cells(c, 1) == QStringLiteral("石粉"))
                f.FixingBox(c)->setChecked(true);
        QStringList before;
        for (int c = 2; c <= 5; ++c)
            before << f.Ad1->cells(c, 2);
        ScriptedResponder r;
        r.answer(mrOk);
        f.BitBtn7->click();
        ASSERT_EQ(r.texts().size(), 1);
        EXPECT_EQ(r.shown().at(0).kind, platform::Shown::Information);
        EXPECT_TRUE(r.texts()[0].startsWith(QStringLiteral("自動計算は11回の計算で収束しませんでした。ふるい 13.2 の合成粒度が ")))
            << r.texts()[0].toStdString();
        EXPECT_TRUE(r.texts()[0].contains(QStringLiteral("目標 87.0 ％"))) << r.texts()[0].toStdString();
        // The ratios of the last pass are written, and with the stone dust they make 100.
        QStringList after;
        double sum = 0;
        for (int c = 2; c <= 7; ++c) {
            if (c <= 5)
                after << f.Ad1->cells(c, 2);
            sum += f.Ad1->cells(c, 2).toDouble();
        }
        EXPECT_NE(after, before);
        EXPECT_NEAR(sum, 100, 1e-9);
        CloseDiscarding(f.CloseButton);
    });
}

// --- the boxes above the material columns -------------------------------------------------------------------------

namespace {

// The visible horizontal extent (global x) of a column of the blend table; empty when it is out of sight.
std::pair<int, int> columnSpan(const platform::Grid *g, int col)
{
    if (g->colWidths(col) == 0)
        return {0, 0};
    const int left = g->viewport()->mapToGlobal(QPoint(g->columnViewportPosition(col), 0)).x();
    const int vpLeft = g->viewport()->mapToGlobal(QPoint(0, 0)).x();
    const int vpRight = vpLeft + g->viewport()->width();
    const int a = std::max(left, vpLeft), b = std::min(left + g->colWidths(col), vpRight);
    return a < b ? std::pair{a, b} : std::pair{0, 0};
}

int centreX(const QWidget *w) { return w->mapToGlobal(QPoint(w->width() / 2, 0)).x(); }

// The control of the given kind in the given line of boxes (0 the fixing boxes, 1 the pair boxes, 2 the arrows)
// that stands over the column whose name row reads name: found by where it stands, not by its name.
template <class W> W *overColumn(TFormGenbaHaigoSiken &f, const QString &name, int line)
{
    int col = -1;
    for (int c = 2; c <= 11; ++c)
        if (f.Ad1->cells(c, 1) == name)
            col = c;
    if (col < 0)
        return nullptr;
    const auto [a, b] = columnSpan(f.Ad1, col);
    std::vector<W *> found;
    for (W *w : f.GroupBox1->findChildren<W *>()) {
        if (!w->isVisibleTo(&f) || w->width() == 0 || qobject_cast<QToolButton *>(w))
            continue;
        const int x = centreX(w);
        if (x >= a && x < b)
            found.push_back(w);
    }
    std::sort(found.begin(), found.end(), [](W *p, W *q) { return p->mapToGlobal(QPoint()).y() < q->mapToGlobal(QPoint()).y(); });
    return line < int(found.size()) ? found[size_t(line)] : nullptr;
}

void settle(QWidget &w)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    w.layout()->activate();
}

} // namespace

TEST_F(SiteMixWindow, BoxesAndArrowsStandOverTheirOwnColumns)
{
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        const QStringList names = {"1番", "2番", "3番", "4番", "ガラス", "石粉"};
        // Every fixing box found over a column's name is the box the calculations read for that column.
        const auto check = [&](const char *when) {
            settle(f);
            int seen = 0;
            for (int c = 2; c <= 7; ++c) {
                const QString name = f.Ad1->cells(c, 1);
                if (columnSpan(f.Ad1, c).first == columnSpan(f.Ad1, c).second) {
                    EXPECT_EQ(f.FixingBox(c)->width(), 0) << when << " " << name.toStdString(); // out of sight
                    continue;
                }
                ++seen;
                EXPECT_EQ(overColumn<QCheckBox>(f, name, 0), f.FixingBox(c)) << when << " " << name.toStdString();
                EXPECT_EQ(overColumn<QCheckBox>(f, name, 1), f.CheckBox[size_t(13 + c - 2)]) << when << " " << name.toStdString();
                EXPECT_EQ(overColumn<TArrowButtons>(f, name, 0), f.UpDown[size_t(c - 1)]) << when << " " << name.toStdString();
            }
            return seen;
        };
        for (int c = 2; c <= 7; ++c)
            EXPECT_EQ(f.Ad1->cells(c, 1), names[c - 2]);
        EXPECT_EQ(check("as shown"), 6);

        // Columns resized by the user.
        f.Ad1->setColWidths(1, 30);
        f.Ad1->setColWidths(2, 110);
        f.Ad1->setColWidths(3, 35);
        f.Ad1->setColWidths(5, 90);
        EXPECT_EQ(check("resized"), 6);

        // A narrow window with wide columns, scrolled to the right: the columns out of sight have no box to hit.
        // (The window shows the whole table on a page that scrolls; here the table scrolls within itself, as a
        // grid narrower than its columns does.)
        f.Ad1->setShowAllCells(false);
        f.Ad1->setMinimumSize(0, 0);
        f.resize(f.minimumSizeHint().width(), f.height());
        for (int c = 2; c <= 7; ++c)
            f.Ad1->setColWidths(c, 250);
        settle(f);
        f.Ad1->horizontalScrollBar()->setValue(f.Ad1->horizontalScrollBar()->maximum());
        const int inSight = check("narrow, scrolled");
        EXPECT_GE(inSight, 2);
        EXPECT_LT(inSight, 6);
        f.Ad1->horizontalScrollBar()->setValue(0);
        check("narrow, back at the left");

        // Ticking the box over "2番" fixes 2番; the arrows over "2番" move 2番's ratio against the ticked partner.
        f.resize(766, f.height());
        for (int c = 2; c <= 7; ++c)
            f.Ad1->setColWidths(c, 60);
        EXPECT_EQ(check("wide again"), 6);
        for (int c = 2; c <= 5; ++c)
            f.Ad1->setCells(c, 2, QStringLiteral("25.0"));
        overColumn<QCheckBox>(f, QStringLiteral("2番"), 1)->setChecked(true);
        overColumn<QCheckBox>(f, QStringLiteral("4番"), 1)->setChecked(true);
        overColumn<TArrowButtons>(f, QStringLiteral("2番"), 0)->Up->click();
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("25.1"));
        EXPECT_EQ(f.Ad1->cells(5, 2), QStringLiteral("24.9"));
        EXPECT_EQ(f.Ad1->cells(2, 2), QStringLiteral("25.0"));
        CloseDiscarding(f.CloseButton);
    });
}

// --- the simulation settings window ------------------------------------------------------------------------------

TEST_F(SiteMixWindow, SimulationSettingsRunFillsTheTickedBins)
{
    TFormGenbaHaigoSiken form;
    platform::SetRandSeed(3);
    show(form, [&](TFormGenbaHaigoSiken &f) {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormGHSimulation"), [&](QWidget *w) {
            auto *sim = static_cast<TFormGHSimulation *>(w);
            EXPECT_EQ(sim->ComboBox1->currentText(), QStringLiteral("密粒度13")); // named like the mix
            EXPECT_EQ(sim->Ad1->cells(2, 1), QStringLiteral("2番"));
            EXPECT_EQ(sim->Ad1->cells(0, 10), QStringLiteral("13.2"));
            EXPECT_EQ(sim->Ad1->colWidths(6), 0); // no sixth bin
            sim->Ad1->setCells(1, 10, QStringLiteral("50_60")); // 1番 on 13.2
            sim->Ad1->setCells(1, 12, QStringLiteral("45"));    // on 4.75
            sim->Ad1->setCells(2, 10, QStringLiteral("1_2"));
            sim->Ad1->setCheckBoxState(2, 0, false);            // 2番 not ticked
            sim->BitBtn3->click();
            sim->BitBtn5->click();
            return mrNone;
        });
        f.Ad1->setCells(3, 4, QStringLiteral("66"));
        f.BitBtn4->click();
        f.BitBtn6->click();
        const double v = f.Ad1->cells(2, 4).toDouble();
        EXPECT_GE(v, 50);
        EXPECT_LT(v, 60);
        EXPECT_EQ(f.Ad1->cells(2, 5), QStringLiteral("45.0"));
        EXPECT_EQ(f.Ad1->cells(2, 3), QString()); // 19.0: no range there, nothing written
        EXPECT_EQ(f.Ad1->cells(3, 4), QStringLiteral("66.0")); // an unticked bin keeps its values
        EXPECT_EQ(d().IGenbaHaigo.ISimName.str(), QStringLiteral("密粒度13"));
        CloseDiscarding(f.CloseButton);
    });
    // 破棄 drops the run's results from the record; the simulation settings stay registered.
    EXPECT_TRUE(d().IGenbaHaigo.ISimName.isEmpty());
    TGHSimulation store;
    store.GetData(QStringLiteral("密粒度13"));
    EXPECT_EQ(store.IGHSImData.IBin[0].Ryudo[8].str(), QStringLiteral("50_60"));
    EXPECT_EQ(store.IGHSImData.IBin[0].BinName.str(), QStringLiteral("1番"));
}

// The blend ratios and passings take numbers only, the passing ranges of the simulation ranges or single numbers,
// typed through the window system.
TEST_F(SiteMixWindow, RatiosPassingsAndSimulationRangesRefuseWhatIsNoNumber)
{
    TFormGenbaHaigoSiken form;
    show(form, [&](TFormGenbaHaigoSiken &f) {
        ScriptedResponder r;
        r.answerAllWith(mrOk);
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        const QString bin = f.Ad1->cells(2, 1).trimmed();
        hostile::checkCell(r, *f.Ad1, 2, 2, QStringLiteral("配合率％ ") + bin, QStringLiteral("25.0"),
                           hostile::kNonNegative);
        hostile::checkCell(r, *f.Ad1, 2, 4, f.Ad1->cells(1, 4).trimmed() + QStringLiteral(" ") + bin,
                           QStringLiteral("90.0"), hostile::kNonNegative);
        r.window(QStringLiteral("TFormGHSimulation"), [&](QWidget *w) {
            auto *sim = static_cast<TFormGHSimulation *>(w);
            r.answerAllWith(platform::mrOk);
            sim->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(sim));
            const QString name = sim->Ad1->cells(1, 1).trimmed() + QStringLiteral(" ") + sim->Ad1->cells(0, 10);
            hostile::checkCell(r, *sim->Ad1, 1, 10, name, QStringLiteral("20_30"), hostile::kSigned);
            sim->BitBtn5->click();
            return mrNone;
        });
        f.BitBtn6->click();
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(SiteMixWindow, SimulationRunWithNothingToComputeChangesNothingAndSaysWhy)
{
    struct Case {
        const char *what;
        std::function<void(TFormGHSimulation &)> prepare;
        QString message;
    };
    const Case cases[] = {
        {"an empty settings table", [](TFormGHSimulation &) {},
         QStringLiteral("チェックしたビンに通過質量百分率の範囲が入力されていません。\n"
                        "範囲を入力してから実行してください。入力済みの粒度は変更していません。")},
        {"ranges, but no bin ticked",
         [](TFormGHSimulation &sim) {
             sim.Ad1->setCells(1, 10, QStringLiteral("20_30"));
             for (int c = 1; c <= 6; ++c)
                 sim.Ad1->setCheckBoxState(c, 0, false);
         },
         QStringLiteral("シミュレーションするビンがチェックされていません。\nビンをチェックしてから実行してください。")},
        {"a range only on a ticked bin's sieve that is no row of the table",
         [](TFormGHSimulation &sim) { sim.Ad1->setCells(1, 6, QStringLiteral("20_30")); }, // 37.5
         QStringLiteral("チェックしたビンに通過質量百分率の範囲が入力されていません。\n"
                        "範囲を入力してから実行してください。入力済みの粒度は変更していません。")},
        {"no settings name", [](TFormGHSimulation &sim) { sim.ComboBox1->setEditText(QString()); },
         QStringLiteral("シミュレーション名を入力してください。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        d().IGenbaHaigo = TIGenbaHaigo{};
        TFormGenbaHaigoSiken form;
        show(form, [&](TFormGenbaHaigoSiken &f) {
            setColumn(f.Ad1, 2, "30", {"100", "90", "30", "10", "5", "3", "2", "1"});
            setColumn(f.Ad1, 3, "30", {"100", "100", "80", "40", "20", "10", "5", "2"});
            setColumn(f.Ad1, 4, "40", {"100", "100", "100", "90", "60", "40", "20", "8"});
            f.BitBtn4->click();
            f.CheckGoukei();
            const auto table = [&f] {
                QStringList t;
                for (int col = 2; col <= 6; ++col)
                    t << column(f.Ad1, col, 2);
                return t << column(f.Ad2, 1, 2);
            };
            const QStringList before = table();
            const auto bins = [this] {
                return QByteArray(reinterpret_cast<const char *>(&d().IGenbaHaigo.IBin), sizeof d().IGenbaHaigo.IBin);
            };
            const QByteArray record = bins();
            const bool next = f.NextButton->isEnabled();

            ScriptedResponder r;
            r.window(QStringLiteral("TFormGHSimulation"), [&](QWidget *w) {
                auto *sim = static_cast<TFormGHSimulation *>(w);
                c.prepare(*sim);
                sim->BitBtn3->click();
                CloseDiscarding(sim->BitBtn5);
                return mrNone;
            });
            r.answer(platform::mrOk);
            f.BitBtn6->click();
            EXPECT_TRUE(r.allAnswered());
            EXPECT_EQ(r.texts().value(0), c.message);
            EXPECT_EQ(table(), before);
            EXPECT_EQ(bins(), record);
            EXPECT_EQ(f.NextButton->isEnabled(), next);
            CloseDiscarding(f.CloseButton);
        });
        QStringList stored;
        TGHSimulation().MakeList(stored);
        EXPECT_TRUE(stored.isEmpty()) << "a refused run stores no settings";
    }
}

TEST_F(SiteMixWindow, SimulationRunKeepsTheEnteredPassingWhereTheSettingsHaveNoRange)
{
    TFormGenbaHaigoSiken form;
    platform::SetRandSeed(5);
    show(form, [&](TFormGenbaHaigoSiken &f) {
        setColumn(f.Ad1, 2, "50", {"100", "90", "30", "10", "5", "3", "2", "1"});
        f.BitBtn4->click();
        ScriptedResponder r;
        r.window(QStringLiteral("TFormGHSimulation"), [&](QWidget *w) {
            auto *sim = static_cast<TFormGHSimulation *>(w);
            sim->Ad1->setCells(1, 10, QStringLiteral("80_85")); // 1番 on 13.2 only
            sim->BitBtn3->click();
            sim->BitBtn5->click();
            return mrNone;
        });
        f.BitBtn6->click();
        const QStringList passing = column(f.Ad1, 2, 3).mid(0, 8);
        EXPECT_EQ(passing.value(0), QStringLiteral("100.0"));
        EXPECT_GE(passing.value(1).toDouble(), 80);
        EXPECT_LT(passing.value(1).toDouble(), 85);
        EXPECT_EQ(passing.mid(2), (QStringList{"30.0", "10.0", "5.0", "3.0", "2.0", "1.0"}));
        CloseDiscarding(f.CloseButton);
    });
}

} // namespace
