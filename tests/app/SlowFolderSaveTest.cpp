// 保存 of a mix on a folder where every call waits (a network drive that answers each call after seconds): the
// command shows one box with 中止, from the first call that waits to the command's end - never a box per call - and
// 中止 on it at any call ends the command with a message, the mix file as it was.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "RegisteredStart.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "core/DataFolders.h"
#include "platform/DialogBoxes.h"
#include "platform/Dialogs.h"
#include "platform/FileCall.h"
#include "support/SlowFolder.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

const QString kSlowSaveMix = QStringLiteral("遅い配合");

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QMessageBox *waitBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box && box->button(QMessageBox::Abort) ? box : nullptr;
}

// What the person at the screen saw of one 保存.
struct Seen {
    int boxesShown = 0;      // times a box with 中止 came up
    int slowCalls = 0;       // times the box stood over calls that waited and were let answer
    QStringList said;        // the messages after the command, in turn
};

class SlowFolderSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            r.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
            appWindows().CreateAll();
            appWindows().frmEditTallomere()->show();
        }
        w = appWindows().frmEditTallomere();
        ScriptedResponder r;
        r.answerAllWith(platform::mrOk);
        w->ComboBox1->setEditText(kSlowSaveMix);
        w->Edit1->setText(QStringLiteral("保存済み"));
        w->BitBtn2Click();
        mixFile = GetMixDataFolder() + kSlowSaveMix + QStringLiteral(".XGoz");
        saved = contentsOf(mixFile);
        ASSERT_FALSE(saved.isEmpty());
        w->Edit1->setText(QStringLiteral("編集後"));
        platform::InstallDialogBoxes();
    }
    void TearDown() override { appWindows().FreeAll(); }

    // Presses 保存 with every call in the mix folder slow; the person presses 中止 on the box while the slow call
    // numbered stopAt waits (0: never), and OK on every message.
    Seen saveSlowly(int stopAt)
    {
        QString folder = GetMixDataFolder();
        folder.chop(1);
        frozen::SlowFolder slow(folder);
        Seen seen;
        const frozen::WaitBoxesShown shown;
        QTimer person;
        QObject::connect(&person, &QTimer::timeout, [&] {
            if (QMessageBox *box = waitBox()) {
                if (seen.slowCalls + 1 == stopAt) {
                    ++seen.slowCalls;
                    box->button(QMessageBox::Abort)->click();
                    return;
                }
                if (slow.answerWaiting() > 0)
                    ++seen.slowCalls;
                return;
            }
            if (auto *message = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                // Whether the mix of the quality records is updated as well: yes, as the user saving means it.
                if (QAbstractButton *yes = message->button(QMessageBox::Yes)) {
                    yes->click();
                    return;
                }
                seen.said << message->text();
                message->button(QMessageBox::Ok)->click();
            }
        });
        person.start(5);
        w->BitBtn2->click();
        person.stop();
        seen.boxesShown = shown.count();
        return seen;
    }

    TfrmEditTallomere *w = nullptr;
    QString mixFile;
    QByteArray saved;
};

} // namespace

TEST_F(SlowFolderSave, OneBoxStandsFromTheFirstSlowCallToTheEndAndItsStopEndsTheCommand)
{
    const struct Case {
        const char *what;
        int stopAt; // the slow call 中止 is pressed at; 0: never
    } cases[] = {
        {"saved with every call slow", 0},
        {"中止 at the first slow call", 1},
        {"中止 at a later call of the save", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Seen seen = saveSlowly(c.stopAt);
        EXPECT_EQ(seen.boxesShown, 1) << "a box for each slow call (" << seen.slowCalls << " calls waited)";
        if (c.stopAt == 0) {
            EXPECT_GT(seen.slowCalls, 2) << "the save made few calls that waited: nothing shows one box for many";
            EXPECT_TRUE(seen.said.isEmpty()) << seen.said.join(QLatin1Char('|')).toStdString();
            EXPECT_NE(contentsOf(mixFile), saved) << "the save did not complete";
            saved = contentsOf(mixFile);
            w->Edit1->setText(QStringLiteral("もう一度編集"));
            continue;
        }
        EXPECT_EQ(seen.slowCalls, c.stopAt) << "the command went on after 中止";
        ASSERT_EQ(seen.said.size(), 1) << seen.said.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(seen.said[0].contains(QStringLiteral("を中止しました。"))) << seen.said[0].toStdString();
        EXPECT_EQ(contentsOf(mixFile), saved);
    }
}
