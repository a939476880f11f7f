// The indirect tensile test that decides the additive amount: the sheet's calculation and cursor, and the
// back-data file (.AtsD) with its round trip, tolerant reading and refusals.
#include <cstring>
#include <map>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "calc/mix/AtsuBackFile.h"
#include "calc/mix/AtsuKeisan.h"
#include "calc/mix/TAtsuRtsuShiken.h"
#include "core/SettingsStore.h"
#include "platform/XmlDocument.h"
#include "calc/marshall/TMRsSimData.h"
#include "support/HostileFiles.h"
#include "support/PackedField.h"
#include "support/TestEnvironment.h"

namespace AK = AtsuKeisan;

namespace {

using MapSheet = TAtsuCells;

// Fills row r of sheet with the texts of cols (column → text).
void fillRow(MapSheet &s, int r, std::initializer_list<std::pair<int, const char *>> cols)
{
    for (const auto &[c, t] : cols)
        s.setCell(c, r, QString::fromUtf8(t));
}

} // namespace

TEST(IndirectTensileSheet, SpecimenCalculations)
{
    struct Case {
        const char *name;
        int col;
        std::initializer_list<std::pair<int, const char *>> typed;
        std::initializer_list<std::pair<int, const char *>> expected;
    };
    const Case cases[] = {
        {"volume and density", 4, {{2, "120.0"}, {3, "70.0"}, {4, "120.5"}}, {{5, "50.5"}, {6, "2.376"}}},
        {"volume without mass in air empties the density", 3, {{3, "70.0"}, {4, "120.5"}, {6, "9.999"}},
         {{5, "50.5"}, {6, ""}}},
        {"no surface-dry mass: no volume, density left", 2, {{2, "120"}, {3, "70"}, {5, "1.0"}, {6, "2.000"}},
         {{5, ""}, {6, "2.000"}}},
        {"a volume of 0 gives no volume and no density", 4, {{2, "120"}, {3, "70"}, {4, "70"}}, {{5, ""}, {6, ""}}},
        {"mean thickness counts readings above 0", 9, {{7, "6.30"}, {8, "6.32"}, {10, "6.28"}}, {{11, "6.30"}}},
        {"no thickness reading", 7, {{11, "5.00"}}, {{11, ""}}},
        {"mean diameter", 13, {{12, "10.00"}, {13, "10.02"}}, {{14, "10.01"}}},
        {"strength and coefficient", 17, {{11, "6.30"}, {14, "10.00"}, {15, "10000"}, {17, "1.50"}},
         {{16, "1.01"}, {18, "0.67"}}},
        {"no displacement: no coefficient", 15, {{11, "6.30"}, {14, "10.00"}, {15, "10000"}, {18, "1.00"}},
         {{16, "1.01"}, {18, ""}}},
        {"a diameter of 0 gives no strength", 15, {{11, "6.30"}, {15, "10000"}, {17, "1.5"}}, {{16, ""}, {18, ""}}},
        {"a displacement of 0 gives no coefficient", 17, {{11, "6.30"}, {14, "10.00"}, {15, "10000"}, {17, "0"}},
         {{16, "1.01"}, {18, ""}}},
        {"other columns leave the row alone", 12, {{2, "120.0"}, {3, "70.0"}, {4, "120.5"}}, {{5, ""}, {6, ""}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapSheet s;
        fillRow(s, 3, c.typed);
        AK::Keisan(s, c.col, 3, 4);
        for (const auto &[col, text] : c.expected)
            EXPECT_EQ(s.cell(col, 3), QString::fromUtf8(text)) << "column " << col;
    }
}

// Entries no specimen can have leave out the figures they would give and are named, condition and specimen: the
// masses as the Marshall test takes them, a volume of nothing, a density beyond the program's bound from the masses
// or from the sizes (a thickness typed 0.01 cm made the strength 636 MPa).
TEST(IndirectTensileSheet, ImpossibleSpecimensAreNamedAndGiveNoFigures)
{
    struct Case {
        const char *name;
        int col;
        std::initializer_list<std::pair<int, const char *>> typed;
        const char *named; // a part of the reason
        std::initializer_list<int> empty;
    };
    const Case cases[] = {
        {"mass in water above the surface-dry mass", 4, {{2, "1180.0"}, {3, "1190.0"}, {4, "1182.0"}},
         "条件1 No.2の水中質量 1190.0 g", {5, 6}},
        {"mass in water above the mass in air", 4, {{2, "1180.0"}, {3, "1181.0"}, {4, "1181.5"}},
         "条件1 No.2の水中質量 1181.0 g", {5, 6}},
        {"surface-dry mass below the mass in air", 4, {{2, "1180.0"}, {3, "680.0"}, {4, "1170.0"}},
         "条件1 No.2の表乾質量 1170.0 g", {5, 6}},
        {"no mass in air, surface-dry equal to the mass in water", 4, {{3, "680.0"}, {4, "680.0"}},
         "条件1 No.2の容積④が 0.0 cm3", {5, 6}},
        {"a volume that rounds to nothing", 4, {{2, "1180.00"}, {3, "1179.98"}, {4, "1180.02"}},
         "条件1 No.2の容積④が 0.0 cm3", {5, 6}},
        {"a thickness of 0.01 cm", 17,
         {{2, "1180.0"}, {3, "680.0"}, {4, "1182.0"}, {7, "0.01"}, {11, "0.01"}, {12, "10.00"}, {14, "10.00"},
          {15, "10000"}, {17, "1.50"}},
         "平均厚 0.01 cm", {16, 18}},
        {"a diameter typed in mm", 15,
         {{2, "1180.0"}, {7, "6.30"}, {11, "6.30"}, {12, "0.1"}, {14, "0.10"}, {15, "10000"}},
         "直径 0.10 cm", {16, 18}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MapSheet s;
        fillRow(s, 3, c.typed);
        const QString why = AK::Keisan(s, c.col, 3, 4);
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.named))) << why.toStdString();
        for (int col : c.empty)
            EXPECT_EQ(s.cell(col, 3), QString()) << "column " << col;
        // The save's check names the same specimen.
        const QStringList all = AK::Impossible(s, 4);
        ASSERT_EQ(all.size(), 1);
        EXPECT_TRUE(all.first().contains(QStringLiteral("条件1 No.2"))) << all.first().toStdString();
    }

    // A density typed where none is computed is checked as one computed.
    MapSheet typed;
    typed.setCell(6, 9, QStringLiteral("23.60"));
    EXPECT_TRUE(AK::Impossible(typed, 4).value(0).contains(QStringLiteral("条件2 No.2の密度が 23.600"))) << AK::Impossible(typed, 4).value(0).toStdString();

    // A realistic specimen (1180 g, 6.30 cm, 10.16 cm) is nothing to say.
    MapSheet good;
    fillRow(good, 2, {{2, "1180.0"}, {3, "680.0"}, {4, "1182.0"}, {7, "6.30"}, {12, "10.16"}, {15, "10000"}, {17, "1.5"}});
    for (int col : {4, 7, 12, 17})
        EXPECT_EQ(AK::Keisan(good, col, 2, 4), QString()) << col;
    EXPECT_EQ(good.cell(6, 2), QStringLiteral("2.351"));
    EXPECT_EQ(good.cell(16, 2), QStringLiteral("0.99"));
    EXPECT_TRUE(AK::Impossible(good, 4).isEmpty());
}

