// The site mix table window (step 14) and the final site mix table window (step 17) through their named controls:
// layout, weighing order and its swap, the typed asphalt, the switches, "次へ＞" into the record and the Marshall
// blocks, "閉じる" leaving the record; the final table's decimals, "初期値", "各桁設定" and its weighing positions.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/sitemix/HaigoHyoGrid.h"
#include "calc/sitemix/TFormGenbaHaigoHyo2.h"
#include "calc/sitemix/TFormSaisyuGenbaHaigoHyo2.h"
#include "calc/sitemix/TfGenbaKetaSet.h"
#include "core/windows/RadioGroup.h"
#include "platform/Grid.h"
#include "platform/UnsavedEntries.h"
#include "support/GridInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

using platform::mrCancel;
using platform::mrNone;
using platform::mrNo;
using platform::mrOk;
using platform::mrYes;

namespace {

// The weighing-order column stands beside the table: its title as tall as the five title rows, each order beside
// its material's row.
void expectOrderBesideRows(const platform::Grid *ad1, const platform::Grid *ad2)
{
    ASSERT_EQ(ad2->rowCount(), ad1->rowCount() - 6);
    for (int k = 0; k < ad2->rowCount(); ++k) {
        EXPECT_EQ(ad2->rowViewportPosition(k), ad1->rowViewportPosition(k == 0 ? 0 : k + 4)) << k;
        EXPECT_EQ(ad2->rowViewportPosition(k) + ad2->rowHeights(k), ad1->rowViewportPosition(k + 5)) << k;
    }
}

class SiteMixTableWindows : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        TIPData &p = d();
        p.KongoubutuName = QStringLiteral("密粒度13");
        p.Plant.Batch = QStringLiteral("1000");
        const char *bins[] = {"1B", "2B"};
        const char *ratios[] = {"60", "40"};
        for (int j = 0; j < 2; ++j) {
            p.Plant.BinName[0][j] = QString::fromUtf8(bins[j]);
            p.IGenbaHaigo.IBin[j].IBinName = QString::fromUtf8(bins[j]);
            p.IGenbaHaigo.IBin[j].IHaigoritu = QString::fromUtf8(ratios[j]);
        }
        p.AsKikaku.AsfaltName = QStringLiteral("ストアス");
        p.ISitunai.IAsfalt.Soto = QStringLiteral("5.26");
        p.ISitunai.IAsfalt.Uti = QStringLiteral("5.00");
        p.ISitunai.IAsRyo = QStringLiteral("5.0");
    }

    static QStringList column(const platform::Grid *g, int col, int from, int to)
    {
        QStringList v;
        for (int r = from; r <= to; ++r)
            v << g->cells(col, r);
        return v;
    }
    static int rowOf(const platform::Grid *g, const QString &name)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cells(0, r) == name)
                return r;
        return -1;
    }
};

