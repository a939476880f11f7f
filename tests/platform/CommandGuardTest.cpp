#include <gtest/gtest.h>

#include <stdexcept>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/ShortStr.h"
#include "support/ScriptedResponder.h"

using namespace platform;

TEST(CommandGuard, AFailedCommandShowsItsMessageAndTheProgramGoesOn)
{
    struct Case {
        std::function<void()> fail;
        QString shown;
    };
    const std::vector<Case> cases = {
        {[] { throw std::runtime_error("ファイル「A」を保存できませんでした。"); }, QStringLiteral("ファイル「A」を保存できませんでした。")},
        {[] { throw DatabaseError(QStringLiteral("データベースに接続できません。")); }, QStringLiteral("データベースに接続できません。")},
        {[] { throw std::bad_alloc(); }, QStringLiteral("メモリが不足したため、処理を続けられませんでした。")},
        {[] { throw 42; }, QStringLiteral("処理中に不明なエラーが発生しました。")},
    };
    for (const Case &c : cases) {
        ScriptedResponder r;
        r.answer(mrOk);
        EXPECT_FALSE(RunCommand(c.fail));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, Shown::Error);
        EXPECT_EQ(r.shown()[0].text, c.shown);
    }
    ScriptedResponder quiet;
    bool ran = false;
    EXPECT_TRUE(RunCommand([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(quiet.shown().empty());
}

TEST(CommandGuard, ConnectedHandlersRunGuardedWithTheArgumentsTheyTake)
{
    QPushButton button;
    button.setCheckable(true);
    int plainClicks = 0;
    bool checkedSeen = false;
    OnCommand(&button, &QPushButton::clicked, &button, [&] { ++plainClicks; });
    OnCommand(&button, &QPushButton::clicked, &button, [&](bool checked) { checkedSeen = checked; });
    OnCommand(&button, &QPushButton::clicked, &button, [] { throw std::runtime_error("押せません。"); });
    ScriptedResponder r;
    r.answer(mrOk);
    button.click();
    EXPECT_EQ(plainClicks, 1);
    EXPECT_TRUE(checkedSeen);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("押せません。")});
}

TEST(CommandGuard, TheApplicationCatchesWhatEscapesAnEventHandler)
{
    // An object whose event handler throws, as an unguarded handler of a window would.
    struct Throwing : QObject {
        bool event(QEvent *e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("イベント処理で失敗しました。");
            return QObject::event(e);
        }
    } target;
    ScriptedResponder r;
    r.answer(mrOk);
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&target, QEvent::User);
    EXPECT_EQ(r.texts(), QStringList{QStringLiteral("イベント処理で失敗しました。")});
}

// A number that a record field holds only rounded, or only as another text of it, is named once, after the command
// that stored it; a command that failed stored nothing and says nothing of it, nor does anything outside a command.
TEST(CommandGuard, ANumberStoredRoundedIsToldOnceAfterTheCommand)
{
    ShortStr<8> field;
    {
        ScriptedResponder r;
        r.answerAllWith(mrOk);
        EXPECT_TRUE(RunCommand([&] {
            field = QStringLiteral("12.3456789");
            field = QStringLiteral("12.3456789");
            field = QStringLiteral("0000000050"); // another text now, though the same number: told as well
        }));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, Shown::Information);
        EXPECT_EQ(r.shown()[0].text, QStringLiteral("次の数値は記録できる桁数に収まらないため、記録できる形に書き換えて扱います。\n"
                                                   "「12.3456789」→「12.34568」\n「0000000050」→「50」"));
    }
    {
        ScriptedResponder r;
        r.answerAllWith(mrOk);
        EXPECT_FALSE(RunCommand([&] {
            field = QStringLiteral("3.14159265");
            throw std::runtime_error("保存できませんでした。");
        }));
        ASSERT_EQ(r.shown().size(), 1u);
        EXPECT_EQ(r.shown()[0].kind, Shown::Error);
        field = QStringLiteral("2.71828182845");
        EXPECT_TRUE(RunCommand([] {}));
        EXPECT_EQ(r.shown().size(), 1u);
    }
    EXPECT_EQ(field.str(), QStringLiteral("2.718282"));
}

// A window copies its boxes into the record at many commands; the number it rounds is told after the first of them,
// not again at every click after it, and a number of another text rounded later is told in its turn.
TEST(CommandGuard, ARoundingIsToldAfterTheCommandThatCausedItOnly)
{
    ShortStr<8> field;
    ScriptedResponder r;
    r.answerAllWith(mrOk);
    for (int click = 0; click < 3; ++click)
        EXPECT_TRUE(RunCommand([&] { field = QStringLiteral("45.6789012"); }));
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_TRUE(RunCommand([&] { field = QStringLiteral("98.7654321"); }));
    ASSERT_EQ(r.shown().size(), 2u);
    EXPECT_TRUE(r.shown()[1].text.endsWith(QStringLiteral("「98.7654321」→「98.76543」"))) << r.shown()[1].text.toStdString();
}

// Keys typed while the notice after a command stands never reach the number box the command stored: typed through
// the window system or queued behind the notice, they are dropped with it; the box takes keys again once it is gone.
TEST(CommandGuard, KeysTypedWhileTheNoticeStandsDoNotReachTheBox)
{
    QLineEdit box;
    box.show();
    // A number of its own: one told before (by another test of the program) is not told again.
    ShortStr<8> field;
    OnCommand(&box, &QLineEdit::returnPressed, &box, [&] { field = box.text(); });
    struct TypingAtTheNotice : DialogResponder {
        DialogResponder *previous = Dialogs::responder();
        QLineEdit *box = nullptr;
        QStringList texts;
        TypingAtTheNotice() { Dialogs::setResponder(this); }
        ~TypingAtTheNotice() override { Dialogs::setResponder(previous); }
        int respond(const Shown &shown, QString *) override
        {
            texts << shown.text;
            QTest::keyClicks(box, QStringLiteral("77"));
            QTest::keyClick(box, Qt::Key_Backspace);
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_8, Qt::NoModifier, QStringLiteral("8")));
            QCoreApplication::sendPostedEvents(box);
            return mrOk;
        }
    } typing;
    typing.box = &box;
    QTest::keyClicks(&box, QStringLiteral("76.5432109"));
    QTest::keyClick(&box, Qt::Key_Return);
    ASSERT_EQ(typing.texts.size(), 1);
    EXPECT_TRUE(typing.texts[0].endsWith(QStringLiteral("「76.5432109」→「76.54321」")));
    EXPECT_EQ(box.text(), QStringLiteral("76.5432109"));
    EXPECT_EQ(field.str(), QStringLiteral("76.54321"));
    QTest::keyClicks(&box, QStringLiteral("0"));
    EXPECT_EQ(box.text(), QStringLiteral("76.54321090"));
}
