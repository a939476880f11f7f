// The recycled-additive window "再生添加量の計算": showing it from the mix record, recalculating as points are typed,
// the hand-adjusted amount, the methods and their charts, the last input in the settings, and "次へ＞".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "StepWindowSupport.h"
#include "calc/ChartPicture.h"
#include "calc/mix/TFormSaiTenkaryo.h"
#include "graph/TMGraph.h"
#include "core/windows/RadioGroup.h"
#include "support/GridInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"
#include "platform/UnsavedEntries.h"

using platform::mrCancel;
using platform::mrNone;
using platform::mrOk;

namespace {

// Each test runs the real window modally over the mix record of the base fixture, so a check can
// look at both the fields on screen and the record behind them. SetUp gives the names and the
// design penetration that the tests share. A test that needs other data overwrites it before
// calling show(), because the window takes its starting values when it is shown.
class RecycledAdditiveWindow : public StepWindowTest {
protected:
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = QStringLiteral("再生密粒13");
        d().SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材13-0");
        d().SaiseiTenkaKikaku.TenkaName = QStringLiteral("再生用添加剤A");
        d().AsData.Sikenti[1][13] = QStringLiteral("60"); // design penetration after mixing
    }

    // Runs act while the window is up and returns the modal result. The result tells the two ways
    // out apart: mrOk when act clicked "次へ＞", mrCancel when the window was closed here without it.
    int show(const std::function<void(TFormSaiTenkaryo &)> &act)
    {
        TFormSaiTenkaryo form;
        ScriptedResponder r;
        r.window(QStringLiteral("TFormSaiTenkaryo"), [&](QWidget *) {
            act(form);
            // After a successful "次へ＞" the window is already gone. In any other case it must be
            // closed here, or showModal() would not return and the test would hang.
            if (form.isVisible())
                CloseDiscarding(form.CloseButton);
            return mrNone;
        });
        return form.showModal();
    }

    // Enter is sent as its own step because setting a text alone does not finish the entry; the
    // amount is rounded to one decimal when Enter arrives.
    static void press(QLineEdit *e) { gridinput::sendKey(e, Qt::Key_Return); }

    // Whether the method-0 picture holds a red line, and the texts drawn on it.
    static bool hasAmountLine(const TFormSaiTenkaryo &f)
    {
        // The chart is checked through its recorded drawing operations, not through pixels. Only a
        // pen of exactly (255, 0, 0) counts, so a change of the line's colour makes this return
        // false.
        for (const auto &op : f.Image1->Recorded().ops)
            if (op.kind == platform::PageOp::Line && op.pen.color == QColor(255, 0, 0))
                return true;
        return false;
    }
    static QStringList texts(const TFormSaiTenkaryo &f)
    {
        QStringList t;
        for (const auto &op : f.Image1->Recorded().ops)
            if (op.kind == platform::PageOp::Text)
                t << op.text;
        return t;
    }

    // A reference into the live record, so a test can read it inside act and see what the window
    // has stored before it closes.
    const TISaitenkaryo &block() { return d().ISaitenkaryo; }
};

} // namespace