TEST_F(SiteMixTableWindows, SiteTableShowsComputesAndStoresOnNext)
{
    QWidget owner;
    auto *mrs = new TFormMrs(&owner);
    auto *form = new TFormGenbaHaigoHyo2(&owner);
    ScriptedResponder r;
    r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [this](QWidget *w) {
        auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("密粒度13.G14"));
        EXPECT_EQ(f->Ad1->rowCount(), 10);
        EXPECT_EQ(f->Ad1->cells(3, 3), QStringLiteral("①×(100-As量)\n/100"));
        EXPECT_EQ(column(f->Ad1, 0, 5, 9), (QStringList{"1B", "2B", "ストアス", "", "合計"}));
        EXPECT_EQ(f->Ad1->cells(2, 8), QStringLiteral("⑥"));
        // Nothing stored yet: the default order, bins 1, 2 and asphalt 1.
        EXPECT_EQ(column(f->Ad2, 0, 1, 3), (QStringList{"1", "2", "1"}));
        expectOrderBesideRows(f->Ad1, f->Ad2);
        // ② 60 / 40 / 5.26, ③ 100 / ⑥ × ②, the bin of 60 taking what the asphalt leaves.
        EXPECT_EQ(column(f->Ad1, 2, 5, 7), (QStringList{"60.00", "40.00", "5.26"}));
        EXPECT_EQ(f->Ad1->cells(2, 9), QStringLiteral("105.26"));
        EXPECT_EQ(column(f->Ad1, 3, 5, 7), (QStringList{"57.00", "38.00", "5.00"}));
        EXPECT_EQ(column(f->Ad1, 4, 5, 7), (QStringList{"570.00", "380.00", "50.00"}));
        EXPECT_EQ(column(f->Ad1, 5, 5, 7), (QStringList{"570.00", "950.00", "50.00"}));

        // The asphalt typed: recomputed around it; "再計算" goes back to the laboratory value.
        f->Ad1->setCells(2, 7, QStringLiteral("6.0"));
        emit f->Ad1->editingDone(2, 7);
        EXPECT_EQ(f->Ad1->cells(2, 9), QStringLiteral("106.00"));
        EXPECT_EQ(f->Ad1->cells(3, 7), QStringLiteral("5.66"));
        f->BitBtn4->click();
        EXPECT_EQ(f->Ad1->cells(2, 7), QStringLiteral("5.26"));

        // Two right clicks swap the order cells; the recorded masses follow after a switch is clicked.
        emit f->Ad2->rightClickCell(0, 1, QPoint());
        emit f->Ad2->rightClickCell(0, 2, QPoint());
        EXPECT_EQ(column(f->Ad2, 0, 1, 2), (QStringList{"2", "1"}));
        EXPECT_EQ(f->Ad1->cells(5, 6), QStringLiteral("950.00"));
        f->RadioGroup1->button(1)->click();
        EXPECT_EQ(column(f->Ad1, 5, 5, 6), (QStringList{"950.00", "380.00"}));

        f->Ad1->setCells(2, 7, QStringLiteral("6.0"));
        emit f->Ad1->editingDone(2, 7);
        f->CheckBox3->setChecked(true);
        f->NextButton->click();
        return mrNone;
    });
    EXPECT_EQ(form->showModal(), mrOk);
    const TIGenbaHaigoHyo &t = d().IGenbaHaigoHyo[0];
    EXPECT_EQ(t.IRow[0].IName.str(), QStringLiteral("1B"));
    EXPECT_EQ(t.IRow[2].IName.str(), QStringLiteral("ストアス"));
    EXPECT_EQ(t.IRow[2].IHaigoB.str(), QStringLiteral("6.0"));
    EXPECT_TRUE(t.IRow[3].IName.isEmpty());
    EXPECT_EQ(testenv::fieldValue(t.IRuikeiSaiseiNomi), 1);
    EXPECT_EQ(t.IHyoGokei[1].str(), QStringLiteral("106.00"));
    EXPECT_EQ(testenv::fieldValue(d().IKeiryoJun.IJunban[0]), 2);
    EXPECT_EQ(testenv::fieldValue(d().IKeiryoJun.IJunban[1]), 1);
    EXPECT_EQ(testenv::fieldValue(d().IKeiryoJun.IJunban[2]), 1);
    // Another asphalt content than the laboratory's: the Marshall blocks start from the computed binder content.
    EXPECT_EQ(d().IMrs.IMrsData[11].IAsRyo.str(), QStringLiteral("5.7"));
    EXPECT_EQ(d().IMrs.IMrsData[12].IAsRyo.str(), QStringLiteral("5.7"));
    EXPECT_EQ(mrs->Ad2->topRow(), 70);
    EXPECT_EQ(t.ITenkaZairyoTuika.str(), QStringLiteral("False"));
    EXPECT_EQ(d().IGenbaHaigoHyo[1].IGanryoKeisanFlg.str(), QStringLiteral("False"));
    EXPECT_TRUE(d().KirokuMoji);

    // Shown again: the typed 6.0 is asked about as the window shows; はい rebuilds the table at the laboratory
    // asphalt content with the stored order; Next then gives the laboratory content. "閉じる" stores nothing.
    r.answer(mrYes);
    r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
        EXPECT_EQ(column(f->Ad2, 0, 1, 3), (QStringList{"2", "1", "1"}));
        EXPECT_EQ(f->Ad1->cells(2, 7), QStringLiteral("5.26"));
        EXPECT_EQ(f->RadioGroup1->itemIndex(), 1);
        f->NextButton->click();
        return mrNone;
    });
    form->showModal();
    EXPECT_EQ(d().IMrs.IMrsData[11].IAsRyo.str(), QStringLiteral("5.0"));
    r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
        f->RadioGroup1->button(0)->click();
        CloseDiscarding(f->CloseButton);
        return mrNone;
    });
    EXPECT_EQ(form->showModal(), mrCancel);
    EXPECT_EQ(testenv::fieldValue(d().IGenbaHaigoHyo[0].IRuikeiSaiseiNomi), 1);
}

