// The files of a store that keeps a file per record, keyed by the name without the blanks at its ends: the key's
// own file comes first, files an older program wrote under a padded name are the key's too.
#include <functional>

#include <QFile>

#include <gtest/gtest.h>

#include "core/KeyedFiles.h"
#include "platform/FolderEntries.h"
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

// A look-up, a store and a delete go by name: the padded names of the store's files are read once a run, at the
// first look that needs them, and afresh by keys() (the name box's list), never by each look (a mix data folder
// holds a laboratory's years of files). A padded file removed since is passed over; one written since is known from
// the next keys().
TEST(KeyedFiles, LookUpsReadTheFolderOnceARunAndThenGoByName)
{
    const QString folder = testenv::makeFolder(QStringLiteral("looked-up")) + QLatin1Char('/');
    const auto path = [&](const QString &stored) { return folder + stored + QStringLiteral(".SIM"); };
    for (const QString &stored : {QStringLiteral(" N1"), QStringLiteral("N2")})
        testenv::writeFile(path(stored), "x");
    const struct {
        const char *what;
        std::function<QStringList()> look;
        QStringList expected; // stored names of the files found (the keys, for the list of the names)
        quint64 listings;
        bool keys = false;
    } looks[] = {
        {"the first look that needs the padded names", [&] { return KeyedFiles(folder, ".SIM").filesOf("N1"); },
         {" N1"}, 1},
        {"a key with its own file", [&] { return QStringList{KeyedFiles(folder, ".SIM").fileOf("N2")}; }, {"N2"}, 0},
        {"a key without a file", [&] { return KeyedFiles(folder, ".SIM").filesOf("N3"); }, {}, 0},
        {"the padded key again", [&] { return KeyedFiles(folder, ".SIM").filesOf(" N1 "); }, {" N1"}, 0},
        {"another store's files", [&] { return KeyedFiles(folder, ".OTHER").filesOf("N1"); }, {}, 1},
        {"a padded file removed since", [&] {
             QFile::remove(path(QStringLiteral(" N1")));
             return KeyedFiles(folder, ".SIM").filesOf("N1");
         }, {}, 0},
        {"the list of the names, a padded file written since", [&] {
             testenv::writeFile(path(QStringLiteral("N3\u3000")), "x");
             return KeyedFiles(folder, ".SIM").keys();
         }, {"N2", "N3"}, 1, true},
        {"the padded file, known from the list", [&] { return KeyedFiles(folder, ".SIM").filesOf("N3"); },
         {"N3\u3000"}, 0},
    };
    for (const auto &l : looks) {
        SCOPED_TRACE(l.what);
        const quint64 before = platform::folderListings();
        const QStringList found = l.look();
        EXPECT_EQ(platform::folderListings() - before, l.listings);
        QStringList expected;
        for (const QString &stored : l.expected)
            expected << (l.keys ? stored : path(stored));
        EXPECT_EQ(found, expected);
    }
}
