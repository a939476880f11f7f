// The main window's design-step buttons and the group "圧裂係数".
#include <gtest/gtest.h>

#include <QAction>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "calc/mix/TfAtsuTenkaBackForm.h"
#include "core/SettingsStore.h"
#include "record/TPrintHaigoritu.h"
#include "registers/TPlant.h"
#include "core/windows/DropDownComboBox.h"
#include "platform/UnsavedEntries.h"
#include "support/HostileInput.h"
#include "support/ScriptedResponder.h"

namespace {

// Answers the plant window that start() meets while the windows are created. It fills the shared
// Plant() record directly, stores it with PutData2 and returns mrOk as the window's result, so the
// window passed in is not needed. Rslt.ZName repeats the stored plant's name.
int mainWindowDesignButtonsRegisterPlant(QWidget *)
{
    TPlant &p = Plant();
    p.Clear();
    p.PlantData.PlantName = QStringLiteral("第一プラント");
    p.PlantData.Hyojun = QStringLiteral("cbChecked");
    p.PutData2();
    p.Rslt.ZName = p.PlantData.PlantName;
    return platform::mrOk;
}

class MainWindowDesignButtons : public ::testing::Test {
protected:
    // The windows belong to appWindows(), not to the fixture. Freeing them after each test lets
    // the next start() create them anew.
    void TearDown() override { appWindows().FreeAll(); }

    // The returned window stays valid until TearDown. The responder that answers OK to everything
    // lives only inside this method, so a test whose commands open a box or window sets up its
    // own.
    TfrmEditTallomere *start()
    {
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        r.window(QStringLiteral("TfFormPlant"), mainWindowDesignButtonsRegisterPlant);
        appWindows().CreateAll();
        TfrmEditTallomere *w = appWindows().frmEditTallomere();
        w->show();
        return w;
    }

    // The order is coefficient, its criterion, mixing temperature, compaction temperature. The
    // expected lists below, and the index 1 used for the criterion, depend on it.
    static QStringList boxes(TfrmEditTallomere *w)
    {
        return {w->Edit52->text(), w->Edit53->text(), w->Edit54->text(), w->Edit55->text()};
    }
    // click() works on a button whose page is not in front, so no page has to be chosen first. A
    // failed ASSERT leaves only this helper: the test itself runs on.
    static void press(TfrmEditTallomere *w, const char *name)
    {
        auto *b = w->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
};

} // namespace

// The design coefficient takes a number and its criterion and temperatures a range, typed through the window
// system: "abc" and "1,05" are refused, naming the box; "152-158" is kept as "152_158".
TEST_F(MainWindowDesignButtons, IndirectTensileBoxesRefuseWhatIsNoNumberOrRange)
{
    TfrmEditTallomere *w = start();
    // Climbs from the box to the window and brings forward every stacked page on the way, nested
    // ones included. On a hidden page the box could not take the focus that the typing below
    // needs.
    for (QWidget *p = w->Edit52; p && p->parentWidget(); p = p->parentWidget())
        if (auto *pages = qobject_cast<QStackedWidget *>(p->parentWidget()))
            pages->setCurrentWidget(p);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    hostile::checkBox(r, w->Edit52, QStringLiteral("設計圧裂係数"), QStringLiteral("0.95"), hostile::kPositive);
    hostile::checkBox(r, w->Edit53, QStringLiteral("設計圧裂係数規格"), QStringLiteral("0.80_1.10"), hostile::kSigned);
    hostile::checkBox(r, w->Edit54, QStringLiteral("混合温度"), QStringLiteral("152_158"), hostile::kSigned);
    // Full-width digits and dash: leaving the box with Tab turns them into half width with an
    // underscore, "142_148".
    hostile::typeInto(w->Edit55, QStringLiteral("１４２－１４８"));
    QTest::keyClick(w->Edit55, Qt::Key_Tab);
    EXPECT_EQ(w->Edit55->text(), QStringLiteral("142_148"));

    // 保存 from the menu takes the focus from no box: the box being typed is checked all the same.
    const QString kept = w->Edit52->text();
    hostile::typeInto(w->Edit52, QStringLiteral("abc"));
    ASSERT_TRUE(w->Edit52->hasFocus());
    // A responder of its own for the save, so that the count of one covers only what the menu
    // command shows.
    ScriptedResponder saving;
    saving.answer(platform::mrOk);
    w->findChild<QAction *>(QStringLiteral("S2"))->trigger();
    ASSERT_EQ(saving.shown().size(), 1u);
    EXPECT_TRUE(saving.shown()[0].text.contains(QStringLiteral("設計圧裂係数"))) << saving.texts().join(u'|').toStdString();
    // The refused "abc" gives way to the text the box held before the typing.
    EXPECT_EQ(w->Edit52->text(), kept);
}

TEST_F(MainWindowDesignButtons, PresetsAndTheLastValuesFillTheIndirectTensileBoxes)
{
    TfrmEditTallomere *w = start();
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("BitBtn4"))->text(), QStringLiteral("データ入力"));
    // isHidden() is true for a button hidden on purpose, whereas isVisible() is also false for one
    // that merely sits on a page not shown.
    EXPECT_TRUE(w->findChild<QPushButton *>(QStringLiteral("Button36"))->isHidden());
    for (const char *name : {"Button22", "Button23", "Button24"})
        EXPECT_NE(w->findChild<QPushButton *>(QString::fromLatin1(name)), nullptr) << name;

    // These values differ from both presets, so a box filled from the wrong source shows up. No
    // setting is written for the compaction temperature, and Button37 is expected to leave that
    // box empty.
    WriteSettingString(QStringLiteral("Atsuretsukeisu"), QStringLiteral("0.70"));
    WriteSettingString(QStringLiteral("AtsuretsukeisuKikaku"), QStringLiteral("0.60_0.80"));
    WriteSettingString(QStringLiteral("AtsuretsuKongoOndo"), QStringLiteral("147_153"));
    press(w, "Button38");
    EXPECT_EQ(boxes(w), (QStringList{"0.95", "0.80_1.10", "152_158", "142_148"}));
    press(w, "Button40");
    EXPECT_EQ(boxes(w), (QStringList{"0.55", "0.50_0.60", "142_148", "132_138"}));
    // The last values replace values not stored: asked first, キャンセル keeps them, 破棄 replaces them.
    ScriptedResponder r;
    r.answer(platform::mrCancel);
    press(w, "Button37");
    EXPECT_EQ(boxes(w), (QStringList{"0.55", "0.50_0.60", "142_148", "132_138"}));
    // mrNo means 破棄 in this question, so the values are replaced. In the preset question of the
    // next test mrNo keeps them.
    r.answer(platform::mrNo);
    press(w, "Button37");
    EXPECT_EQ(boxes(w), (QStringList{"0.70", "0.60_0.80", "147_153", ""}));
    EXPECT_EQ(r.texts().size(), 2);
    EXPECT_TRUE(r.allAnswered());
}

