// Reading and saving files whatever stands under their names: regular files only, of bounded size, read without
// waiting; XML nested beyond any real file refused before parsing; every save synced down to its folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "platform/AtomicSaveFile.h"
#include "platform/RegularFile.h"
#include "platform/XmlDocument.h"
#include "support/HostileFiles.h"
#include "support/TestEnvironment.h"

using namespace platform;

TEST(FileAccess, AnythingButARegularFileIsRefusedAtOnceWithAMessageNamingIt)
{
    const QString folder = testenv::makeFolder(QStringLiteral("hostile"));
    for (const hostile::Entry &e : hostile::entries()) {
        SCOPED_TRACE(e.what);
        const QString path = folder + QStringLiteral("/") + QString::fromLatin1(e.what) + QStringLiteral(".XGoz");
        e.make(path);
        const QByteArray before = hostile::snapshot(path);

        EXPECT_FALSE(nothingAt(path)) << "anything under the name is not 'missing'";
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(readRegularFile(path, bytes, error));
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
        EXPECT_TRUE(error.contains(e.phrase)) << error.toStdString();

        XmlDocument doc;
        EXPECT_FALSE(doc.load(path));
        EXPECT_TRUE(doc.errorString().contains(path)) << doc.errorString().toStdString();
        EXPECT_THROW(doc.loadOrThrow(path), XmlError);
        EXPECT_EQ(hostile::snapshot(path), before);
    }
    EXPECT_TRUE(nothingAt(folder + QStringLiteral("/never made.XGoz")));
    QByteArray bytes;
    QString error;
    EXPECT_FALSE(readRegularFile(folder + QStringLiteral("/never made.XGoz"), bytes, error));
    EXPECT_TRUE(error.contains(QStringLiteral("見つかりません"))) << error.toStdString();
}

TEST(FileAccess, ARegularFileIsReadWholeUpToTheBound)
{
    const QString path = testenv::makeFolder(QStringLiteral("files")) + QStringLiteral("/a.txt");
    testenv::writeFile(path, QByteArray(1000, 'x'));
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(readRegularFile(path, bytes, error, 1000));
    EXPECT_EQ(bytes, QByteArray(1000, 'x'));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(readRegularFile(path, bytes, error, 999));
    EXPECT_TRUE(error.contains(QStringLiteral("大きすぎる")));
    testenv::writeFile(path, QByteArray());
    EXPECT_TRUE(readRegularFile(path, bytes, error, 999));
    EXPECT_TRUE(bytes.isEmpty());
}

namespace {

// count elements, nested one in the other or side by side, in a UTF-16 mix-like file.
QString nested(int count, bool sideBySide)
{
    QString text = QStringLiteral("<配合設計書>");
    for (int i = 0; i < count; ++i)
        text += sideBySide ? QStringLiteral("<a x=\"1>2\"></a>") : QStringLiteral("<a x=\"1>2\">");
    if (!sideBySide)
        for (int i = 0; i < count; ++i)
            text += QStringLiteral("</a>");
    return text + QStringLiteral("<!-- <b><b><b> --><![CDATA[<c><c>]]><d/></配合設計書>");
}

} // namespace

TEST(FileAccess, XmlNestedFarBeyondAnyRealFileIsRefusedAsDamaged)
{
    struct Case {
        int count;
        bool sideBySide;
        bool loads;
    };
    const Case cases[] = {
        {kMaxXmlNesting - 1, false, true}, // with the root: exactly the bound
        {kMaxXmlNesting, false, false},
        {20000, false, false},             // took seconds to parse
        {3000, true, true},                // many elements side by side are no nesting
    };
    const QString folder = testenv::makeFolder(QStringLiteral("nested"));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.sideBySide ? " side by side" : " nested"));
        const QString path = folder + QStringLiteral("/n%1%2.XGoz").arg(c.count).arg(c.sideBySide);
        const QString text = nested(c.count, c.sideBySide);
        testenv::writeFile(path, QByteArray("\xFF\xFE", 2) +
                                     QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
        const QByteArray before = testenv::readFile(path);
        XmlDocument doc;
        EXPECT_EQ(doc.load(path), c.loads) << doc.errorString().toStdString();
        if (!c.loads) {
            EXPECT_TRUE(doc.errorString().contains(path));
            EXPECT_TRUE(doc.errorString().contains(QStringLiteral("XML の形式が正しくありません")));
            EXPECT_TRUE(doc.documentElement().isNull());
        }
        EXPECT_EQ(testenv::readFile(path), before);
    }
}

TEST(FileAccess, EverySaveReplacesTheFileWholeAndSyncsItsFolder)
{
    const QString folder = testenv::makeFolder(QStringLiteral("saves"));
    const QString path = folder + QStringLiteral("/配合.XGoz");
    quint64 syncs = AtomicSaveFile::folderSyncs();

    QString error;
    ASSERT_TRUE(AtomicSaveFile::save(path, "first", &error)) << error.toStdString();
    EXPECT_EQ(AtomicSaveFile::folderSyncs(), ++syncs);
    XmlDocument doc;
    doc.resetRoot(QStringLiteral("配合設計書"));
    ASSERT_TRUE(doc.save(path));
    EXPECT_EQ(AtomicSaveFile::folderSyncs(), ++syncs) << "the XML documents save through the same helper";
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("配合.XGoz")})
        << "no temporary file left behind";

    // A save that cannot be done leaves the file as it was and says which file.
    const QByteArray saved = testenv::readFile(path);
    const QString blocked = folder + QStringLiteral("/a file/配合.XGoz");
    testenv::writeFile(folder + QStringLiteral("/a file"), "not a folder");
    EXPECT_FALSE(AtomicSaveFile::save(blocked, "second", &error));
    EXPECT_TRUE(error.contains(blocked)) << error.toStdString();
    EXPECT_EQ(AtomicSaveFile::folderSyncs(), syncs);
    const QString folderInPlace = folder + QStringLiteral("/folder.XGoz");
    QDir().mkpath(folderInPlace);
    EXPECT_FALSE(AtomicSaveFile::save(folderInPlace, "second", &error));
    EXPECT_TRUE(QFileInfo(folderInPlace).isDir());
    EXPECT_EQ(testenv::readFile(path), saved);
}
