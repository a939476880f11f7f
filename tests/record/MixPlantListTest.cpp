#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <functional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#include "RecordTestSupport.h"
#include "core/DataFolders.h"
#include "core/XmlNode.h"
#include "platform/FileState.h"
#include "platform/NumberInput.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/MixPlantIndex.h"
#include "support/FolderReads.h"
#include "support/FrozenFolder.h"
#include "support/SaveFaults.h"
#include "support/ScaleRatio.h"

namespace {

class MixPlantList : public RecordTest {
protected:
    // A file is kept from the moment it was written (the program waits for its file system's clock to move on), and
    // every test begins as a new start of the program.
    void SetUp() override
    {
        RecordTest::SetUp();
        settledAfter = platform::setSettledAfter(0);
        MixPlantIndex::forgetKept();
    }
    void TearDown() override
    {
        platform::setSettledAfter(settledAfter);
        MixPlantIndex::forgetKept();
        RecordTest::TearDown();
    }
    qint64 settledAfter = 0;

    // Writes a mix file name holding text (UTF-16 with its mark, as the program writes).
    void writeUtf16(const QString &name, const QString &text) const
    {
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".XGoz"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringEncoder enc(QStringEncoder::Utf16LE);
        f.write(QByteArray("\xFF\xFE", 2) + QByteArray(enc.encode(text)));
    }
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".XGoz"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString path(const QString &name) const { return folder + QLatin1Char('/') + name + QStringLiteral(".XGoz"); }
    // The plant name as reading the whole document gives it.
    static QString wholeReadPlant(const QString &file)
    {
        platform::XmlDocument doc;
        doc.loadOrThrow(file);
        const QDomElement root = doc.documentElement();
        if (root.tagName() != QStringLiteral("配合設計書"))
            return {};
        return GetChildText(platform::xml::child(root, QStringLiteral("プラント情報")), QStringLiteral("プラント名"));
    }
};

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";

TEST_F(MixPlantList, ThePlantNameReadAloneIsTheNameTheWholeDocumentGives)
{
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), path(QStringLiteral("fixture"))));
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/旧形式配合.XGoz")), path(QStringLiteral("old"))));
    const struct {
        const char *name;
        const char *body;
    } cases[] = {
        {"plain", "<配合設計書><データ名>x</データ名><プラント情報><バッチ>1</バッチ><プラント名>第2プラント</プラント名></プラント情報></配合設計書>"},
        {"no section", "<配合設計書><データ名>x</データ名></配合設計書>"},
        {"no name", "<配合設計書><プラント情報><バッチ>1</バッチ></プラント情報><プラント情報><プラント名>後</プラント名></プラント情報></配合設計書>"},
        {"first only", "<配合設計書><プラント情報><プラント名>前</プラント名><プラント名>後</プラント名></プラント情報></配合設計書>"},
        {"deeper one not", "<配合設計書><粒度規格><プラント情報><プラント名>中</プラント名></プラント情報></粒度規格><プラント情報><プラント名>外</プラント名></プラント情報></配合設計書>"},
        {"blanks", "<配合設計書><プラント情報><プラント名>  </プラント名></プラント情報></配合設計書>"},
        {"full-width blank", "<配合設計書><プラント情報><プラント名>　</プラント名></プラント情報></配合設計書>"},
        {"entities", "<配合設計書><プラント情報><プラント名>A&amp;&lt;B&gt;</プラント名></プラント情報></配合設計書>"},
        {"other root", "<材料><プラント情報><プラント名>X</プラント名></プラント情報></材料>"},
    };
    QStringList names{QStringLiteral("fixture"), QStringLiteral("old")};
    for (const auto &c : cases) {
        writeUtf16(QString::fromUtf8(c.name), QString::fromLatin1(kHead) + QString::fromUtf8(c.body));
        names << QString::fromUtf8(c.name);
    }
    // The same in UTF-8 without a mark and in Shift_JIS, as they declare.
    writeBytes(QStringLiteral("utf8"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                           QStringLiteral("<配合設計書><プラント情報><プラント名>第３</プラント名></プラント情報></配合設計書>").toUtf8());
    writeBytes(QStringLiteral("sjis"),
               QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") +
                   QByteArray("<\x94\x7a\x8d\x87\x90\xdd\x8c\x76\x8f\x91><\x83\x76\x83\x89\x83\x93\x83\x67\x8f\xee\x95\xf1>"
                              "<\x83\x76\x83\x89\x83\x93\x83\x67\x96\xbc>\x87\x40</\x83\x76\x83\x89\x83\x93\x83\x67\x96\xbc>"
                              "</\x83\x76\x83\x89\x83\x93\x83\x67\x8f\xee\x95\xf1></\x94\x7a\x8d\x87\x90\xdd\x8c\x76\x8f\x91>"));
    names << QStringLiteral("utf8") << QStringLiteral("sjis");
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(MixFilePlantName(path(name)), wholeReadPlant(path(name)));
    }
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("fixture"))), QStringLiteral("第1プラント"));
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("sjis"))), QStringLiteral("①"));
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("entities"))), QStringLiteral("A&<B>"));
}