// A preset over values typed since the mix was opened: asked once, naming each box it would change; いいえ keeps
// them, はい puts the preset in. Over the values of another preset, or with nothing typed, nothing is asked.
TEST_F(MainWindowDesignButtons, PresetsAskBeforeReplacingTypedValues)
{
    TfrmEditTallomere *w = start();
    struct Typed {
        QLineEdit *box;
        const char *text;
    };
    // Only the first and last boxes are typed into. The other two still hold Button39's values, so
    // the question must name just these two, although the preset changes the criterion as well.
    const Typed typed[] = {{w->Edit52, "0.65"}, {w->Edit55, "130_136"}};
    for (const auto &[button, region] : {std::pair{"Button38", "一般地域"}, std::pair{"Button40", "寒冷地"}}) {
        SCOPED_TRACE(button);
        {
            // Gives both rounds the same start. In the second round the boxes hold what Button38
            // put in, and replacing that must raise no question either.
            ScriptedResponder none;
            press(w, "Button39"); // a preset over the mix's values or another preset's
            EXPECT_TRUE(none.texts().isEmpty()) << none.texts().join(u'|').toStdString();
        }
        for (const Typed &t : typed) {
            // Selecting first makes the keys replace the old text. Real key presses count as the
            // user's editing, which setText would not signal.
            t.box->selectAll();
            QTest::keyClicks(t.box, QString::fromUtf8(t.text));
        }
        const QStringList kept = boxes(w);
        ScriptedResponder r;
        r.answer(platform::mrNo);
        press(w, button);
        EXPECT_EQ(boxes(w), kept);
        r.answer(platform::mrYes);
        press(w, button);
        EXPECT_NE(boxes(w), kept);
        // The check before it shows only that something changed; the criterion tells which preset
        // arrived. The std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(boxes(w)[1], button == std::string("Button38") ? "0.80_1.10" : "0.50_0.60");
        // The same question twice, once for each press: an answer of いいえ does not silence the next
        // one.
        EXPECT_EQ(r.texts(), QStringList(2, platform::UnsavedEntries::ReplaceQuestion(
                                                {QStringLiteral("設計圧裂係数"), QStringLiteral("締固め温度")},
                                                QStringLiteral("「%1」の値").arg(QString::fromUtf8(region)))));
    }
}