// A share typed at one showing (the asphalt's ② 5.40 over the laboratory's 5.26) is kept by the next: asked as the
// window shows, naming both; いいえ shows the table computed around 5.40 and is not asked again, はい to a later
// question the laboratory's.
TEST_F(SiteMixTableWindows, ATypedShareIsKeptByTheNextShowingOrReplacedWhenAsked)
{
    QWidget owner;
    auto *form = new TFormGenbaHaigoHyo2(&owner);
    ScriptedResponder r;
    const auto showing = [&](const std::function<void(TFormGenbaHaigoHyo2 &)> &act) {
        r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [&act](QWidget *w) {
            auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
            act(*f);
            f->NextButton->click();
            return mrNone;
        });
        EXPECT_EQ(form->showModal(), mrOk);
    };
    showing([](TFormGenbaHaigoHyo2 &f) {
        f.Ad1->setCells(2, 7, QStringLiteral("5.40"));
        emit f.Ad1->editingDone(2, 7);
    });
    // ③ of the asphalt 5.40 × 100 / 105.40; of the bins ① × (100 − 5.12) / 100; ④ of a batch of 1000 kg.
    const QStringList mixture{"56.93", "37.95", "5.12"};
    const QStringList masses{"569.30", "379.50", "51.20"};
    for (int again = 0; again < 2; ++again) {
        if (again == 0)
            r.answer(mrNo);
        showing([&](TFormGenbaHaigoHyo2 &f) {
            EXPECT_EQ(f.Ad1->cells(2, 7), QStringLiteral("5.40"));
            EXPECT_EQ(column(f.Ad1, 3, 5, 7), mixture);
            EXPECT_EQ(f.Ad1->cells(3, 9), QStringLiteral("100.00"));
            EXPECT_EQ(column(f.Ad1, 4, 5, 7), masses);
            EXPECT_EQ(f.Ad1->cells(4, 9), QStringLiteral("1000.00"));
        });
        EXPECT_EQ(d().IGenbaHaigoHyo[0].IRow[2].IHaigoB.str(), QStringLiteral("5.40"));
    }
    const QStringList asked = r.texts().filter(QStringLiteral("置き換えますか"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].contains(QStringLiteral("5.40")) && asked[0].contains(QStringLiteral("5.26")) &&
                asked[0].contains(QStringLiteral("ストアス")))
        << asked[0].toStdString();
    // The laboratory's share changed: asked again, はい takes it.
    d().ISitunai.IAsfalt.Soto = QStringLiteral("5.30");
    r.answer(mrYes);
    showing([](TFormGenbaHaigoHyo2 &f) { EXPECT_EQ(f.Ad1->cells(2, 7), QStringLiteral("5.30")); });
    EXPECT_TRUE(r.allAnswered());
}

