#include <gtest/gtest.h>

#include "platform/XmlDocument.h"
#include "support/TestEnvironment.h"

#include <QFile>

using namespace platform;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A small mix-file-like document: sections, leaves, an empty leaf, characters that need escaping and the
// Windows-only characters of code page 932.
void buildSample(XmlDocument &doc)
{
    QDomElement root = doc.resetRoot(QStringLiteral("配合データ"));
    QDomElement plant = xml::addChild(root, QStringLiteral("プラント"));
    xml::setText(xml::addChild(plant, QStringLiteral("プラント名")), QStringLiteral("第１プラント①～－"));
    xml::setText(xml::addChild(plant, QStringLiteral("F2.36")), QStringLiteral("35_50"));
    xml::setText(xml::addChild(plant, QStringLiteral("備考")), QStringLiteral("a<b & \"c\" 'd'"));
    xml::addChild(plant, QStringLiteral("空"));
}

} // namespace

TEST(XmlDocument, Utf16FileIsWrittenWithMarkDeclarationAndIndentAndReloadsEqual)
{
    const QString path = testenv::makeFolder(QStringLiteral("x")) + QStringLiteral("/a.XGoz");
    XmlDocument doc;
    buildSample(doc);
    ASSERT_TRUE(doc.save(path)) << doc.errorString().toStdString();

    const QByteArray bytes = readAll(path);
    ASSERT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE<\0?\0x\0m\0l\0", 12)));
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<配合データ>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n  <プラント>\n    <プラント名>第１プラント①～－</プラント名>\n")));

    XmlDocument back(XmlEncoding::Utf8);
    ASSERT_TRUE(back.load(path)) << back.errorString().toStdString();
    EXPECT_EQ(back.encoding(), XmlEncoding::Utf16);
    EXPECT_EQ(back.toBytes(), bytes) << "a reloaded file saves byte for byte as it was";
    const QDomElement plant = xml::child(back.documentElement(), QStringLiteral("プラント"));
    EXPECT_EQ(xml::text(xml::child(plant, QStringLiteral("プラント名"))), QStringLiteral("第１プラント①～－"));
    EXPECT_EQ(xml::text(xml::child(plant, QStringLiteral("備考"))), QStringLiteral("a<b & \"c\" 'd'"));
    EXPECT_EQ(xml::text(xml::child(plant, QStringLiteral("空"))), QString());
    EXPECT_TRUE(xml::child(plant, QStringLiteral("無い")).isNull());
}

TEST(XmlDocument, ShiftJisDeclaredFileLoadsWithJapaneseIntactAndSavesAsShiftJis)
{
    const QString dir = testenv::makeFolder(QStringLiteral("k"));
    // <?xml version="1.0" encoding="Shift_JIS"?><粒度規格><規格名>密粒度アスコン①～</規格名><F2.36>35_50</F2.36></粒度規格>
    writeAll(dir + QStringLiteral("/a.K01"),
             QByteArray::fromHex("3c3f786d6c2076657273696f6e3d22312e302220656e636f64696e673d2253686966745f4a4953223f"
                                 "3e0a3c97b193788b4b8a693e3c8b4b8a6996bc3e96a797b193788341835883528393874081603c2f8b"
                                 "4b8a6996bc3e3c46322e33363e33355f35303c2f46322e33363e3c2f97b193788b4b8a693e0a"));
    XmlDocument doc;
    ASSERT_TRUE(doc.load(dir + QStringLiteral("/a.K01"))) << doc.errorString().toStdString();
    EXPECT_EQ(doc.encoding(), XmlEncoding::ShiftJis);
    EXPECT_EQ(doc.documentElement().tagName(), QStringLiteral("粒度規格"));
    EXPECT_EQ(xml::text(xml::child(doc.documentElement(), QStringLiteral("規格名"))),
              QStringLiteral("密粒度アスコン①～"));

    ASSERT_TRUE(doc.save(dir + QStringLiteral("/b.K01")));
    const QByteArray saved = readAll(dir + QStringLiteral("/b.K01"));
    EXPECT_TRUE(saved.startsWith("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"));
    EXPECT_TRUE(saved.contains(QByteArray::fromHex("96a797b193788341835883528393874081603c2f")));
}

TEST(XmlDocument, Utf8CompanyFileHasNoMarkAndUtf8BytesRead)
{
    const QString path = testenv::makeFolder(QStringLiteral("c")) + QStringLiteral("/PLANT.XML");
    XmlDocument doc(XmlEncoding::Utf8);
    xml::setText(xml::addChild(doc.rootOrAdd(QStringLiteral("会社情報")), QStringLiteral("会社名")),
                 QStringLiteral("株式会社テスト"));
    ASSERT_TRUE(doc.save(path));
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<会社情報>"));

    XmlDocument back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.encoding(), XmlEncoding::Utf8);
    EXPECT_EQ(xml::text(xml::child(back.documentElement(), QStringLiteral("会社名"))), QStringLiteral("株式会社テスト"));
}