TEST_F(MixPlantList, OnlyThePartUpToThePlantNameIsRead)
{
    // What follows the plant's name is not looked at: a damaged tail does not hide the mix from its plant's list,
    // while damage before the name does.
    writeUtf16(QStringLiteral("tail"), QString::fromLatin1(kHead) +
                                           QStringLiteral("<配合設計書><プラント情報><プラント名>P</プラント名></プラント情報><配合データ><<<"));
    writeUtf16(QStringLiteral("head"), QString::fromLatin1(kHead) + QStringLiteral("<配合設計書><粒度規格><<<"));
    writeUtf16(QStringLiteral("cut"), QString::fromLatin1(kHead) + QStringLiteral("<配合設計書><プラント情報><プラント名>P"));
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("tail"))), QStringLiteral("P"));
    EXPECT_THROW(MixFilePlantName(path(QStringLiteral("head"))), platform::XmlError);
    EXPECT_THROW(MixFilePlantName(path(QStringLiteral("cut"))), platform::XmlError);
    QStringList list;
    PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("P"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("tail")});
}

TEST_F(MixPlantList, AFileChangedSinceItWasListedIsReadAgain)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.PData.Plant.PlantName = QStringLiteral("P1");
    ph.PutDataXML(QStringLiteral("A"));
    QStringList list;
    ph.MakeXMLListPlantBetsu(QStringLiteral("P1"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("A")});
    // The same size and, within the clock's step, the same time: the file is still told apart.
    ph.PData.Plant.PlantName = QStringLiteral("P2");
    ph.PutDataXML(QStringLiteral("A"));
    ph.MakeXMLListPlantBetsu(QStringLiteral("P1"), list);
    EXPECT_TRUE(list.isEmpty());
    ph.MakeXMLListPlantBetsu(QStringLiteral("P2"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("A")});
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("A"))));
    ph.MakeXMLListPlantBetsu(QStringLiteral("P2"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(MixPlantList, ThePlantListGrowsLinearlyWithTheFiles)
{
    const QByteArray bytes = [] {
        QFile f(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    int round = 0;
    // Each run lists a folder of its own, so that nothing is known of its files yet.
    const auto prepare = [&](int size) {
        const QString sub = folder + QStringLiteral("/r%1").arg(++round);
        QDir().mkpath(sub);
        for (int i = 0; i < size; ++i) {
            QFile f(sub + QStringLiteral("/m%1.XGoz").arg(i));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        WriteSettingString(QStringLiteral("HaigoDataPath09"), sub);
    };
    QStringList list;
    // The work of a list, counted: the mix files read for their plant (each once), the program's file calls in the
    // folder and the folder entries read in any way.
    quint64 calls = 0;
    const auto run = [&](int size) {
        calls += frozen::fileCallsOf(folder, [&] { PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), list); });
        ASSERT_EQ(list.size(), size);
    };
    const testenv::Counted read = testenv::countedGrowth(prepare, run, MixPlantIndex::filesRead, 25, 400);
    EXPECT_EQ(read.atSmall, 25u);
    EXPECT_EQ(read.atLarge, 400u);
    const testenv::Counted called = testenv::countedGrowth(prepare, run, [&] { return calls; }, 25, 400);
    EXPECT_TRUE(called.linear()) << called;
    const testenv::Counted entries = testenv::countedGrowth(prepare, run, testenv::folderEntriesRead, 25, 400);
    EXPECT_TRUE(entries.linear()) << entries;
    // And its time, for the work no count sees (what the list does with the names in memory).
    EXPECT_LT(testenv::timeRatio(prepare, run, 25, 400), testenv::linearBound(25, 400));
}

// A folder of mix files of two plants, listed once: the index of their plants is beside them.
class MixPlantIndexStart : public MixPlantList {
protected:
    void SetUp() override
    {
        MixPlantList::SetUp();
        for (int i = 0; i < 10; ++i)
            save(QStringLiteral("M%1").arg(i), i % 2 ? QStringLiteral("P2") : QStringLiteral("P1"));
        ASSERT_EQ(listOf(QStringLiteral("P1")), evenOnes);
        ASSERT_TRUE(QFileInfo(indexFile()).isFile());
    }
    static void save(const QString &name, const QString &plant)
    {
        PrintHaigoritu().PData.Plant.PlantName = plant;
        PrintHaigoritu().PutDataXML(name);
    }
    static QStringList listOf(const QString &plant)
    {
        QStringList list;
        PrintHaigoritu().MakeXMLListPlantBetsu(plant, list);
        return list;
    }
    QString indexFile() const { return folder + QLatin1Char('/') + MixPlantIndexFileName(); }
    // The plant list of a new start (what is kept in memory forgotten), with how many files it read.
    std::pair<QStringList, quint64> listAtStart(const QString &plant)
    {
        MixPlantIndex::forgetKept();
        const quint64 before = MixPlantIndex::filesRead();
        QStringList list = listOf(plant);
        return {list, MixPlantIndex::filesRead() - before};
    }

    const QStringList evenOnes{QStringLiteral("M0"), QStringLiteral("M2"), QStringLiteral("M4"), QStringLiteral("M6"),
                               QStringLiteral("M8")};
};

// A new start reads only the files changed since the index was written, whoever changed them (another copy of the
// program, another account, a program that writes in place and puts the modification time back), and is right.
TEST_F(MixPlantIndexStart, ANewStartReadsOnlyTheFilesChangedSince)
{
    const auto inPlace = [this](const QString &name, const QString &plant) {
        // The same size, the same modification time: only the change time and the contents tell.
        const QString path = this->path(name);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const QByteArray from = QStringLiteral("<プラント名>P1<").toUtf8(), to = QStringLiteral("<プラント名>%1<").arg(plant).toUtf8();
        QStringEncoder enc(QStringEncoder::Utf16LE);
        const QByteArray from16 = enc.encode(QString::fromUtf8(from)), to16 = enc.encode(QString::fromUtf8(to));
        ASSERT_EQ(from16.size(), to16.size());
        ASSERT_GE(bytes.indexOf(from16), 0);
        bytes.replace(from16, to16);
        f.seek(0);
        f.write(bytes);
        f.close();
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
    };
    const struct {
        const char *what;
        std::function<void()> change;
        quint64 read;
        QStringList listed;
    } cases[] = {
        {"nothing", [] {}, 0, evenOnes},
        {"one saved again, of the other plant", [] { save(QStringLiteral("M2"), QStringLiteral("P2")); }, 1,
         {QStringLiteral("M0"), QStringLiteral("M4"), QStringLiteral("M6"), QStringLiteral("M8")}},
        {"one removed", [this] { QFile::remove(path(QStringLiteral("M4"))); }, 0,
         {QStringLiteral("M0"), QStringLiteral("M6"), QStringLiteral("M8")}},
        {"one added", [] { save(QStringLiteral("M10"), QStringLiteral("P1")); }, 1,
         {QStringLiteral("M0"), QStringLiteral("M10"), QStringLiteral("M6"), QStringLiteral("M8")}},
        {"one written in place, its time put back", [&] { inPlace(QStringLiteral("M6"), QStringLiteral("P3")); }, 1,
         {QStringLiteral("M0"), QStringLiteral("M10"), QStringLiteral("M8")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const auto [list, read] = listAtStart(QStringLiteral("P1"));
        EXPECT_EQ(list, c.listed);
        EXPECT_EQ(read, c.read);
        // What the list read is kept for the start after it.
        EXPECT_EQ(listAtStart(QStringLiteral("P1")).second, 0u);
    }
    EXPECT_EQ(listAtStart(QStringLiteral("P3")).first, QStringList{QStringLiteral("M6")});
    // A folder without mix files keeps no index.
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.XGoz")}, QDir::Files))
        QFile::remove(folder + QLatin1Char('/') + name);
    EXPECT_EQ(listAtStart(QStringLiteral("P1")).first, QStringList());
    EXPECT_FALSE(QFileInfo::exists(indexFile()));
}

// A file changed a moment before it is looked at could be changed again without its state showing it: it is read
// again at each look until it has settled.
TEST_F(MixPlantIndexStart, AFileJustChangedIsReadAgainUntilItSettles)
{
    platform::setSettledAfter(settledAfter);
    save(QStringLiteral("M2"), QStringLiteral("P2"));
    for (int look = 0; look < 2; ++look) {
        const quint64 before = MixPlantIndex::filesRead();
        EXPECT_EQ(listOf(QStringLiteral("P2")).size(), 6);
        EXPECT_EQ(MixPlantIndex::filesRead() - before, 1u);
    }
    platform::setSettledAfter(0);
    EXPECT_EQ(listAtStart(QStringLiteral("P2")).second, 1u);
    EXPECT_EQ(listAtStart(QStringLiteral("P2")).second, 0u);
}

// An index file the program cannot use is left out of account and made afresh where it can be; the lists are right
// all the same.
TEST_F(MixPlantIndexStart, AnIndexItCannotUseIsMadeAfresh)
{
    const QByteArray whole = testenv::readFile(indexFile());
    QByteArray otherVersion = whole;
    otherVersion[7] = char(otherVersion[7] + 1);
    const struct {
        const char *what;
        QByteArray bytes; // empty: a folder in its place
    } cases[] = {
        {"cut short", whole.left(whole.size() / 2)},
        {"one byte more", whole + 'x'},
        {"another version", otherVersion},
        {"no index at all", QByteArray("<?xml version=\"1.0\"?><配合設計書/>")},
        {"a folder in its place", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(indexFile());
        if (c.bytes.isEmpty())
            ASSERT_TRUE(QDir().mkdir(indexFile()));
        else
            testenv::writeFile(indexFile(), c.bytes);
        const auto [list, read] = listAtStart(QStringLiteral("P1"));
        EXPECT_EQ(list, evenOnes);
        EXPECT_EQ(read, 10u);
        if (c.bytes.isEmpty()) {
            EXPECT_TRUE(QFileInfo(indexFile()).isDir());
            ASSERT_TRUE(QDir().rmdir(indexFile()));
        } else {
            EXPECT_EQ(testenv::readFile(indexFile()), whole);
        }
    }
}

// An index that cannot be written (a full or read-only disk, a failing one) leaves the lists right, says nothing and
// leaves nothing beside the files.
TEST_F(MixPlantIndexStart, AnIndexThatCannotBeWrittenLeavesTheListsRight)
{
    const QByteArray before = testenv::readFile(indexFile());
    save(QStringLiteral("M2"), QStringLiteral("P2"));
    for (const savefaults::Fault &fault : savefaults::all()) {
        SCOPED_TRACE(fault.what().toStdString());
        {
            const savefaults::Injected injected(fault);
            EXPECT_EQ(listAtStart(QStringLiteral("P2")).first.size(), 6);
            EXPECT_GE(injected.failures(), 1);
        }
        EXPECT_EQ(testenv::readFile(indexFile()), before);
        EXPECT_EQ(savefaults::temporaries(folder), QStringList());
    }
    EXPECT_EQ(platform::TakeNotesAfterCommand(), QStringList());
}

// The first list of a start grows with the files as their names do, and reads none of them: 25 and 400 files. Its
// work is counted (the program's file calls in the folder, the folder entries read in any way); its processor time
// measured 8.8-11.7 times as long (the bound is 64), and a list that grew with the square of the files would take 256
// times the time.
TEST_F(MixPlantList, TheFirstListOfAStartGrowsLinearlyAndReadsNoFile)
{
    const QByteArray bytes = testenv::readFile(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")));
    const auto prepare = [&](int size) {
        const QString sub = folder + QStringLiteral("/n%1").arg(size);
        WriteSettingString(QStringLiteral("HaigoDataPath09"), sub);
        if (!QDir(sub).exists()) {
            QDir().mkpath(sub);
            for (int i = 0; i < size; ++i)
                testenv::writeFile(sub + QStringLiteral("/m%1.XGoz").arg(i), bytes);
            QStringList list;
            PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), list);
        }
        MixPlantIndex::forgetKept();
    };
    quint64 read = 0, calls = 0;
    const auto run = [&](int size) {
        const quint64 before = MixPlantIndex::filesRead();
        QStringList list;
        calls += frozen::fileCallsOf(folder, [&] { PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), list); });
        read += MixPlantIndex::filesRead() - before;
        ASSERT_EQ(list.size(), size);
    };
    const testenv::Counted called = testenv::countedGrowth(prepare, run, [&] { return calls; }, 25, 400);
    EXPECT_TRUE(called.linear()) << called;
    const testenv::Counted entries = testenv::countedGrowth(prepare, run, testenv::folderEntriesRead, 25, 400);
    EXPECT_TRUE(entries.linear()) << entries;
    EXPECT_LT(testenv::timeRatio(prepare, run, 25, 400), testenv::linearBound(25, 400));
    EXPECT_EQ(read, 0u);
}

} // namespace
