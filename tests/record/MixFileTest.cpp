// The mix file: round trip of the 規格, plant and material sections, the document's form, a fixture in
// the original's form, naming and listing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "core/DataFolders.h"
#include "platform/NumberInput.h"
#include "platform/XmlDocument.h"
#include "record/MixFile.h"
#include "record/MixFileError.h"
#include "record/MixMaterialSections.h"
#include "MixRecordFiller.h"
#include "RecordTestSupport.h"
#include "support/HostileFiles.h"
#include "support/PackedField.h"

#include <array>
#include <cstring>

namespace {

std::unique_ptr<TIPData> mixFileNewRecord() { return std::make_unique<TIPData>(); }

// What a reader leaves of `before` and takes from the written record `written` (the fields the file does not
// carry come from `before`).
std::unique_ptr<TIPData> expectedAfterReading(const TIPData &written, const TIPData &before)
{
    auto e = std::make_unique<TIPData>(written);
    e->RyudoName = written.MainRyudo.RyudoKikakuName.str();
    e->Kongoubutukikaku = written.KonGouKikaku.KikakuName.str();
    for (int k = 0; k < 2; ++k) {
        e->KonGouKikaku.Kikakuti1[k][7] = before.KonGouKikaku.Kikakuti1[k][7];
        e->KonGouKikaku.Kikakuti1[k][8] = before.KonGouKikaku.Kikakuti1[k][8];
    }
    std::memcpy(&e->KonGouKikaku.KIkakuti3, &before.KonGouKikaku.KIkakuti3, sizeof e->KonGouKikaku.KIkakuti3);
    e->Plant.Cyokin = before.Plant.Cyokin;
    e->AsData.Flg = before.AsData.Flg;
    for (int i = 0; i < 3; ++i) {
        e->KaiSituData[i].Flg = before.KaiSituData[i].Flg;
        e->KaiSituData[i].KoumokuName = before.KaiSituData[i].KoumokuName;
        e->TenkaZairyouData[i].Flg = before.TenkaZairyouData[i].Flg;
        e->TenkaZairyouData[i].Sikenti[4] = before.TenkaZairyouData[i].Sikenti[4];
        e->TenkaZairyouKikakuData[i].Kikakuti[4] = before.TenkaZairyouKikakuData[i].Kikakuti[4];
        e->TenkaZairyouKikakuData[i].KoumokuName = before.TenkaZairyouKikakuData[i].KoumokuName;
        e->GanryoData[i].Flg = before.GanryoData[i].Flg;
        for (int s = 0; s < 19; ++s)
            if (s < 15 || s > 17) {
                e->GanryoData[i].Ryudo[s] = before.GanryoData[i].Ryudo[s];
                e->GanryoKikaku[i].Ryudo[s] = before.GanryoKikaku[i].Ryudo[s];
            }
    }
    e->SaiseiTenkaData.Flg = before.SaiseiTenkaData.Flg;
    for (int i = 0; i < 2; ++i) {
        e->ISikoData[i].Flg = before.ISikoData[i].Flg;
        e->ISikoData[i].Sikenti[7] = before.ISikoData[i].Sikenti[7];
        e->IsikoKikaku[i].Kikakuti[7] = before.IsikoKikaku[i].Kikakuti[7];
        for (int s = 0; s < 19; ++s)
            if (s != 13 && s != 15 && s != 16 && s != 17) {
                e->ISikoData[i].Ryudo[s].clear();
                e->IsikoKikaku[i].Ryudo[s].clear();
            }
        e->SaikotuData[i].Flg = before.SaikotuData[i].Flg;
        for (int s = 4; s < 10; ++s)
            e->SaikotuData[i].Sikenti[s] = before.SaikotuData[i].Sikenti[s];
    }
    for (int i = 0; i < 7; ++i)
        e->SinkotuData[i].Flg = before.SinkotuData[i].Flg;
    for (int r = 2; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            e->SaiseikotuzaiKikakuchi[r][c] = before.SaiseikotuzaiKikakuchi[r][c];
    return e;
}

#define EXPECT_SAME_BLOCK(field) EXPECT_TRUE(sameBytes(actual.field, expected.field)) << #field

void expectSectionsEqual(const TIPData &actual, const TIPData &expected)
{
    EXPECT_SAME_BLOCK(KongoubutuName);
    EXPECT_SAME_BLOCK(PrintMei1);
    EXPECT_SAME_BLOCK(PrintMei2);
    EXPECT_SAME_BLOCK(Sakuseibi);
    EXPECT_SAME_BLOCK(RyudoName);
    EXPECT_SAME_BLOCK(Kongoubutukikaku);
    EXPECT_SAME_BLOCK(MainRyudo);
    EXPECT_SAME_BLOCK(KonGouKikaku);
    EXPECT_SAME_BLOCK(Plant);
    EXPECT_SAME_BLOCK(AsKikaku);
    EXPECT_SAME_BLOCK(AsData);
    EXPECT_SAME_BLOCK(KaisituKikaku);
    EXPECT_SAME_BLOCK(KaiSituData);
    EXPECT_SAME_BLOCK(SaiseiTenkaKikaku);
    EXPECT_SAME_BLOCK(SaiseiTenkaData);
    EXPECT_SAME_BLOCK(TenkaZairyouKikaku);
    EXPECT_SAME_BLOCK(TenkaZairyouData);
    EXPECT_SAME_BLOCK(TenkaZairyouKikakuData);
    EXPECT_SAME_BLOCK(IsikoKikaku);
    EXPECT_SAME_BLOCK(ISikoData);
    EXPECT_SAME_BLOCK(GanryoKikaku);
    EXPECT_SAME_BLOCK(GanryoData);
    EXPECT_SAME_BLOCK(SinkotuKikaku);
    EXPECT_SAME_BLOCK(SinkotuData);
    EXPECT_SAME_BLOCK(ShinkotsuSokotsuHenpei);
    EXPECT_SAME_BLOCK(SaikotuKikaku);
    EXPECT_SAME_BLOCK(SaikotuData);
    EXPECT_SAME_BLOCK(SaiseikotuzaiKikakuchi);
}

QStringList mixFileChildNames(const QDomElement &e)
{
    QStringList names;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        names << c.tagName();
    return names;
}

platform::XmlDocument loadFile(const QString &path)
{
    platform::XmlDocument doc;
    doc.loadOrThrow(path);
    return doc;
}

} // namespace

using MixFile = RecordTest;

TEST_F(MixFile, AFullyFilledRecordReadsBackEqual)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    auto written = mixFileNewRecord();
    MixRecordFiller(1).fill(*written);
    auto before = mixFileNewRecord();
    MixRecordFiller(2).fill(*before);

