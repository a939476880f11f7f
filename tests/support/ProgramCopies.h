#pragma once
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

// Several copies of the program storing into the same files at once, as several PCs of a laboratory do. The copies
// are the running test program started again for the same test, each in a process of its own, with the parent's
// values of the settings that name the shared files. The test body tells the two parts apart:
//
//   TEST_F(MyStore, FourCopiesStoreAtOnce)
//   {
//       if (const auto copy = programcopies::thisCopy())
//           return storeAsCopy(*copy);           // in a copy: store, print what was stored on stdout
//       prepare();
//       const QStringList outputs = programcopies::run({"A", "B", "C", "D"}, {"HaigoDataPath09", ...});
//       check(outputs);
//   }
//
// A copy has the parent's settings before its part begins, and begins it only when every copy of the round is
// ready, so that the copies really store at the same moment.
namespace programcopies {

// Who a copy is: its role among the copies of the round, and the round.
struct Copy {
    QString role;
    int round = 0;
};

// In a copy that run() started: writes the settings the parent passed, tells the parent that the copy is ready and
// waits for the start of the round (a test failure when it does not come within a minute). Nothing in the test
// program run by the test runner itself.
std::optional<Copy> thisCopy();

// Starts one copy per role for the running test, passing it the parent's values of the settings named, starts
// them together once all are ready and waits for their end. Returns what each copy wrote (its standard output and
// errors), in the order of roles. A copy that does not start, does not end within four minutes or ends with a
// failure or a signal fails the test (what it wrote in the message). runAs, when given, is a program with its
// arguments that starts each copy (setpriv, to run it as another user, who may then tell its readiness too).
QStringList run(const QStringList &roles, const QStringList &settings, int round = 0, const QStringList &runAs = {});
// As run, each copy started by the program and arguments runAs gives for its role (several accounts).
QStringList runEach(const QStringList &roles, const QStringList &settings, int round,
                    const std::function<QStringList(const QString &role)> &runAs);

// Within a copy, for copies that take turns: tell(mark) lets the other copies know that mark is reached;
// waitFor(mark) waits until one of them has told it (false after a minute without).
void tell(const QString &mark);
bool waitFor(const QString &mark);

// The lines of a copy's output that start with start, each without it (what the copy printed under that tag).
QStringList linesStarting(const QString &output, const QString &start);

} // namespace programcopies
