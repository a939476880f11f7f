// Every file the program writes, under a failing disk and under a name that is not a regular file: one registry
// of the writers, walked by every case, and checked against the sources so that a new writer cannot be left out.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

#include <cerrno>

#include <sys/stat.h>

#include "RegisteredStart.h"
#include "app/MixRecovery.h"
#include "calc/marshall/MrsSimStore.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/marshall/TSIM2.h"
#include "calc/mix/AtsuBackFile.h"
#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/KankyoSettei.h"
#include "core/PathSets.h"
#include "core/SettingsStore.h"
#include "core/YearPlantFolders.h"
#include "labtests/HuruiKiji.h"
#include "platform/AtomicSaveFile.h"
#include "platform/CommandGuard.h"
#include "platform/Database.h"
#include "platform/SettingsBackend.h"
#include "platform/SystemErrorText.h"
#include "platform/print/PageDocument.h"
#include "platform/print/PdfExport.h"
#include "record/LeabFileParts.h"
#include "record/MarshallRecords.h"
#include "record/MixFile.h"
#include "record/TIPData.h"
#include "record/TPrintHaigoritu.h"
#include "registers/KoumokuSets.h"
#include "registers/MaterialRegisters.h"
#include "registers/TAsfalt.h"
#include "registers/TKongoubutsu.h"
#include "registers/TKongoukikaku.h"
#include "registers/TRyudokikaku.h"
#include "settings/HaigoBackup.h"
#include "settings/TPrintHaigorituXML.h"
#include "settings/TKaisya.h"
#include "support/HostileFiles.h"
#include "support/OtherAccount.h"
#include "support/SaveFaults.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"

