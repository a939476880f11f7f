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
    // The box is pressed once the copying is under way (the walk of the plant's folder before it takes 中止 too).
    const QString copies = plantFolder(QStringLiteral("2025"), QStringLiteral("本社"));
    std::function<void()> pressLater = [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QProgressDialog *>(w); box && box->isVisible()) {
                if (QDir(copies).entryList(QDir::Files).size() >= 3) {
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

// A plant of a laboratory's ten years (a folder a year, a few hundred files each): 中止 pressed while the hand-over
// walks the plant's folder, before it copies anything, is answered within a look or two - counted in the program's
// file calls on the plant after the press, which a walk that took no 中止 would make by the thousand (the rest of
// the walk and the look at each file it would replace) - and nothing is copied.
TEST_F(HandOverScale, 中止DuringTheWalkOfTenYearsIsAnsweredAtOnce)
{
    constexpr int kYears = 10;
    constexpr int kFilesAYear = 200;
    const QString source = plantFolder(QStringLiteral("2024"), QStringLiteral("本社"));
    QDir(source).removeRecursively();
    for (int year = 0; year < kYears; ++year) {
        const QString folder = source + QStringLiteral("/%1年度").arg(2015 + year);
        ASSERT_TRUE(QDir().mkpath(folder));
        for (int i = 0; i < kFilesAYear; ++i)
            testenv::writeFile(folder + QStringLiteral("/配合%1.XGoz").arg(i), "mix");
    }
    platform::LongWork::setShowAtOnce(true);
    // The person presses 中止 once the walk is under way: a hundred calls on the plant's folder in.
    std::atomic<int> calls{0};
    int callsAtPress = -1;
    platform::setFileCallHook([&](const QString &path) {
        if (path == source || path.startsWith(source + QLatin1Char('/')))
            ++calls;
    });
    std::function<void()> person = [&] {
        if (calls.load() >= 100) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QProgressDialog *>(w); box && box->isVisible()) {
                    callsAtPress = calls.load();
                    box->cancel();
                    return;
                }
        }
        QTimer::singleShot(0, person);
    };
    QTimer::singleShot(0, person);
    QString error;
    int copied = 0;
    bool stopped = false;
    const bool done = HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社")}, {},
                                     &error, nullptr, &copied, &stopped);
    platform::setFileCallHook(nullptr);
    ASSERT_TRUE(done) << error.toStdString();
    ASSERT_GE(callsAtPress, 0) << "no box to press";
    EXPECT_LT(callsAtPress, 200) << "中止 was taken only after the walk, " << callsAtPress << " calls in";
    EXPECT_TRUE(stopped);
    EXPECT_EQ(copied, 0);
    EXPECT_LE(calls.load() - callsAtPress, 4) << "calls on the plant after 中止, of " << kYears * (kFilesAYear + 1)
                                              << " entries";
    EXPECT_TRUE(QDir(plantFolder(QStringLiteral("2025"), QStringLiteral("本社"))).entryList(QDir::Files).isEmpty());
}
