// The mix folder on a network mount that stops answering: a mix save, a mix open, the mix list of a plant and a
// register's export of its file each give control back within half a second of 中止, twice in a row, and say what
// they left undone; the mix file stays as it was, and nothing is listed as if the folder were empty.
#include <QDir>

#include "RecordTestSupport.h"
#include "platform/Database.h"
#include "platform/FileCall.h"
#include "record/MixFile.h"
#include "support/FrozenFolder.h"

using namespace std::chrono_literals;

namespace {

class MixFileStop : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        mixFolder = testenv::makeFolder(QStringLiteral("mount"));
        WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), mixFolder);
        platform::Database::setWaitTimes(100ms, 60s);
    }
    QString mixFolder;
};

} // namespace

TEST_F(MixFileStop, EachCommandOnTheMixFolderIsLeftWithinHalfASecondOfStop)
{
    PrintHaigoritu().PData.Plant.PlantName = QStringLiteral("第1プラント");
    PrintHaigoritu().PutDataXML(QStringLiteral("配合A"));
    const QString mixFile = MixFilePath(QStringLiteral("配合A"));
    const QByteArray saved = testenv::readFile(mixFile);
    ASSERT_FALSE(saved.isEmpty());

    const struct Case {
        const char *what;
        std::function<void()> command;
        const char *said;
    } cases[] = {
        {"a mix saved", [] {
             PrintHaigoritu().PData.Plant.PlantName = QStringLiteral("第2プラント");
             PrintHaigoritu().PutDataXML(QStringLiteral("配合A"));
         }, "保存はしていません。元のファイルはそのままです。"},
        {"a mix opened", [] { PrintHaigoritu().GetDataXML(QStringLiteral("配合A")); },
         "ファイルの読み込みも保存もしていません"},
        {"the mix list of a plant", [] {
             QStringList names;
             PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), names);
             ADD_FAILURE() << "listed as " << names.join(QLatin1Char(',')).toStdString();
         }, "表示していません"},
        {"a 混合物規格 exported", [] {
             Kongoukikaku().Clear();
             Kongoukikaku().XMLPutData(QStringLiteral("規格X"));
         }, "保存もしていません"}, // stopped at its look for the file the name stands for, before the save
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            frozen::FrozenFolder frozen(mixFolder);
            for (int round = 0; round < 2; ++round) {
                SCOPED_TRACE(round);
                const frozen::Stopped stopped = frozen::runStopped(c.command);
                EXPECT_FALSE(stopped.ranThrough);
                EXPECT_EQ(stopped.boxes, 1);
                ASSERT_GE(stopped.took, 0) << "no box with 中止";
                EXPECT_LT(stopped.took, 500) << "control came back " << stopped.took << " ms after 中止";
                ASSERT_EQ(stopped.said.size(), 1) << stopped.said.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(stopped.said[0].contains(QStringLiteral("を中止しました。"))) << stopped.said[0].toStdString();
                EXPECT_TRUE(stopped.said[0].contains(QString::fromUtf8(c.said))) << stopped.said[0].toStdString();
            }
        }
        EXPECT_EQ(testenv::readFile(mixFile), saved);
    }
    // The folder answers again: the list is whole, and the file saved before every stop is the one read.
    QStringList names;
    PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), names);
    EXPECT_EQ(names, QStringList{QStringLiteral("配合A")});
}