// Follows one mix from an empty block to the stored result. The steps build on each other: the
// points give the amount, the hand entry replaces it, and "初期値" needs that hand entry to have
// something to ask about.
TEST_F(RecycledAdditiveWindow, TypingPointsDrawsTheLineAndTheAmount)
{
    const int result = show([this](TFormSaiTenkaryo &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("再生添加量の計算：再生密粒13.G06"));
        // A mix without stored data: only the first amount, method 0, the frame of the chart.
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("0"));
        for (QLineEdit *e : {f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit13})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 0);
        EXPECT_TRUE(f.Image1->isVisible());
        EXPECT_FALSE(f.MGraph1->isVisible());
        EXPECT_TRUE(texts(f).contains(QStringLiteral("針")));
        // One amount without a penetration gives no line yet, only the frame and its captions.
        EXPECT_FALSE(hasAmountLine(f));

        f.Edit2->setText(QStringLiteral("20"));
        EXPECT_EQ(f.Edit5->text(), QStringLiteral("60")); // the asphalt's design penetration comes in
        f.Edit3->setText(QStringLiteral("10"));
        f.Edit4->setText(QStringLiteral("80"));
        // The penetration is interpolated on a logarithmic scale: 10 × ln(60/20) / ln(80/20) =
        // 7.92, shown as 7.9. A plain linear interpolation would give 6.7, so this value pins the
        // scale.
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("7.9"));
        EXPECT_TRUE(hasAmountLine(f));
        EXPECT_TRUE(texts(f).contains(QStringLiteral("添加量7.9％")));
        // The point is in the record as soon as it is entered, before "次へ＞" is clicked.
        EXPECT_EQ(block().IZeroChi.str(), QStringLiteral("20"));

        // A hand-typed amount and Enter: kept, drawn and stored with one decimal.
        f.Edit6->selectAll();
        // Typed by key and not with setText(), because QLineEdit emits textEdited only for user
        // input. The selection before it makes the keys replace 7.9 instead of adding to it. The
        // half rounds up: 6.55 becomes 6.6.
        QTest::keyClicks(f.Edit6, QStringLiteral("6.55"));
        press(f.Edit6);
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("6.6"));
        EXPECT_EQ(block().ISaiSeiTenkaRyo.str(), QStringLiteral("6.6"));
        EXPECT_TRUE(texts(f).contains(QStringLiteral("添加量6.6％")));

        // "初期値" brings back the computed amount, once the user says the adjusted one may go.
        {
            // A second responder for the question box, limited to this block so that it is gone
            // before the window is left. Each answer is queued before its click, as the click does
            // not return until the question is answered.
            ScriptedResponder yes;
            yes.answer(platform::mrNo);
            f.BitBtn4->click();
            EXPECT_EQ(f.Edit6->text(), QStringLiteral("6.6"));
            yes.answer(platform::mrYes);
            f.BitBtn4->click();
            // Two equal texts are expected: after いいえ the adjusted amount still counts as the
            // user's own, so the second click asks the same question again.
            EXPECT_EQ(yes.texts(), QStringList(2, platform::UnsavedEntries::ReplaceQuestion(
                                                      {QStringLiteral("添加量")}, QStringLiteral("点から求めた添加量"))));
        }
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("7.9"));

        f.NextButton->click();
    });
    EXPECT_EQ(result, mrOk);
    // Index 1 is the second point, typed into Edit3 and Edit4.
    EXPECT_EQ(block().ITenkaryo[1].str(), QStringLiteral("10"));
    EXPECT_EQ(block().ISinNyudo[1].str(), QStringLiteral("80"));
    EXPECT_EQ(block().ISekkei.str(), QStringLiteral("60"));
    EXPECT_EQ(block().ISaiSeiTenkaRyo.str(), QStringLiteral("7.9"));
    EXPECT_EQ(testenv::fieldValue(block().IHouhou), 0);
    // The text holds the thirteen entry fields in the order of their numbers, then the method,
    // each followed by a slash. Empty fields keep their slash, so the method stays in fourteenth
    // place however few points were typed.
    EXPECT_EQ(ReadSettingString(QStringLiteral("LASTTENKARYODATA")), QStringLiteral("0/20/10/80/60/7.9////////0/"));
}

// A design penetration below the recovered asphalt's at amount 0 gives 0.0 with a note, and "次へ＞" goes on; an
// amount typed below 0 greys "次へ＞" out with the reason, and neither Enter nor "次へ＞" stores it beyond the step.
TEST_F(RecycledAdditiveWindow, TheAmountIsZeroOrRefusedNeverBelowZero)
{
    // Below the 25 entered for amount 0, so the line through the points meets the design value at
    // a negative amount, which has to come out as 0.0.
    d().AsData.Sikenti[1][13] = QStringLiteral("20");
    const int result = show([this](TFormSaiTenkaryo &f) {
        EXPECT_FALSE(f.Label8->isVisible());
        f.Edit2->setText(QStringLiteral("25"));
        f.Edit3->setText(QStringLiteral("5"));
        f.Edit4->setText(QStringLiteral("45"));
        f.Edit7->setText(QStringLiteral("10"));
        f.Edit8->setText(QStringLiteral("75"));
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("0.0"));
        EXPECT_TRUE(f.Label8->isVisible());
        EXPECT_TRUE(f.Label8->text().contains(QStringLiteral("再生添加剤なしで設計針入度を満たしています")))
            << f.Label8->text().toStdString();
        EXPECT_TRUE(f.NextButton->isEnabled());

        f.Edit6->setText(QStringLiteral("-1.0"));
        press(f.Edit6);
        EXPECT_FALSE(f.NextButton->isEnabled());
        EXPECT_TRUE(f.NextReason->text().contains(QStringLiteral("「再生添加量の計算」の添加量 -1.0％")))
            << f.NextReason->text().toStdString();
        f.BitBtn4->click(); // "初期値": the amount from the line again
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("0.0"));
        EXPECT_TRUE(f.NextButton->isEnabled());
        f.NextButton->click();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(block().ISaiSeiTenkaRyo.str(), QStringLiteral("0.0"));
}

