// The target-gradation window: its grid from the mix record, editing the targets, "初期値", the chart and what
// "次へ＞" and "閉じる" leave in the record.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/mix/TFormMokuhyoryudo.h"
#include "platform/Grid.h"
#include "support/GridInput.h"
#include "support/HostileInput.h"
#include "platform/UnsavedEntries.h"
#include "support/ScriptedResponder.h"

using platform::mrCancel;
using platform::mrNone;
using platform::mrOk;

namespace {

class TargetGradationWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().MainRyudo.kikakuti[7] = QStringLiteral("100");    // 19.0
        d().MainRyudo.kikakuti[8] = QStringLiteral("95_100"); // 13.2
        d().MainRyudo.kikakuti[9] = QStringLiteral("-");      // 9.5: listed only with value1
        d().MainRyudo.kikakuti[10] = QStringLiteral("55_70"); // 4.75
        d().MainRyudo.kikakuti[17] = QStringLiteral("4_8");   // 75 μm
        d().IMokuhyoRyudo.MokuhyoRyudo[10] = QStringLiteral("60.0");
        d().IMokuhyoRyudo.CyuouMoji = true;
    }

    // Shows the window, lets check look and act on it, and returns its modal result.
    int show(TFormMokuhyoryudo &form, const std::function<void(TFormMokuhyoryudo &)> &check)
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TFormMokuhyoryudo"), [&](QWidget *) {
            check(form);
            return mrNone;
        });
        return form.showModal();
    }

    static QStringList column(const TFormMokuhyoryudo &f, int col)
    {
        QStringList v;
        for (int r = 1; r < f.Ad1->rowCount(); ++r)
            v << f.Ad1->cells(col, r);
        return v;
    }
};

TEST_F(TargetGradationWindow, ShowsBandsMediansAndTargets)
{
    TFormMokuhyoryudo form;
    EXPECT_EQ(form.BackButton, nullptr); // the first step has no way back
    EXPECT_EQ(form.findChild<QPushButton *>(QStringLiteral("BackButton")), nullptr);
    show(form, [](TFormMokuhyoryudo &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("目標粒度の設定：.G03"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("不明"));
        EXPECT_EQ(f.Ad1->rowCount(), 5);
        EXPECT_EQ(column(f, 0), (QStringList{"19.0", "13.2", "4.75", "75μ"}));
        EXPECT_EQ(column(f, 1), (QStringList{"100", "95_100", "55_70", "4_8"}));
        EXPECT_EQ(column(f, 2), (QStringList{"100.0", "97.5", "62.5", "6.0"}));
        EXPECT_EQ(column(f, 3), (QStringList{"100.0", "97.5", "60.0", "6.0"}));
        EXPECT_EQ(f.Ad1->cells(3, 0), QStringLiteral("目標粒度"));
        EXPECT_TRUE(f.CheckBox1->isChecked());
        CloseDiscarding(f.CloseButton);
    });

    // The chart: the bands as a fresh chart and again dotted, the medians dash-dot, the targets solid; one point
    // per listed sieve at its series position.
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(layers[0].mode, 0);
    EXPECT_EQ(layers[1].mode, 1);
    EXPECT_EQ(layers[0].style, 0);
    EXPECT_EQ(layers[1].style, 2);
    EXPECT_EQ(layers[2].style, 3);
    EXPECT_EQ(layers[3].style, 0);
    EXPECT_EQ(layers[1].points,
              (QList<TRyudoFDEntry>{{8, "100"}, {9, "95_100"}, {11, "55_70"}, {18, "4_8"}}));
    EXPECT_EQ(layers[3].points.at(2), (TRyudoFDEntry{11, "60.0"}));

    d().KongoubutuName = QStringLiteral("密粒度アスコン13");
    TFormMokuhyoryudo named;
    show(named, [](TFormMokuhyoryudo &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("目標粒度の設定：密粒度アスコン13.G03"));
        EXPECT_EQ(f.Label2->text(), QStringLiteral("密粒度アスコン13"));
        CloseDiscarding(f.CloseButton);
    });
}

