// The program started through its own entry (RunApplication, all that main() runs) in child processes, as users
// start it, over its database files.
//
// Over a database file that cannot be used: for each of the two database files, whatever may stand under its name
// instead of a whole database. The start never ends by a signal: it shows one message that names the file, says what
// is wrong and what to do (the backup that バックアップを作成 made for a damaged file, other data folders in 各種設定), and, declined,
// ends cleanly before any window reaches the files; no file is changed, removed or added. Taken, the offer of
// 各種設定 leads to another folder, with which the start goes on.
//
// Two and four copies at once on an empty shared data folder, as the PCs of a laboratory on their first morning:
// every copy makes both databases and their tables or finds them made by another, and goes on to the registration of
// the first plant.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include "app/Application.h"
#include "core/DataFolders.h"
#include "core/SettingsStore.h"
#include "core/TdekiDm.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/UnsavedEntries.h"
#include "support/HostileFiles.h"
#include "support/OrdinaryAccount.h"
#include "support/ProgramCopies.h"
#include "support/ScriptedResponder.h"
#include "support/TestEnvironment.h"
#include "app/DataLocationSetup.h"
#include "RegisteredStart.h"

namespace {

// A user who reads every box and declines: a question is answered No, a window Cancel, a notice OK. Each box is
// written to the standard output as it is shown, one line each: "BOX <kind> <text>" (line breaks as "\n"), and
// each window as "WINDOW <class>". Given another folder, the user instead takes the first offer of 各種設定 and
// chooses that folder there for both databases.
class DecliningUser : public platform::DialogResponder {
public:
    // closeBox: the settings window is left by its close box, its closing question answered 保存.
    explicit DecliningUser(QString otherFolder = {}, bool closeBox = false)
        : otherFolder_(std::move(otherFolder)), closeBox_(closeBox)
    {
        platform::Dialogs::setResponder(this);
    }
    ~DecliningUser() override { platform::Dialogs::setResponder(nullptr); }
    int respond(const platform::Shown &shown, QString *) override
    {
        if (shown.kind == platform::Shown::Window) {
            std::printf("WINDOW %s\n", shown.windowClass.toUtf8().constData());
            std::fflush(stdout);
            if (shown.windowClass != QLatin1String("TfKankyousettei") || otherFolder_.isEmpty())
                return platform::mrCancel;
            for (const char *box : {"Edit1", "Edit2"}) {
                auto *edit = shown.window->findChild<QLineEdit *>(QLatin1String(box));
                edit->selectAll();
                QTest::keyClicks(edit, otherFolder_);
            }
            otherFolder_.clear();
            if (closeBox_)
                shown.window->close();
            else
                QTest::mouseClick(shown.window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
            return platform::mrNone; // the result the window set
        }
        QString text = shown.text;
        text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        std::printf("BOX %d %s\n", int(shown.kind), text.toUtf8().constData());
        std::fflush(stdout);
        if (shown.kind != platform::Shown::Question)
            return platform::mrOk;
        if (closeBox_ && shown.text == platform::UnsavedEntries::SaveQuestion())
            return platform::mrYes; // 保存
        return !otherFolder_.isEmpty() && shown.text.contains(QStringLiteral("各種設定を開きますか")) ? platform::mrYes
                                                                                                    : platform::mrNo;
    }

private:
    QString otherFolder_;
    bool closeBox_ = false;
};

struct Box {
    int kind;
    QString text;
};

QList<Box> boxesIn(const QString &output)
{
    QList<Box> boxes;
    for (const QString &line : output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("BOX ")))
            boxes << Box{line.section(QLatin1Char(' '), 1, 1).toInt(),
                         line.section(QLatin1Char(' '), 2).replace(QStringLiteral("\\n"), QStringLiteral("\n"))};
    return boxes;
}

// The names of everything in folder, hidden entries included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct Case {
    const char *file; // the database file that is not whole
    const char *what; // the entry that stands under its name (hostile tables), "" for the whole pair
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.file << ", " << (*c.what ? c.what : "whole"); }

class UnusableDatabaseStart : public ::testing::TestWithParam<Case> {};

// The settings a started copy takes from the test: where the databases and the backups are.
const QStringList kLocations{QStringLiteral("qx09passdata"), QStringLiteral("HaigoDataPath09"),
                             QStringLiteral("qx09backpassdata")};

void setLocations(const QString &data, const QString &backups)
{
    WriteSettingString(QStringLiteral("qx09passdata"), data);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), data);
    WriteSettingString(QStringLiteral("qx09backpassdata"), backups);
}