// A specimen left out by its entries stays out of its condition's means: the good one alone makes them.
TEST(IndirectTensileSheet, AveragesTakeOnlyTheSpecimensThatCanBe)
{
    MapSheet s;
    fillRow(s, 2, {{2, "1180.0"}, {3, "680.0"}, {4, "1182.0"}, {7, "6.30"}, {12, "10.00"}});
    fillRow(s, 3, {{2, "1180.0"}, {3, "1190.0"}, {4, "1182.0"}, {7, "0.01"}, {12, "10.00"}});
    AK::Keisan(s, 4, 2, 4);
    AK::Keisan(s, 7, 2, 4);
    AK::Keisan(s, 4, 3, 4);
    AK::Keisan(s, 7, 3, 4);
    EXPECT_EQ(s.cell(6, 3), QString());
    EXPECT_EQ(s.cell(6, 7), QStringLiteral("2.351")); // not −147.563 nor its mean with it
    EXPECT_EQ(s.cell(11, 7), QStringLiteral("6.30"));  // the reading 0.01 of the refused specimen left out
    EXPECT_EQ(s.cell(14, 7), QStringLiteral("10.00"));
}

TEST(IndirectTensileSheet, ConditionAverages)
{
    MapSheet s;
    // Condition 2: specimens on rows 8..12, averages on row 13.
    fillRow(s, 8, {{6, "2.370"}, {7, "6.30"}, {8, "6.32"}, {12, "10.00"}, {13, "10.02"}, {18, "0.67"}});
    fillRow(s, 9, {{6, "2.380"}, {7, "6.28"}, {12, "10.04"}, {18, "0.70"}});
    s.setCell(6, 7, QStringLiteral("old"));
    AK::Keisan(s, 7, 13, 4);
    EXPECT_EQ(s.cell(6, 13), QStringLiteral("2.375"));
    EXPECT_EQ(s.cell(11, 13), QStringLiteral("6.30")); // the three readings, not the specimen means
    EXPECT_EQ(s.cell(14, 13), QStringLiteral("10.02"));
    EXPECT_EQ(s.cell(18, 13), QStringLiteral("0.69"));
    EXPECT_EQ(s.cell(6, 7), QStringLiteral("old")); // a condition without values keeps its averages
    EXPECT_EQ(s.cell(6, 31), QString());             // the fifth condition is not on a sheet of four
}