TEST_F(TargetGradationWindow, NextStoresTargetsWithADashAboveTheMaximumSize)
{
    TFormMokuhyoryudo form;
    const int result = show(form, [](TFormMokuhyoryudo &f) {
        f.Ad1->setCells(3, 1, QStringLiteral("100"));
        f.Ad1->setCells(3, 2, QStringLiteral("100"));
        f.Ad1->setCells(3, 3, QStringLiteral("95"));
        f.CheckBox1->setChecked(false);
        f.NextButton->click();
    });
    EXPECT_EQ(result, mrOk);
    const auto &m = d().IMokuhyoRyudo;
    EXPECT_EQ(m.MokuhyoRyudo[7].str(), QStringLiteral("-"));
    EXPECT_EQ(m.MokuhyoRyudo[8].str(), QStringLiteral("100"));
    EXPECT_EQ(m.MokuhyoRyudo[10].str(), QStringLiteral("95"));
    EXPECT_EQ(m.MokuhyoRyudo[17].str(), QStringLiteral("6.0"));
    EXPECT_EQ(m.MokuhyoRyudo[9].str(), QString()); // not listed, not touched
    EXPECT_EQ(m.ChuouRyudo[8].str(), QStringLiteral("97.5"));
    EXPECT_EQ(d().MainRyudo.kikakuti[8].str(), QStringLiteral("95_100"));
    EXPECT_FALSE(m.CyuouMoji);
}

TEST_F(TargetGradationWindow, DefaultsRestoreMediansAndCloseStoresNothing)
{
    TFormMokuhyoryudo form;
    const int result = show(form, [this](TFormMokuhyoryudo &f) {
        f.Ad1->setCells(3, 2, QStringLiteral("90"));
        // The target typed is dropped only when the user says so: asked once, naming what is lost.
        ScriptedResponder asked;
        asked.answer(platform::mrNo);
        f.Button1->click();
        EXPECT_EQ(f.Ad1->cells(3, 2), QStringLiteral("90"));
        asked.answer(platform::mrYes);
        f.Button1->click();
        EXPECT_EQ(asked.texts(), (QStringList(2, platform::UnsavedEntries::ReplaceQuestion({QStringLiteral("目標粒度")},
                                                                                        QStringLiteral("中央粒度")))));
        // The medians shown, nothing typed is dropped by another 初期値: nothing is asked.
        f.Button1->click();
        EXPECT_EQ(asked.texts().size(), 2);
        EXPECT_EQ(column(f, 3), (QStringList{"100.0", "97.5", "62.5", "6.0"}));
        EXPECT_EQ(layers.back().points.at(2), (TRyudoFDEntry{11, "62.5"}));
        CloseDiscarding(f.CloseButton);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(d().IMokuhyoRyudo.MokuhyoRyudo[10].str(), QStringLiteral("60.0"));
    EXPECT_EQ(d().IMokuhyoRyudo.ChuouRyudo[10].str(), QString());
}

TEST_F(TargetGradationWindow, Value1ListsTheDashSieve)
{
    WriteSettingString(QStringLiteral("value1"), QStringLiteral("true"));
    TFormMokuhyoryudo form;
    show(form, [](TFormMokuhyoryudo &f) {
        EXPECT_EQ(f.Ad1->rowCount(), 6);
        EXPECT_EQ(f.Ad1->cells(0, 3), QStringLiteral("9.5"));
        EXPECT_EQ(f.Ad1->cells(2, 3), QStringLiteral("-"));
        EXPECT_EQ(f.Ad1->cells(3, 3), QStringLiteral("-"));
        CloseDiscarding(f.CloseButton);
    });
}

} // namespace

// A target takes a number only: "abc" or "24,5" is refused where it is typed, named by its sieve, and never
// reaches the record (the curve never drops to 0).
TEST_F(TargetGradationWindow, TargetsRefuseWhatIsNoNumber)
{
    TFormMokuhyoryudo form;
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMokuhyoryudo"), [&](QWidget *) {
        r.answerAllWith(mrOk);
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        hostile::checkCell(r, *form.Ad1, 3, 3, QStringLiteral("4.75 目標粒度"), QStringLiteral("60.0"),
                           hostile::kNonNegative);
        form.Ad1->setCells(3, 3, QStringLiteral("61.0"));
        form.Ad1->setCurrentCell(3, 3);
        gridinput::type(*form.Ad1, QStringLiteral("24,5"));
        gridinput::key(*form.Ad1, Qt::Key_Return);
        EXPECT_EQ(form.Ad1->cells(3, 3), QStringLiteral("61.0"));
        form.NextButton->click();
        return mrNone;
    });
    ASSERT_EQ(form.showModal(), mrOk);
    EXPECT_EQ(d().IMokuhyoRyudo.MokuhyoRyudo[10].str(), QStringLiteral("61.0"));
}