// The start of the program in a child, with the locations the test gave it, by a user who declines: its boxes and
// "ENDED <exit code>" on the standard output.
void startDeclining()
{
    DecliningUser user;
    const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
    std::printf("ENDED %d\n", code);
}

} // namespace

TEST_P(UnusableDatabaseStart, SaysWhatIsWrongOnceAndEndsCleanly)
{
    if (programcopies::thisCopy())
        return startDeclining();
    const Case c = GetParam();
    // A whole pair of databases, made as the program makes them.
    const QString whole = testenv::makeFolder(QStringLiteral("whole"));
    WriteSettingString(QStringLiteral("qx09passdata"), whole);
    WriteSettingString(QStringLiteral("HaigoDataPath09"), whole);
    dekiDm().CheckFileDB();
    dekiDm().CheckFileDBHaigou();
    platform::Database::detachAll();
    const QString quality = whole + QStringLiteral("/QX09.FDB"), haigou = whole + QStringLiteral("/HAIGOUQX09.FDB");

    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    const QString backups = testenv::makeFolder(QStringLiteral("backup"));
    const QString target = folder + QLatin1Char('/') + QLatin1String(c.file);
    const bool isQuality = QLatin1String(c.file) == QLatin1String("QX09.FDB");
    ASSERT_TRUE(QFile::copy(quality, folder + QStringLiteral("/QX09.FDB")));
    ASSERT_TRUE(QFile::copy(haigou, folder + QStringLiteral("/HAIGOUQX09.FDB")));

    QStringList runAs;
    QString phrase;
    const QString what = QLatin1String(c.what);
    if (what == QLatin1String("no read permission")) {
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0200), 0);
        phrase = QStringLiteral("読み取りの権限がありません");
        if (::geteuid() == 0) {
            // The super-user reads every file: the start as nobody, the files it may use open to it.
            QString why;
            runAs = ordinaryaccount::runAs(testenv::root() + QStringLiteral("/engine"), {folder, backups}, {}, &why);
            if (runAs.isEmpty())
                GTEST_SKIP() << why.toStdString();
            const QString other =
                folder + (isQuality ? QStringLiteral("/HAIGOUQX09.FDB") : QStringLiteral("/QX09.FDB"));
            ASSERT_EQ(::chmod(QFile::encodeName(other).constData(), 0666), 0);
        }
    } else if (!what.isEmpty()) {
        std::vector<hostile::Entry> entries = hostile::entries();
        const QString same = isQuality ? quality : haigou, different = isQuality ? haigou : quality;
        for (const hostile::Entry &e : hostile::databaseEntries(same, different))
            entries.push_back(e);
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const hostile::Entry &e) { return what == QLatin1String(e.what); });
        ASSERT_NE(entry, entries.end()) << c.what;
        ASSERT_TRUE(QFile::remove(target));
        entry->make(target);
        phrase = entry->phrase;
    }
    // The file that cannot be used, down to the byte (the engine never sees it); the whole one beside it is opened
    // as the program opens it (the engine counts its attachments in its header) and stays a whole database.
    const QByteArray before = hostile::snapshot(target);
    const QStringList entries = entriesOf(folder);

    setLocations(folder, backups);
    // The start ends by itself, never by a signal, with status 0 (programcopies::run fails the test otherwise).
    const QString output = programcopies::run({QStringLiteral("start")}, kLocations, 0, runAs).value(0);
    EXPECT_TRUE(output.contains(QStringLiteral("ENDED 0"))) << output.toStdString();
    const QList<Box> boxes = boxesIn(output);
    if (what.isEmpty()) {
        // The whole pair: the first run asks for the first plant, and no database is refused.
        for (const Box &b : boxes)
            EXPECT_FALSE(b.text.contains(QStringLiteral("各種設定を開きますか"))) << b.text.toStdString();
    } else {
        ASSERT_EQ(boxes.size(), 1) << output.toStdString();
        const QString text = boxes.first().text;
        EXPECT_EQ(boxes.first().kind, int(platform::Shown::Question));
        EXPECT_TRUE(text.contains(QStringLiteral("「%1」").arg(QDir::toNativeSeparators(target)))) << text.toStdString();
        EXPECT_TRUE(text.contains(phrase)) << text.toStdString();
        // The backup is offered for a file that is itself damaged, never for one that is whole but cannot be
        // reached (a folder or a link in its place, no permission, the other database's file).
        const bool damaged = what == QLatin1String("empty file") || what == QLatin1String("database cut to half") ||
                             what == QLatin1String("header overwritten");
        EXPECT_EQ(text.contains(QStringLiteral("「ファイル → バックアップを作成」で作ったバックアップ（%1）")
                                    .arg(QDir::toNativeSeparators(backups))),
                  damaged)
            << text.toStdString();
        if (!damaged) {
            EXPECT_FALSE(text.contains(QStringLiteral("バックアップ"))) << text.toStdString();
        }
        EXPECT_TRUE(text.contains(QStringLiteral("各種設定で別のデータフォルダを選んでください。"))) << text.toStdString();
    }
    if (what.isEmpty())
        return;
    EXPECT_EQ(entriesOf(folder), entries);
    if (what == QLatin1String("the other database's file")) {
        // A database, opened as one before its tables tell it apart: nothing of this database's is made in it.
        EXPECT_EQ(QFileInfo(target).size(), QFileInfo(isQuality ? haigou : quality).size());
        platform::Database file(target);
        platform::Query q(file);
        q.setSql(QStringLiteral("select count(*) as N from rdb$relations where rdb$relation_name = :A"));
        q.setString(QStringLiteral("A"), isQuality ? QStringLiteral("PLANT") : QStringLiteral("HAIGOUDATA"));
        q.open();
        EXPECT_EQ(q.fieldInteger(QStringLiteral("N")), 0);
    } else {
        EXPECT_EQ(hostile::snapshot(target), before);
    }
    const QString other = folder + (isQuality ? QStringLiteral("/HAIGOUQX09.FDB") : QStringLiteral("/QX09.FDB"));
    EXPECT_EQ(QFileInfo(other).size(), QFileInfo(isQuality ? haigou : quality).size());
}