    ph.PData = *written;
    ph.PutDataXML(QStringLiteral("全項目"));
    ph.PData = *before;
    ph.GetDataXML(QStringLiteral("全項目"));

    expectSectionsEqual(ph.PData, *expectedAfterReading(*written, *before));
}

TEST_F(MixFile, WritesTheDocumentInItsStoredForm)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.PData.MainRyudo.kikakuti[18] = QStringLiteral("0_5");
    ph.PData.MainRyudo.kikakuti[13] = QStringLiteral("20_40");
    ph.PData.Plant.Hyojun = QStringLiteral("cbChecked");
    ph.PData.TenkaZairyouKikakuData[0].Shitsunai = 1;
    ph.PutDataXML(QStringLiteral("形式"));

    const QString path = folder + QStringLiteral("/形式.XGoz");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(uint8_t(bytes[0]), 0xFF); // UTF-16 LE with its byte-order mark
    EXPECT_EQ(uint8_t(bytes[1]), 0xFE);

    platform::XmlDocument doc = loadFile(path);
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("配合設計書"));
    const QStringList order = {
        "データ名", "印刷名1",  "印刷名2",  "作成年月日", "粒度規格", "混合物規格", "プラント情報", "アスファルト",
        "改質剤1",  "改質剤2",  "改質剤3",  "再生添加剤", "添加材料1", "添加材料2", "添加材料3",   "石粉1",
        "石粉2",    "顔料1",    "顔料2",    "顔料3",      "新骨材1",   "新骨材2",   "新骨材3",     "新骨材4",
        "新骨材5",  "新骨材6",  "新骨材7",  "再生骨材1",  "再生骨材2", "配合データ",
        // The design's stamps, last, in an element of their own that the record's readers do not look at.
        "計算入力控え"};
    EXPECT_EQ(mixFileChildNames(root), order);

    // Only the sieves with a band are written, the pan as "F受皿".
    EXPECT_EQ(mixFileChildNames(root.firstChildElement("粒度規格").firstChildElement("規格値")),
              QStringList({"F0.600", "F受皿"}));
    EXPECT_EQ(root.firstChildElement("プラント情報").firstChildElement("標準プラント").text(), "TRUE");
    const QDomElement additive = root.firstChildElement("添加材料1");
    EXPECT_EQ(mixFileChildNames(additive), QStringList({"データ名", "印刷名", "産地", "納入者", "規格値", "試験値"}));
    const QDomElement test = additive.firstChildElement("試験値");
    EXPECT_EQ(test.firstChildElement("試験日").text(), "1899/12/30"); // an empty slot has test date 0
    EXPECT_EQ(test.firstChildElement("対As外割").text(), "True");
    EXPECT_EQ(mixFileChildNames(root.firstChildElement("新骨材3")),
              QStringList({"データ名", "印刷名", "産地", "納入者", "区分", "規格値", "試験値"}));
    EXPECT_EQ(mixFileChildNames(root.firstChildElement("アスファルト")),
              QStringList({"データ名", "印刷名", "産地", "納入者", "規格値1", "規格値2", "試験値"}));
}