// The hostile table through typing and paste in both site mix tables: a share (配合(B) of the asphalt) takes a
// percentage, a weighing order a position from 1; every other text is refused where it is typed or pasted, with a
// message, and the cell keeps what it held.
TEST_F(SiteMixTableWindows, ShareAndOrderCellsFollowTheirKindsWhetherTypedOrPasted)
{
    const struct {
        const char *text;
        bool share; // taken in 配合(B)
        bool order; // taken in 計量順
    } texts[] = {{"abc", false, false},  {"1e5", false, false}, {"-7", false, false}, {"123456789012", false, false},
                 {"1,05", false, false}, {"0", true, false},    {"3", true, true},    {"１２．５", true, false}};
    const auto walk = [&](platform::Grid *ad1, platform::Grid *ad2, int shareRow) {
        const struct {
            platform::Grid *grid;
            int col, row;
            bool order;
        } cells[] = {{ad1, 2, shareRow, false}, {ad2, 0, 1, true}};
        for (const auto &c : cells)
            for (const auto &t : texts) {
                const QString text = QString::fromUtf8(t.text);
                const bool taken = c.order ? t.order : t.share;
                SCOPED_TRACE(text.toStdString() + (c.order ? " order" : " share"));
                for (const bool paste : {false, true}) {
                    c.grid->setCells(c.col, c.row, QStringLiteral("1"));
                    ScriptedResponder told;
                    told.answerAllWith(mrOk);
                    if (paste) {
                        c.grid->pasteTextAt(c.col, c.row, text);
                    } else {
                        c.grid->setEditing(true);
                        c.grid->setCurrentCell(c.col, c.row);
                        gridinput::sendKey(c.grid, Qt::Key_A, Qt::NoModifier, text);
                        c.grid->endEdit();
                    }
                    // A text refused never lands (a paste says so at once; an edit says it once its editor has
                    // closed); the window may recompute the cell after either.
                    if (!taken) {
                        if (paste) {
                            EXPECT_FALSE(told.shown().empty());
                        }
                        EXPECT_NE(c.grid->cells(c.col, c.row), text) << (paste ? "pasted" : "typed");
                    }
                }
            }
    };
    {
        QWidget owner;
        auto *mrs = new TFormMrs(&owner);
        Q_UNUSED(mrs);
        auto *form = new TFormGenbaHaigoHyo2(&owner);
        ScriptedResponder r;
        r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [&](QWidget *w) {
            auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
            walk(f->Ad1, f->Ad2, rowOf(f->Ad1, QStringLiteral("ストアス")));
            return mrCancel;
        });
        form->showModal();
    }
    TFormSaisyuGenbaHaigoHyo2 final;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [&](QWidget *w) {
        auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
        walk(f->Ad1, f->Ad2, sitemix::kHaigoHyoFirstRow);
        return mrCancel;
    });
    final.showModal();
}

TEST_F(SiteMixTableWindows, RecycledMixShowsItsMixtureRule)
{
    d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材");
    TFormGenbaHaigoHyo2 form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormGenbaHaigoHyo2 *>(w);
        EXPECT_EQ(f->Ad1->cells(3, 3), QStringLiteral("②×100/⑥"));
        EXPECT_EQ(rowOf(f->Ad1, QStringLiteral("再生骨材")), 7);
        return mrCancel;
    });
    form.showModal();
}

class FinalTableWindow : public SiteMixTableWindows {
protected:
    void SetUp() override
    {
        SiteMixTableWindows::SetUp();
        TIPData &p = d();
        p.Plant.BinName[0][2] = QStringLiteral("3B");
        TIGenbaHaigoHyo &site = p.IGenbaHaigoHyo[0];
        const char *names[] = {"1B", "2B", "3B", "ストアス"};
        const char *masses[] = {"10.04", "10.04", "10.04", "1.50"};
        for (int i = 0; i < 4; ++i) {
            site.IRow[i].IName = QString::fromUtf8(names[i]);
            site.IRow[i].IHaigoB = QStringLiteral("b%1").arg(i);
            site.IRow[i].IKeijuryo = QString::fromUtf8(masses[i]);
            site.IRow[i].IKijuryo = QStringLiteral("site");
            p.IKeiryoJun.IJunban[i] = i < 3 ? i + 1 : 1;
        }
        site.IHyoGokei[3] = QStringLiteral("31.62");
        p.IGenbaHaigoHyo[1].IRow[0].IName = QStringLiteral("earlier");
    }
};