// The stored values are chosen to differ from what the window would work out: the mix's design
// penetration is 60, not 55, and the points with 55 would give 10 × ln(55/20) / ln(80/20) = 7.3,
// not 6.5. Seeing 55 and 6.5 therefore proves that showing the window recalculates nothing.
TEST_F(RecycledAdditiveWindow, ShowsAStoredBlockAndItsHandAdjustment)
{
    TISaitenkaryo &s = d().ISaitenkaryo;
    s.ITenkaryo[0] = QStringLiteral("0");
    s.ISinNyudo[0] = QStringLiteral("20");
    s.ITenkaryo[1] = QStringLiteral("10");
    s.ISinNyudo[1] = QStringLiteral("80");
    s.ISekkei = QStringLiteral("55");
    s.ISaiSeiTenkaRyo = QStringLiteral("6.5");
    const int result = show([](TFormSaiTenkaryo &f) {
        EXPECT_EQ(f.Edit5->text(), QStringLiteral("55")); // the stored design value until a point changes
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("6.5"));
        EXPECT_TRUE(texts(f).contains(QStringLiteral("添加量6.5％")));
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(d().ISaitenkaryo.ISaiSeiTenkaRyo.str(), QStringLiteral("6.5"));
}

// The design value comes from a different field of the mix for method 1, so AtsuKeisu has to be
// set before the window is shown.
TEST_F(RecycledAdditiveWindow, MethodsSwitchChartsAndLabels)
{
    d().AtsuKeisu = QStringLiteral("0.6");
    show([this](TFormSaiTenkaryo &f) {
        f.RadioGroup1->button(1)->click();
        EXPECT_EQ(f.Label4->text(), QStringLiteral("添加量"));
        EXPECT_EQ(f.Label5->text(), QStringLiteral("圧裂係数"));
        EXPECT_EQ(f.Label6->text(), QStringLiteral("設計圧裂係数"));
        EXPECT_FALSE(f.Image1->isVisible());
        EXPECT_TRUE(f.MGraph1->isVisible());

        f.Edit1->setText(QStringLiteral("0"));
        f.Edit2->setText(QStringLiteral("0.3"));
        f.Edit3->setText(QStringLiteral("5"));
        f.Edit4->setText(QStringLiteral("0.5"));
        f.Edit7->setText(QStringLiteral("10"));
        f.Edit8->setText(QStringLiteral("0.7"));
        EXPECT_EQ(f.Edit5->text(), QStringLiteral("0.6")); // the mix's design coefficient
        // The design value 0.6 lies halfway between 0.5 at amount 5 and 0.7 at amount 10, so the
        // amount is 7.5.
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("7.5"));
        EXPECT_EQ(f.MGraph1->DataCount(), 3);
        EXPECT_EQ(block().ISaiSeiTenkaRyo.str(), QStringLiteral("7.5"));
        // IZeroChi takes the first point's value under method 0; here Edit2 holds 0.3 and the
        // field stays empty.
        EXPECT_TRUE(block().IZeroChi.isEmpty());

        f.RadioGroup1->button(2)->click();
        EXPECT_EQ(f.Label4->text(), QStringLiteral("RC混入率"));
        f.NextButton->click();
    });
    // The points entered under method 1 survive the switch to method 2 and are saved with it. Each
    // method has its own settings key: this one ends in RC, that of method 1 in Ten, and that of
    // method 0 has no ending.
    EXPECT_EQ(testenv::fieldValue(d().ISaitenkaryo.IHouhou), 2);
    EXPECT_EQ(ReadSettingString(QStringLiteral("LASTTENKARYODATARC")),
              QStringLiteral("0/0.3/5/0.5/0.6/7.5/10/0.7//////2/"));
}