namespace {

const QString kName = QStringLiteral("密粒度13");

// What a writer said: the message of its error, or "" when it reported success.
using Said = QString;

// Runs body as a command runs: the message of what it raised, else what it returned.
Said said(const std::function<Said()> &body)
{
    try {
        return body();
    } catch (...) {
        return platform::CurrentExceptionMessage();
    }
}

Said fromBool(bool ok, const QString &error) { return ok ? QString() : error.isEmpty() ? QStringLiteral("?") : error; }

// One writer of the program: the file it writes and how to make it write. The sources are those whose saves it
// stands for (paths below src/).
struct Writer {
    const char *what;
    QStringList sources;
    std::function<QString()> path;
    std::function<Said()> write;
    bool followsLink = false; // the settings store: a link to a regular file is written through, the link kept
    // A copy (a backup, a hand-over) is open to the accounts its original is open to: the file it copies.
    std::function<QString()> original = {};
};

// A counter that makes each write differ from the one before.
int g_round = 0;
QString round() { return QString::number(++g_round); }

// The source file of a hand-over, in the year before the one handed over onto.
QString handOverSource() { return GetDataRootFolder() + QStringLiteral("/2024/本社/規格1.K02"); }

const std::vector<Writer> &writers()
{
    static const std::vector<Writer> all = {
        {"settings store", {"platform/SettingsBackend.cpp"}, [] { return platform::SettingsBackend::filePath(); },
         [] {
             WriteSettingString(QStringLiteral("Haigo_Printbikou"), round());
             return platform::SettingsBackend::takePendingNotices().join(QLatin1Char('\n'));
         },
         true},
        {"mix file", {"record/MixFile.cpp"}, [] { return MixFilePath(kName); },
         [] {
             return said([] {
                 auto data = std::make_unique<TIPData>();
                 data->PrintMei1 = round();
                 WriteMixFile(*data, MixFilePath(kName));
                 return Said();
             });
         }},
        {"LEAB Marshall file", {"record/TPrintHaigorituLeab.cpp"},
         [] { return leabfile::FilePath(kName, QStringLiteral(".XGol")); },
         [] { return said([] { PrintHaigoritu().PutDataXMLLEAB(kName); return Said(); }); }},
        {"second LEAB file", {"record/TPrintHaigorituLeab.cpp"},
         [] { return leabfile::FilePath(kName, QStringLiteral(".XGL2")); },
         [] { return said([] { PrintHaigoritu().PutDataXMLLEAB2(kName); return Said(); }); }},
        {"LEAB overview file", {"record/TPrintHaigorituLeab.cpp"},
         [] { return leabfile::FilePath(kName, QStringLiteral(".LEGA")); },
         [] { return said([] { PrintHaigoritu().PutDataXMLLEAB2Gaiyo(kName); return Said(); }); }},
        {"混合物の規格 (.K02)", {"registers/TKongoukikaku.cpp"},
         [] { return GetMixDataFolder() + QStringLiteral("規格1.K02"); },
         [] { return said([] { TKongoukikaku().XMLPutData(QStringLiteral("規格1")); return Said(); }); }},
        {"粒度規格 (.K01)", {"registers/TRyudokikaku.cpp"},
         [] { return GetMixDataFolder() + QStringLiteral("規格1.K01"); },
         [] { return said([] { TRyudokikaku().XMLPutData(QStringLiteral("規格1")); return Said(); }); }},
        {"company file (PLANT.XML)", {"settings/TKaisya.cpp"}, [] { return TKaisya::FilePath(); },
         [] {
             TKaisya k;
             k.Kaisyamei = round();
             const bool ok = k.PutData();
             return fromBool(ok, k.errorString());
         }},
        {"folder list of a path set", {"core/PathSets.cpp"},
         [] { return GetDataRootFolder() + QDir::separator() + QStringLiteral("品管.XLST"); },
         [] { return said([] { XMLPutData(QStringLiteral("/srv/") + round(), QStringLiteral(".XLST"), QStringLiteral("品管")); return Said(); }); }},
        {"environment settings", {"core/KankyoSettei.cpp"},
         [] { return testenv::root() + QStringLiteral("/kankyo.xml"); },
         [] {
             QString error;
             return fromBool(SaveKankyoSettei(testenv::root() + QStringLiteral("/kankyo.xml"), &error), error);
         }},
        {"test item set", {"registers/KoumokuSets.cpp"},
         [] { return KoumokuFilePath(KoumokuKind::Kaishitsu, KoumokuSetName(KoumokuKind::Kaishitsu, 1)); },
         [] {
             return said([] {
                 TKoumokuSet set;
                 set.names = KoumokuDefaultNames(KoumokuKind::Kaishitsu);
                 set.names[0] = round();
                 SaveKoumokuSet(KoumokuKind::Kaishitsu, 1, set);
                 return Said();
             });
         }},
        {"sieve notes", {"labtests/HuruiKiji.cpp"}, [] { return HuruiKijiPath(QStringLiteral("工事"), QStringLiteral("6号")); },
         [] {
             QString error;
             return fromBool(WriteHuruiKiji(QStringLiteral("工事"), QStringLiteral("6号"), {round()}, &error), error);
         }},
        {"indirect tensile back data", {"calc/mix/AtsuBackFile.cpp"}, [] { return AtsuBackFile::FileName(kName); },
         [] {
             return said([] {
                 TAtsuback rec{};
                 rec.Data[0][0][0] = round();
                 AtsuBackFile file;
                 const bool ok = file.write(kName, rec);
                 return fromBool(ok, file.errorString());
             });
         }},
        {"second Marshall simulation file", {"calc/marshall/TSIM2.cpp"}, [] { return TSIM2::FileName(kName); },
         [] {
             return said([] {
                 TSIM2 sim;
                 sim.MrsSim2.ICount = round();
                 sim.PutDataXML(kName);
                 return Said();
             });
         }},
        {"material register file (asphalt)", {"registers/TMaterialRegister.cpp"},
         [] { return GetMixDataFolder() + QStringLiteral("ストアス") + QLatin1String(Asfalt().tableInfo().extension); },
         [] {
             return said([] {
                 TAsfalt &a = Asfalt();
                 a.Clear();
                 a.IAs.IAsKikaku.AsfaltName = QStringLiteral("ストアス");
                 a.IAs.IAsKikaku.PrintName = round();
                 a.XMLPutData(QStringLiteral("ストアス"));
                 return Said();
             });
         }},
        {"mixture product file", {"registers/TKongoubutsu.cpp"},
         [] { return TKongoubutsu().FileOf(QStringLiteral("添加剤")); },
         [] {
             return said([] {
                 TKongoubutsu k;
                 k.IKongoubutsu.IKikaku.ZairyoName = QStringLiteral("添加剤");
                 k.IKongoubutsu.IData.Sikenti[0] = round();
                 return fromBool(k.PutData(QStringLiteral("添加剤")), QStringLiteral("not stored"));
             });
         }},
        {"mix file converted from an old record", {"settings/TPrintHaigorituXML.cpp"},
         [] { return GetMixDataFolder() + QStringLiteral("旧記録.XGoz"); },
         [] {
             return said([] {
                 TPrintHaigorituXML &c = PrintHaigorituXML();
                 c.PData.PrintMei1 = round();
                 c.PutDataXML(QStringLiteral("旧記録"));
                 return Said();
             });
         }},
        {"Marshall simulation file", {"calc/marshall/TMRsSimData.cpp"}, [] { return MrsSimFile::FileName(kName); },
         [] {
             return said([] {
                 TISimData sim{};
                 sim.ICount = round();
                 MrsSimFile file;
                 const bool ok = file.write(kName, sim);
                 return fromBool(ok, file.errorString());
             });
         }},
        {"database backup", {"settings/HaigoBackup.cpp"},
         [] { return HaigoBackup::TargetPath(testenv::root() + QStringLiteral("/backup"), QStringLiteral("控え")); },
         [] {
             const QString source = testenv::root() + QStringLiteral("/source.FDB");
             testenv::writeFile(source, round().toUtf8().repeated(5000));
             QString error;
             return fromBool(HaigoBackup::CopyDatabase(
                                 source, HaigoBackup::TargetPath(testenv::root() + QStringLiteral("/backup"), QStringLiteral("控え")),
                                 error),
                             error);
         },
         false, [] { return testenv::root() + QStringLiteral("/source.FDB"); }},
        {"year hand-over copy", {"core/YearPlantFolders.cpp"},
         [] { return GetDataRootFolder() + QStringLiteral("/2025/本社/規格1.K02"); },
         [] {
             testenv::writeFile(handOverSource(), round().toUtf8().repeated(300));
             QDir().mkpath(GetDataRootFolder() + QStringLiteral("/2025/本社"));
             QString error;
             QStringList skipped;
             const bool done = HandOverPlants(QStringLiteral("2024"), QStringLiteral("2025"), {QStringLiteral("本社")},
                                              [](const QString &, const QStringList &) { return true; }, &error, &skipped);
             return done ? skipped.join(QLatin1Char('\n')) : error;
         },
         false, handOverSource},
        {"PDF export", {"platform/print/PdfExport.cpp"}, [] { return testenv::root() + QStringLiteral("/総括表.pdf"); },
         [] {
             platform::PageDocument doc;
             doc.title = round();
             QString error;
             return fromBool(platform::writePdf(doc, testenv::root() + QStringLiteral("/総括表.pdf"), &error), error);
         }},
    };
    return all;
}

// Sources whose saves another test walks: they need a database or a window, and go through the same save path.
const QStringList kWalkedElsewhere = {
    "platform/AtomicSaveFile.cpp", "platform/XmlDocument.cpp", // the save path itself
    "app/MixRecovery.cpp",           // RecoveryFilesAreOnlyTheProgramsOwnRegularFiles below
    "calc/marshall/MrsSimStore.cpp", // TheMoveFlagIsWrittenWholeOrNotAtAll below: written once, never replaced
    "record/MixPlantIndex.cpp", // MixPlantIndexStart (test_record): a help, whose failed save says nothing
};

class EveryWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        testenv::useDataFolder();
        QDir().mkpath(GetMixDataFolder());
        EnsureDataRootFolder();
    }
    void TearDown() override
    {
        platform::SettingsBackend::takePendingNotices();
        FreeMaterialRegisters();
        FreePrintHaigorituXML();
    }
};

