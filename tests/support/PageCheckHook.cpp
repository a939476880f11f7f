#include "support/PageCheckHook.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include "platform/print/DocumentObserver.h"
#include "support/PageCheck.h"

namespace testenv {
namespace {

// Tests whose pages are meant to break a rule. Keep it short: a page a test draws at an artificial place is moved
// to where the print driver draws rather than named here.
const std::vector<PageCheckOptOut> kOptOuts = {
    {"PlPage.TextModesPlaceTheTextInTheCell",
     "draws one text in every mode into the same cell, to compare where each mode puts it"},
    {"PlPage.VerticalTextStandsWhereTheModeSays",
     "draws one vertical text in every mode into the same cell, to compare where each mode puts it"},
    {"PlPage.TextTooWideForItsCellIsSqueezedWhateverTheMode",
     "draws one too wide text in every mode into the same cell, to show each mode squeezes it"},
};

// The findings already reported in the running test: a document finished again (ended, then drawn anew) fails
// its test once.
QSet<QString> &reported()
{
    static QSet<QString> findings;
    return findings;
}

QString currentTestName()
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info)
        return QString();
    return QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
}

bool matches(const QString &pattern, const QString &name)
{
    const QString expr = QRegularExpression::escape(pattern).replace(QStringLiteral("\\*"), QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(expr)).match(name).hasMatch();
}

void checkFinishedDocument(const platform::PageDocument &doc)
{
    const QString test = currentTestName();
    if (test.isEmpty() || pageCheckOptOutFor(test))
        return;
    QStringList fresh;
    for (const QString &finding : checkPages(doc)) {
        if (reported().contains(finding))
            continue;
        reported().insert(finding);
        fresh << finding;
    }
    if (!fresh.isEmpty())
        ADD_FAILURE() << "page check of the document \"" << doc.title.toStdString() << "\" finished in "
                      << test.toStdString() << ":\n"
                      << fresh.join(QLatin1Char('\n')).toStdString();
}

class PageCheckScope : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override { reported().clear(); }
};

} // namespace

const std::vector<PageCheckOptOut> &pageCheckOptOuts() { return kOptOuts; }

const PageCheckOptOut *pageCheckOptOutFor(const QString &testFullName)
{
    for (const PageCheckOptOut &entry : kOptOuts)
        if (matches(QString::fromUtf8(entry.testPattern), testFullName))
            return &entry;
    return nullptr;
}

void installPageCheckHook()
{
    platform::setDocumentFinishedObserver(checkFinishedDocument);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PageCheckScope);
}

void removePageCheckHook() { platform::setDocumentFinishedObserver({}); }

} // namespace testenv