TEST_F(FinalTableWindow, StartsFromTheSiteTableRecomputesAndStores)
{
    TFormSaisyuGenbaHaigoHyo2 form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
        EXPECT_EQ(column(f->Ad1, 0, 5, 10), (QStringList{"1B", "2B", "3B", "ストアス", "", "合計"}));
        EXPECT_EQ(column(f->Ad1, 5, 5, 8), (QStringList{"site", "site", "site", "site"}));
        EXPECT_EQ(f->Edit1->value(), 2);
        // ⑤ = 1: the bins' running sums, kept exact and shown rounded.
        f->Edit2->setValue(1);
        EXPECT_EQ(column(f->Ad1, 5, 5, 8), (QStringList{"10.0", "20.1", "30.1", "1.50"}));
        // The weighing positions may be changed: 3B first.
        f->Ad2->setCells(0, 3, QStringLiteral("0"));
        emit f->Ad2->editingDone(0, 3);
        f->Edit2->setValue(2);
        EXPECT_EQ(column(f->Ad1, 5, 5, 7), (QStringList{"20.08", "30.12", "10.04"}));
        // Pasted over, then "初期値": asked first, since the table was changed; はい gives the site mix table again.
        f->Ad1->setCells(3, 5, QStringLiteral("99"));
        ScriptedResponder::installed()->answer(platform::mrYes);
        f->BitBtn4->click();
        EXPECT_EQ(f->Ad1->cells(3, 5), QString());
        EXPECT_EQ(f->Ad1->cells(2, 5), QStringLiteral("b0"));
        f->Ad2->setCells(0, 3, QStringLiteral("0"));
        f->Edit2->setValue(1);
        f->NextButton->click();
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrOk);
    const TIGenbaHaigoHyo &t = d().IGenbaHaigoHyo[1];
    EXPECT_EQ(t.IRow[0].IName.str(), QStringLiteral("1B"));
    EXPECT_EQ(t.IRow[2].IKijuryo.str(), QStringLiteral("10.0"));
    EXPECT_EQ(t.IRow[0].IKijuryo.str(), QStringLiteral("20.1"));
    EXPECT_TRUE(t.IRow[4].IName.isEmpty());
    EXPECT_EQ(testenv::fieldValue(d().IKeiryoJun.IJunban[2]), 0);
    EXPECT_EQ(ReadSettingString(QStringLiteral("Saisyu_kirokuketa")), QStringLiteral("1"));
    EXPECT_EQ(ReadSettingString(QStringLiteral("Saisyu_keiryoketa")), QStringLiteral("2"));
    // The site mix table is left as it was.
    EXPECT_EQ(d().IGenbaHaigoHyo[0].IRow[0].IKijuryo.str(), QStringLiteral("site"));
}

// "初期値" over a weighing position typed since the window showed (which orders the table anew): asked once, naming
// both; いいえ keeps the position, はい starts the table afresh. Unchanged (as shown, or as 初期値 left it), the table is made afresh without a question.
TEST_F(FinalTableWindow, InitialValuesAskBeforeDroppingATypedCell)
{
    TFormSaisyuGenbaHaigoHyo2 form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [](QWidget *w) -> int {
        auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
        const QString shown = f->Ad2->cells(0, 1);
        {
            ScriptedResponder none;
            f->BitBtn4->click();
            EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join(u'|').toStdString();
        }
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        gridinput::enterText(*f->Ad2, 0, 1, QStringLiteral("4"));
        EXPECT_EQ(f->Ad2->cells(0, 1), QStringLiteral("4"));
        ScriptedResponder asked;
        asked.answer(platform::mrNo);
        f->BitBtn4->click();
        EXPECT_EQ(f->Ad2->cells(0, 1), QStringLiteral("4"));
        asked.answer(platform::mrYes);
        f->BitBtn4->click();
        EXPECT_EQ(f->Ad2->cells(0, 1), shown);
        EXPECT_EQ(asked.texts(), QStringList(2, platform::UnsavedEntries::ReplaceQuestion(
                                                     {QStringLiteral("最終現場配合表"), QStringLiteral("計量順")},
                                                     QStringLiteral("現場配合表から作り直した初期値"))));
        CloseDiscarding(f->CloseButton);
        return mrNone;
    });
    form.showModal();
}