TEST(XmlDocument, OtherStoredFormsAreRecognised)
{
    struct Case { const char *name; QByteArray bytes; XmlEncoding encoding; };
    const QString body = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><根><値>試験</値></根>");
    QByteArray be("\xFE\xFF", 2), leNoMark;
    for (QChar c : body) {
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        leNoMark.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    const Case cases[] = {
        {"UTF-16 big-endian with mark", be, XmlEncoding::Utf16},
        {"UTF-16 little-endian without mark", leNoMark, XmlEncoding::Utf16},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + QStringLiteral("<根><値>試験</値></根>").toUtf8(),
         XmlEncoding::Utf8},
        {"undeclared UTF-8", QStringLiteral("<根><値>試験</値></根>").toUtf8(), XmlEncoding::Utf8},
    };
    for (const Case &c : cases) {
        XmlDocument doc;
        ASSERT_TRUE(doc.loadFromBytes(c.bytes)) << c.name << ": " << doc.errorString().toStdString();
        EXPECT_EQ(doc.encoding(), c.encoding) << c.name;
        EXPECT_EQ(xml::text(xml::child(doc.documentElement(), QStringLiteral("値"))), QStringLiteral("試験")) << c.name;
    }
}

TEST(XmlDocument, FailuresAreReportedAndLeaveTheFileAlone)
{
    const QString dir = testenv::makeFolder(QStringLiteral("f"));
    XmlDocument doc;
    EXPECT_FALSE(doc.load(dir + QStringLiteral("/missing.XGoz")));
    EXPECT_FALSE(doc.errorString().isEmpty());

    for (const QByteArray &bad : {QByteArray("<a><b></a>"), QByteArray(), QByteArray("\xFF\xFE<\0", 4)}) {
        EXPECT_FALSE(doc.loadFromBytes(bad));
        EXPECT_TRUE(doc.documentElement().isNull()) << "a failed load leaves an empty document";
    }
    EXPECT_THROW(doc.loadOrThrow(dir + QStringLiteral("/missing.XGoz")), XmlError);

    // Saving into a folder that does not exist fails without touching anything.
    doc.resetRoot(QStringLiteral("a"));
    EXPECT_FALSE(doc.save(dir + QStringLiteral("/no/such/x.XGoz")));
    EXPECT_THROW(doc.saveOrThrow(dir + QStringLiteral("/no/such/x.XGoz")), XmlError);

    // A root of another name is not replaced by rootOrAdd.
    EXPECT_TRUE(doc.rootOrAdd(QStringLiteral("b")).isNull());
    EXPECT_EQ(doc.rootOrAdd(QStringLiteral("a")).tagName(), QStringLiteral("a"));
}

TEST(XmlDocument, ElementHelpersOnNullElementsDoNothing)
{
    QDomElement null;
    EXPECT_TRUE(xml::child(null, QStringLiteral("a")).isNull());
    EXPECT_TRUE(xml::addChild(null, QStringLiteral("a")).isNull());
    EXPECT_EQ(xml::text(null), QString());
    xml::setText(null, QStringLiteral("x"));

    XmlDocument doc;
    QDomElement root = doc.resetRoot(QStringLiteral("r"));
    QDomElement leaf = xml::addChild(root, QStringLiteral("v"));
    xml::setText(leaf, QStringLiteral("1"));
    xml::setText(leaf, QStringLiteral("2"));
    EXPECT_EQ(xml::text(leaf), QStringLiteral("2")) << "setText replaces, never appends";
    xml::setText(leaf, QString());
    EXPECT_FALSE(leaf.hasChildNodes());
}

TEST(XmlDocument, TextsTheFileCannotHoldAreLeftOutAndRepeatedChildrenListed)
{
    XmlDocument doc;
    QDomElement root = doc.resetRoot(QStringLiteral("r"));
    xml::setText(xml::addChild(root, QStringLiteral("v")),
                 QStringLiteral("a\x01" "b\tc\r\nd") + QChar(0xD800) + QStringLiteral("😀"));
    for (const char *t : {"1", "2", "3"})
        xml::setText(xml::addChild(root, QStringLiteral("試験値")), QString::fromUtf8(t));
    XmlDocument back;
    ASSERT_TRUE(back.loadFromBytes(doc.toBytes())) << back.errorString().toStdString();
    EXPECT_EQ(xml::text(xml::child(back.documentElement(), QStringLiteral("v"))), QStringLiteral("ab\tc\r\nd😀"))
        << "a line break of a memo keeps its carriage return";
    const QList<QDomElement> tests = xml::children(back.documentElement(), QStringLiteral("試験値"));
    ASSERT_EQ(tests.size(), 3);
    EXPECT_EQ(xml::text(tests[2]), QStringLiteral("3"));
    EXPECT_TRUE(xml::children(QDomElement(), QStringLiteral("x")).isEmpty());
}