TEST_F(MixFile, ReadsAFileInTheOriginalsForm)
{
    const QString source = testenv::fixture(QStringLiteral("mix/標準配合.XGoz"));
    ASSERT_TRUE(QFile::copy(source, folder + QStringLiteral("/標準配合.XGoz")));

    TPrintHaigoritu &ph = PrintHaigoritu();
    TIPData &d = ph.PData;
    d.KaisituKikaku[1].kaisituName = QStringLiteral("前の値");
    d.GanryoData[0].Ryudo[3] = QStringLiteral("kept");
    d.Plant.Cyokin = QStringLiteral("4");
    ph.GetDataXML(QStringLiteral("標準配合"));

    EXPECT_EQ(d.KongoubutuName.str(), QStringLiteral("標準配合"));
    EXPECT_EQ(d.PrintMei1.str(), QStringLiteral("密粒度アスコン(13)"));
    EXPECT_EQ(d.Sakuseibi.str(), QStringLiteral("2024/04/01"));
    EXPECT_EQ(d.RyudoName.str(), QStringLiteral("[2]密粒度アスコン(13)"));
    EXPECT_EQ(d.MainRyudo.kikakuti[7].str(), QStringLiteral("100"));
    EXPECT_EQ(d.MainRyudo.kikakuti[13].str(), QStringLiteral("18_30"));
    EXPECT_EQ(d.MainRyudo.kikakuti[18].str(), QStringLiteral("0_1"));
    EXPECT_TRUE(d.MainRyudo.kikakuti[0].isEmpty());
    EXPECT_EQ(d.Kongoubutukikaku.str(), QStringLiteral("[2]密粒度アスコン(13)"));
    EXPECT_EQ(d.KonGouKikaku.Kikakuti1[1][3].str(), QStringLiteral("_2.5"));
    EXPECT_EQ(d.KonGouKikaku.Kikakuti2[5].str(), QStringLiteral("-"));
    EXPECT_EQ(d.Plant.PlantName.str(), QStringLiteral("第1プラント"));
    EXPECT_EQ(d.Plant.BinName[1][5].str(), QStringLiteral("0-2.5"));
    EXPECT_EQ(d.Plant.Hyojun.str(), QStringLiteral("cbChecked"));
    EXPECT_EQ(d.Plant.Cyokin.str(), QStringLiteral("4"));
    EXPECT_EQ(d.AsKikaku.AsfaltName.str(), QStringLiteral("ストアス60-80"));
    EXPECT_EQ(d.AsKikaku.Kikakuti[0][0].str(), QStringLiteral("60_80"));
    EXPECT_EQ(d.AsData.Sikenti[1][8].str(), QStringLiteral("1.030"));
    EXPECT_EQ(platform::toQDate(d.AsData.Hiduke), QDate(2024, 3, 15));
    // "改質剤2" repeats "改質剤1": slot 1 keeps its value.
    EXPECT_EQ(d.KaisituKikaku[0].kaisituName.str(), QStringLiteral("SBS"));
    EXPECT_EQ(d.KaisituKikaku[1].kaisituName.str(), QStringLiteral("前の値"));
    EXPECT_EQ(testenv::fieldValue(d.TenkaZairyouKikakuData[0].Kubun), 2);
    EXPECT_EQ(d.TenkaZairyouKikakuData[0].Shitsunai, 0); // "true" in lower case is not a flag
    EXPECT_EQ(d.IsikoKikaku[0].Ryudo[13].str(), QStringLiteral("100"));
    EXPECT_EQ(d.ISikoData[0].Ryudo[17].str(), QStringLiteral("82.5"));
    EXPECT_EQ(d.GanryoData[0].Ryudo[15].str(), QStringLiteral("99"));
    EXPECT_EQ(d.GanryoData[0].Ryudo[3].str(), QStringLiteral("kept"));
    EXPECT_EQ(d.SinkotuKikaku[0].SinkotuName.str(), QStringLiteral("6号砕石"));
    EXPECT_EQ(testenv::fieldValue(d.SinkotuKikaku[0].kubun), 2); // "2.9"
    EXPECT_EQ(testenv::fieldValue(d.SinkotuKikaku[1].kubun), -1);
    EXPECT_EQ(testenv::fieldValue(d.SinkotuKikaku[2].kubun), 0); // "abc"
    EXPECT_EQ(d.SinkotuData[0].Ryudo[7].str(), QStringLiteral("100.0"));
    EXPECT_EQ(d.SinkotuData[0].Ryudo[8].str(), QStringLiteral("92.1")); // "F13.20" names sieve 13.2 too
    EXPECT_TRUE(d.SinkotuData[0].Ryudo[0].isEmpty()); // "F5.0" names no sieve and is skipped
    EXPECT_EQ(d.ShinkotsuSokotsuHenpei[0].str(), QStringLiteral("3.1"));
    EXPECT_EQ(d.SaikotuKikaku[0].RKName.str(), QStringLiteral("再生骨材(13-0)"));
    EXPECT_EQ(d.SaiseikotuzaiKikakuchi[0][1].str(), QStringLiteral("20_"));
    EXPECT_EQ(d.SaikotuData[0].Sikenti[0].str(), QStringLiteral("4.85"));
}

