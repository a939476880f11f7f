#include <gtest/gtest.h>

#include <atomic>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QApplication>
#include <QTimer>

#include "core/YearPlantFolders.h"
#include "platform/FileCall.h"
#include "platform/LongWork.h"
#include "support/FolderReads.h"
#include "support/FrozenFolder.h"
#include "support/ScaleRatio.h"
#include "support/TestEnvironment.h"

namespace {

QString plantFolder(const QString &year, const QString &plant)
{
    return GetDataRootFolder() + QLatin1Char('/') + year + QLatin1Char('/') + plant;
}

// A plant of count mix files in year.
void fillPlant(const QString &year, const QString &plant, int count)
{
    const QString folder = plantFolder(year, plant);
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int i = 0; i < count; ++i)
        testenv::writeFile(folder + QStringLiteral("/配合%1.XGoz").arg(i), "mix");
}

class HandOverScale : public ::testing::Test {
protected:
    void TearDown() override { platform::LongWork::setShowAtOnce(false); }
};

TEST_F(HandOverScale, CopyingAPlantGrowsLinearlyWithItsFiles)
{
    int round = 0;
    const auto prepare = [&](int size) {
        fillPlant(QStringLiteral("2024"), QStringLiteral("本社"), size);
        QDir(GetDataRootFolder() + QStringLiteral("/y%1").arg(round)).removeRecursively();
        ++round;
    };
    const auto run = [&](int size) {
        QString error;
        int copied = 0;
        ASSERT_TRUE(HandOverPlants(QStringLiteral("2024"), QStringLiteral("y%1").arg(round - 1), {QStringLiteral("本社")},
                                   {}, &error, nullptr, &copied));
        ASSERT_EQ(copied, size);
    };
    // The work counted (the program's file calls in the data folders, the folder entries read in any way), then
    // the time, for the work no count sees.
    quint64 calls = 0;
    const auto counted = [&](int size) { calls += frozen::fileCallsOf(GetDataRootFolder(), [&] { run(size); }); };
    const testenv::Counted called = testenv::countedGrowth(prepare, counted, [&] { return calls; }, 40, 320);
    EXPECT_TRUE(called.linear()) << called;
    const testenv::Counted entries = testenv::countedGrowth(prepare, run, testenv::folderEntriesRead, 40, 320);
    EXPECT_TRUE(entries.linear()) << entries;
    EXPECT_LT(testenv::timeRatio(prepare, run, 40, 320), testenv::linearBound(40, 320));
}

TEST_F(HandOverScale, 中止StopsBetweenTwoFilesAndKeepsWhatWasCopied)
{
    fillPlant(QStringLiteral("2024"), QStringLiteral("本社"), 20);
    fillPlant(QStringLiteral("2024"), QStringLiteral("支店"), 20);
    platform::LongWork::setShowAtOnce(true);
    int stepsSeen = 0;
    // The box is pressed once the hand-over is under way.
    std::function<void()> pressLater = [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QProgressDialog *>(w); box && box->isVisible()) {
                if (++stepsSeen == 5) {
                    box->cancel();
                    return;
                }
            }
        QTimer::singleShot(0, pressLater);
    };
    QTimer::singleShot(0, pressLater);
    QString error;
    int copied = 0;
    bool stopped = false;
    ASSERT_TRUE(HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社"), QStringLiteral("支店")},
                               {}, &error, nullptr, &copied, &stopped));
    EXPECT_TRUE(stopped);
    EXPECT_GT(copied, 0);
    EXPECT_LT(copied, 40);
    EXPECT_EQ(QDir(plantFolder(QStringLiteral("2025"), QStringLiteral("本社"))).entryList(QDir::Files).size(), qMin(copied, 20));
    EXPECT_FALSE(QFileInfo::exists(plantFolder(QStringLiteral("2025"), QStringLiteral("支店"))));
    EXPECT_EQ(HandOverDoneMessage(QStringLiteral("2025"), copied, true),
              QStringLiteral("引継ぎを中止しました。中止までに %1 個のファイルを年度「2025」へ引き継ぎました。").arg(copied));
}

} // namespace

// The box with 中止 stands before the hand-over's first look into a plant's folder (its walk, which at a
// laboratory's years of files takes a while and may wait for a folder that answers slowly), not from its first step
// of copying on.
TEST_F(HandOverScale, ItsBoxStandsBeforeTheWalkOfAPlantsFolder)
{
    fillPlant(QStringLiteral("2024"), QStringLiteral("本社"), 3);
    const QString source = plantFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    std::atomic<int> order{0}, shownAt{0}, walkedAt{0};
    struct ShowWatch : QObject {
        std::atomic<int> &order, &shownAt;
        ShowWatch(std::atomic<int> &o, std::atomic<int> &s) : order(o), shownAt(s) {}
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("LongWorkProgress") &&
                shownAt == 0)
                shownAt = ++order;
            return false;
        }
    } watch(order, shownAt);
    qApp->installEventFilter(&watch);
    platform::setFileCallHook([&](const QString &path) {
        if ((path == source || path.startsWith(source + QLatin1Char('/'))) && walkedAt == 0)
            walkedAt = ++order;
    });
    QString error;
    int copied = 0;
    const bool done = HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社")}, {},
                                     &error, nullptr, &copied);
    platform::setFileCallHook(nullptr);
    qApp->removeEventFilter(&watch);
    ASSERT_TRUE(done) << error.toStdString();
    EXPECT_EQ(copied, 3);
    ASSERT_GT(walkedAt, 0);
    EXPECT_GT(shownAt, 0) << "no box";
    EXPECT_LT(shownAt, walkedAt) << "the walk came before the box";
}
