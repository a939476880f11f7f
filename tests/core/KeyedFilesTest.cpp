// The files of a store that keeps a file per record, keyed by the name without the blanks at its ends: the key's
// own file comes first, files an older program wrote under a padded name are the key's too.
#include <QFile>

#include <gtest/gtest.h>

#include "core/KeyedFiles.h"
#include "platform/NumberInput.h"
#include "support/TestEnvironment.h"

TEST(KeyedFiles, PaddedFilesBelongToTheKeyAndOnlyTheReplacedOneGoesWhenTheKeyIsStored)
{
    const QString folder = testenv::makeFolder(QStringLiteral("keyed")) + QLatin1Char('/');
    const KeyedFiles files(folder, QStringLiteral(".SIM"));
    const auto path = [&](const QString &stored) { return folder + stored + QStringLiteral(".SIM"); };
    for (const QString &stored : {QStringLiteral(" N1"), QStringLiteral("N1\u3000"), QStringLiteral("N2"),
                                  QStringLiteral("\u3000N3 "), QStringLiteral("N10")})
        testenv::writeFile(path(stored), stored.toUtf8());
    testenv::writeFile(folder + QStringLiteral("N4.OTHER"), "x");

    EXPECT_EQ(files.keys(), (QStringList{"N1", "N10", "N2", "N3"}));
    struct Case {
        const char *typed;
        QStringList expected; // stored names, in the order filesOf gives them
    };
    const Case cases[] = {
        {"N1", {" N1", "N1\u3000"}},
        {" N1 ", {" N1", "N1\u3000"}},
        {"N2", {"N2"}},
        {"\u3000N2", {"N2"}},
        {"N3", {"\u3000N3 "}},
        {"N4", {}},   // a file of another store
        {"N", {}},    // no key's prefix
        {"   ", {}},  // no key
        {"a/b", {}},  // no file name
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        QStringList expected;
        for (const QString &stored : c.expected)
            expected << path(stored);
        EXPECT_EQ(files.filesOf(QString::fromUtf8(c.typed)), expected);
        EXPECT_EQ(files.fileOf(QString::fromUtf8(c.typed)), expected.value(0));
    }

    // The key's own file, once written in place of the file the key stood for, comes first; that older file goes,
    // its twin stays and is said.
    const QString replaced = files.fileOf(QStringLiteral("N1"));
    testenv::writeFile(path(QStringLiteral("N1")), "own");
    EXPECT_EQ(files.fileOf(QStringLiteral("N1 ")), path(QStringLiteral("N1")));
    QString error;
    {
        platform::RoundedNumbersWatch watch;
        ASSERT_TRUE(files.removeOlderFiles(QStringLiteral("N1"), replaced, &error)) << error.toStdString();
        const QString notes = platform::TakeNotesAfterCommand().join(QLatin1Char('\n'));
        EXPECT_TRUE(notes.contains(QStringLiteral("「N1\u3000.SIM」"))) << notes.toStdString();
    }
    EXPECT_EQ(files.filesOf(QStringLiteral("N1")), (QStringList{path(QStringLiteral("N1")), path(QStringLiteral("N1\u3000"))}));
    EXPECT_EQ(files.keys(), (QStringList{"N1", "N10", "N2", "N3"}));

    // Stored again, the key's own file replaces itself: no twin is removed.
    {
        platform::RoundedNumbersWatch watch;
        ASSERT_TRUE(files.removeOlderFiles(QStringLiteral("N1"), files.fileOf(QStringLiteral("N1")), &error));
        EXPECT_FALSE(platform::TakeNotesAfterCommand().isEmpty());
    }
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("N1\u3000"))));
}
