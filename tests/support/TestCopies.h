#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Several copies of the program at work at once, as on the PCs of a laboratory that share a folder or a server. The
// running test is started again in child processes of the test program (the same test, chosen with --gtest_filter);
// each copy is given lines of text and its own number, gets ready, and waits until every copy is ready, so that
// their work overlaps as closely as processes allow. A copy's fresh home and settings are its own: what the copies
// share (a folder, a server) reaches them in the lines.
//
//   TEST_F(Fixture, Name)
//   {
//       if (const auto lines = testenv::CopyLines()) {   // a copy
//           ... set up from *lines ...
//           if (testenv::CopyReadyThenGo())
//               ... the work, its outcome on the standard output ...
//           return;
//       }
//       for (const testenv::CopyRun &run : testenv::RunCopies(4, {folder}))  // the test itself
//           EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
//   }
namespace testenv {

struct CopyRun {
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString output; // the standard output
    QString errors; // the standard error
};

// In a copy: the lines the test gave it, followed by the copy's number (0 to count - 1). Nothing when the test runs
// as itself.
std::optional<QStringList> CopyLines();

// In a copy: says that it is ready and waits until every copy is (false when that never comes).
bool CopyReadyThenGo();

// In the test: runs count copies of the running test, each given lines and its number; lets them go together once
// all are ready and returns each one's outcome when all have ended (a copy that does not end in time is killed and
// reported as crashed).
std::vector<CopyRun> RunCopies(int count, const QStringList &lines);

// In the test: runs one copy of the running test, given lines and the number 0, and returns its outcome when it has
// ended; the copy goes at once (CopyReadyThenGo is not for it). runAs, when given, is a program with its arguments
// that runs the copy (e.g. setpriv, to run it as another user).
CopyRun RunCopy(const QStringList &lines, const QStringList &runAs = {});

} // namespace testenv