TEST_F(FinalTableWindow, CloseAndBackLeaveTheRecordAsItWas)
{
    TFormSaisyuGenbaHaigoHyo2 form;
    ScriptedResponder r;
    for (const char *button : {"BitBtn3", "BitBtn1"}) {
        r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [button](QWidget *w) {
            auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
            f->CheckBox1->click();
            auto *pressed = f->findChild<QPushButton *>(QString::fromLatin1(button));
            // "閉じる" and "＜前へ" ask about the box ticked first: "破棄".
            CloseDiscarding(pressed);
            return mrNone;
        });
        form.showModal();
        EXPECT_EQ(d().IGenbaHaigoHyo[1].IRow[0].IName.str(), QStringLiteral("earlier")) << button;
        EXPECT_FALSE(d().ISaisyuGenbaHaigoCheck) << button;
    }
}

TEST_F(FinalTableWindow, DigitSettingsPutPerKindDecimalsInForce)
{
    TfGenbaKetaSet keta;
    TFormSaisyuGenbaHaigoHyo2 form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [&r](QWidget *w) {
        auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
        r.window(QStringLiteral("TfGenbaKetaSet"), [](QWidget *k) {
            auto *set = static_cast<TfGenbaKetaSet *>(k);
            set->Ad2->setCells(0, 1, QStringLiteral("0")); // bins without decimals
            set->Ad2->setCells(3, 1, QStringLiteral("1")); // asphalt one decimal
            set->CheckBox1->setChecked(true);
            set->BitBtn1->click();
            return mrNone;
        });
        f->Button1->click();
        EXPECT_EQ(column(f->Ad1, 5, 5, 8), (QStringList{"10", "20", "30", "1.5"}));
        CloseDiscarding(f->CloseButton);
        return mrNone;
    });
    form.showModal();
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(ReadSettingString(QStringLiteral("SaisyuGenbaKetaListShinzai")),
              QStringLiteral("0\t2\t2\t1\t2\t2\t2\t2\t"));
}

TEST_F(FinalTableWindow, DefaultPositionsWhenNoneAreStored)
{
    TIPData &p = d();
    p.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生");
    p.IsikoKikaku[0].ISikoName = QStringLiteral("石粉1");
    p.IsikoKikaku[1].ISikoName = QStringLiteral("石粉2");
    p.GanryoKikaku[0].GanryoName = QStringLiteral("顔料");
    p.KaisituKikaku[0].kaisituName = QStringLiteral("改質剤");
    const char *names[] = {"1B", "2B", "3B", "再生", "石粉1", "石粉2", "顔料", "ストアス", "改質剤"};
    TIGenbaHaigoHyo &site = p.IGenbaHaigoHyo[0];
    for (int i = 0; i < 9; ++i)
        site.IRow[i].IName = QString::fromUtf8(names[i]);
    for (auto i = 0u; i < std::extent_v<decltype(p.IKeiryoJun.IJunban)>; ++i)
        p.IKeiryoJun.IJunban[i] = 0;
    TFormSaisyuGenbaHaigoHyo2 form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormSaisyuGenbaHaigoHyo2"), [](QWidget *w) {
        auto *f = static_cast<TFormSaisyuGenbaHaigoHyo2 *>(w);
        EXPECT_EQ(column(f->Ad2, 0, 1, 9), (QStringList{"1", "2", "3", "4", "1", "2", "", "1", "2"}));
        expectOrderBesideRows(f->Ad1, f->Ad2);
        return mrCancel;
    });
    form.showModal();
}

} // namespace