namespace {

std::vector<Case> cases()
{
    std::vector<Case> all{{"QX09.FDB", ""}};
    for (const char *file : {"QX09.FDB", "HAIGOUQX09.FDB"})
        for (const char *what : {"empty file", "database cut to half", "header overwritten", "folder", "link to itself",
                                 "link leading nowhere", "the other database's file", "no read permission"})
            all.push_back({file, what});
    return all;
}

std::string caseName(const ::testing::TestParamInfo<Case> &info)
{
    std::string name = std::string(info.param.file).substr(0, std::string(info.param.file).find('.')) + "_" +
                       (*info.param.what ? info.param.what : "whole");
    for (char &ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Cases, UnusableDatabaseStart, ::testing::ValuesIn(cases()), caseName);

// Over a database that cannot be used, the user takes the offer of 各種設定 and chooses another folder there: the
// start makes the databases in that folder and goes on with them to the registration of the first plant, leaving the
// unusable file and its folder as they were.
TEST(UnusableDatabaseStartElsewhere, GoesOnWithTheFolderChosenInTheSettings)
{
    // The settings window is left by its OK, or by its close box with 保存 as the answer to its closing question.
    const QString ways[] = {QStringLiteral("ok"), QStringLiteral("close-box")};
    if (programcopies::thisCopy()) {
        // The other folder stands beside the data folder.
        DecliningUser user(QFileInfo(ReadSettingString(QStringLiteral("qx09passdata"))).dir().filePath(
                               QStringLiteral("other")),
                           programcopies::thisCopy()->role == QStringLiteral("close-box"));
        const int code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
        std::printf("ENDED %d\n", code);
        return;
    }
    for (const QString &way : ways) {
        SCOPED_TRACE(way.toStdString());
        const QString folder = testenv::makeFolder(way + QStringLiteral("/data"));
        const QString other = testenv::makeFolder(way + QStringLiteral("/other"));
        const QString target = folder + QStringLiteral("/QX09.FDB");
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(target).constData()), 0);
        const QByteArray before = hostile::snapshot(target);
        setLocations(folder, testenv::makeFolder(way + QStringLiteral("/backup")));

        const QString output = programcopies::run({way}, kLocations).value(0);
        EXPECT_TRUE(output.contains(QStringLiteral("ENDED 0"))) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("WINDOW TfKankyousettei"))) << output.toStdString();
        const QList<Box> boxes = boxesIn(output);
        EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                                [](const Box &b) { return b.kind == int(platform::Shown::Question); }),
                  way == QStringLiteral("ok") ? 1 : 2) // the offer of 各種設定, and the closing question
            << output.toStdString();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const Box &b) {
            return b.text == QStringLiteral("まず最初にプラントの登録を行います。");
        })) << output.toStdString();
        EXPECT_EQ(entriesOf(other).filter(QStringLiteral(".FDB")),
                  (QStringList{QStringLiteral("HAIGOUQX09.FDB"), QStringLiteral("QX09.FDB")}));
        EXPECT_EQ(hostile::snapshot(target), before);
        EXPECT_EQ(entriesOf(folder), QStringList{QStringLiteral("QX09.FDB")});
    }
}