TEST_F(MixFile, SectionsTheFileLacksKeepTheirValues)
{
    platform::XmlDocument doc;
    QDomElement root = doc.rootOrAdd(QStringLiteral("配合設計書"));
    platform::xml::setText(platform::xml::addChild(root, QStringLiteral("データ名")), QStringLiteral("古い形式"));
    platform::xml::setText(
        platform::xml::addChild(platform::xml::addChild(root, QStringLiteral("改質剤")), QStringLiteral("データ名")),
        QStringLiteral("旧改質剤"));
    // An older Marshall block with the laboratory's load-ring factor only.
    platform::xml::setText(platform::xml::addChild(platform::xml::addChild(platform::xml::addChild(
                                                       root, QStringLiteral("配合データ")),
                                                   QStringLiteral("マーシャル試験")),
                                                   QStringLiteral("力計係数")),
                           QStringLiteral("1.02"));
    auto d = mixFileNewRecord();
    d->Plant.PlantName = QStringLiteral("標準プラント");
    ReadMixDocument(*d, doc);
    EXPECT_EQ(d->KongoubutuName.str(), QStringLiteral("古い形式"));
    EXPECT_EQ(d->Plant.PlantName.str(), QStringLiteral("標準プラント"));
    EXPECT_EQ(d->KaisituKikaku[0].kaisituName.str(), QStringLiteral("旧改質剤")); // read as modifier 1
    EXPECT_EQ(d->IMrs.IRikikei[1].str(), QStringLiteral("1.02"));

    platform::XmlDocument foreign;
    foreign.rootOrAdd(QStringLiteral("マーシャルデータL"));
    EXPECT_THROW(ReadMixDocument(*d, foreign), MixFileError);
}

TEST_F(MixFile, AnAdditiveKindThatIsNoIntegerStopsTheReadingWithTheValueCut)
{
    struct Case {
        QString value;
        QString quoted;
    };
    const QString longValue = QString(200000, QLatin1Char('9')) + QStringLiteral("x");
    const Case cases[] = {
        {QStringLiteral("1.5"), QStringLiteral("'1.5'")},
        {longValue, QLatin1Char('\'') + longValue.left(40) + QStringLiteral("…'")},
        {QString(39, QLatin1Char('a')) + QStringLiteral("😀😀"), QLatin1Char('\'') + QString(39, QLatin1Char('a')) + QStringLiteral("…'")},
    };
    for (const Case &c : cases) {
        platform::XmlDocument doc;
        QDomElement section = doc.rootOrAdd(QStringLiteral("添加材料1"));
        QDomElement test = platform::xml::addChild(section, QStringLiteral("試験値"));
        platform::xml::setText(platform::xml::addChild(test, QStringLiteral("区分")), c.value);
        auto d = mixFileNewRecord();
        try {
            TenkazairyouLoadToXML(*d, section, 0);
            ADD_FAILURE() << "no error";
        } catch (const MixFileError &e) {
            EXPECT_EQ(e.message(), c.quoted + QStringLiteral(" は整数ではありません。"));
        }
    }
}