// The sources that save a file: each is a writer of the registry or walked by another test.
TEST_F(EveryWriter, TheRegistryHoldsEveryWriterOfTheSources)
{
    QStringList registered = kWalkedElsewhere;
    for (const Writer &w : writers())
        registered << w.sources;
    const QString src = QDir::cleanPath(testenv::fixture(QString()) + QStringLiteral("/../../src"));
    const QRegularExpression saves(QStringLiteral("saveOrThrow\\(|AtomicSaveFile\\b|\\bdoc\\.save\\(|QSaveFile|"
                                                  "QIODevice::WriteOnly|QFile::copy\\("));
    QStringList missing;
    QDirIterator it(src, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(src).relativeFilePath(file);
        if (relative.startsWith(QStringLiteral("platform/Database")))
            continue; // the database files are made and copied by the database layer and its own tests
        const QString text = QString::fromUtf8(testenv::readFile(file));
        QString code = text;
        code.remove(QRegularExpression(QStringLiteral("//[^\n]*"))); // comments that name the save path
        code.remove(QStringLiteral("buffer.open(QIODevice::WriteOnly)"));  // an in-memory buffer
        if (!code.contains(saves))
            continue;
        ++seen;
        if (!registered.contains(relative))
            missing << relative;
    }
    EXPECT_GT(seen, 10) << "the sources were found at " << src.toStdString();
    EXPECT_TRUE(missing.isEmpty()) << "writers not in the registry: " << missing.join(QStringLiteral(", ")).toStdString();
}

