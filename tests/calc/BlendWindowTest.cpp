// The aggregate blend-ratio window: its grids from the mix record, the combined gradation, the sum check of
// "次へ＞", the editing aids, the sort box, the iteration, the stone-dust dialog and what it stores.
#include <QLabel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "LabMaterials.h"
#include "StepWindowSupport.h"
#include "calc/TArrowButtons.h"
#include "calc/mix/TFormKotuHaigo.h"
#include "calc/mix/TFormYoteiIsikoryo.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "platform/Grid.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

using platform::mrNone;
using platform::mrOk;
using platform::mrRetry;

namespace {

const QString kMix = QStringLiteral("密粒度アスコン13");

class BlendWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = kMix;
        const char *bands[] = {"95_100", "55_70", "35_50", "18_30", "4_8"};
        const char *targets[] = {"97.5", "62.5", "42.5", "24.0", "6.0"};
        for (int i = 0; i < 5; ++i) {
            d().MainRyudo.kikakuti[kSieves[i]] = QString::fromLatin1(bands[i]);
            d().IMokuhyoRyudo.MokuhyoRyudo[kSieves[i]] = QString::fromLatin1(targets[i]);
        }
        setPassing(d().SinkotuData[4].Ryudo, {"95", "10", "2", "1", "0.5"});
        setPassing(d().SinkotuData[0].Ryudo, {"100", "100", "85", "40", "3"});
        d().ISikoData[0].Ryudo[13] = QStringLiteral("100");
        d().ISikoData[0].Ryudo[17] = QStringLiteral("80");
        d().SinkotuKikaku[4].SinkotuName = QStringLiteral("6号砕石");
        d().SinkotuKikaku[0].SinkotuName = QStringLiteral("粗目砂");
        d().IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
    }

    template <class Cells> void setPassing(Cells &cells, std::initializer_list<const char *> values)
    {
        int i = 0;
        for (const char *v : values)
            cells[kSieves[i++]] = QString::fromLatin1(v);
    }

    int show(TFormKotuHaigo &form, const std::function<void(TFormKotuHaigo &)> &act)
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *) {
            act(form);
            return mrNone;
        });
        return form.showModal();
    }

    static void setRatios(TFormKotuHaigo &f, const QStringList &ratios)
    {
        for (int c = 1; c <= ratios.size(); ++c)
            f.Ad1->setCells(c, 1, ratios[c - 1]);
        f.Ad1->setFocus();
        gridinput::key(*f.Ad1, Qt::Key_Return);
    }
    static QStringList row(const platform::Grid *g, int r)
    {
        QStringList v;
        for (int c = 1; c < g->colCount(); ++c)
            v << g->cells(c, r);
        return v;
    }
    static QStringList col(const platform::Grid *g, int c)
    {
        QStringList v;
        for (int r = 1; r < g->rowCount(); ++r)
            v << g->cells(c, r);
        return v;
    }

    static constexpr int kSieves[] = {8, 10, 11, 13, 17}; // 13.2, 4.75, 2.36, 600 μm, 75 μm
};