TEST(IndirectTensileSheet, CursorAfterEnter)
{
    struct Case {
        int col, row, conditions, nextCol, nextRow;
    };
    const Case cases[] = {
        {2, 2, 4, 3, 2},   // next column
        {18, 2, 4, 2, 3},  // next specimen row
        {18, 6, 4, 2, 8},  // over the averages row
        {18, 24, 4, 2, 2}, // after the last specimen of four conditions: back to the top
        {18, 24, 5, 2, 26},
        {18, 30, 5, 2, 2},
        {18, 31, 5, 2, 2}, // the last averages row
    };
    for (const Case &c : cases) {
        int nc = 0, nr = 0;
        AK::NextCell(c.col, c.row, c.conditions, nc, nr);
        EXPECT_EQ(nc, c.nextCol) << c.col << "," << c.row;
        EXPECT_EQ(nr, c.nextRow) << c.col << "," << c.row;
    }
    EXPECT_EQ(AK::RowCount(4), 26);
    EXPECT_EQ(AK::RowCount(5), 32);
}

class AtsuBackFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testenv::makeFolder(QStringLiteral("data"));
        WriteSettingString(QStringLiteral("HaigoDataPath09"), folder);
    }

    static TAtsuback sample(int kazu)
    {
        TAtsuRtsuShiken t;
        TAtsuback &d = t.AtsuData;
        d.DataName = QStringLiteral("再生密粒13");
        d.KoujyoName = QStringLiteral("第一工場");
        d.Syukkabi = QStringLiteral("2026年12月");
        d.AsName = QStringLiteral("ストアス60-80");
        d.GozaiName = QStringLiteral("再生密粒度(13)");
        d.Shikenbi = QStringLiteral("2026年11月");
        d.Houkokusya = QStringLiteral("山田");
        d.Gaiyou = QStringLiteral("添加量の決定");
        d.AsRyo = QStringLiteral("5.4");
        d.Kazu = kazu;
        for (int i = 0; i < 4 + kazu; ++i) {
            d.Jyouken[i] = QString::number(i * 2) + QStringLiteral("%");
            d.HMrs[i] = QStringLiteral("2.37") + QString::number(i);
            d.HAtsusa[i] = QStringLiteral("6.30");
            d.HChokei[i] = QStringLiteral("10.00");
            d.HKeisu[i] = QStringLiteral("0.6") + QString::number(i);
            for (int item = 0; item < TAtsuback::ItemCount; ++item)
                for (int k = 0; k < TAtsuback::Specimens; ++k)
                    d.Data[i][item][k] = QStringLiteral("%1.%2%3").arg(i).arg(item).arg(k);
        }
        return d;
    }

    QString folder;
};