// Each writer under each fault of each call of its save: the file as it was before, no temporary file beside it,
// and the writer says which file and why. Without a fault the same writer replaces the file.
TEST_F(EveryWriter, AFailingDiskLeavesEachFileAsItWasAndSaysWhy)
{
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.what);
        ASSERT_EQ(w.write(), QString()) << "written on a sound disk";
        const QString path = w.path();
        ASSERT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
        for (const savefaults::Fault &fault : savefaults::all()) {
            SCOPED_TRACE(fault.what().toStdString());
            const QByteArray before = hostile::snapshot(path);
            Said message;
            {
                const savefaults::Injected injected(fault);
                message = w.write();
                EXPECT_GE(injected.failures(), 1) << "the writer saves through the one save path";
            }
            EXPECT_EQ(hostile::snapshot(path), before);
            EXPECT_EQ(savefaults::temporaries(QFileInfo(path).absolutePath()), QStringList());
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
            EXPECT_TRUE(message.contains(fault.reason())) << message.toStdString();
            EXPECT_EQ(w.write(), QString()) << "written again once the disk is sound";
        }
    }
}

// Each writer with its file's name a link to a file elsewhere and a folder: refused with a message naming it, the
// link, the file it leads to and the folder left as they were (the settings store writes through a link to a
// regular file, keeping the link).
TEST_F(EveryWriter, ANameThatIsALinkOrAFolderIsNeverWrittenThrough)
{
    const QString elsewhere = testenv::makeFolder(QStringLiteral("elsewhere"));
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.what);
        ASSERT_EQ(w.write(), QString());
        const QString path = w.path();
        const QString theirs = elsewhere + QStringLiteral("/") + QFileInfo(path).fileName();
        ASSERT_TRUE(QFile::rename(path, theirs));
        ASSERT_TRUE(QFile::link(theirs, path));
        {
            SCOPED_TRACE("a link to a file elsewhere");
            const QByteArray theirsBefore = hostile::snapshot(theirs);
            const Said message = w.write();
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link stays a link";
            EXPECT_EQ(savefaults::temporaries(QFileInfo(path).absolutePath()), QStringList());
            if (w.followsLink) {
                EXPECT_EQ(message, QString());
                EXPECT_NE(hostile::snapshot(theirs), theirsBefore);
            } else {
                EXPECT_EQ(hostile::snapshot(theirs), theirsBefore);
                EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
                EXPECT_TRUE(message.contains(QStringLiteral("リンク"))) << message.toStdString();
            }
        }
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QDir().mkpath(path));
        {
            SCOPED_TRACE("a folder");
            const Said message = w.write();
            EXPECT_TRUE(QFileInfo(path).isDir());
            EXPECT_TRUE(QDir(path).isEmpty());
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        }
        // The file put back, for the writers after it (the settings store holds where the data folders are).
        ASSERT_TRUE(QDir().rmdir(path));
        ASSERT_TRUE(QFile::rename(theirs, path));
        platform::SettingsBackend::recheck();
    }
}

namespace {

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// The mode a writer's file keeps over one of mode `before`: that of the file it replaces, that of the original it
// copies, or the owner's alone for the settings, which hold a password.
mode_t keptMode(const Writer &w, mode_t before)
{
    if (w.followsLink)
        return 0600;
    return w.original ? modeOf(w.original()) : before;
}

} // namespace

// Each writer over its file made read-only (chmod 444): refused with a message naming the file, the file as it
// was; over a file of mode 0640 the new file keeps that mode (a copy its original's, the settings the owner's
// alone).
TEST_F(EveryWriter, AReadOnlyFileIsNotReplacedAndTheModeIsKept)
{
    for (const Writer &w : writers()) {
        SCOPED_TRACE(w.what);
        ASSERT_EQ(w.write(), QString()) << "written on a sound disk";
        const QString path = w.path();
        const QByteArray file = QFile::encodeName(path);
        ASSERT_EQ(::chmod(file.constData(), 0444), 0);
        const QByteArray before = hostile::snapshot(path);
        const Said message = w.write();
        EXPECT_EQ(hostile::snapshot(path), before);
        EXPECT_EQ(savefaults::temporaries(QFileInfo(path).absolutePath()), QStringList());
        EXPECT_TRUE(message.contains(QStringLiteral("「%1」は読み取り専用のため").arg(QDir::toNativeSeparators(path))))
            << message.toStdString();

        ASSERT_EQ(::chmod(file.constData(), 0640), 0);
        EXPECT_EQ(w.write(), QString());
        EXPECT_EQ(modeOf(path), keptMode(w, 0640)) << std::oct << modeOf(path);
        platform::SettingsBackend::recheck();
    }
}

