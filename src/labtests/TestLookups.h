#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/DateTime.h"

class QTreeWidget;

// Look-ups and list helpers that the aggregate-test records (sieve, density) share. Each opens its own connection
// on the quality-control database; database errors pass to the caller as platform::DatabaseError.

// The sample names of the register (only the new aggregates, KUBUNMEI "新骨材", when newAggregateOnly), then the
// names of the mixture list of the project code, in list order; not sorted, a name may appear twice.
void TestSampleNames(QStringList &SL, const QString &code, bool newAggregateOnly);

// The print name and origin of a registered sample; false (both unchanged) when the register lacks it.
bool SiryouPrintAndOrigin(const QString &sample, QString &print, QString &origin);
// The print name of the mixture product named sample; "" without one.
QString GouzaiPrintName(const QString &sample);

// A test day as the lists show it, "yyyy/mm/dd".
QString TestDayText(platform::TDateTime t);

// Appends a row of texts to a list view (caption first), widening its columns as needed.
void AddTestListItem(QTreeWidget &LV, const QStringList &columns);

// One stored test as the lists show it; number is the test number DNO where the table has one, else 0.
struct TStoredTest {
    QString code, sample, print;
    platform::TDateTime day = 0;
    qint64 number = 0;
};
// The tests of a test table in the order ORDER (the caller's own constant, never user input): every test, or with
// a SAMPLE the tests of its key; each under its project's and sample's keys (KeyedRows: a row an older program stored
// under " K1" is a test of "K1"), a twin beside a test's row passed over (markListed).
// Whether a row stored under the name STORED of the test TEST (the keys that tell a test apart) is listed, LISTED
// holding the tests listed before: the first row of a test is, and another stored under that very name (a table
// without a unique key may hold two); a twin stored under another name of the same key is not.
bool markListed(QHash<QString, QString> &listed, const QStringList &test, const QString &stored);
QList<TStoredTest> StoredTests(const QString &table, const QString &sample, const QString &order);

// Project names by code, each looked up once.
class TKoujiNames {
public:
    QString operator()(const QString &code);

private:
    QHash<QString, QString> names_;
};