TEST_F(RecycledAdditiveWindow, LastInputOfAMethodComesBack)
{
    d().AtsuKeisu = QStringLiteral("0.6");
    d().ISaitenkaryo.IHouhou = 1;
    // The saved amount 4.0 deliberately disagrees with the saved points, which give 7.5, so the
    // check below can tell a recalculation from a plain reload.
    WriteSettingString(QStringLiteral("LASTTENKARYODATATen"), QStringLiteral("0/0.3/5/0.5/0.6/4.0/10/0.7//////1/"));
    show([this](TFormSaiTenkaryo &f) {
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 1);
        f.Button1->click();
        EXPECT_EQ(f.Edit4->text(), QStringLiteral("0.5"));
        EXPECT_EQ(f.Edit8->text(), QStringLiteral("0.7"));
        EXPECT_EQ(f.Edit5->text(), QStringLiteral("0.6"));
        EXPECT_EQ(f.Edit6->text(), QStringLiteral("7.5")); // recomputed from the curve
        EXPECT_EQ(block().ISaiSeiTenkaRyo.str(), QStringLiteral("7.5"));

        // A stored text with too few fields fills what it has.
        WriteSettingString(QStringLiteral("LASTTENKARYODATATen"), QStringLiteral("1/0.4/"));
        f.Button1->click();
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(f.Edit2->text(), QStringLiteral("0.4"));
        EXPECT_TRUE(f.Edit3->text().isEmpty());
        // The short text has no method field, and the method falls back to 0 although the window
        // was on method 1.
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 0);

        f.Button2->click(); // "入力値初期化"
        for (QLineEdit *e : {f.Edit1, f.Edit2, f.Edit6})
            EXPECT_TRUE(e->text().isEmpty());
        // With the method now 0, the design value is the penetration 60 and no longer the
        // coefficient 0.6. The first amount is blank here, unlike the 0 that a fresh window starts
        // with.
        EXPECT_EQ(f.Edit5->text(), QStringLiteral("60"));
    });
}

// "入力値初期化" and "最後に入力したデータを読込み" over a point typed since the window showed: asked once, naming
// the point; いいえ keeps it, はい replaces it. With nothing typed (the window as it showed, or as a command left
// it), nothing is asked.
TEST_F(RecycledAdditiveWindow, CommandsThatReplaceThePointsAskBeforeDroppingATypedOne)
{
    WriteSettingString(QStringLiteral("LASTTENKARYODATA"), QStringLiteral("0/20/10/80/60/7.9////////0/"));
    show([](TFormSaiTenkaryo &f) {
        // The order matters: the first command leaves the points blank and the second loads the
        // saved ones, so the loop covers both an empty and a filled field as the text to return
        // to.
        const std::pair<QPushButton *, QString> commands[] = {
            {f.Button2, QStringLiteral("入力値の初期値（空欄と設計値）")},
            {f.Button1, QStringLiteral("最後に入力したデータ")},
        };
        for (const auto &[button, by] : commands) {
            SCOPED_TRACE(button->text().toStdString());
            {
                // No answer is queued, so this responder only shows that the command ran without a
                // question.
                ScriptedResponder none;
                button->click();
                EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join(u'|').toStdString();
            }
            // Read after the command has run, so it is the text that the same command must bring
            // back after はい: blank for the first command, 10 for the second.
            const QString replaced = f.Edit3->text();
            f.Edit3->selectAll();
            QTest::keyClicks(f.Edit3, QStringLiteral("15"));
            ScriptedResponder r;
            r.answer(platform::mrNo);
            button->click();
            EXPECT_EQ(f.Edit3->text(), QStringLiteral("15"));
            r.answer(platform::mrYes);
            button->click();
            EXPECT_EQ(f.Edit3->text(), replaced);
            EXPECT_EQ(r.texts(), QStringList(2, platform::UnsavedEntries::ReplaceQuestion({QStringLiteral("添加量2")}, by)));
        }
    });
}

// A block left in the record is not shown when the mix has neither the additive's name nor a
// coefficient. Its points are emptied in the record too, even though the window is closed without
// "次へ＞"; only the chosen method is kept.
TEST_F(RecycledAdditiveWindow, AMixWithoutAdditiveOrCoefficientStartsEmpty)
{
    d().SaiseiTenkaKikaku.TenkaName.clear();
    TISaitenkaryo &s = d().ISaitenkaryo;
    // Index 2 is the third point, which the window would show in Edit7 and Edit8.
    s.ITenkaryo[2] = QStringLiteral("5");
    s.ISinNyudo[2] = QStringLiteral("45");
    s.ISaiSeiTenkaRyo = QStringLiteral("3.0");
    s.IHouhou = 2;
    show([](TFormSaiTenkaryo &f) {
        EXPECT_EQ(f.RadioGroup1->itemIndex(), 2);
        EXPECT_TRUE(f.Edit7->text().isEmpty());
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("0"));
        EXPECT_TRUE(f.MGraph1->isVisible());
    });
    EXPECT_TRUE(d().ISaitenkaryo.ISinNyudo[2].isEmpty());
    EXPECT_EQ(testenv::fieldValue(d().ISaitenkaryo.IHouhou), 2);
}
