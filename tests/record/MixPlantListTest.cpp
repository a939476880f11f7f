#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include "RecordTestSupport.h"
#include "core/XmlNode.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "support/ScaleRatio.h"

namespace {

class MixPlantList : public RecordTest {
protected:
    // Writes a mix file name holding text (UTF-16 with its mark, as the program writes).
    void writeUtf16(const QString &name, const QString &text) const
    {
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".XGoz"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QStringEncoder enc(QStringEncoder::Utf16LE);
        f.write(QByteArray("\xFF\xFE", 2) + QByteArray(enc.encode(text)));
    }
    void writeBytes(const QString &name, const QByteArray &bytes) const
    {
        QFile f(folder + QLatin1Char('/') + name + QStringLiteral(".XGoz"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString path(const QString &name) const { return folder + QLatin1Char('/') + name + QStringLiteral(".XGoz"); }
    // The plant name as reading the whole document gives it.
    static QString wholeReadPlant(const QString &file)
    {
        platform::XmlDocument doc;
        doc.loadOrThrow(file);
        const QDomElement root = doc.documentElement();
        if (root.tagName() != QStringLiteral("配合設計書"))
            return {};
        return GetChildText(platform::xml::child(root, QStringLiteral("プラント情報")), QStringLiteral("プラント名"));
    }
};

const char kHead[] = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n";

TEST_F(MixPlantList, ThePlantNameReadAloneIsTheNameTheWholeDocumentGives)
{
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), path(QStringLiteral("fixture"))));
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/旧形式配合.XGoz")), path(QStringLiteral("old"))));
    const struct {
        const char *name;
        const char *body;
    } cases[] = {
        {"plain", "<配合設計書><データ名>x</データ名><プラント情報><バッチ>1</バッチ><プラント名>第2プラント</プラント名></プラント情報></配合設計書>"},
        {"no section", "<配合設計書><データ名>x</データ名></配合設計書>"},
        {"no name", "<配合設計書><プラント情報><バッチ>1</バッチ></プラント情報><プラント情報><プラント名>後</プラント名></プラント情報></配合設計書>"},
        {"first only", "<配合設計書><プラント情報><プラント名>前</プラント名><プラント名>後</プラント名></プラント情報></配合設計書>"},
        {"deeper one not", "<配合設計書><粒度規格><プラント情報><プラント名>中</プラント名></プラント情報></粒度規格><プラント情報><プラント名>外</プラント名></プラント情報></配合設計書>"},
        {"blanks", "<配合設計書><プラント情報><プラント名>  </プラント名></プラント情報></配合設計書>"},
        {"full-width blank", "<配合設計書><プラント情報><プラント名>　</プラント名></プラント情報></配合設計書>"},
        {"entities", "<配合設計書><プラント情報><プラント名>A&amp;&lt;B&gt;</プラント名></プラント情報></配合設計書>"},
        {"other root", "<材料><プラント情報><プラント名>X</プラント名></プラント情報></材料>"},
    };
    QStringList names{QStringLiteral("fixture"), QStringLiteral("old")};
    for (const auto &c : cases) {
        writeUtf16(QString::fromUtf8(c.name), QString::fromLatin1(kHead) + QString::fromUtf8(c.body));
        names << QString::fromUtf8(c.name);
    }
    // The same in UTF-8 without a mark and in Shift_JIS, as they declare.
    writeBytes(QStringLiteral("utf8"), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") +
                                           QStringLiteral("<配合設計書><プラント情報><プラント名>第３</プラント名></プラント情報></配合設計書>").toUtf8());
    writeBytes(QStringLiteral("sjis"),
               QByteArray("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") +
                   QByteArray("<\x94\x7a\x8d\x87\x90\xdd\x8c\x76\x8f\x91><\x83\x76\x83\x89\x83\x93\x83\x67\x8f\xee\x95\xf1>"
                              "<\x83\x76\x83\x89\x83\x93\x83\x67\x96\xbc>\x87\x40</\x83\x76\x83\x89\x83\x93\x83\x67\x96\xbc>"
                              "</\x83\x76\x83\x89\x83\x93\x83\x67\x8f\xee\x95\xf1></\x94\x7a\x8d\x87\x90\xdd\x8c\x76\x8f\x91>"));
    names << QStringLiteral("utf8") << QStringLiteral("sjis");
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(MixFilePlantName(path(name)), wholeReadPlant(path(name)));
    }
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("fixture"))), QStringLiteral("第1プラント"));
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("sjis"))), QStringLiteral("①"));
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("entities"))), QStringLiteral("A&<B>"));
}

TEST_F(MixPlantList, OnlyThePartUpToThePlantNameIsRead)
{
    // What follows the plant's name is not looked at: a damaged tail does not hide the mix from its plant's list,
    // while damage before the name does.
    writeUtf16(QStringLiteral("tail"), QString::fromLatin1(kHead) +
                                           QStringLiteral("<配合設計書><プラント情報><プラント名>P</プラント名></プラント情報><配合データ><<<"));
    writeUtf16(QStringLiteral("head"), QString::fromLatin1(kHead) + QStringLiteral("<配合設計書><粒度規格><<<"));
    writeUtf16(QStringLiteral("cut"), QString::fromLatin1(kHead) + QStringLiteral("<配合設計書><プラント情報><プラント名>P"));
    EXPECT_EQ(MixFilePlantName(path(QStringLiteral("tail"))), QStringLiteral("P"));
    EXPECT_THROW(MixFilePlantName(path(QStringLiteral("head"))), platform::XmlError);
    EXPECT_THROW(MixFilePlantName(path(QStringLiteral("cut"))), platform::XmlError);
    QStringList list;
    PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("P"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("tail")});
}

TEST_F(MixPlantList, AFileChangedSinceItWasListedIsReadAgain)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.PData.Plant.PlantName = QStringLiteral("P1");
    ph.PutDataXML(QStringLiteral("A"));
    QStringList list;
    ph.MakeXMLListPlantBetsu(QStringLiteral("P1"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("A")});
    // The same size and, within the clock's step, the same time: the file is still told apart.
    ph.PData.Plant.PlantName = QStringLiteral("P2");
    ph.PutDataXML(QStringLiteral("A"));
    ph.MakeXMLListPlantBetsu(QStringLiteral("P1"), list);
    EXPECT_TRUE(list.isEmpty());
    ph.MakeXMLListPlantBetsu(QStringLiteral("P2"), list);
    EXPECT_EQ(list, QStringList{QStringLiteral("A")});
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("A"))));
    ph.MakeXMLListPlantBetsu(QStringLiteral("P2"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(MixPlantList, ThePlantListGrowsLinearlyWithTheFiles)
{
    const QByteArray bytes = [] {
        QFile f(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    int round = 0;
    // Each run lists a folder of its own, so that nothing is known of its files yet.
    const auto prepare = [&](int size) {
        const QString sub = folder + QStringLiteral("/r%1").arg(++round);
        QDir().mkpath(sub);
        for (int i = 0; i < size; ++i) {
            QFile f(sub + QStringLiteral("/m%1.XGoz").arg(i));
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
        }
        WriteSettingString(QStringLiteral("HaigoDataPath09"), sub);
    };
    QStringList list;
    const auto run = [&](int size) {
        PrintHaigoritu().MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), list);
        ASSERT_EQ(list.size(), size);
    };
    EXPECT_LT(testenv::timeRatio(prepare, run, 25, 100), testenv::linearBound(25, 100));
}

} // namespace