TEST_F(BlendWindow, ShowsTheMaterialsAndTheCombinedGradation)
{
    TFormKotuHaigo form;
    show(form, [&](TFormKotuHaigo &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("骨材配合率の設定:") + kMix + QStringLiteral(".G04"));
        // Unsorted: the stone dust first; its cells above 0.600 mm stay empty.
        EXPECT_EQ(row(f.Ad1, 0), (QStringList{"石粉", "粗目砂", "6号砕石"}));
        EXPECT_EQ(col(f.Ad1, 0).mid(1), (QStringList{"13.2", "4.75", "2.36", "600μ", "75μ"}));
        EXPECT_EQ(col(f.Ad1, 1).mid(1), (QStringList{"", "", "", "100", "80"}));
        EXPECT_EQ(col(f.Ad2, 2), (QStringList{"97.5", "62.5", "42.5", "24.0", "6.0"}));
        EXPECT_TRUE(f.MoveBoxes[2]->isVisibleTo(&f));
        EXPECT_FALSE(f.MoveBoxes[3]->isVisibleTo(&f));

        // 33.3 + 33.3 + 33.4 make exactly 100; the stone dust's blank top counts 100 %.
        setRatios(f, {"33.3", "33.3", "33.4"});
        EXPECT_TRUE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().isEmpty());
        EXPECT_TRUE(f.NextButton->toolTip().isEmpty());
        EXPECT_EQ(col(f.Ad2, 1), (QStringList{"98.3", "69.9", "62.3", "46.9", "27.8"}));
        setRatios(f, {"33.33", "33.33", "33.33"});
        EXPECT_FALSE(f.NextButton->isEnabled());
        // Greyed out, "次へ＞" says why: the sum the ratios make, beside the buttons and as its tooltip.
        EXPECT_EQ(f.NextReason->text(), QStringLiteral("配合率の合計が100%ではありません（合計 99.9%）"));
        EXPECT_EQ(f.NextButton->toolTip(), f.NextReason->text());
        EXPECT_EQ(row(f.Ad1, 1), (QStringList{"33.3", "33.3", "33.3"})); // rewritten with the mask
        CloseDiscarding(f.CloseButton);
    });
    ASSERT_GE(layers.size(), 4u);
    const size_t n = layers.size();
    EXPECT_EQ(layers[n - 4].mode, 0);
    EXPECT_EQ(layers[n - 4].points.at(0), (TRyudoFDEntry{9, "_"}));
    EXPECT_EQ(layers[n - 3].points.at(1), (TRyudoFDEntry{11, "55_70"}));
    EXPECT_EQ(layers[n - 3].style, 2);
    EXPECT_EQ(layers[n - 2].points.at(4), (TRyudoFDEntry{18, "6.0"}));
    EXPECT_EQ(layers[n - 2].style, 3);
    EXPECT_EQ(layers[n - 1].points.at(0), (TRyudoFDEntry{9, "98.3"}));
}