// Whatever stands under a mix or LEAB file's name that is not a file is refused with a message naming it, the
// open record as it was and the entry untouched; only "nothing there" reads as a mix not saved yet.
TEST_F(MixFile, AnythingButAFileUnderAMixNameIsRefusedWithItsName)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    MixRecordFiller(1).fill(ph.PData);
    auto before = mixFileNewRecord();
    *before = ph.PData;
    int n = 0;
    for (const hostile::Entry &e : hostile::entries()) {
        SCOPED_TRACE(e.what);
        const QString name = QStringLiteral("配合%1").arg(++n);
        for (const QString &path : {MixFilePath(name), folder + QStringLiteral("/") + name + QStringLiteral(".XGol")}) {
            e.make(path);
            const QByteArray entry = hostile::snapshot(path);
            try {
                if (path.endsWith(QStringLiteral(".XGoz")))
                    ph.GetDataXML(name);
                else
                    ph.GetDataXMLLEAB(name);
                ADD_FAILURE() << "read as missing: " << path.toStdString();
            } catch (const platform::XmlError &error) {
                EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
                EXPECT_TRUE(error.message().contains(e.phrase)) << error.message().toStdString();
            }
            EXPECT_EQ(hostile::snapshot(path), entry);
        }
        EXPECT_EQ(std::memcmp(&ph.PData, before.get(), sizeof(TIPData)), 0);
    }
    EXPECT_NO_THROW(ph.GetDataXML(QStringLiteral("まだ保存していない配合")));
}

TEST_F(MixFile, NamesThatWouldLeaveTheDataFolderAreRefused)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    for (const char *name : {"../外", "a/b", "a\\b", "..", "", "a:b", "a*b", "a\x01"}) {
        const QString GName = QString::fromUtf8(name);
        EXPECT_THROW(ph.PutDataXML(GName), MixFileError) << name;
        EXPECT_FALSE(ph.FlgGetDataXML(GName)) << name;
        EXPECT_NO_THROW(ph.GetDataXML(GName)) << name;
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).filter(QStringLiteral(".XGoz")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(folder).path() + QStringLiteral("/外.XGoz")));

    ph.PutDataXML(QStringLiteral("密粒度(13) 改質Ⅱ型"));
    EXPECT_TRUE(ph.FlgGetDataXML(QStringLiteral("密粒度(13) 改質Ⅱ型")));
}

TEST_F(MixFile, DotsInsideANameOpenSaveAndList)
{
    // A legal name of the original's files: it opens, saves and shows in the lists.
    const QString name = QStringLiteral("密粒度13..改");
    ASSERT_TRUE(QFile::copy(testenv::fixture(QStringLiteral("mix/標準配合.XGoz")), folder + QLatin1Char('/') + name +
                                                                                  QStringLiteral(".XGoz")));
    QFile hidden(folder + QStringLiteral("/.XGoz")); // names no mix
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    ph.GetDataXML(name);
    EXPECT_EQ(ph.PData.PrintMei1.str(), QStringLiteral("密粒度アスコン(13)"));
    ph.PData.PrintMei2 = QStringLiteral("保存し直し");
    ph.PutDataXML(name);
    ph.DataClear();
    ph.GetDataXML(name);
    EXPECT_EQ(ph.PData.PrintMei2.str(), QStringLiteral("保存し直し"));
    QStringList all, ofPlant;
    ph.MakeXMLList(all);
    ph.MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), ofPlant);
    EXPECT_EQ(all, QStringList{name});
    EXPECT_EQ(ofPlant, QStringList{name});
}

