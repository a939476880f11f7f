// Several processes on the same database files at once: two copies of the program's database layer each store a
// tester while the other holds its attachment open, each reads the other's row, and isql-fb, run with the
// program's engine settings, reads both. The copies are this test program started again for the same test.
#include <QProcess>

#include "core/DataFolders.h"
#include "platform/Cp932.h"
#include "platform/Database.h"
#include "registers/TSimei.h"
#include "SpecRegisterTestSupport.h"
#include "support/ProgramCopies.h"

namespace {

QString testerOf(const QString &role) { return QStringLiteral("検査①") + role; }

class SharedFiles : public SpecRegisterTest {};

// One copy's part.
void storeAndReadAsCopy(const QString &role)
{
    const QString other = role == QLatin1String("A") ? QStringLiteral("B") : QStringLiteral("A");
    Simei().sokuteisya = testerOf(role);
    Simei().PutData(); // the attachment stays open from here to the end of the process
    programcopies::tell(QStringLiteral("stored-") + role);
    ASSERT_TRUE(programcopies::waitFor(QStringLiteral("stored-") + other));
    QStringList names;
    Simei().MakeSokuteisyaList(names);
    EXPECT_TRUE(names.contains(testerOf(other))) << names.join(QLatin1Char(',')).toStdString();
    programcopies::tell(QStringLiteral("read-") + role);
    ASSERT_TRUE(programcopies::waitFor(QStringLiteral("read-") + other)); // the other still attached until it has read
}

} // namespace

TEST_F(SharedFiles, TwoProcessesAndIsqlUseTheSameFilesAtOnce)
{
    if (const auto copy = programcopies::thisCopy())
        return storeAndReadAsCopy(copy->role);
    const QString folder = testenv::makeFolder(QStringLiteral("shared"));
    WriteSettingString(QStringLiteral("qx09passdata"), folder);
    Simei(); // the file and its table exist before the copies start; this process keeps its attachment too

    for (const QString &output :
         programcopies::run({QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("qx09passdata")}))
        EXPECT_FALSE(output.contains(QStringLiteral("incompatible"))) << output.toStdString();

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