// Writers that read a database before they save (the register's table list): the test's database engine was
// started by the test's own account, and its lock files are where another account may not go. The colleague's
// walk below leaves them out; they save through the same save path as the others, and each is walked for the
// read-only file and the mode above.
const QStringList kReadADatabaseFirst = {"混合物の規格 (.K02)", "粒度規格 (.K01)", "second Marshall simulation file",
                                         "material register file (asphalt)"};

// Two members of a laboratory share the data folders through a group. Each writer run by one of them (an account
// that is no super-user, in the group) over a file of the other, shared with the group: the new file stays in the
// group with its mode, so the owner and the colleagues go on using it. (Run as root, the test process plays the
// colleague for the writes.)
TEST_F(EveryWriter, AColleaguesSaveKeepsTheFileInTheSharedGroup)
{
    if (!otheraccount::available())
        GTEST_SKIP() << "needs root to play two accounts";
    constexpr uid_t kOwner = 4101;
    constexpr gid_t kLab = 4100;
    // Written first as the owner: the databases the registers read are attached, as in the colleague's program.
    for (const Writer &w : writers())
        ASSERT_EQ(w.write(), QString()) << w.what;
    // Every folder open to the colleague; every file the writers read or replace shared with the group (the
    // settings are the colleague's own, as each account has its own).
    ASSERT_EQ(::chmod(QFile::encodeName(testenv::root()).constData(), 0777), 0);
    QDirIterator it(testenv::root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        const QByteArray name = QFile::encodeName(entry);
        if (it.fileInfo().isDir())
            ASSERT_EQ(::chmod(name.constData(), 0777), 0);
        else
            ASSERT_EQ(::chown(name.constData(), kOwner, kLab) == 0 && ::chmod(name.constData(), 0660) == 0, true)
                << entry.toStdString();
    }
    ASSERT_EQ(::chown(QFile::encodeName(platform::SettingsBackend::filePath()).constData(), otheraccount::kNobody, kLab),
              0);
    ASSERT_EQ(::chmod(QFile::encodeName(platform::SettingsBackend::filePath()).constData(), 0600), 0);

    QStringList said;
    {
        const otheraccount::Become colleague(otheraccount::kNobody, otheraccount::kNoGroup, {kLab});
        ASSERT_TRUE(colleague.done());
        for (const Writer &w : writers())
            said << (kReadADatabaseFirst.contains(QString::fromUtf8(w.what)) ? QString() : w.write());
    }
    ASSERT_EQ(said.size(), qsizetype(writers().size()));
    QStringList leftOut;
    for (size_t i = 0; i < writers().size(); ++i) {
        const Writer &w = writers()[i];
        SCOPED_TRACE(w.what);
        if (kReadADatabaseFirst.contains(QString::fromUtf8(w.what))) {
            leftOut << QString::fromUtf8(w.what);
            continue;
        }
        EXPECT_EQ(said[qsizetype(i)], QString()) << said[qsizetype(i)].toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(w.path()).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, otheraccount::kNobody) << "not written by the colleague";
        EXPECT_EQ(st.st_gid, kLab) << "the file left the group its owner reads it through";
        EXPECT_EQ(st.st_mode & 07777, keptMode(w, 0660)) << std::oct << (st.st_mode & 07777);
    }
    EXPECT_EQ(leftOut, kReadADatabaseFirst) << "a writer left out is no writer of the registry";
}