// A data folder whose name holds ":" (the engine refuses such paths, and an absolute path is never a server's): the
// start says that the ":" is why, never a network or a server, and, declined, ends cleanly with nothing made there.
TEST(ColonFolderStart, SaysTheColonIsWhyAndEndsCleanly)
{
    if (programcopies::thisCopy())
        return startDeclining();
    const QString folder = testenv::makeFolder(QStringLiteral("データ:2026"));
    setLocations(folder, testenv::makeFolder(QStringLiteral("backup")));
    const QString output = programcopies::run({QStringLiteral("start")}, kLocations).value(0);
    EXPECT_TRUE(output.contains(QStringLiteral("ENDED 0"))) << output.toStdString();
    const QList<Box> boxes = boxesIn(output);
    const auto offer = std::find_if(boxes.begin(), boxes.end(), [](const Box &b) {
        return b.text.contains(QStringLiteral("各種設定を開きますか"));
    });
    ASSERT_NE(offer, boxes.end()) << output.toStdString();
    EXPECT_TRUE(offer->text.contains(QStringLiteral("「%1」の名前に「:」（コロン）が含まれているため").arg(folder)))
        << offer->text.toStdString();
    for (const Box &b : boxes)
        EXPECT_FALSE(b.text.contains(QStringLiteral("ネットワーク")) || b.text.contains(QStringLiteral("サーバー")))
            << b.text.toStdString();
    EXPECT_EQ(entriesOf(folder), QStringList());
}

namespace {

class SharedFolderStart : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(SharedFolderStart, EveryCopyMakesOrFindsTheDatabasesAndGoesOnToTheFirstPlant)
{
    if (programcopies::thisCopy())
        return startDeclining();
    const QString shared = testenv::makeFolder(QStringLiteral("shared"));
    setLocations(shared, testenv::makeFolder(QStringLiteral("backup")));
    QStringList roles;
    for (int i = 0; i < GetParam(); ++i)
        roles << QString::number(i);
    for (const QString &output : programcopies::run(roles, kLocations)) {
        EXPECT_TRUE(output.contains(QStringLiteral("ENDED 0"))) << output.toStdString();
        const QList<Box> boxes = boxesIn(output);
        // Only notices: that the file is made, that the first plant is registered now (declined, which ends it).
        for (const Box &b : boxes)
            EXPECT_EQ(b.kind, int(platform::Shown::Information)) << b.text.toStdString();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const Box &b) {
            return b.text == QStringLiteral("まず最初にプラントの登録を行います。");
        })) << output.toStdString();
    }
    // Both files, and nothing left of their making (the copies build each under a hidden name of their own).
    EXPECT_EQ(entriesOf(shared).filter(QStringLiteral(".FDB")),
              (QStringList{QStringLiteral("HAIGOUQX09.FDB"), QStringLiteral("QX09.FDB")}));
    platform::Database quality(shared + QStringLiteral("/QX09.FDB"));
    platform::Query q(quality);
    q.setSql(QStringLiteral("select count(*) as N from rdb$relations where rdb$relation_name = 'PLANT'"));
    q.open();
    EXPECT_EQ(q.fieldInteger(QStringLiteral("N")), 1);
}

INSTANTIATE_TEST_SUITE_P(Copies, SharedFolderStart, ::testing::Values(2, 4),
                         [](const ::testing::TestParamInfo<int> &info) { return std::to_string(info.param); });