TEST_F(MixFile, AFileWithoutTheDensityCorrectionFlagKeepsTheClearedValue)
{
    platform::XmlDocument doc;
    QDomElement root = doc.rootOrAdd(QStringLiteral("配合設計書"));
    platform::xml::addChild(platform::xml::addChild(root, QStringLiteral("配合データ")), QStringLiteral("密度補正"));
    TPrintHaigoritu &ph = PrintHaigoritu();
    ph.DataClear();
    ASSERT_EQ(testenv::fieldValue(ph.PData.IHijyuHosei.IHosei), 1);
    ReadMixDocument(ph.PData, doc);
    EXPECT_EQ(testenv::fieldValue(ph.PData.IHijyuHosei.IHosei), 1);
}

TEST_F(MixFile, ListsAllMixesOrThoseOfOnePlantWithoutChangingTheCurrentDirectory)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    const struct {
        const char *mix;
        const char *plant;
    } mixes[] = {{"A配合", "第1プラント"}, {"B配合", "第2プラント"}, {"C配合", "第1プラント"}, {"D配合", "第1プラント "}};
    for (const auto &m : mixes) {
        ph.PData.Plant.PlantName = QString::fromUtf8(m.plant);
        ph.PutDataXML(QString::fromUtf8(m.mix));
    }
    QDir(folder).mkdir(QStringLiteral("E配合.XGoz")); // a folder of that name is listed too
    QFile broken(folder + QStringLiteral("/F配合.XGoz"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<配合設計書>"); // not well-formed
    broken.close();
    QFile(folder + QStringLiteral("/G配合.XGoz.bak")).open(QIODevice::WriteOnly);
    QFile(folder + QStringLiteral("/標準データ.LEGA")).open(QIODevice::WriteOnly);

    const QString cwd = QDir::currentPath();
    QStringList all;
    ph.MakeXMLList(all);
    EXPECT_EQ(all, QStringList({"A配合", "B配合", "C配合", "D配合", "E配合", "F配合"}));
    QStringList first;
    ph.MakeXMLListPlantBetsu(QStringLiteral("第1プラント"), first);
    EXPECT_EQ(first, QStringList({"A配合", "C配合"})); // exact name: "第1プラント " is another plant
    QStringList overviews;
    ph.GaiyoList(overviews);
    EXPECT_EQ(overviews, QStringList({"標準データ"}));
    EXPECT_EQ(QDir::currentPath(), cwd);

    EXPECT_FALSE(ph.XMLPlantCheck(QStringLiteral("B配合"), QStringLiteral("第1プラント")));
    EXPECT_FALSE(ph.XMLPlantCheck(QStringLiteral("Z配合"), QStringLiteral("第1プラント")));
    EXPECT_THROW(ph.XMLPlantCheck(QStringLiteral("F配合"), QStringLiteral("第1プラント")), platform::XmlError);
}

TEST_F(MixFile, AListingOfAMissingFolderIsEmpty)
{
    WriteSettingString(QStringLiteral("HaigoDataPath09FHaigou"), folder + QStringLiteral("/無い"));
    TPrintHaigoritu &ph = PrintHaigoritu();
    QStringList all{QStringLiteral("x")};
    ph.MakeXMLList(all);
    EXPECT_TRUE(all.isEmpty());
    EXPECT_TRUE(HaigoDataFolder().endsWith(QStringLiteral("無い/")));
}

// A number longer than its field (typed, computed or read) is stored as the number, in its plain form or rounded to
// what the field holds, and a mix saved and opened again reads that number: never a number cut into another
// ("0000000050" is no 0, "12.3456789" no 12.34567).
TEST_F(MixFile, NumbersLongerThanTheirFieldsRoundTripAsTheNumber)
{
    TPrintHaigoritu &ph = PrintHaigoritu();
    auto d = mixFileNewRecord();
    d->ISinAsRyo.IKonnyuRitu1 = QStringLiteral("0000000050");                 // 8 bytes
    d->ISinAsRyo.IKonnyuRitu2 = QStringLiteral("12.3456789");                 // 8 bytes
    d->IWheelTracking_DoutekiAnteido = QStringLiteral("+0001234.56");         // 7 bytes
    d->AtsuKeisu = QStringLiteral("0.123456789012345678");                    // 16 bytes
    d->ITenkazairyoPer = QStringLiteral("1.5");                               // fits: as it is
    d->IMrsseijo.Situnai[0] = QStringLiteral("１２．３４５６７８９");           // full width, 8 bytes
    const std::pair<QString, QString> expected[] = {
        {d->ISinAsRyo.IKonnyuRitu1.str(), QStringLiteral("50")},
        {d->ISinAsRyo.IKonnyuRitu2.str(), QStringLiteral("12.34568")},
        {d->IWheelTracking_DoutekiAnteido.str(), QStringLiteral("1234.56")},
        {d->AtsuKeisu.str(), QStringLiteral("0.12345678901235")},
        {d->ITenkazairyoPer.str(), QStringLiteral("1.5")},
        {d->IMrsseijo.Situnai[0].str(), QStringLiteral("12.34568")},
    };
    for (const auto &[stored, kept] : expected)
        EXPECT_EQ(stored, kept);

    ph.PData = *d;
    ph.PutDataXML(QStringLiteral("桁数"));
    ph.PData = *mixFileNewRecord();
    ph.GetDataXML(QStringLiteral("桁数"));
    EXPECT_EQ(ph.PData.ISinAsRyo.IKonnyuRitu1.str(), QStringLiteral("50"));
    EXPECT_EQ(ph.PData.ISinAsRyo.IKonnyuRitu2.str(), QStringLiteral("12.34568"));
    EXPECT_EQ(ph.PData.IWheelTracking_DoutekiAnteido.str(), QStringLiteral("1234.56"));
    EXPECT_EQ(ph.PData.AtsuKeisu.str(), QStringLiteral("0.12345678901235"));
    EXPECT_EQ(ph.PData.ITenkazairyoPer.str(), QStringLiteral("1.5"));
    EXPECT_EQ(ph.PData.IMrsseijo.Situnai[0].str(), QStringLiteral("12.34568"));
}

// Texts a mix file holds that their fields cannot keep whole (a file of another program, a damaged one) are read as
// the fields hold them and said after the opening, naming the element: one longer than its field keeps its first
// characters, half a character (a lone UTF-16 surrogate, as a cut file leaves) is kept as "?", a character the
// record holds only as another as that other, digits longer than the field as their number; a text the field holds
// opens without a word, a control character included (shown as the file has it). Nothing is said outside a command.
TEST_F(MixFile, TextsItsFieldsCannotKeepWholeAreReadAsTheFieldsHoldThemAndSaid)
{
    const QString lone = QStringLiteral("AB") + QChar(0xD83D) + QStringLiteral("CD");
    const struct {
        QString element;
        QString text;
        QString kept;
        QStringList said; // words of the one note, none when empty
    } cases[] = {
        {QStringLiteral("印刷名1"), lone, QStringLiteral("AB?CD"), {QStringLiteral("印刷名1"), QStringLiteral("文字の欠け"), QStringLiteral("「AB?CD」として")}},
        // "〜" and "¥" are read as the characters the record holds that look the same, "～" and "￥", and said.
        {QStringLiteral("印刷名1"), QStringLiteral("A〜B¥C"), QStringLiteral("A～B￥C"),
         {QStringLiteral("印刷名1"), QStringLiteral("「〜」（記録すると「～」）"), QStringLiteral("「¥」（記録すると「￥」）")}},
        // Digits longer than the field are kept as the number they are, and said: the text is another.
        {QStringLiteral("印刷名2"), QString(130, QLatin1Char('0')) + QStringLiteral("12"), QStringLiteral("12"),
         {QStringLiteral("印刷名2"), QStringLiteral("数値「12」として")}},
        {QStringLiteral("印刷名2"), QString(70, QChar(0x3042)), QString(64, QChar(0x3042)),
         {QStringLiteral("印刷名2"), QStringLiteral("70文字（140バイト）"), QStringLiteral("先頭の64文字")}},
        {QStringLiteral("印刷名1"), QStringLiteral("A\tB"), QStringLiteral("A\tB"), {}},
        {QStringLiteral("印刷名2"), QStringLiteral("標準"), QStringLiteral("標準"), {}},
    };
    TPrintHaigoritu &ph = PrintHaigoritu();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element.toStdString() + " " + c.kept.left(8).toStdString());
        ph.PData = *mixFileNewRecord();
        ph.PData.KongoubutuName = QStringLiteral("読込");
        ph.PutDataXML(QStringLiteral("読込"));
        const QString path = MixFilePath(QStringLiteral("読込"));
        // The text goes into the file's UTF-16 as its code units are, a lone surrogate too.
        platform::XmlDocument doc = loadFile(path);
        QDomElement e = doc.documentElement().firstChildElement(c.element);
        while (e.hasChildNodes())
            e.removeChild(e.firstChild());
        e.appendChild(e.ownerDocument().createTextNode(QStringLiteral("@@TEXT@@")));
        doc.setEncoding(platform::XmlEncoding::Utf8);
        QString xml = QString::fromUtf8(doc.toBytes());
        xml.replace(QStringLiteral("encoding=\"UTF-8\""), QStringLiteral("encoding=\"UTF-16\""));
        xml.replace(QStringLiteral("@@TEXT@@"), c.text);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(xml.utf16()), xml.size() * 2));
        f.close();

        const platform::RoundedNumbersWatch command; // the notes of a command
        ph.PData = *mixFileNewRecord();
        ph.GetDataXML(QStringLiteral("読込"));
        const QString field = c.element == QStringLiteral("印刷名1") ? ph.PData.PrintMei1.str() : ph.PData.PrintMei2.str();
        EXPECT_EQ(field, c.kept) << c.element.toStdString();
        const QStringList notes = platform::TakeNotesAfterCommand();

        if (c.said.isEmpty()) {
            EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
            continue;
        }
        ASSERT_EQ(notes.size(), 1) << notes.join('\n').toStdString();
        for (const QString &word : c.said)
            EXPECT_TRUE(notes[0].contains(word)) << notes[0].toStdString() << " lacks " << word.toStdString();
        EXPECT_TRUE(notes[0].contains(QStringLiteral("読込"))) << "the note names the mix";
    }
}