TEST_F(AtsuBackFileTest, RoundTripOfFourAndFiveConditions)
{
    for (int kazu : {0, 1}) {
        SCOPED_TRACE(kazu);
        const TAtsuback written = sample(kazu);
        AtsuBackFile file;
        ASSERT_TRUE(file.write(QStringLiteral("再生密粒13"), written)) << file.errorString().toStdString();

        TAtsuRtsuShiken read;
        ASSERT_EQ(file.read(QStringLiteral("再生密粒13"), read.AtsuData), AtsuBackFile::ReadResult::Read);
        EXPECT_EQ(std::memcmp(&read.AtsuData, &written, sizeof(TAtsuback)), 0);
        EXPECT_EQ(AtsuConditionCount(read.AtsuData), 4 + kazu);
    }
    EXPECT_EQ(AtsuBackFile::Names(), QStringList{QStringLiteral("再生密粒13")});
}

TEST_F(AtsuBackFileTest, DocumentLayout)
{
    AtsuBackFile file;
    ASSERT_TRUE(file.write(QStringLiteral("t"), sample(0)));
    const QString path = folder + QStringLiteral("/t.AtsD");
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(uchar(bytes[0]), 0xFF); // UTF-16 LE with its mark
    EXPECT_EQ(uchar(bytes[1]), 0xFE);

    platform::XmlDocument doc;
    ASSERT_TRUE(doc.load(path));
    const QDomElement root = doc.documentElement();
    EXPECT_EQ(root.tagName(), QStringLiteral("圧裂係数バックデータ"));
    QStringList names;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    EXPECT_EQ(names, (QStringList{"データ名", "出荷日", "AS名前", "工場名", "合材名", "試験日", "報告者", "概要", "AS量",
                                  "条件数", "条件", "密度平均", "厚さ平均", "直径平均", "係数平均", "マーシャルデータ",
                                  "厚さデータ", "直径データ", "圧裂係数データ"}));
    // Four conditions: an empty count, empty fifth entries, still five of everything.
    EXPECT_EQ(platform::xml::text(platform::xml::child(root, QStringLiteral("条件数"))), QString());
    const QDomElement conditions = platform::xml::child(root, QStringLiteral("条件"));
    EXPECT_EQ(platform::xml::text(platform::xml::child(conditions, QStringLiteral("条件1"))), QStringLiteral("0%"));
    EXPECT_EQ(platform::xml::text(platform::xml::child(conditions, QStringLiteral("条件5"))), QString());
    const QDomElement thickness =
        platform::xml::child(platform::xml::child(platform::xml::child(root, QStringLiteral("厚さデータ")),
                                                  QStringLiteral("データ2")),
                             QStringLiteral("平均"));
    EXPECT_EQ(platform::xml::text(platform::xml::child(thickness, QStringLiteral("データ3"))), QStringLiteral("1.92"));
    EXPECT_EQ(platform::xml::children(platform::xml::child(root, QStringLiteral("直径データ")), QStringLiteral("データ5"))
                  .size(),
              1);
}