// A file of ours that lacks a table at the start (a making of an older version cut short, an older version's file)
// is completed, and one without a single table is made again, each said in one line; the next start finds it whole
// and says nothing.
TEST(StartOfIncompleteFiles, WhatAFileLacksIsMadeAndSaidInOneLine)
{
    const QString folder = testenv::makeFolder(QStringLiteral("data"));
    setLocations(folder, testenv::makeFolder(QStringLiteral("backup")));
    dekiDm().CheckFileDB();
    dekiDm().CheckFileDBHaigou();
    platform::Database::detachAll();
    const QString haigou = GetFileDBNameHaigou();
    const QString whole = testenv::root() + QStringLiteral("/whole.FDB");
    ASSERT_TRUE(QFile::copy(haigou, whole));
    struct Case {
        const char *what;
        bool noTable; // else the whole file without one table
        QString says;
    };
    const Case cases[] = {
        {"one table missing", false, QStringLiteral("に足りなかった表と項目（表 1、項目 0）を作成しました。")},
        {"no table", true, QStringLiteral("は作成の途中で終わっていて表が一つもなかったため、作り直しました。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Made under another name: a new file of the program's name is a whole one.
        const QString older = testenv::root() + QStringLiteral("/older.FDB");
        if (c.noTable)
            platform::Database::create(older);
        else
            ASSERT_TRUE(QFile::copy(whole, older));
        if (!c.noTable) {
            platform::Database file(older);
            platform::Query q(file);
            q.setSql(QStringLiteral("drop table GHSIM"));
            q.execSql();
        }
        platform::Database::detachAll();
        ASSERT_EQ(std::rename(QFile::encodeName(older).constData(), QFile::encodeName(haigou).constData()), 0);
        {
            ScriptedResponder r;
            r.answerAllWith(platform::mrOk);
            EXPECT_TRUE(SetUpDatabasesAtStartup());
            EXPECT_EQ(r.texts(), QStringList{QStringLiteral("データベースのファイル「%1」").arg(haigou) + c.says});
        }
        ScriptedResponder again;
        EXPECT_TRUE(SetUpDatabasesAtStartup());
        EXPECT_EQ(again.texts(), QStringList());
    }
}

// The start by an ordinary account (not the super-user, not in the database engine's group) on a machine whose
// engine folder of the system is the engine's group's only, as the Debian packages leave /tmp/firebird: the program
// makes both databases and stores the first plant, its engine's lock and temporary files in its own engine folder,
// nothing in the system's. The system's folder is named to the started copy by the variables the engine reads
// (FIREBIRD_LOCK, FIREBIRD_TMP), as if it were the engine's default: the program must set its own over them. With
// the engine's own folder unusable (its lock folder not writable), the start says that the engine's folder is at
// fault, naming it, not the data folder.
TEST(OrdinaryAccountStart, MakesTheDatabasesAndStoresWithTheEngineInAFolderOfItsOwn)
{
    // Beside the backup folder: the prepared pair, and the data and engine folders of the copy whose engine folder
    // cannot be used.
    const auto besideBackups = [](const QString &name) {
        return QFileInfo(ReadSettingString(QStringLiteral("qx09backpassdata"))).dir().filePath(name);
    };
    if (const auto copy = programcopies::thisCopy()) {
        // New database files are copies of the pair the test prepared where this account can read them.
        const QString prepared = besideBackups(QStringLiteral("prepared"));
        platform::Database::setCreationSource(
            [prepared](const QString &path) { return prepared + QLatin1Char('/') + QFileInfo(path).fileName(); });
        if (copy->role == QLatin1String("locked")) {
            // Before the engine's first use, which reads it.
            qputenv("KOBRANT_FIREBIRD_ROOT", QFile::encodeName(besideBackups(QStringLiteral("engine-locked"))));
            setLocations(besideBackups(QStringLiteral("data-locked")), ReadSettingString(QStringLiteral("qx09backpassdata")));
        }
        qputenv("KOBRANT_QUIT_WHEN_SHOWN", "1");
        std::vector<platform::Shown> shown;
        int code = -1;
        {
            ScriptedResponder user;
            user.answerAllWith(platform::mrOk); // a question (各種設定を開きますか) is thus declined
            if (copy->role == QLatin1String("start"))
                user.window(QStringLiteral("TfFormPlant"), registeredstart::registerFirstPlant);
            code = RunApplication(static_cast<QApplication &>(*QCoreApplication::instance()));
            shown = user.shown();
        }
        for (const platform::Shown &b : shown)
            if (b.kind != platform::Shown::Window)
                std::printf("BOX %d %s\n", int(b.kind),
                            QString(b.text).replace(QLatin1Char('\n'), QStringLiteral("\\n")).toUtf8().constData());
        std::printf("ENDED %d\n", code);
        return;
    }
    const QString backups = testenv::makeFolder(QStringLiteral("backup"));
    const QString prepared = testenv::makeFolder(QStringLiteral("prepared"));
    setLocations(prepared, backups);
    dekiDm().CheckFileDB();
    dekiDm().CheckFileDBHaigou();
    platform::Database::detachAll();
    for (const QString &name : {QStringLiteral("QX09.FDB"), QStringLiteral("HAIGOUQX09.FDB")})
        ASSERT_EQ(::chmod(QFile::encodeName(prepared + QLatin1Char('/') + name).constData(), 0644), 0);
    // The system's engine folder: the engine's group's only, the account in neither.
    const QString system = testenv::makeFolder(QStringLiteral("system-firebird"));
    ASSERT_EQ(::chmod(QFile::encodeName(system).constData(), ordinaryaccount::switchesAccount() ? 0770 : 0), 0);
    const QString data = testenv::root() + QStringLiteral("/data"), locked = testenv::root() + QStringLiteral("/data-locked");
    const QString lockedEngine = testenv::root() + QStringLiteral("/engine-locked");
    QString why;
    const QStringList runAs =
        ordinaryaccount::runAs(testenv::root() + QStringLiteral("/engine"), {data, locked, backups, lockedEngine},
                               {QStringLiteral("FIREBIRD_LOCK=") + system, QStringLiteral("FIREBIRD_TMP=") + system}, &why);
    if (runAs.isEmpty())
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(QDir().mkpath(lockedEngine + QStringLiteral("/lock")));
    ASSERT_EQ(::chmod(QFile::encodeName(lockedEngine + QStringLiteral("/lock")).constData(),
                      ordinaryaccount::switchesAccount() ? 0755 : 0500), 0);
    setLocations(data, backups);
    const QStringList outputs = programcopies::run({QStringLiteral("start"), QStringLiteral("locked")}, kLocations, 0, runAs);
    ::chmod(QFile::encodeName(lockedEngine + QStringLiteral("/lock")).constData(), 0755); // for the removal
    ASSERT_EQ(outputs.size(), 2);

    // Started: both files made, the first plant stored, by that account.
    EXPECT_TRUE(outputs[0].contains(QStringLiteral("ENDED 0"))) << outputs[0].toStdString();
    for (const Box &b : boxesIn(outputs[0]))
        EXPECT_EQ(b.kind, int(platform::Shown::Information)) << b.text.toStdString();
    for (const QString &name : {QStringLiteral("QX09.FDB"), QStringLiteral("HAIGOUQX09.FDB")}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(data + QLatin1Char('/') + name).constData(), &st), 0) << name.toStdString();
        EXPECT_EQ(st.st_uid, ordinaryaccount::accountId()) << name.toStdString();
    }
    {
        platform::Database quality(data + QStringLiteral("/QX09.FDB"));
        platform::Query q(quality);
        q.setSql(QStringLiteral("select count(*) as N from PLANT where PLANTMEI = :A"));
        q.setString(QStringLiteral("A"), registeredstart::kPlant);
        q.open();
        EXPECT_EQ(q.fieldInteger(QStringLiteral("N")), 1);
        platform::Database::detachAll();
    }

    // The engine's folder unusable: said as the engine's, naming it; nothing made in the data folder.
    EXPECT_TRUE(outputs[1].contains(QStringLiteral("ENDED 0"))) << outputs[1].toStdString();
    const QList<Box> boxes = boxesIn(outputs[1]);
    const auto offer = std::find_if(boxes.begin(), boxes.end(), [](const Box &b) {
        return b.text.contains(QStringLiteral("各種設定を開きますか"));
    });
    ASSERT_NE(offer, boxes.end()) << outputs[1].toStdString();
    EXPECT_TRUE(offer->text.contains(
        QStringLiteral("データベースのエンジンが作業用のフォルダー「%1/lock」を使えません").arg(lockedEngine)))
        << offer->text.toStdString();
    EXPECT_TRUE(offer->text.contains(QStringLiteral("エンジンのフォルダー「%1」").arg(lockedEngine)))
        << offer->text.toStdString();
    // The file the user knows, not the hidden one of its making (its folder's path maybe shortened around "…").
    const QString named = offer->text.section(QStringLiteral("」を"), 0, 0);
    EXPECT_TRUE(named.startsWith(QStringLiteral("データベースのファイル「")) &&
                named.endsWith(QStringLiteral("/data-locked/QX09.FDB")) &&
                (named.contains(locked) || named.contains(QStringLiteral("…"))))
        << offer->text.toStdString();
    EXPECT_FALSE(offer->text.contains(QStringLiteral("ファイルに書き込めません"))) << offer->text.toStdString();
    EXPECT_EQ(entriesOf(locked), QStringList());

    // Nothing of the engine's in the system's folder.
    ::chmod(QFile::encodeName(system).constData(), 0700);
    EXPECT_EQ(entriesOf(system), QStringList());
}
