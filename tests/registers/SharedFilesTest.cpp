// Several processes on the same database files at once: two copies of the program's database layer each store a
// tester while the other holds its attachment open, each reads the other's row, and isql-fb, run with the
// program's engine settings, reads both. The copies are this test program started again for the child test below.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "core/DataFolders.h"
#include "platform/Cp932.h"
#include "platform/Database.h"
#include "registers/TSimei.h"
#include "SpecRegisterTestSupport.h"

namespace {

constexpr char kFolderVariable[] = "KOBRANT_SHARED_TEST_FOLDER";
constexpr char kRoleVariable[] = "KOBRANT_SHARED_TEST_ROLE";

bool waitFor(const QString &path)
{
    const QDeadlineTimer deadline(30000);
    while (!QFile::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

QString testerOf(const QString &role) { return QStringLiteral("検査①") + role; }

class SharedFiles : public SpecRegisterTest {};

} // namespace

// One copy's part; runs only when started by the test below.
TEST_F(SharedFiles, Child)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    const QString role = qEnvironmentVariable(kRoleVariable);
    if (folder.isEmpty())
        GTEST_SKIP() << "runs as one of the processes of SharedFiles.TwoProcessesAndIsqlUseTheSameFilesAtOnce";
    const QString other = role == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    WriteSettingString(QStringLiteral("qx09passdata"), folder);

    Simei().sokuteisya = testerOf(role);
    Simei().PutData(); // the attachment stays open from here to the end of the process
    touch(folder + QStringLiteral("/stored-") + role);
    ASSERT_TRUE(waitFor(folder + QStringLiteral("/stored-") + other));
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    EXPECT_TRUE(names.contains(testerOf(other))) << names.join(QLatin1Char(',')).toStdString();
    touch(folder + QStringLiteral("/read-") + role);
    ASSERT_TRUE(waitFor(folder + QStringLiteral("/read-") + other)); // the other still attached until it has read
}

TEST_F(SharedFiles, TwoProcessesAndIsqlUseTheSameFilesAtOnce)
{
    if (!qEnvironmentVariableIsEmpty(kFolderVariable))
        GTEST_SKIP() << "a child";
    const QString folder = testenv::makeFolder(QStringLiteral("shared"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    Simei(); // the file and its table exist before the copies start; this process keeps its attachment too

    QList<QProcess *> copies;
    for (const QString &role : {QStringLiteral("A"), QStringLiteral("B")}) {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFolderVariable), folder);
        env.insert(QString::fromLatin1(kRoleVariable), role);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SharedFiles.Child")});
        copies << p;
    }
    for (QProcess *p : copies) {
        EXPECT_TRUE(p->waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("incompatible"))) << output.toStdString();
        delete p;
    }

    // isql-fb with the program's engine settings, while this process still holds its attachment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD"), platform::Database::engineRoot());
    QProcess isql;
    isql.setProcessEnvironment(env);
    isql.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-ch"), QStringLiteral("SJIS_0208"),
                                           GetFileDBName()});
    ASSERT_TRUE(isql.waitForStarted()) << "isql-fb missing";
    isql.write("select SOKUTEISYA from SIMEI order by SOKUTEISYA;\nquit;\n");
    isql.closeWriteChannel();
    ASSERT_TRUE(isql.waitForFinished(30000));
    const QString out = platform::cp932::decode(isql.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(isql.readAllStandardError());
    EXPECT_TRUE(out.contains(testerOf(QStringLiteral("A"))) && out.contains(testerOf(QStringLiteral("B"))))
        << out.toStdString() << err.toStdString();
    EXPECT_TRUE(err.isEmpty()) << err.toStdString();
}