TEST_F(AtsuBackFileTest, TolerantReading)
{
    // Lists read by position whatever their entries are called; a missing section keeps what the record held;
    // entries beyond five are ignored.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><圧裂係数バックデータ><データ名>x</データ名><条件数>1</条件数>"
        "<条件><a>1%</a><b>2%</b><c>3%</c><d>4%</d><e>5%</e><f>6%</f></条件>"
        "<圧裂係数データ><データ1><最大荷重><s>9000</s><s>9100</s></最大荷重></データ1></圧裂係数データ>"
        "</圧裂係数バックデータ>");
    QFile f(folder + QStringLiteral("/x.AtsD"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    f.close();

    TAtsuback rec = sample(0);
    AtsuBackFile file;
    ASSERT_EQ(file.read(QStringLiteral("x"), rec), AtsuBackFile::ReadResult::Read);
    EXPECT_EQ(testenv::fieldValue(rec.Kazu), 1);
    EXPECT_EQ(rec.Jyouken[0].str(), QStringLiteral("1%"));
    EXPECT_EQ(rec.Jyouken[4].str(), QStringLiteral("5%"));
    EXPECT_EQ(rec.HMrs[0].str(), QStringLiteral("2.370")); // section missing: kept
    EXPECT_EQ(rec.Data[0][TAtsuback::SaidaiKaju][1].str(), QStringLiteral("9100"));
    EXPECT_EQ(rec.Data[0][TAtsuback::SaidaiKaju][2].str(), QStringLiteral("0.132")); // kept
    EXPECT_EQ(rec.Data[0][TAtsuback::Kyodo][0].str(), QStringLiteral("0.140"));      // item missing: kept
    EXPECT_EQ(rec.KoujyoName.str(), QString()); // header fields are always replaced
}

TEST_F(AtsuBackFileTest, RefusalsLeaveTheRecordAlone)
{
    const TAtsuback before = sample(0);
    TAtsuback rec = before;
    AtsuBackFile file;

    EXPECT_EQ(file.read(QString(), rec), AtsuBackFile::ReadResult::Missing);
    EXPECT_EQ(file.read(QStringLiteral("none"), rec), AtsuBackFile::ReadResult::Missing);

    EXPECT_FALSE(file.write(QStringLiteral("../up"), rec));
    EXPECT_FALSE(file.errorString().isEmpty());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/../up.AtsD")));
    EXPECT_EQ(file.read(QStringLiteral("a/b"), rec), AtsuBackFile::ReadResult::Failed);

    const auto put = [&](const char *name, const QByteArray &bytes) {
        QFile f(folder + QStringLiteral("/") + QString::fromUtf8(name) + QStringLiteral(".AtsD"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put("broken", "<圧裂係数バックデータ><データ名>");
    EXPECT_EQ(file.read(QStringLiteral("broken"), rec), AtsuBackFile::ReadResult::Failed);
    EXPECT_TRUE(file.errorString().contains(QStringLiteral("broken")));
    put("other", "<?xml version=\"1.0\"?><配合データ><データ名>z</データ名></配合データ>");
    EXPECT_EQ(file.read(QStringLiteral("other"), rec), AtsuBackFile::ReadResult::Failed);
    EXPECT_EQ(file.errorString(), QStringLiteral("「other」は圧裂係数バックデータのファイルではありません。"));
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof(TAtsuback)), 0);
}

// A folder, pipe or link that leads nowhere named like a back-data or simulation file is not "missing": the reader
// says what is wrong with it and the record stays as it was.
TEST_F(AtsuBackFileTest, AnythingButAFileUnderTheNameIsRefusedNotTakenForMissing)
{
    const TAtsuback before = sample(0);
    int n = 0;
    for (const hostile::Entry &e : hostile::entries()) {
        SCOPED_TRACE(e.what);
        const QString name = QStringLiteral("データ%1").arg(++n);
        e.make(AtsuBackFile::FileName(name));
        TAtsuback rec = before;
        AtsuBackFile file;
        EXPECT_EQ(file.read(name, rec), AtsuBackFile::ReadResult::Failed);
        EXPECT_TRUE(file.errorString().contains(AtsuBackFile::FileName(name))) << file.errorString().toStdString();
        EXPECT_TRUE(file.errorString().contains(e.phrase)) << file.errorString().toStdString();
        EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0);

        e.make(MrsSimFile::FileName(name));
        TISimData sim{};
        sim.ICount = QStringLiteral("3");
        MrsSimFile simFile;
        EXPECT_EQ(simFile.read(name, sim), MrsSimFile::ReadResult::Failed);
        EXPECT_TRUE(simFile.errorString().contains(MrsSimFile::FileName(name))) << simFile.errorString().toStdString();
        EXPECT_EQ(sim.ICount.str(), QStringLiteral("3"));
    }
}