// The file keeps the blend table's columns but not which material each holds; the steps after the blend find a
// material's ratio through that (the old asphalt of a recycled aggregate), so a reopened mix knows it again from the
// names of the columns: the column the blend calculation gives it in the record's order, else the one holding its
// name, else none.
TEST_F(MixFile, AReopenedBlendKnowsTheColumnOfEachMaterial)
{
    const struct Case {
        const char *what;
        bool sorted;
        std::array<const char *, 9> columns;
        int sand, coarse, recycled, dust; // expected 1-based columns (new aggregates 1 and 4, recycled 1, dust 1)
    } cases[] = {
        {"unsorted", false, {"石粉", "砂", "6号", "再生", "", "", "", "", ""}, 2, 3, 4, 1},
        {"sorted", true, {"6号", "砂", "再生", "石粉", "", "", "", "", ""}, 2, 1, 3, 4},
        {"columns moved by hand", false, {"再生", "石粉", "砂", "6号", "", "", "", "", ""}, 3, 4, 1, 2},
        {"recycled aggregate not in the table", false, {"石粉", "砂", "6号", "", "", "", "", "", ""}, 2, 3, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TPrintHaigoritu &ph = PrintHaigoritu();
        ph.PData = TIPData{};
        TIPData &d = ph.PData;
        d.INarabekaeCheck = c.sorted;
        d.SinkotuKikaku[0].SinkotuName = QStringLiteral("砂");
        d.SinkotuKikaku[3].SinkotuName = QStringLiteral("6号");
        d.SaikotuKikaku[0].SaikotuName = QStringLiteral("再生");
        d.IsikoKikaku[0].ISikoName = QStringLiteral("石粉");
        for (int col = 0; col < 9; ++col) {
            d.IKotuhaigo.IGrid1[col][0] = QString::fromUtf8(c.columns[size_t(col)]);
            d.ISetASKotuhaigo.IGrid1[col][0] = QString::fromUtf8(c.columns[size_t(col)]);
        }
        ph.PutDataXML(QStringLiteral("再生配合"));
        ph.PData = TIPData{};
        ph.GetDataXML(QStringLiteral("再生配合"));
        for (const TIKotuhaigo *t : {&ph.PData.IKotuhaigo, &ph.PData.ISetASKotuhaigo}) {
            EXPECT_EQ(t->ISinkotuIndex[0], c.sand);
            EXPECT_EQ(t->ISinkotuIndex[3], c.coarse);
            EXPECT_EQ(t->ISaikotuIndex[0], c.recycled);
            EXPECT_EQ(t->IIsikoIndex[0], c.dust);
            EXPECT_EQ(t->ISinkotuIndex[1], 0);
            EXPECT_EQ(t->ISaikotuIndex[1], 0);
            EXPECT_EQ(t->IGanryoIndex, 0);
        }
    }
}
