#include <gtest/gtest-spi.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "support/ScriptedResponder.h"
#include "support/TestScreen.h"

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

// The real box of a long list of files (what a hand-over on a full disk left: 30 mixes, 2 databases and 12
// specifications, each with its reason on a line of its own), on a laptop's screen: the box fits the screen with
// its frame, its heading says what happened, the list scrolls, and OK lies on the screen. A long text given as one
// does the same.
TEST(Dialogs, ABoxOfALongListFitsTheScreenAndItsListScrolls)
{
    platform::InstallDialogBoxes();
    testscreen::setSize(QSize(1366, 768));
    const QString heading = QStringLiteral("何も引き継ぎませんでした。次のものを引き継げませんでした。");
    QStringList items;
    const auto left = [&](const QString &name) {
        items << QStringLiteral("「/home/yamada/Documents/KOBRANT/2024/本社/%1」 「/home/yamada/Documents/KOBRANT/2025/本社/%1」"
                                "に書き込めません。\n詳細: ディスクの空きが足りません。")
                     .arg(name);
    };
    for (int i = 1; i <= 30; ++i)
        left(QStringLiteral("配合%1.XGoz").arg(i));
    left(QStringLiteral("QX09.FDB"));
    left(QStringLiteral("HAIGOUQX09.FDB"));
    for (int i = 1; i <= 12; ++i)
        left(QStringLiteral("規格%1.K02").arg(i));

    const std::function<void()> shows[] = {
        [&] { Dialogs::listBox(Shown::Warning, heading, items); },
        [&] { Dialogs::warning(heading + QStringLiteral("\n\n") + items.join(QLatin1Char('\n'))); },
    };
    for (const auto &show : shows) {
        QStringList seen;
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            QWidget *box = QApplication::activeModalWidget();
            if (!box)
                return;
            person.stop();
            seen << testscreen::FitProblems(box);
            const auto *label = box->findChild<QLabel *>(QStringLiteral("Heading"));
            const auto *list = box->findChild<QPlainTextEdit *>(QStringLiteral("Items"));
            auto *buttons = box->findChild<QDialogButtonBox *>(QStringLiteral("Buttons"));
            QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (!label || !list || !ok) {
                seen << QStringLiteral("no heading, list or OK in %1").arg(QString::fromLatin1(box->metaObject()->className()));
                box->close();
                return;
            }
            if (label->text() != heading)
                seen << QStringLiteral("heading: ") + label->text();
            if (list->verticalScrollBar()->maximum() <= 0)
                seen << QStringLiteral("the list does not scroll");
            if (!list->toPlainText().contains(QStringLiteral("規格12.K02")))
                seen << QStringLiteral("the list lacks its last file");
            const QRect okOnBox(ok->mapTo(box, QPoint(0, 0)), ok->size());
            if (!ok->isVisible() || !box->rect().contains(okOnBox))
                seen << QStringLiteral("OK lies outside the box");
            ok->click();
        });
        person.start(20);
        QElapsedTimer clock;
        clock.start();
        show();
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
    }
    testscreen::restore();
}
