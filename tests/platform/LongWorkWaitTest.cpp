// A call of the file system made while a long piece of work shows its progress with 中止 (the mix list reading a
// folder whose files answer slowly): the call waits under that box, whose 中止 leaves it, and shows no box of its
// own - one box for the command, and 中止 never lost under a box that blocks it.
#include <gtest/gtest.h>

#include <chrono>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/DialogBoxes.h"
#include "platform/FileCall.h"
#include "platform/LongWork.h"
#include "platform/RegularFile.h"
#include "support/FrozenFolder.h"
#include "support/TestEnvironment.h"

namespace {

QProgressDialog *progressBox()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("LongWorkProgress") && w->isVisible())
            return qobject_cast<QProgressDialog *>(w);
    return nullptr;
}

} // namespace

TEST(LongWorkWait, ACallUnderAProgressBoxTakesItsStopAndShowsNoBoxOfItsOwn)
{
    using namespace std::chrono_literals;
    platform::InstallDialogBoxes();
    platform::LongWork::setShowAtOnce(true);
    platform::Database::setWaitTimes(100ms, 60s);
    const struct Back {
        ~Back()
        {
            platform::LongWork::setShowAtOnce(false);
            platform::Database::setWaitTimes(std::chrono::minutes(10), std::chrono::minutes(10));
        }
    } back;
    const QString folder = testenv::makeFolder(QStringLiteral("slow"));
    testenv::writeFile(folder + QStringLiteral("/A.XGoz"), "mix");
    frozen::FrozenFolder frozen(folder);

    // A person who presses 中止 on the progress box while the read waits, and on any other box with 中止.
    int ownBoxes = 0;
    bool pressed = false, reading = false;
    QTimer person;
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (QAbstractButton *stop = box->button(QMessageBox::Abort)) {
                ++ownBoxes;
                stop->click();
            } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
                ok->click();
            }
            return;
        }
        if (QProgressDialog *progress = progressBox(); progress && reading && !pressed) {
            pressed = true;
            progress->cancel();
        }
    });
    person.start(10);
    bool stopped = false, read = false;
    platform::RunCommand([&] {
        platform::LongWork work(QStringLiteral("合材データを読み込んでいます"), 1);
        work.step(0);
        QByteArray bytes;
        QString error;
        reading = true; // the person's looks run from here on only while the read waits
        try {
            read = platform::readRegularFile(folder + QStringLiteral("/A.XGoz"), bytes, error);
        } catch (const platform::FileCallStopped &) {
            stopped = true;
            throw;
        }
    });
    person.stop();
    frozen.thaw();
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(stopped) << "the read went on after 中止";
    EXPECT_FALSE(read);
    EXPECT_EQ(ownBoxes, 0) << "a second box stood over the progress box";
}
