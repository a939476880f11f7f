// A database call that does not answer for a while, with the real boxes of the program: another program (isql-fb)
// holds a table reserved, so a transaction on it waits for the engine's lock. The box shows after the (shortened)
// wait, modal: keys typed into the window meanwhile, through the window system, land nowhere. 中止 cancels the wait
// on the engine and the command ends with its message; with the other program gone, the same work goes through.
#include <gtest/gtest.h>

#include <chrono>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "support/TestEnvironment.h"

using platform::Database;
using platform::Query;

namespace {

// isql-fb on path, in the engine's shared mode, holding table reserved for writing in a transaction left open.
// Returns once the reservation is held.
bool holdReserved(QProcess &isql, const QString &path, const QString &table)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), Database::engineRoot());
    isql.setProcessEnvironment(env);
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("SJIS_0208"), path});
    if (!isql.waitForStarted())
        return false;
    isql.write(QStringLiteral("set transaction wait reserving %1 for protected write;\n"
                              "select 'HELD' from rdb$database;\n")
                   .arg(table)
                   .toUtf8());
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains("HELD") && clock.elapsed() < 20000) // the value the select returns
        if (isql.waitForReadyRead(200))
            said += isql.readAll();
    return said.contains("HELD") && isql.state() == QProcess::Running;
}

} // namespace

TEST(DatabaseWait, TheRealBoxTakesTheInputAndItsStopEndsTheWaitOnTheEngine)
{
    using namespace std::chrono_literals;
    const QString path = testenv::makeFolder(QStringLiteral("db")) + QStringLiteral("/T.FDB");
    Database::create(path);
    {
        Database db(path);
        Query q(db);
        q.setSql(QStringLiteral("create table T (N integer)"));
        q.execSql();
    }
    QProcess isql;
    ASSERT_TRUE(holdReserved(isql, path, QStringLiteral("T"))) << isql.readAll().toStdString();

    platform::InstallDialogBoxes();
    Database::setWaitTimes(200ms, 60s);
    QWidget window;
    auto *edit = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    edit->setFocus();

    // The person at the screen: types into the window while the box stands, then presses 中止; reads the message.
    QString waitText, message;
    bool typed = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
            waitText = box->text();
            if (!typed) {
                for (const char key : {'a', 'b', 'c'}) // as the window system delivers keys
                    QTest::keyClick(window.windowHandle(), key);
                typed = true;
                return;
            }
            stop->click();
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            message = box->text();
            ok->click();
        }
    });
    person.start(50);

    QElapsedTimer clock;
    clock.start();
    Database db(path);
    EXPECT_FALSE(platform::RunCommand([&] { db.inTransaction({QStringLiteral("T")}, [] {}); }));
    EXPECT_LT(clock.elapsed(), 10000) << "ended by 中止, not by the engine's lock time-out";
    EXPECT_TRUE(typed);
    EXPECT_TRUE(waitText.startsWith(QStringLiteral("データベース「%1」のデータの書き込みをしています。").arg(path)))
        << waitText.toStdString();
    EXPECT_EQ(edit->text(), QString()) << "a key typed while the box stood landed in the window";
    EXPECT_TRUE(message.contains(QStringLiteral("データベース「%1」のデータの書き込みを中止しました。").arg(path)))
        << message.toStdString();

    isql.write("rollback;\nquit;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(20000));
    person.stop();
    bool ran = false;
    db.inTransaction({QStringLiteral("T")}, [&] {
        Query q(db);
        q.setSql(QStringLiteral("insert into T (N) values (1)"));
        q.execSql();
        ran = true;
    });
    EXPECT_TRUE(ran);
}
