// The program's file dialogs speak Japanese whatever the session's locale: Qt's own dialog (translated by the
// program), its file list's dates in the program's format, never the session's month names.
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>

#include "platform/DialogBoxes.h"
#include "support/TestEnvironment.h"

// Prepares a save dialog over a folder with one file, then polls the date cell of its list until
// it matches the expected text or five seconds pass.
TEST(FileDialog, ItsFileListGivesDatesInTheProgramsFormatWhateverTheSessionsLocale)
{
    const QString folder = testenv::makeFolder(QStringLiteral("pdf"));
    const QString file = folder + QStringLiteral("/総括表.pdf");
    testenv::writeFile(file, "%PDF");
    QFileDialog dialog(nullptr, QStringLiteral("PDF保存"), folder, QStringLiteral("PDF (*.pdf)"));
    platform::prepareFileDialog(dialog);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    // A QFileDialog has no proxy model until one is set, so null here means the preparation
    // installed none.
    QAbstractProxyModel *list = dialog.proxyModel();
    ASSERT_NE(list, nullptr);
    auto *files = qobject_cast<QFileSystemModel *>(list->sourceModel());
    ASSERT_NE(files, nullptr);
    const QString expected =
        QLocale(QLocale::Japanese, QLocale::Japan).toString(QFileInfo(file).lastModified(), QStringLiteral("yyyy/MM/dd HH:mm"));
    QString shown;
    const QDeadlineTimer deadline(5000);
    while (shown != expected && !deadline.hasExpired()) {
        // QFileSystemModel gathers entries on another thread and delivers them through the event
        // loop; without this the cell would never fill.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QModelIndex at = list->mapFromSource(files->index(file));
        // Column 3 is the modification date, read through the proxy because the source model would
        // give its own format.
        shown = list->index(at.row(), 3, at.parent()).data().toString();
    }
    EXPECT_EQ(shown, expected) << "the session's locale here: " << QLocale::system().name().toStdString();
}