TEST_F(MainWindowDesignButtons, BackDataWindowNamesTheBackDataOnOk)
{
    TfrmEditTallomere *w = start();
    {
        ScriptedResponder r;
        r.window(QStringLiteral("TfAtsuTenkaBackForm"), [](QWidget *window) {
            qobject_cast<TfAtsuTenkaBackForm *>(window)->ComboBox1->setEditText(QStringLiteral("圧裂2024"));
            return platform::mrOk;
        });
        press(w, "Button41");
    }
    EXPECT_EQ(w->ComboBox5->currentText(), QStringLiteral("圧裂2024"));
    {
        ScriptedResponder r;
        // A different name is entered before Cancel, so a name passed on regardless of the result
        // would show in ComboBox5.
        r.window(QStringLiteral("TfAtsuTenkaBackForm"), [](QWidget *window) {
            qobject_cast<TfAtsuTenkaBackForm *>(window)->ComboBox1->setEditText(QStringLiteral("別名"));
            return platform::mrCancel;
        });
        press(w, "Button41");
    }
    EXPECT_EQ(w->ComboBox5->currentText(), QStringLiteral("圧裂2024"));
}

TEST_F(MainWindowDesignButtons, DataInputRunsTheStepsOnTheOpenMix)
{
    TfrmEditTallomere *w = start();
    w->ComboBox1->setEditText(QStringLiteral("密粒度13"));
    w->Edit52->setText(QStringLiteral("0.95"));
    ScriptedResponder r;
    r.window(QStringLiteral("TFormMokuhyoryudo"), [w](QWidget *window) {
        EXPECT_EQ(window->parentWidget(), w);
        return platform::mrOk;
    });
    // Cancelling the second step ends the run, and the question that follows lists only the first
    // step, which was confirmed with OK.
    r.window(QStringLiteral("TFormKotuHaigo"), [](QWidget *) { return platform::mrCancel; });
    r.answer(platform::mrNo);
    press(w, "BitBtn4");
    EXPECT_TRUE(r.allAnswered());
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("混合物「密粒度13」を保存しますか？\n"
                                                    "このデータ入力で確定した画面: 「目標粒度の設定」\n"
                                                    "はい：これらの結果を含めて配合データを保存します。\n"
                                                    "いいえ：このデータ入力の結果を捨て、保存されている配合データに戻します。")});
    // The coefficient from Edit52 is in the settings even though the question was answered いいえ.
    // This is the setting Button37 fills the box from.
    EXPECT_EQ(ReadSettingString(QStringLiteral("Atsuretsukeisu")), QStringLiteral("0.95"));
    EXPECT_EQ(PrintHaigoritu().PData.KongoubutuName.str(), QStringLiteral("密粒度13"));
}

TEST_F(MainWindowDesignButtons, ButtonLOpensTheLeabTestOfTheMix)
{
    TfrmEditTallomere *w = start();
    ScriptedResponder r;
    r.answer(platform::mrOk);
    // With no mix name in the record the button shows one message and opens no window.
    PrintHaigoritu().PData.KongoubutuName = QString();
    press(w, "Button32");
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("混合物が選択されていません。"));

    PrintHaigoritu().PData.KongoubutuName = QStringLiteral("密粒度13");
    // A marker: it must not appear in the window's Edit1, and it must still be in the record after
    // Cancel.
    PrintHaigoritu().PData.IMrsLEAB.IAsRyo = QStringLiteral("stale");
    // The checks inside the handler run only if the window opens; the flag makes the test fail
    // when it does not.
    bool shown = false;
    r.window(QStringLiteral("TfLEABMrsSetForm"), [&](QWidget *form) {
        shown = true;
        // No LEAB file and no mix file: the defaults stay empty, and the window opens on the Marshall layout.
        EXPECT_TRUE(form->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text().isEmpty());
        EXPECT_EQ(form->windowTitle(), QStringLiteral("LEABマーシャル試験"));
        return platform::mrCancel;
    });
    press(w, "Button32");
    EXPECT_TRUE(shown);
    EXPECT_EQ(PrintHaigoritu().PData.IMrsLEAB.IAsRyo.str(), QStringLiteral("stale")); // unsaved values stay
}
