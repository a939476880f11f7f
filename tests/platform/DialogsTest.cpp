#include <gtest/gtest-spi.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QPushButton>

#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "support/ScriptedResponder.h"

using namespace platform;

TEST(Dialogs, ResponderAnswersBoxesInOrderAndSeesTheirTexts)
{
    ScriptedResponder r;
    r.answer(mrYes).answer(mrNo).answer(mrOk);
    EXPECT_TRUE(Dialogs::yesNo(QStringLiteral("現在のデータを削除しますか？")));
    EXPECT_FALSE(Dialogs::yesNo(QStringLiteral("上書きしますか？")));
    Dialogs::information(QStringLiteral("材料名を選択してください。"));
    ASSERT_EQ(r.shown().size(), 3u);
    EXPECT_EQ(r.shown()[0].kind, Shown::Question);
    EXPECT_EQ(r.shown()[0].text, QStringLiteral("現在のデータを削除しますか？"));
    EXPECT_EQ(r.shown()[2].kind, Shown::Information);
    EXPECT_TRUE(r.allAnswered());
}

TEST(Dialogs, InputQueryTakesTheEnteredTextOnlyOnOk)
{
    ScriptedResponder r;
    r.answer(mrOk, QStringLiteral("新配合")).answer(mrCancel, QStringLiteral("捨てる"));
    QString value = QStringLiteral("旧");
    EXPECT_TRUE(Dialogs::inputQuery(QStringLiteral("名前"), QStringLiteral("配合名"), value));
    EXPECT_EQ(value, QStringLiteral("新配合"));
    EXPECT_FALSE(Dialogs::inputQuery(QStringLiteral("名前"), QStringLiteral("配合名"), value));
    EXPECT_EQ(value, QStringLiteral("新配合"));
}

namespace {
class TfrmSample : public Form {
public:
    TfrmSample()
    {
        setWindowTitle(QStringLiteral("見本"));
        auto *ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("BitBtn1"));
        connect(ok, &QPushButton::clicked, this, [this] { setModalResult(mrOk); });
    }
    const char *className() const { return "TfrmSample"; }
};
} // namespace

TEST(Dialogs, ModalWindowAnswersWithTheResultItSetsOrTheResponderGives)
{
    TfrmSample form;
    ScriptedResponder r;
    r.window(QStringLiteral("platform::Form"), [](QWidget *w) {
        EXPECT_TRUE(w->isVisible());
        w->findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
        return mrNone;
    });
    r.window(QStringLiteral("platform::Form"), [](QWidget *) { return mrRetry; });
    EXPECT_EQ(form.showModal(), mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.showModal(), mrRetry);
}

// A window of another class than the script expects is a failure, answered "閉じる", and the handler, which may
// cast the window to its own class, never sees it.
TEST(Dialogs, AWindowOfAnotherClassFailsAndIsCancelledUnhandled)
{
    TfrmSample form;
    bool handled = false;
    int result = mrNone;
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder r;
            r.window(QStringLiteral("TFormMrs"), [&handled](QWidget *) {
                handled = true;
                return mrOk;
            });
            result = form.showModal();
        },
        "expected window TFormMrs but was shown window platform::Form");
    EXPECT_FALSE(handled);
    EXPECT_EQ(result, mrCancel);
}

TEST(Dialogs, CloseBoxAnswersCancel)
{
    TfrmSample form;
    ScriptedResponder r;
    r.window(QStringLiteral("platform::Form"), [](QWidget *w) {
        static_cast<QDialog *>(w)->reject();
        return mrNone;
    });
    EXPECT_EQ(form.showModal(), mrCancel);
}

// Logic that asks a question runs without a display: with no presenter of real boxes and no responder, a box is
// answered as one closed without a button, and an input query as cancelled.
TEST(Dialogs, WithoutPresenterBoxesAnswerAsClosed)
{
    struct Restore {
        ~Restore() { platform::InstallDialogBoxes(); }
    } restore;
    platform::Dialogs::setPresenter(nullptr);
    EXPECT_FALSE(platform::Dialogs::yesNo(QStringLiteral("保存しますか？")));
    EXPECT_EQ(platform::Dialogs::question(QStringLiteral("続けますか？"), {}, platform::Buttons::OkCancel),
              platform::mrCancel);
    QString value = QStringLiteral("A");
    EXPECT_FALSE(platform::Dialogs::inputQuery(QStringLiteral("名前"), QStringLiteral("名前を入力"), value));
    EXPECT_EQ(value, QStringLiteral("A"));
    EXPECT_EQ(platform::Dialogs::applicationTitle(), QStringLiteral("総括表"));
}

// Once the program is ending (a termination signal), nothing waits for a person: no box or window is shown, and
// each answers as if closed without a button.
TEST(Dialogs, WhileEndingNothingIsShownAndEachAnswersAsClosed)
{
    ScriptedResponder r; // would fail the test on any box or window it is asked
    Dialogs::setEnding();
    struct Case {
        Buttons buttons;
        int answer;
    } cases[] = {{Buttons::Ok, mrOk},
                 {Buttons::YesNo, mrNo},
                 {Buttons::OkCancel, mrCancel},
                 {Buttons::YesNoCancel, mrCancel}};
    for (const Case &c : cases)
        EXPECT_EQ(Dialogs::question(QStringLiteral("上書きしますか？"), {}, c.buttons), c.answer);
    Dialogs::information(QStringLiteral("データベースのファイルを作成します。"));
    QString value = QStringLiteral("旧");
    EXPECT_FALSE(Dialogs::inputQuery(QStringLiteral("名前"), QStringLiteral("配合名"), value));
    Form window;
    EXPECT_EQ(window.showModal(), mrCancel);
    EXPECT_FALSE(window.isVisible());
    Dialogs::setEnding(false);
    EXPECT_TRUE(r.shown().empty());
}

// Under test, a box that no responder answers fails the test and is answered as closed: a real box would wait for
// a click until the test's time runs out.
TEST(Dialogs, UnderTestABoxNobodyAnswersFailsTheTestAtOnce)
{
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(platform::Dialogs::yesNo(QStringLiteral("保存しますか？"))),
                            "a box nobody in the test answers: 保存しますか？");
}