// The mark that a table of simulations was moved to files is written once, where none is, and never replaced, so
// it is no writer of the registry (there is no old file to keep). Under each fault there is still no mark (the
// table moves again at the next start, over files it finds newer), no temporary file, and a message with the
// mark's path and the reason; a folder under its name is named too; on a sound disk the mark is written.
TEST_F(EveryWriter, TheMoveMarkIsWrittenWholeOrNotAtAll)
{
    const QString name = QStringLiteral("comfile9.txt");
    const QString mark = GetMixDataFolder() + name;
    const auto move = [&name] {
        return said([&name] {
            mrssim::MoveTableToFiles(
                name, [] { return QStringList{kName}; }, [](const QString &) { return true; }, [](const QString &) {});
            return Said();
        });
    };
    for (const savefaults::Fault &fault : savefaults::all()) {
        SCOPED_TRACE(fault.what().toStdString());
        Said message;
        {
            const savefaults::Injected injected(fault);
            message = move();
            EXPECT_GE(injected.failures(), 1) << "the mark is saved through the one save path";
        }
        EXPECT_FALSE(QFileInfo::exists(mark));
        EXPECT_EQ(savefaults::temporaries(QFileInfo(mark).absolutePath()), QStringList());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(mark))) << message.toStdString();
        EXPECT_TRUE(message.contains(fault.reason())) << message.toStdString();
    }
    // A folder under the mark's name is no mark: the move is not taken as done, and the folder is named.
    ASSERT_TRUE(QDir().mkpath(mark));
    const Said refused = move();
    EXPECT_TRUE(refused.contains(QDir::toNativeSeparators(mark))) << refused.toStdString();
    EXPECT_TRUE(QDir(mark).isEmpty());
    ASSERT_TRUE(QDir().rmdir(mark));
    EXPECT_EQ(move(), QString());
    EXPECT_EQ(testenv::readFile(mark), kName.toUtf8() + "\r\n");
}

// Recovery files are only regular files of this program: a link put in their folder (to a user's mix file) is not
// offered, and the next recovery write never goes through it.
TEST_F(EveryWriter, RecoveryFilesAreOnlyTheProgramsOwnRegularFiles)
{
    const QString usersMix = testenv::makeFolder(QStringLiteral("user")) + QStringLiteral("/利用者.XGoz");
    {
        auto data = std::make_unique<TIPData>();
        data->KongoubutuName = QStringLiteral("利用者の配合");
        WriteMixFile(*data, usersMix);
    }
    const QByteArray usersBefore = testenv::readFile(usersMix);
    QDir().mkpath(TMixRecovery::folder());
    const QString planted = TMixRecovery::folder() + QStringLiteral("/planted.XGoz");
    ASSERT_TRUE(QFile::link(usersMix, planted));

    TMixRecovery recovery;
    ScriptedResponder r; // no question may be asked
    int restored = 0;
    auto start = std::make_unique<TIPData>();
    recovery.offer(*start, [&](const TIPData &) { ++restored; });
    EXPECT_EQ(restored, 0);
    EXPECT_TRUE(r.shown().empty());
    EXPECT_TRUE(QFileInfo(planted).isSymLink());

    // Its own file replaced by a link meanwhile: the next write refuses it and names it.
    recovery.write(*start);
    QStringList own = QDir(TMixRecovery::folder()).entryList({QStringLiteral("*.XGoz")}, QDir::Files | QDir::NoSymLinks);
    ASSERT_EQ(own.size(), 1);
    const QString ownPath = TMixRecovery::folder() + QLatin1Char('/') + own[0];
    ASSERT_TRUE(QFile::remove(ownPath));
    ASSERT_TRUE(QFile::link(usersMix, ownPath));
    const Said message = said([&] { recovery.write(*start); return Said(); });
    EXPECT_TRUE(message.contains(ownPath)) << message.toStdString();
    EXPECT_EQ(testenv::readFile(usersMix), usersBefore);
}

// The settings case as a user meets it: a tick in the main window on a full disk keeps settings.json whole, says
// so once, and the next start reads every setting that was there.
TEST(EveryWriterWindow, ATickOnAFullDiskKeepsTheSettingsFileAndSaysSo)
{
    TfrmEditTallomere *w = registeredstart::start();
    const QString path = platform::SettingsBackend::filePath();
    const QByteArray before = testenv::readFile(path);
    ASSERT_FALSE(before.isEmpty());
    auto *tick = w->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    ASSERT_NE(tick, nullptr);
    tick->setChecked(false);
    ScriptedResponder r;
    r.answerAllWith(platform::mrOk);
    {
        const savefaults::Injected full({savefaults::Call::Write, ENOSPC});
        QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    }
    EXPECT_EQ(testenv::readFile(path), before);
    EXPECT_EQ(savefaults::temporaries(QFileInfo(path).absolutePath()), QStringList());
    const QString shown = r.texts().join(QLatin1Char('|'));
    EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(path))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(platform::systemErrorText(ENOSPC))) << shown.toStdString();
    // Once the disk has room again the tick is stored.
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    EXPECT_EQ(ReadSettingString(QStringLiteral("Haigo_Printbikou")), tick->isChecked() ? QStringLiteral("on") : QStringLiteral("off"));
    appWindows().FreeAll();
}

} // namespace
