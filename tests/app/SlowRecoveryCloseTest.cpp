// 閉じる with the recovery files' folder (in the account's own data folder) answering every call slowly: the window's
// end removes the recovery file of the changes it kept, its LEAB tests' files and its lock, each a call that waits.
// One box with 中止 stands for them all; 中止 on it ends the waiting at once, the window closes all the same and
// nothing is said (what is left there goes when the folder answers, or at the next start).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>

#include "RegisteredStart.h"
#include "app/MixRecovery.h"
#include "app/TApplicationWindows.h"
#include "app/TfrmEditTallomere.h"
#include "platform/DialogBoxes.h"
#include "support/ScriptedResponder.h"
#include "support/SlowFolder.h"
#include "support/TestEnvironment.h"

TEST(SlowRecoveryClose, OneBoxStandsForTheRecoveryFilesRemovalAndTheWindowCloses)
{
    const struct Case {
        const char *what;
        bool stop;
    } cases[] = {
        {"every call answered", false},
        {"中止 on the box", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TfrmEditTallomere *w = registeredstart::start();
        const auto freeWindows = qScopeGuard([] { appWindows().FreeAll(); });
        w->Edit1->setText(QStringLiteral("閉じる前の編集"));
        w->WriteRecovery();
        const QString folder = TMixRecovery::folder();
        const QStringList kept = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        ASSERT_FALSE(kept.isEmpty()) << "no recovery file to remove";

        platform::InstallDialogBoxes();
        int boxes = 0;
        QStringList said;
        {
            frozen::SlowFolder slow(folder);
            const frozen::WaitBoxesShown shown;
            QTimer person;
            QObject::connect(&person, &QTimer::timeout, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
                    if (c.stop)
                        stop->click();
                    else
                        slow.answerWaiting();
                } else if (QAbstractButton *drop = box->button(QMessageBox::No)) {
                    drop->click(); // 破棄: the changes are left on purpose
                } else {
                    said << box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            });
            person.start(5);
            w->close();
            person.stop();
            boxes = shown.count();
        }
        EXPECT_FALSE(w->isVisible()) << "the window stayed";
        EXPECT_EQ(boxes, 1);
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
        if (!c.stop) {
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            for (const QString &name : kept)
                EXPECT_FALSE(left.contains(name)) << name.toStdString();
        }
    }
}