// Each tick that fixes a ratio in the automatic calculation stands over the column of its material and names it;
// a tick without a material is not shown.
TEST_F(BlendWindow, EachFixingTickStandsOverItsMaterialAndNamesIt)
{
    TFormKotuHaigo form;
    show(form, [&](TFormKotuHaigo &f) {
        QApplication::processEvents();
        const QStringList names = row(f.Ad1, 0);
        for (int i = 0; i < TFormKotuHaigo::kColumns; ++i) {
            QCheckBox *tick = f.FixedBoxes[size_t(i)];
            SCOPED_TRACE(i);
            if (i >= names.size()) {
                EXPECT_FALSE(tick->isVisibleTo(&f));
                continue;
            }
            ASSERT_TRUE(tick->isVisibleTo(&f));
            EXPECT_EQ(tick->toolTip(), QStringLiteral("「%1」の配合率を固定する").arg(names[i]));
            EXPECT_EQ(tick->accessibleName(), tick->toolTip());
            // Its centre lies over its column of the grid.
            const int centre = tick->mapTo(&f, tick->rect().center()).x();
            const int left = f.Ad1->viewport()->mapTo(&f, QPoint(f.Ad1->columnViewportPosition(i + 1), 0)).x();
            EXPECT_GE(centre, left);
            EXPECT_LT(centre, left + f.Ad1->colWidths(i + 1));
        }
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(BlendWindow, NextStoresTheGridsAndBackStoresNothing)
{
    WriteSettingString(QStringLiteral("value2"), QStringLiteral("5"));
    TFormKotuHaigo form;
    EXPECT_EQ(show(form, [](TFormKotuHaigo &f) {
                  setRatios(f, {"10", "40", "50"});
                  f.FixedBoxes[1]->setChecked(true);
                  f.NextButton->click();
              }),
              mrOk);
    const auto &k = d().IKotuhaigo;
    EXPECT_EQ(k.IGrid1[0][0].str(), QStringLiteral("石粉"));
    EXPECT_EQ(k.IGrid1[1][1].str(), QStringLiteral("40.0"));
    EXPECT_EQ(k.IGrid1[2][2].str(), QStringLiteral("95"));
    EXPECT_EQ(k.IGrid2[1][4].str(), QStringLiteral("6.0"));
    EXPECT_FALSE(k.IGrid2[0][0].isEmpty());
    EXPECT_TRUE(k.ICheckBox[1]);
    EXPECT_FALSE(k.ICheckBox[0]);
    EXPECT_EQ(ReadSettingString(QStringLiteral("value2")), QStringLiteral("1")); // above 3: back to 1

    TFormKotuHaigo again;
    EXPECT_EQ(show(again, [](TFormKotuHaigo &f) {
                  EXPECT_EQ(row(f.Ad1, 1), (QStringList{"10.0", "40.0", "50.0"}));
                  EXPECT_TRUE(f.FixedBoxes[1]->isChecked());
                  setRatios(f, {"20", "30", "50"});
                  // Asked about the ratios typed: "破棄" goes back storing nothing.
                  CloseDiscarding(f.BackButton);
              }),
              mrRetry);
    EXPECT_EQ(d().IKotuhaigo.IGrid1[0][1].str(), QStringLiteral("10.0"));
}

TEST_F(BlendWindow, RatiosAndTicksFollowTheNamesWhenSorted)
{
    TFormKotuHaigo form;
    show(form, [](TFormKotuHaigo &f) {
        setRatios(f, {"5", "35", "60"});
        f.FixedBoxes[0]->setChecked(true); // the stone dust
        f.CheckBox10->click();
        EXPECT_EQ(row(f.Ad1, 0), (QStringList{"6号砕石", "粗目砂", "石粉"}));
        EXPECT_EQ(row(f.Ad1, 1), (QStringList{"60.0", "35.0", "5.0"}));
        EXPECT_TRUE(f.FixedBoxes[2]->isChecked());
        EXPECT_FALSE(f.FixedBoxes[0]->isChecked());
        EXPECT_TRUE(f.NextButton->isEnabled());
        f.NextButton->click();
    });
    EXPECT_TRUE(d().INarabekaeCheck);
    EXPECT_EQ(testenv::fieldValue(d().IKotuhaigo.ISinkotuIndex[4]), 1);
    EXPECT_EQ(d().IKotuhaigo.IGrid1[2][0].str(), QStringLiteral("石粉"));
}

TEST_F(BlendWindow, EditingAidsKeepTheSum)
{
    TFormKotuHaigo form;
    show(form, [](TFormKotuHaigo &f) {
        setRatios(f, {"5", "35", "50"});
        // "補完(&I)" on the last column.
        f.Ad1->setCurrentCell(3, 1);
        f.Hokan1->trigger();
        EXPECT_EQ(f.Ad1->cells(3, 1), QStringLiteral("60.0"));
        EXPECT_TRUE(f.NextButton->isEnabled());
        // "↑" adds 0.1 to the current ratio.
        f.Button1->click();
        EXPECT_EQ(f.Ad1->cells(3, 1), QStringLiteral("60.1"));
        EXPECT_FALSE(f.NextButton->isEnabled());
        f.Button2->click();
        // The arrows above two ticked columns move 0.1 between them.
        f.MoveBoxes[0]->setChecked(true);
        f.MoveBoxes[2]->setChecked(true);
        emit f.MoveArrows[0]->upClicked();
        EXPECT_EQ(row(f.Ad1, 1), (QStringList{"5.1", "35.0", "59.9"}));
        EXPECT_TRUE(f.NextButton->isEnabled());
        // The decimals arrows: 0 decimals.
        emit f.UpDown1->downClicked();
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("0"));
        EXPECT_EQ(row(f.Ad1, 1), (QStringList{"5", "35", "60"}));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(BlendWindow, NoSpecSievesAreNotCalculated)
{
    d().IMokuhyoRyudo.MokuhyoRyudo[8] = QStringLiteral("-");
    TFormKotuHaigo form;
    show(form, [](TFormKotuHaigo &f) {
        setRatios(f, {"5", "35", "60"});
        EXPECT_NE(f.Ad2->cells(1, 1), QStringLiteral("-"));
        f.CheckBox11->click();
        EXPECT_EQ(f.Ad2->cells(1, 1), QStringLiteral("-"));
        EXPECT_TRUE(PrintHaigoritu().PData.IRyudoJyogai);
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_EQ(ReadSettingString(QStringLiteral("KotuHaigoKikakuNashiKeisan")), QStringLiteral("TRUE"));
    EXPECT_FALSE(d().IRyudoJyogai); // 破棄 puts the record back as the window found it
}

TEST_F(BlendWindow, StoneDustDialogPutsItsShareIntoTheStoneDustColumn)
{
    d().IsikoKikaku[0].ISikoName.clear();
    d().IsikoKikaku[1].ISikoName = QStringLiteral("石粉2");
    d().ISikoData[1].Ryudo[17] = QStringLiteral("75");
    TFormKotuHaigo form;
    show(form, [](TFormKotuHaigo &f) {
        ScriptedResponder inner;
        inner.window(QStringLiteral("TFormYoteiIsikoryo"), [](QWidget *w) {
            auto *dlg = static_cast<TFormYoteiIsikoryo *>(w);
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("石粉量の計算"));
            dlg->Edit1->setText(QStringLiteral("5.0"));
            dlg->Edit2->setText(QStringLiteral("6.0"));
            EXPECT_EQ(dlg->Edit3->text(), QStringLiteral("6.3"));
            dlg->Edit1->setText(QStringLiteral("100"));
            EXPECT_EQ(dlg->Edit3->text(), QStringLiteral("6.3"));
            dlg->Button1->click();
            return mrNone;
        });
        f.Button4->click();
        EXPECT_TRUE(inner.allAnswered());
        // Only stone dust 2 is registered: it still gets the share.
        EXPECT_EQ(f.Ad1->cells(1, 0), QStringLiteral("石粉2"));
        EXPECT_EQ(f.Ad1->cells(1, 1), QStringLiteral("6.3"));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(BlendWindow, AutomaticCalculationWritesOneDecimalRatios)
{
    TFormKotuHaigo form;
    show(form, [](TFormKotuHaigo &f) {
        setRatios(f, {"5", "40", "40"});
        f.Button3->click();
        const QStringList r = row(f.Ad1, 1);
        double sum = 0;
        for (const QString &v : r)
            sum += v.toDouble();
        EXPECT_NEAR(sum, 100, 1e-9);
        EXPECT_TRUE(f.NextButton->isEnabled());
        EXPECT_EQ(f.StringGrid1->cells(1, 1), QStringLiteral("石粉"));
        EXPECT_FALSE(f.StringGrid1->isVisibleTo(&f));

        // The hidden solver: two free aggregates and the stone dust fixed.
        f.FixedBoxes[0]->setChecked(true);
        f.Button5->click();
        double sum2 = 0;
        for (const QString &v : row(f.Ad1, 1))
            sum2 += v.toDouble();
        EXPECT_NEAR(sum2, 100, 1e-9);
        EXPECT_EQ(f.Ad1->cells(1, 1), r.at(0));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(BlendWindow, AutomaticCalculationNeverHandsBackAWorseBlend)
{
    // A dense-graded 13 of two crushed stones, coarse sand and stone dust, started inside the band: the key-sieve
    // iteration adjusts 7号砕石 at 2.36 mm, which it hardly passes, and overshoots (with a 7号 passing 12 % there it
    // used to drop 7号 to 0 % and leave 4.75 mm below the band without a word). After the button every material
    // keeps a ratio and every combined passing lies in the band; or, when no such blend exists (the stone dust
    // fixed at 12 %), nothing changes and the user is told which material holds which sieve out.
    // The materials' passing at the window's sieves 13.2, 4.75, 2.36 mm, 600 and 75 μm.
    const auto passing = [](const std::array<const char *, 5> &m, auto &cells) {
        for (int i = 0; i < 5; ++i)
            cells[kSieves[i]] = QString::fromLatin1(m[size_t(i)]);
    };
    const std::array<const char *, 5> k6 = {"96", "10", "2.5", "1.5", "0.7"};
    const std::array<const char *, 5> sand = {"100", "100", "85", "45", "1.5"};
    const std::array<const char *, 5> dust = {"", "", "", "100", "82"};
    struct Case {
        const char *label;
        std::array<const char *, 5> k7;
        QStringList start; // 石粉, 粗目砂, 6号砕石, 7号砕石
        bool dustFixed;
        const char *refusal; // empty: the blend is taken
    };
    const Case cases[] = {
        {"7号 passing 6 % at 2.36 mm", {"100", "90", "6", "2.5", "1.0"}, {"6", "36", "38", "20"}, false, ""},
        {"7号 passing 12 % at 2.36 mm", {"100", "88", "12", "3", "1.5"}, {"6", "36", "40", "18"}, false, ""},
        {"stone dust fixed at 12 %", {"100", "88", "12", "3", "1.5"}, {"12", "30", "40", "18"}, true,
         "「石粉」を配合率12.0%に固定したままでは、75μmふるい"},
    };
    const char *bands[] = {"95_100", "55_70", "35_50", "18_30", "4_8"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        d().SinkotuKikaku[5].SinkotuName = QStringLiteral("7号砕石");
        passing(k6, d().SinkotuData[4].Ryudo);
        passing(c.k7, d().SinkotuData[5].Ryudo);
        passing(sand, d().SinkotuData[0].Ryudo);
        passing(dust, d().ISikoData[0].Ryudo);
        d().IKotuhaigo.ICheckBox[0] = c.dustFixed;
        TFormKotuHaigo form;
        ScriptedResponder r;
        QStringList before, after, combined;
        r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *) {
            EXPECT_EQ(row(form.Ad1, 0), (QStringList{"石粉", "粗目砂", "6号砕石", "7号砕石"}));
            form.FixedBoxes[0]->setChecked(c.dustFixed);
            setRatios(form, c.start);
            before = row(form.Ad1, 1);
            auto *button = form.findChild<QPushButton *>(QStringLiteral("Button3"));
            EXPECT_EQ(button->text(), QStringLiteral("自動計算"));
            QTest::mouseClick(button, Qt::LeftButton);
            after = row(form.Ad1, 1);
            combined = col(form.Ad2, 1);
            EXPECT_TRUE(form.NextButton->isEnabled());
            CloseDiscarding(form.CloseButton);
            return mrNone;
        });
        if (*c.refusal != 0)
            r.answer(mrOk);
        form.showModal();
        // The last box is the question as the window is left with the ratios typed.
        ASSERT_FALSE(r.texts().isEmpty());
        EXPECT_TRUE(r.texts().last().startsWith(QStringLiteral("この画面で入力した内容と計算した結果は")));
        if (*c.refusal == 0) {
            EXPECT_EQ(r.shown().size(), 2u) << r.texts().at(0).toStdString();
            ASSERT_EQ(after.size(), 4);
            for (const QString &v : after)
                EXPECT_GE(v.toDouble(), 1.0) << v.toStdString();
            for (int i = 0; i < 5; ++i)
                EXPECT_TRUE(IsInKikakuRange(QString::fromLatin1(bands[i]), combined.at(i)))
                    << bands[i] << " " << combined.at(i).toStdString();
        } else {
            EXPECT_EQ(after, before);
            ASSERT_EQ(r.shown().size(), 3u); // the window, then the refusal
            EXPECT_EQ(r.shown().at(1).kind, platform::Shown::Warning);
            ASSERT_EQ(r.texts().size(), 2);
            EXPECT_TRUE(r.texts().at(0).contains(QString::fromUtf8(c.refusal))) << r.texts().at(0).toStdString();
        }
    }
}

// With the window showing no decimals, the stone dust's share comes from the stone-dust dialog with one (6.3 %) and
// is fixed: "自動計算" gives whole ratios that the window keeps as they are, adding up to 100 with the 6 % the
// window shows for the stone dust, and a combined gradation in the band; pressed again it changes nothing.
TEST_F(BlendWindow, AutomaticCalculationWithoutDecimalsKeepsWholeRatios)
{
    WriteSettingString(QStringLiteral("value2"), QStringLiteral("0"));
    d().SinkotuKikaku[5].SinkotuName = QStringLiteral("7号砕石");
    setPassing(d().SinkotuData[5].Ryudo, {"100", "90", "6", "2.5", "1.0"});
    setPassing(d().SinkotuData[4].Ryudo, {"96", "10", "2.5", "1.5", "0.7"});
    setPassing(d().SinkotuData[0].Ryudo, {"100", "100", "85", "45", "1.5"});
    d().ISikoData[0].Ryudo[17] = QStringLiteral("82");
    TFormKotuHaigo form;
    ScriptedResponder r;
    QStringList first, second, combined;
    r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *) {
        setRatios(form, {"6", "36", "38", "20"});
        {
            ScriptedResponder dialog;
            dialog.window(QStringLiteral("TFormYoteiIsikoryo"), [](QWidget *w) {
                auto *dlg = static_cast<TFormYoteiIsikoryo *>(w);
                dlg->Edit1->setText(QStringLiteral("5.0"));
                dlg->Edit2->setText(QStringLiteral("6.0"));
                dlg->Button1->click();
                return mrNone;
            });
            QTest::mouseClick(form.Button4, Qt::LeftButton);
            EXPECT_TRUE(dialog.allAnswered());
        }
        // The dialog's responder, gone, left none: the window's answers again what the window asks.
        platform::Dialogs::setResponder(&r);
        EXPECT_EQ(form.Ad1->cells(1, 1), QStringLiteral("6.3"));
        QTest::mouseClick(form.FixedBoxes[0], Qt::LeftButton);
        EXPECT_TRUE(form.FixedBoxes[0]->isChecked());
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        first = row(form.Ad1, 1);
        combined = col(form.Ad2, 1);
        EXPECT_TRUE(form.NextButton->isEnabled()) << form.NextReason->text().toStdString();
        QTest::mouseClick(form.Button3, Qt::LeftButton);
        second = row(form.Ad1, 1);
        CloseDiscarding(form.CloseButton);
        return mrNone;
    });
    form.showModal();
    // No message: the window and, as it is left with the ratios typed, only the question whether to keep them.
    ASSERT_EQ(r.texts().size(), 1) << r.texts().join('|').toStdString();
    EXPECT_TRUE(r.texts().at(0).startsWith(QStringLiteral("この画面で入力した内容と計算した結果は"))) << r.texts().at(0).toStdString();
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first.at(0), QStringLiteral("6"));
    double sum = 0;
    for (const QString &v : first) {
        EXPECT_EQ(GetDecimalCount(v), 0) << v.toStdString();
        EXPECT_GE(v.toDouble(), 1.0) << v.toStdString();
        sum += v.toDouble();
    }
    EXPECT_EQ(sum, 100);
    const char *bands[] = {"95_100", "55_70", "35_50", "18_30", "4_8"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(IsInKikakuRange(QString::fromLatin1(bands[i]), combined.at(i))) << bands[i] << " " << combined.at(i).toStdString();
    EXPECT_EQ(second, first);
}

} // namespace

// Ratios take numbers only: "abc" is refused where it is typed (it never becomes 0.0 and never greys out "次へ＞"),
// named by its row and material, and the ratio before is what "次へ＞" stores. A passing is the material's gradation
// as the mix holds it, which the next showing and the summary sheet take from the material: it takes no typing.
TEST_F(BlendWindow, RatiosRefuseWhatIsNoNumberAndPassingsTakeNoTyping)
{
    TFormKotuHaigo form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *) {
        r.answerAllWith(mrOk);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        hostile::checkCell(r, *form.Ad1, 2, 1, QStringLiteral("配合率 粗目砂"), QStringLiteral("40.0"),
                           hostile::kNonNegative);
        const QString passing = form.Ad1->cells(3, 3);
        EXPECT_FALSE(form.Ad1->mayChange(3, 3));
        form.Ad1->setCurrentCell(3, 3);
        gridinput::type(*form.Ad1, QStringLiteral("90"));
        gridinput::key(*form.Ad1, Qt::Key_Return);
        EXPECT_EQ(form.Ad1->cells(3, 3), passing);
        setRatios(form, {"10", "40", "50"});
        EXPECT_TRUE(form.NextButton->isEnabled());
        form.Ad1->setCurrentCell(2, 1);
        gridinput::type(*form.Ad1, QStringLiteral("abc"));
        gridinput::key(*form.Ad1, Qt::Key_Return);
        EXPECT_EQ(row(form.Ad1, 1), (QStringList{"10.0", "40.0", "50.0"}));
        EXPECT_TRUE(form.NextButton->isEnabled());
        form.NextButton->click();
        return mrNone;
    });
    ASSERT_EQ(form.showModal(), mrOk);
    EXPECT_EQ(d().IKotuhaigo.IGrid1[1][1].str(), QStringLiteral("40.0"));
}

// The decimals box of the blend window and the boxes of the stone-dust dialog take numbers only.
TEST_F(BlendWindow, DecimalsAndStoneDustBoxesRefuseWhatIsNoNumber)
{
    TFormKotuHaigo form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormKotuHaigo"), [&](QWidget *) {
        r.answerAllWith(mrOk);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        hostile::checkBox(r, form.Edit1, QStringLiteral("合成粒度の計算の小数点以下の桁数"), QStringLiteral("1"),
                          hostile::kWholeNonNegative);
        CloseDiscarding(form.CloseButton);
        return mrNone;
    });
    form.showModal();

    TFormYoteiIsikoryo dialog(nullptr, form.Ad1);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ScriptedResponder boxes;
    boxes.answerAllWith(mrOk);
    hostile::checkBox(boxes, dialog.Edit1, QStringLiteral("AS予定量"), QStringLiteral("5.0"), hostile::kNonNegative);
    hostile::checkBox(boxes, dialog.Edit2, QStringLiteral("石粉予定量"), QStringLiteral("6.0"), hostile::kNonNegative);
}
