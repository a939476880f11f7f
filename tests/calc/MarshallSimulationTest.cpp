// The numeric Marshall simulation: its settings in the table MRSSIM and in ".MSm1" files with the one-time move,
// the generation of specimen data with a fixed seed (what it guarantees, recomputed by the Marshall computation),
// and the settings window driven through its controls.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <functional>
#include <limits>

#include "MarshallFixture.h"
#include "StepWindowSupport.h"
#include "calc/SimProgress.h"
#include "calc/marshall/MrsPrinting.h"
#include "calc/marshall/MrsSimulation.h"
#include "calc/marshall/TFormMrs.h"
#include "calc/marshall/TFormSimulation.h"
#include "calc/marshall/TMRsSimData.h"
#include "calc/marshall/TSIM2.h"
#include "calc/marshall/TMrs.h"
#include "core/DataFolders.h"
#include "core/NumberText.h"
#include "core/RangeText.h"
#include "core/Rounding.h"
#include "platform/Grid.h"
#include "platform/Random.h"
#include "support/HostileInput.h"
#include "support/PackedField.h"
#include "support/ScriptedResponder.h"

namespace {

// Two overloads, so that a QString and a fixed-length record field of whatever length L go through
// the same conversion. Tests use it where they compare amounts, and compare the text itself where
// the number of written decimals matters.
double marshallSimN(const QString &s) { return StrToFloatOrZero(s); }
template <size_t L>
double marshallSimN(const platform::ShortStr<L> &s) { return StrToFloatOrZero(s.str()); }

// Ticks one block and writes its seven settings; the specimen count and IETCData_R are not
// touched, so a test sets these itself. The text in kyusui has two meanings: with the water method
// it is the difference between the saturated and the dry mass ("0.5_1.5"), with the caliper method
// the specimen diameter ("10.14_10.18"). The caller must pass the one that fits d().IMrs.INogisu.
void SetRanges(TISimData &s, int block, const char *as, const char *atusa, const char *kuchu, const char *kyusui,
               const char *kugeki, const char *antei, const char *flow)
{
    s.ICheck[block] = true;
    s.ISaiAsRyo[block] = QString::fromUtf8(as);
    s.IAtusa_R[block] = QString::fromUtf8(atusa);
    s.IKuchu_R[block] = QString::fromUtf8(kuchu);
    s.IKyusui_R[block] = QString::fromUtf8(kyusui);
    s.IKugeki_R[block] = QString::fromUtf8(kugeki);
    s.IAntei_R[block] = QString::fromUtf8(antei);
    s.IFllow_R[block] = QString::fromUtf8(flow);
}

class MrsSimStore : public StepWindowTest {};

// Stores a record under a name twice, then reads it through a second instance, so what is compared
// can have come from the stored row and not from the memory of the first. The later steps reuse
// that second instance on purpose: its leftover values show what a failed lookup and a copy leave
// alone.
TEST_F(MrsSimStore, TableRowsRoundTripAndCopyUnderANewName)
{
    TMRsSimData store;
    SetRanges(store.MrsSim, 9, "5.2", "1.0", "1180_1200", "0.5_1.5", "3_5", "8_10", "20_40");
    store.MrsSim.ICount = QStringLiteral("4");
    store.MrsSim.IETCData_R[2] = QStringLiteral("10.16");
    store.MrsSim.ISimName2 = QStringLiteral("標準①");
    EXPECT_FALSE(store.CheckData(QStringLiteral("標準①")));
    ASSERT_TRUE(store.PutData(QStringLiteral("標準①")));
    EXPECT_TRUE(store.CheckData(QStringLiteral("標準①")));
    // Taken after the first store, to be compared later as raw bytes. The comparison covers the
    // whole struct, including fields that no line below names.
    const TISimData written = store.MrsSim;
    store.PutData(QStringLiteral("標準①")); // replaced, not doubled

    TMRsSimData other;
    other.GetData(QStringLiteral("標準①"));
    EXPECT_EQ(other.MrsSim.IKuchu_R[9].str(), QStringLiteral("1180_1200"));
    EXPECT_EQ(other.MrsSim.ICount.str(), QStringLiteral("4"));
    EXPECT_TRUE(other.MrsSim.ICheck[9]);
    EXPECT_EQ(other.MrsSim.IETCData_R[2].str(), QStringLiteral("10.16")); // the row holds the whole record
    EXPECT_EQ(other.MrsSim.ISimName2.str(), QStringLiteral("標準①"));
    EXPECT_EQ(std::memcmp(&written, &other.MrsSim, sizeof(TISimData)), 0); // the stored record, name and all

    // A name without a row only names the settings.
    other.GetData(QStringLiteral("なし"));
    EXPECT_EQ(other.MrsSim.ISimName2.str(), QStringLiteral("なし"));
    // Still the value of the row read before: a failed lookup changes the name but does not clear
    // the settings.
    EXPECT_EQ(other.MrsSim.IKuchu_R[9].str(), QStringLiteral("1180_1200"));

    other.CopyData(QStringLiteral("標準①"), QStringLiteral("新しい名前"));
    EXPECT_EQ(other.MrsSim.ISimName2.str(), QStringLiteral("なし")); // the instance is unchanged
    QStringList names;
    other.MakeList(names);
    // Sorted because the order of the list is not part of what is tested. The exact list also
    // shows that the second store under 標準① replaced its row, since a doubled row would add a
    // third entry.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("新しい名前"), QStringLiteral("標準①")}));

    ScriptedResponder r;
    // The answer has to be queued before the call, because storing under an empty name opens a
    // message box.
    r.answer(platform::mrOk);
    EXPECT_FALSE(other.PutData(QString()));
    ASSERT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(r.shown().at(0).text, QStringLiteral("シミュレーション名を入力してください。"));
}

// Writes a record and examines the raw file before reading it back, so a change of encoding or
// element names is noticed even if writer and reader change together.
TEST_F(MrsSimStore, FileRoundTripWithItsElementNames)
{
    TISimData s{};
    SetRanges(s, 9, "5.2", "", "1180_1200", "0.5_1.5", "3_5", "8_10", "20_40");
    s.ICheck[0] = true;
    s.ICount = QStringLiteral("3");
    // Filled just so that its absence from the file can be checked below; the table row, in
    // contrast, keeps this column.
    s.IETCData_R[0] = QStringLiteral("10.16");
    MrsSimFile file;
    ASSERT_TRUE(file.write(QStringLiteral("A"), s)) << file.errorString().toStdString();

    QFile f(GetMixDataFolder() + QStringLiteral("A.MSm1"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    ASSERT_TRUE(raw.startsWith("\xff\xfe")); // UTF-16 LE with its mark
    // The two bytes of the mark are skipped and the rest halved, as the length counts 16-bit
    // units, not bytes. Without the mark the units are read in the byte order of the machine,
    // which has to be little endian for this to give the right text.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData() + 2),
                                            (raw.size() - 2) / 2);
    EXPECT_TRUE(text.contains(QStringLiteral("<マーシャル数値のみSIM>")));
    // Element names are "N0" followed by the block number counted from 1, without padding to a
    // fixed width: index 9 becomes N010 and index 12 becomes N013. N10 would be a different name
    // that the files do not use.
    EXPECT_TRUE(text.contains(QStringLiteral("<N010>5.2</N010>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<N10>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<N013>False</N013>")));
    EXPECT_FALSE(text.contains(QStringLiteral("10.16"))); // the diameter column is not stored

    TISimData back{};
    ASSERT_EQ(file.read(QStringLiteral("A"), back), MrsSimFile::ReadResult::Read);
    // The record written never had its ISimName2 set, so the name can only stem from the name
    // given to the calls, not from that field.
    EXPECT_EQ(back.ISimName2.str(), QStringLiteral("A"));
    EXPECT_TRUE(back.ICheck[0]);
    EXPECT_TRUE(back.ICheck[9]);
    EXPECT_FALSE(back.ICheck[1]);
    EXPECT_EQ(back.ISaiAsRyo[9].str(), QStringLiteral("5.2"));
    EXPECT_EQ(back.IFllow_R[9].str(), QStringLiteral("20_40"));
    EXPECT_EQ(back.ICount.str(), QStringLiteral("3"));
    EXPECT_EQ(MrsSimFile::Names(), QStringList{QStringLiteral("A")});
}

TEST_F(MrsSimStore, OnlyTrueInTitleOrCapitalsTicksABlock)
{
    // A hand-written file with part of the elements, stored as UTF-8, so the reader must take that
    // as well as the UTF-16 that the writer makes. An element that is present but empty (N04)
    // counts as unticked, while one that is absent (the fifth) leaves the block as it was.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\"?><マーシャル数値のみSIM><データ名>B</データ名><SIMデータ><チェック項目>"
        "<N01>true</N01><N02>True</N02><N03>TRUE</N03><N04/></チェック項目><個数>2</個数></SIMデータ>"
        "</マーシャル数値のみSIM>");
    QFile f(GetMixDataFolder() + QStringLiteral("B.MSm1"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    f.close();
    TISimData s{};
    s.ICheck[4] = true; // no child: kept
    s.ISaiAsRyo[0] = QStringLiteral("4.5");
    ASSERT_EQ(MrsSimFile().read(QStringLiteral("B"), s), MrsSimFile::ReadResult::Read);
    const bool expected[] = {false, true, true, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.ICheck[i], expected[i]) << i;
    // The file has no element for the asphalt contents, so the value set before reading stays.
    EXPECT_EQ(s.ISaiAsRyo[0].str(), QStringLiteral("4.5"));
    EXPECT_EQ(s.ICount.str(), QStringLiteral("2"));

    // Refused names and foreign files leave the settings alone.
    MrsSimFile file;
    // A name holding a path separator gives Failed, while an acceptable name without a file gives
    // Missing. Callers can therefore tell a refused name from one that was merely never stored.
    EXPECT_EQ(file.read(QStringLiteral("../x"), s), MrsSimFile::ReadResult::Failed);
    EXPECT_FALSE(file.write(QStringLiteral("a/b"), s));
    EXPECT_EQ(file.read(QStringLiteral("なし"), s), MrsSimFile::ReadResult::Missing);
}

// Three different texts mark where a value came from: 1000_1100 the table rows, "newer" the file
// that already exists for B, and "kept" the working record. Each check below can then tell whether
// the move took the wrong one.
TEST_F(MrsSimStore, TableMovesIntoFilesOnceWithoutOverwritingNewerFiles)
{
    TMRsSimData store;
    store.MrsSim.IKuchu_R[0] = QStringLiteral("1000_1100");
    store.PutData(QStringLiteral("A"));
    store.PutData(QStringLiteral("B"));
    TISimData newer{};
    newer.IKuchu_R[0] = QStringLiteral("newer");
    ASSERT_TRUE(MrsSimFile().write(QStringLiteral("B"), newer));
    // Changed after the rows were stored. The move reads the rows, and this shows that it does not
    // leave the last one read in the caller's record.
    store.MrsSim.IKuchu_R[0] = QStringLiteral("kept");

    QStringList written = MoveMrsSimTableToFiles(store);
    // The result lists just the files that were written, so B is missing here, whereas the flag
    // file read below lists both rows of the table.
    EXPECT_EQ(written, QStringList{QStringLiteral("A")});
    EXPECT_EQ(store.MrsSim.IKuchu_R[0].str(), QStringLiteral("kept"));
    TISimData a{}, b{};
    MrsSimFile().read(QStringLiteral("A"), a);
    MrsSimFile().read(QStringLiteral("B"), b);
    EXPECT_EQ(a.IKuchu_R[0].str(), QStringLiteral("1000_1100"));
    EXPECT_EQ(b.IKuchu_R[0].str(), QStringLiteral("newer"));
    QFile flag(GetMixDataFolder() + QStringLiteral("comfile1.txt"));
    ASSERT_TRUE(flag.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(flag.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // The row for A is still in the table. If the second call ignored the flag file, it would
    // write this file again.
    QFile::remove(MrsSimFile::FileName(QStringLiteral("A")));
    EXPECT_TRUE(MoveMrsSimTableToFiles(store).isEmpty()); // the flag stands: nothing moves again
    EXPECT_FALSE(MrsSimFile::Exists(QStringLiteral("A")));
}

TEST(MrsSimCountText, OutsideOneToSixIsClamped)
{
    // Text that is no number, empty text and anything below 1 give one specimen; "9" gives 6, the
    // number of specimen rows the tests use in a block.
    const std::pair<const char *, int> cases[] = {{"0", 1}, {"x", 1}, {"", 1}, {"-2", 1}, {"1", 1},
                                                  {"3", 3}, {"6", 6}, {"9", 6}};
    for (auto [text, n] : cases)
        EXPECT_EQ(MrsSimCount(QString::fromLatin1(text)), n) << text;
}

// ---- generation -------------------------------------------------------------------------------------------------

class MrsSimGeneration : public StepWindowTest {
protected:
    // Puts the record back to the fixture's figures. Tests also call it themselves between cases,
    // because a run overwrites the specimens. It resets the two ring factors but neither sim nor
    // in.maxPasses, so a test that changes those has to reset them itself.
    void SetUp() override
    {
        StepWindowTest::SetUp();
        marshallfixture::FillMix(d(), adopted);
        marshallfixture::FillSeries(d());
        // The same factor as IRikikei[0] in the record. The generation takes its factors from
        // here, while a later recomputation works on the record, so the two have to agree for
        // stabilities to match.
        in.labKeisu = 0.0246;
        in.plantKeisu = 0.0246;
    }
    THijyuHosei adopted;
    TISimData sim{};
    MrsSimInput in;
};

// Runs the generation for several counts, both methods and fixed seeds, and checks each block
// twice: first the figures exactly as generated, then the same specimens after the Marshall
// computation has worked them out again.
TEST_F(MrsSimGeneration, EveryGeneratedBlockMeetsItsRanges)
{
    struct Case {
        int count;
        bool caliper;
    };
    const Case cases[] = {{1, false}, {3, false}, {6, false}, {3, true}, {6, true}};
    for (const Case &c : cases) {
        for (std::uint32_t seed : {1u, 7u, 20261214u}) {
            SCOPED_TRACE(testing::Message() << "n=" << c.count << " caliper=" << c.caliper << " seed=" << seed);
            // Undoes the previous case, whose generated specimens would otherwise be the starting
            // record. The settings need no reset here, because the same four blocks are written
            // afresh in each case.
            SetUp();
            d().IMrs.INogisu = c.caliper;
            // Blocks 0 to 2 are the three design contents the fixture fills, and block 9 is the
            // first of its two tests at 5.0 %. The fourth setting switches from the mass
            // difference to the diameter with the method.
            for (int b : {0, 1, 2, 9})
                SetRanges(sim, b, "5.0", "0.98_1.02", "1180_1200", c.caliper ? "10.14_10.18" : "0.5_1.5", "3_5",
                          "8_10", "20_40");
            sim.ICount = QString::number(c.count);
            // Seeded directly before the run, so that nothing drawn during set-up can shift the
            // sequence and the case can be repeated on its own.
            platform::SetRandSeed(seed);
            const MrsSimResult result = MrsSimulation(d(), sim, adopted, in);
            EXPECT_TRUE(result.gaveUp.isEmpty()) << result.gaveUp.join(",").toStdString();
            for (int b : {0, 1, 2, 9}) {
                const TIMrsData &blk = d().IMrs.IMrsData[b];
                const double voids = marshallSimN(blk.IKugekiritu);
                EXPECT_GE(voids, 3.0);
                EXPECT_LE(voids, 5.0);
                // The mean density must follow from the rounded air voids, not the other way
                // round. With voids of 4.0 and a theoretical density of 2.493 it is 96 × 2.493 /
                // 100 = 2.39328, written "2.393". The texts are compared, so three decimals are
                // required even when the last is a zero.
                EXPECT_EQ(blk.IJituMituHeikin.str(),
                          QString::number(RoundKeta(3, (100 - voids) * marshallSimN(blk.IRironMitudo) / 100), 'f', 3));
                double flowSum = 0, stabSum = 0;
                for (int k = 0; k < c.count; ++k) {
                    const auto &v = blk.IKyoSitaiData[k];
                    const double flow = marshallSimN(v[8]);
                    // Compares texts, so a flow written as "31.0" or "30.5" fails: flows have to
                    // be whole numbers without a decimal point.
                    EXPECT_EQ(v[8].str(), QString::number(int(flow)));
                    EXPECT_GE(flow, 20);
                    EXPECT_LE(flow, 40);
                    flowSum += flow;
                    const double stab = marshallSimN(v[7]);
                    EXPECT_GE(stab, 8.0);
                    EXPECT_LE(stab, 10.0);
                    stabSum += stab;
                    // Whole dial readings that give the stability with the ring factor.
                    EXPECT_FALSE(v[6].str().contains('.'));
                    // For example, a stability of 9.00 with the factor 0.0246 gives 365.85, so the
                    // dial must read 366.
                    EXPECT_EQ(marshallSimN(v[6]), RoundKeta(0, stab / 0.0246));
                    const double density = marshallSimN(v[5]);
                    // A single specimen is the mean itself, so no difference is allowed. With more
                    // specimens each may lie 0.01 from the mean, and the extra 0.0001 absorbs
                    // binary rounding.
                    EXPECT_NEAR(density, marshallSimN(blk.IJituMituHeikin), c.count == 1 ? 0 : 0.0101);
                    const double mass = marshallSimN(v[1]);
                    EXPECT_GE(mass, 1180);
                    EXPECT_LE(mass, 1200);
                    EXPECT_FALSE(v[0].isEmpty());
                }
                // The mean flow is rounded to a whole number with halves going away from zero: six
                // flows that add up to 195 have the mean 32.5 and must give 33.
                EXPECT_EQ(RoundHalfAway(static_cast<long double>(flowSum) / c.count), marshallSimN(blk.IFllowHeikin));
                // The tolerance leaves no room for a rounded mean. A stored mean of 9.12 over
                // three specimens means that their stabilities add up to 27.36; 27.37 would
                // already fail.
                EXPECT_NEAR(stabSum / c.count, marshallSimN(blk.IAnteidoHeikin), 1e-9);
                // Rows beyond the count must hold nothing, or specimens of the earlier record
                // would be mixed with the generated ones. Index 5, the density, is not among the
                // columns looked at.
                for (int k = c.count; k < 6; ++k)
                    for (int i : {0, 1, 2, 3, 4, 6, 7, 8})
                        EXPECT_TRUE(blk.IKyoSitaiData[k][i].isEmpty()) << k << "/" << i;
            }
            // Recomputed by the Marshall computation, the specimens give a sound block.
            TIPData &rec = d();
            // The run itself does not copy the contents of the settings into the record here, so
            // this is done before MrsSiken, which computes from the record.
            for (int b : {0, 1, 2, 9})
                rec.IMrs.IMrsData[b].IAsRyo = sim.ISaiAsRyo[b].str();
            MrsSiken(rec, adopted);
            for (int b : {0, 1, 2, 9}) {
                const TIMrsData &blk = rec.IMrs.IMrsData[b];
                // The middle of the range 8_10 with its half width of 1, plus 0.01 because the
                // recomputed stability comes from whole dial readings and can differ slightly from
                // the one drawn.
                EXPECT_NEAR(marshallSimN(blk.IAnteidoHeikin), 9.0, 1.01);
                EXPECT_GT(marshallSimN(blk.IJituMituHeikin), 2.0);
                EXPECT_GE(marshallSimN(blk.IFllowHeikin), 20);
            }
        }
    }
}

TEST_F(MrsSimGeneration, RecomputedBlocksLieInTheirRangesOrAreReported)
{
    // Targets a laboratory types: air voids from 5.0_6.0 down to 1.5_2.5, stability 8-11 kN, flow 20-44, three or
    // four specimens, both modes. Recomputed as the window recomputes them (the asphalt contents of the settings,
    // the Marshall computation of the record), every block lies in its ranges or is named as not met; and so few
    // are named that the drawing, not the report, does the work.
    const char *voids[] = {"5.0_6.0", "4.0_5.0", "3.0_4.0", "2.0_3.0", "1.5_2.5"};
    const int blocks[] = {0, 1, 2, 3, 9};
    // Two methods, two counts, five voids ranges, eight seeds and five blocks make 800 generated
    // blocks. Both totals run over all the cases and are compared once, at the end.
    int generated = 0, reported = 0;
    for (const bool caliper : {false, true})
        for (const int count : {3, 4})
            for (const char *v : voids)
                for (std::uint32_t seed = 1; seed <= 8; ++seed) {
                    SCOPED_TRACE(testing::Message() << "caliper=" << caliper << " n=" << count << " voids=" << v
                                                    << " seed=" << seed);
                    SetUp();
                    // SetUp leaves the settings alone, so they are cleared here to start each case
                    // from empty ranges.
                    sim = TISimData{};
                    d().IMrs.INogisu = caliper;
                    // Block 9 is recomputed with this second factor. It must equal in.plantKeisu,
                    // with which its dial readings were generated, or the recomputed stability
                    // would leave its range for a reason that has nothing to do with the drawing.
                    d().IMrs.IRikikei[1] = QStringLiteral("0.0246");
                    // Block 3 drawn against the theoretical density of its content (5.0 %).
                    d().IRironMax.IRironSaidai[3] = QStringLiteral("2.493");
                    for (int b : blocks)
                        SetRanges(sim, b, b == 9 ? "5.4" : "5.0", "0.98_1.02", "1180_1200",
                                  caliper ? "10.14_10.18" : "0.5_1.5", v, "8_11", "20_44");
                    sim.ICount = QString::number(count);
                    platform::SetRandSeed(seed);
                    const MrsSimResult result = MrsSimulation(d(), sim, adopted, in);
                    for (int b : blocks)
                        d().IMrs.IMrsData[b].IAsRyo = sim.ISaiAsRyo[b].str();
                    // The ranges are judged after this recomputation, not on the drawn values.
                    // Rounding to whole dial readings can move a mean that lay just inside a
                    // bound.
                    MrsSiken(d(), adopted);
                    for (int b : blocks) {
                        ++generated;
                        const QStringList missed = MrsSimRangesMissed(d().IMrs.IMrsData[b], sim, b);
                        // The colon and blank belong to the comparison: without them label "1"
                        // would also match the lines of any block whose label begins with 1.
                        const QString label = MrsSimBlockLabel(b) + QStringLiteral(": ");
                        bool named = false;
                        for (const QString &line : result.notMet)
                            named |= line.startsWith(label);
                        reported += named ? 1 : 0;
                        EXPECT_TRUE(missed.isEmpty() || named)
                            << "block " << b << ": " << missed.join(",").toStdString();
                    }
                }
    // Allows at most one block in fifty to be reported, that is 16 of the 800. Without this limit
    // a generation that named each block as not met would pass the check above.
    EXPECT_LE(reported * 50, generated) << reported << " of " << generated << " blocks reported";
}

TEST_F(MrsSimGeneration, EdgeRangesAndCounts)
{
    // A range given as one number, or with equal ends such as 20_20, leaves a single possible
    // value, so the expected results are exact. Block 1 leaves out thickness and flow to show what
    // an empty range does.
    SetRanges(sim, 0, "5.0", "1.0", "1190", "0.8", "4", "8_9", "20_20");
    SetRanges(sim, 1, "5.0", "", "1190", "0.8", "4", "8_10", "");
    sim.ICount = QStringLiteral("9"); // six rows at most
    // The flow that has to survive the run, since the flow range of block 1 is empty.
    d().IMrs.IMrsData[1].IKyoSitaiData[0][8] = QStringLiteral("31");
    platform::SetRandSeed(3);
    const MrsSimResult r = MrsSimulation(d(), sim, adopted, in);
    EXPECT_TRUE(r.gaveUp.isEmpty());
    const TIMrsData &b0 = d().IMrs.IMrsData[0];
    EXPECT_EQ(b0.IFllowHeikin.str(), QStringLiteral("20"));
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(b0.IKyoSitaiData[k][8].str(), QStringLiteral("20"));
        // The range was typed as "1190" but the mass is written with one decimal; likewise the
        // voids "4" come out as "4.0" below.
        EXPECT_EQ(b0.IKyoSitaiData[k][1].str(), QStringLiteral("1190.0"));
    }
    EXPECT_EQ(b0.IKugekiritu.str(), QStringLiteral("4.0"));
    // An empty flow range leaves the flows alone; an empty thickness range empties the thickness.
    const TIMrsData &b1 = d().IMrs.IMrsData[1];
    EXPECT_EQ(b1.IKyoSitaiData[0][8].str(), QStringLiteral("31"));
    EXPECT_TRUE(b1.IKyoSitaiData[0][0].isEmpty());
    // Unticked blocks are untouched.
    EXPECT_EQ(d().IMrs.IMrsData[2].IKyoSitaiData[0][1].str(), QStringLiteral("1192.3"));
}

TEST_F(MrsSimGeneration, APassLoopThatCannotFitGivesUpAndSaysSo)
{
    // Bounds with three decimals: the last stability, rounded to two, can never lie between them.
    SetRanges(sim, 0, "5.0", "1.0", "1190", "0.8", "4", "8.125", "30");
    sim.ICount = QStringLiteral("3");
    // Keeps the test short: even a search that did not notice at once that nothing fits would end
    // after 50 passes.
    in.maxPasses = 50;
    platform::SetRandSeed(5);
    const MrsSimResult r = MrsSimulation(d(), sim, adopted, in);
    // One entry per block and search, made of the block's label, a colon and the quantity. Just
    // the stability is named, as the other ranges can be met.
    EXPECT_EQ(r.gaveUp, QStringList{QStringLiteral("1: 安定度")});
}

// Bounds that no value of two decimals lies in are known before the search: every ticked block gives up after one
// pass, whatever the pass limit, with the usual message, where each used to search for about a minute. The passes
// are counted by the draws: from the same seed, a run allowed every pass leaves the generator where a run of one
// pass leaves it. (The time of such a run is measured in bench/.)
TEST_F(MrsSimGeneration, AnUnreachableStabilityGivesUpAtOnceInEveryBlock)
{
    // None of these contains a number of two decimals: 8.125 and 8.121_8.124 lie between 8.12 and
    // 8.13, and 9.999_9.9999 lies between 9.99 and 10.00.
    const char *unreachable[] = {"8.125", "8.121_8.124", "9.999_9.9999"};
    for (const char *antei : unreachable) {
        SCOPED_TRACE(antei);
        sim = TISimData{};
        for (int b = 0; b <= 12; ++b)
            SetRanges(sim, b, "5.0", "1.0", "1190", "0.8", "4", antei, "30");
        sim.ICount = QStringLiteral("6");
        // The run with passes as its limit, on the record as the fixture makes it; the next draw after it.
        MrsSimResult r;
        // Returns the first number drawn after the run, which serves as a fingerprint of how many
        // draws the run used. SetUp and the seed make both runs start from the same state. The
        // result is stored in r outside, so after the two calls it holds that of the second.
        const auto runWith = [&](int passes) {
            SetUp();
            // Every block of the series drawn against a theoretical density (5.0 %).
            for (int b = 3; b <= 8; ++b)
                d().IRironMax.IRironSaidai[b] = QStringLiteral("2.493");
            in.maxPasses = passes;
            platform::SetRandSeed(5);
            r = MrsSimulation(d(), sim, adopted, in);
            return platform::Random();
        };
        const double afterOnePass = runWith(1);
        // With the largest int as the limit, a search that did go on would practically never end,
        // so a failure here may show as a hang and not as a message.
        EXPECT_EQ(runWith(std::numeric_limits<int>::max()), afterOnePass) << "more than one pass was drawn";
        // Built from the run's own list of skipped blocks: a block that was not generated has no
        // search that could give up. All the remaining ones of the thirteen must be named, in
        // block order.
        QStringList expected;
        for (int b = 0; b <= 12; ++b)
            if (!r.skipped.contains(MrsSimBlockLabel(b)))
                expected << MrsSimBlockLabel(b) + QStringLiteral(": 安定度");
        EXPECT_EQ(r.gaveUp, expected);
        EXPECT_FALSE(r.cancelled);
    }
    // One reachable value at the edge of narrow bounds is found.
    in.maxPasses = MrsSimInput{}.maxPasses;
    sim = TISimData{};
    // 8.12 is the one number of two decimals within these bounds: 8.11 lies below 8.115, and 8.13
    // lies above 8.1201.
    SetRanges(sim, 0, "5.0", "1.0", "1190", "0.8", "4", "8.115_8.1201", "30");
    sim.ICount = QStringLiteral("3");
    EXPECT_TRUE(MrsSimulation(d(), sim, adopted, in).gaveUp.isEmpty());
    EXPECT_EQ(d().IMrs.IMrsData[0].IAnteidoHeikin.str(), QStringLiteral("8.12"));
}

// With a factor of 1 the dial reading is the stability itself, so it keeps its two decimals and
// both cells hold the same text. The usual rounding to a whole reading would turn 9.12 into 9.
TEST_F(MrsSimGeneration, RingFactorOneWritesDialReadingsWithTwoDecimals)
{
    // The factor stands in the record and in the run's input, and both have to be changed
    // together.
    d().IMrs.IRikikei[0] = QStringLiteral("1");
    in.labKeisu = 1;
    SetRanges(sim, 0, "5.0", "1.0", "1190", "0.8", "4", "8_10", "30");
    sim.ICount = QStringLiteral("3");
    platform::SetRandSeed(11);
    MrsSimulation(d(), sim, adopted, in);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[k][6].str(), d().IMrs.IMrsData[0].IKyoSitaiData[k][7].str());
}

// ---- window ------------------------------------------------------------------------------------------------------

class MrsSimWindow : public MrsSimGeneration {};

// The upper limit of 6 agrees with the clamping of MrsSimCount, so the box cannot offer a count
// that the generation would reduce.
TEST_F(MrsSimWindow, CountBoxTakesOneToSix)
{
    TFormSimulation w;
    w.show();
    w.activateWindow();
    ExpectCountBox(w.Edit1, w.UpDown1, QStringLiteral("供試体の個数"), 6);
}

// The asphalt content is a number and the settings right of it ranges or single numbers, typed through the window
// system: "abc" and "1,05" are refused, naming the column and the block.
TEST_F(MrsSimWindow, SettingsRefuseWhatIsNoNumberOrRange)
{
    TFormSimulation w;
    w.show();
    w.activateWindow();
    // An assertion that stops the test, because keys sent through the window system do not reach a
    // window that is not active, and each later check would fail misleadingly.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ScriptedResponder r;
    // One standing answer instead of a queue, since each refused text opens its own box.
    r.answerAllWith(platform::mrOk);
    // The messages name the block as the grid's second column shows it, so the expected text is
    // taken from there.
    const QString block = w.Ad1->cells(1, 1).trimmed();
    hostile::checkCell(r, *w.Ad1, 2, 1, QStringLiteral("アス量（%1）").arg(block), QStringLiteral("5.0"),
                       hostile::kNonNegative);
    hostile::checkCell(r, *w.Ad1, 6, 1, QStringLiteral("空隙率の範囲（%1）").arg(block), QStringLiteral("3_5"),
                       hostile::kSigned);
    // A range typed the natural way is kept as the system writes it.
    w.Ad1->setFocus();
    w.Ad1->setCurrentCell(7, 1);
    // Full-width digits, points and dash: the cell must end up with plain digits and the
    // underscore that separates the ends of a range.
    gridinput::type(*w.Ad1, QStringLiteral("７．５－９．０"));
    gridinput::key(*w.Ad1, Qt::Key_Return);
    EXPECT_EQ(w.Ad1->cells(7, 1), QStringLiteral("7.5_9.0"));
    // This record is shared by the whole process and outlives the window. Left filled, it would
    // give later tests these settings to start from.
    MRsSimData().MrsSim = TISimData{};
}

// 新規作成 over settings typed and not stored asks about them first; キャンセル keeps them.
TEST_F(MrsSimWindow, NewSettingsAskAboutTheSettingsTyped)
{
    TFormSimulation w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Ad1->setFocus();
    // Grid columns 2 to 8 hold the asphalt content and the six ranges, and row n belongs to block
    // n − 1, so this is the asphalt content of block 0.
    w.Ad1->setCurrentCell(2, 1);
    gridinput::type(*w.Ad1, QStringLiteral("5.5"));
    gridinput::key(*w.Ad1, Qt::Key_Return);
    // Stops here if the typing did not arrive; otherwise the check after キャンセル would say nothing
    // about whether the entry was kept.
    ASSERT_EQ(w.Ad1->cells(2, 1), QStringLiteral("5.5"));
    ScriptedResponder r;
    r.answerAllWith(platform::mrCancel);
    w.findChild<QAction *>(QStringLiteral("N1"))->trigger();
    // Exactly one question: a cancelled 新規作成 must not go on to ask or report anything else.
    EXPECT_EQ(r.shown().size(), 1u);
    EXPECT_EQ(w.Ad1->cells(2, 1), QStringLiteral("5.5"));
    MRsSimData().MrsSim = TISimData{};
}

TEST_F(MrsSimWindow, PrintMenuPrintsTheSimulationSheetOfWhatTheWindowShows)
{
    TFormSimulation w;
    w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->setCurrentText(QStringLiteral("試し刷り"));
    // Row 10 belongs to block 9, which is why the printer below looks at ISaiAsRyo[9].
    w.findChild<platform::Grid *>(QStringLiteral("Ad1"))->setCells(2, 10, QStringLiteral("5.2"));
    std::vector<TMrsSheet> printed;
    QString name, content;
    // Stands in for the printer and notes which sheet was asked for. It has to call copyFromForm
    // before it reads the record: that call carries the name and the settings from the window into
    // it, and the test never stores them itself.
    SetMrsSheetPrinter([&](TMrsSheet sheet, const std::function<void()> &copyFromForm) {
        printed.push_back(sheet);
        copyFromForm();
        name = MRsSimData().MrsSim.ISimName2.str();
        content = MRsSimData().MrsSim.ISaiAsRyo[9].str();
    });
    w.findChild<QAction *>(QStringLiteral("P1"))->trigger();
    // The lambda refers to local variables of this test, so it must be taken out before they go
    // out of scope. The second trigger below then runs without a printer.
    SetMrsSheetPrinter(nullptr);
    EXPECT_EQ(printed, std::vector<TMrsSheet>{TMrsSheet::Simulation});
    EXPECT_EQ(name, QStringLiteral("試し刷り"));
    EXPECT_EQ(content, QStringLiteral("5.2"));
    // Without an installed printer the menu does nothing.
    w.findChild<QAction *>(QStringLiteral("P1"))->trigger();
    MRsSimData().MrsSim = TISimData{};
}

TEST_F(MrsSimWindow, RunGeneratesIntoTheMarshallWindowAndSavesTheFile)
{
    // The program's one simulation record may hold what a test before this one in the process left in it.
    MRsSimData().MrsSim = TISimData{};
    d().KongoubutuName = QStringLiteral("密粒度13");
    TFormMrs mrs;
    mrs.Count = 0;
    mrs.CopyToForm();
    mrs.Edit2->setText(QStringLiteral("0.0246"));
    TFormSimulation w;
    // The run writes its results into this window as well as into the record, so the link must be
    // set before the button is pressed.
    w.FormMrs = &mrs;
    w.FormShowData();
    auto *grid = w.findChild<platform::Grid *>(QStringLiteral("Ad1"));
    EXPECT_EQ(grid->colCount(), 10);
    EXPECT_EQ(grid->cells(5, 0), QStringLiteral("空中質量と表乾質量の差"));
    EXPECT_EQ(w.findChild<QComboBox *>(QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("密粒度13"));
    // The design series: blocks 1..5 ticked.
    for (int row = 1; row <= 13; ++row)
        EXPECT_EQ(grid->checkBoxState(0, row), row <= 5) << row;
    // Clears the ticks of the design series, so that block 0, ticked next, is the one block with
    // work to do; the others have no ranges in this record.
    w.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    grid->setCheckBoxState(0, 1, true);
    const char *values[] = {"4.8", "0.98_1.02", "1180_1200", "0.5_1.5", "3_5", "8_10", "20_40"};
    // The seven texts go to columns 2 to 8, in the order in which the settings are listed in
    // SetRanges.
    for (int c = 0; c < 7; ++c)
        grid->setCells(c + 2, 1, QString::fromLatin1(values[c]));
    w.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("4"));
    platform::SetRandSeed(2);
    ScriptedResponder r;
    w.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    // A run whose ranges are all met ends without any message box.
    EXPECT_TRUE(r.shown().empty());

    EXPECT_TRUE(MrsSimFile::Exists(QStringLiteral("密粒度13")));
    EXPECT_EQ(d().IMrs.ISimName.str(), QStringLiteral("密粒度13"));
    const TIMrsData &b = d().IMrs.IMrsData[0];
    EXPECT_EQ(b.IAsRyo.str(), QStringLiteral("4.8"));
    // With a count of 4 the specimen at index 3 is filled and the one at index 4 is empty.
    EXPECT_FALSE(b.IKyoSitaiData[3][1].isEmpty());
    EXPECT_TRUE(b.IKyoSitaiData[4][1].isEmpty());
    EXPECT_GE(marshallSimN(b.IAnteidoHeikin), 8.0);
    EXPECT_LE(marshallSimN(b.IAnteidoHeikin), 10.0);
    // The Marshall window's grid shows the generated specimens.
    EXPECT_EQ(mrs.Ad2->cells(3, TFormMrs::SpecimenRow(0, 0)), b.IKyoSitaiData[0][1].str());

    // A run cancelled from its progress window ("中止") leaves the record and the Marshall window as they were and
    // says nothing.
    const auto block0 = [&] {
        const TIMrsData &blk = d().IMrs.IMrsData[0];
        QStringList texts{blk.IAnteidoHeikin.str(), blk.IFllowHeikin.str(), blk.IKugekiritu.str()};
        for (const auto &row : blk.IKyoSitaiData)
            for (const auto &v : row)
                texts << v.str();
        return texts;
    };
    mrs.CopyFromForm(); // what the run starts with: the record as the window shows it
    const QStringList before = block0();
    const QString shownBefore = mrs.Ad2->cells(3, TFormMrs::SpecimenRow(0, 0));
    const size_t boxesBefore = r.shown().size();
    // A different stability range, so that a run that went through despite the cancelling would be
    // likely to leave other figures than before.
    grid->setCells(7, 1, QStringLiteral("8.5_9.5"));
    bool pressed = false;
    // The click below does not return until the run has ended, so the cancelling must be queued
    // first. The timer fires when the run lets events be handled while its progress window is up.
    // The flag proves that this window existed; without it, an unchanged record could be down to a
    // timer that found nothing to cancel.
    QTimer::singleShot(0, [&] {
        if (QProgressDialog *progress = SimProgress::current()) {
            progress->cancel();
            pressed = true;
        }
    });
    w.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(r.shown().size(), boxesBefore);
    EXPECT_EQ(block0(), before);
    EXPECT_EQ(mrs.Ad2->cells(3, TFormMrs::SpecimenRow(0, 0)), shownBefore);

    // Caliper method: nine columns, column 5 the diameter, the diameter column saved empty.
    d().IMrs.INogisu = true;
    w.FormShowData();
    EXPECT_EQ(grid->colCount(), 9);
    EXPECT_EQ(grid->cells(5, 0), QStringLiteral("供試体直径"));
}

// A block whose stability search gave up is named once in the run's message, under the give-up, not again among
// the blocks the window finds outside their ranges.
TEST_F(MrsSimWindow, ABlockThatGaveUpIsNamedOnce)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    TFormMrs mrs;
    mrs.Count = 0;
    mrs.CopyToForm();
    mrs.Edit2->setText(QStringLiteral("0.0246"));
    TFormSimulation w;
    w.FormMrs = &mrs;
    w.FormShowData();
    auto *grid = w.findChild<platform::Grid *>(QStringLiteral("Ad1"));
    w.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click();
    grid->setCheckBoxState(0, 1, true);
    // A stability no mean of two decimals can be: the search gives up at once.
    const char *values[] = {"4.8", "0.98_1.02", "1180_1200", "0.5_1.5", "3_5", "8.125", "20_40"};
    for (int c = 0; c < 7; ++c)
        grid->setCells(c + 2, 1, QString::fromLatin1(values[c]));
    w.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("3"));
    platform::SetRandSeed(2);
    ScriptedResponder r;
    // A single answer is queued, as the run should open one box that holds everything it has to
    // say.
    r.answer(platform::mrOk);
    w.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
    ASSERT_EQ(r.texts().size(), 1);
    const QString message = r.texts().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("範囲に合う値が見つからなかったため"))) << message.toStdString();
    const QStringList lines = message.split(QLatin1Char('\n'));
    // The message is split first, so the pattern is applied to each line by itself and ^ means the
    // start of a line. Block 0 carries the label 1. Its stability also lies outside its range
    // after the run, so the window's own range check would name it a second time if the give-up
    // were not taken into account.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^1: "))).size(), 1) << message.toStdString();
    MRsSimData().MrsSim = TISimData{};
}

TEST_F(MrsSimWindow, ARunWithNothingToComputeChangesNothingAndSaysWhy)
{
    d().KongoubutuName = QStringLiteral("密粒度13");
    TFormMrs mrs;
    mrs.Count = 0;
    mrs.CopyToForm();
    mrs.Edit2->setText(QStringLiteral("0.0246"));
    // Entered in the grid of the Marshall window, not in the record, so it also shows that a
    // refused run does not redraw the grid from older data.
    mrs.Ad2->setCells(3, TFormMrs::SpecimenRow(0, 0), QStringLiteral("1190.5")); // a mass the user entered
    TFormSimulation w;
    w.FormMrs = &mrs;
    w.FormShowData();
    auto *grid = w.findChild<platform::Grid *>(QStringLiteral("Ad1"));
    auto *name = w.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    const QString missing = QStringLiteral("空中質量範囲または空隙率の範囲が入力されていない試験があるため、実行できません：\n");
    // prepare changes the freshly filled window into the state to be refused, and message is the
    // complete text expected. The closures refer to the grid and the name box above, so they have
    // to run while this window exists.
    struct Case {
        const char *what;
        std::function<void()> prepare;
        QString message;
    };
    const Case cases[] = {
        {"the new settings' empty ranges on the ticked design series", [] {},
         missing + QStringLiteral("1、2、3、4、5\n入力済みの試験値は変更していません。")},
        {"the air voids range only",
         [&] {
             w.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click(); // none ticked
             grid->setCheckBoxState(0, 1, true);
             grid->setCells(6, 1, QStringLiteral("3_5"));
         },
         missing + QStringLiteral("1\n入力済みの試験値は変更していません。")},
        {"no block ticked", [&] { w.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->click(); },
         QStringLiteral("シミュレーションする試験がチェックされていません。\n試験をチェックしてから実行してください。")},
        {"no settings name", [&] { name->setCurrentText(QString()); },
         QStringLiteral("シミュレーション名を入力してください。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared and shown again for each case, which brings back the ticks on blocks 1 to 5 and
        // the name of the mix that the previous case may have removed.
        MRsSimData().MrsSim = TISimData{}; // settings not stored yet: every range empty
        w.FormShowData();
        c.prepare();
        // Brings the record to what the Marshall window shows before the snapshot is taken. A
        // transfer of the same contents by the run itself then changes no byte.
        mrs.CopyFromForm();
        // The raw bytes of the whole Marshall record, so a change in any block or mean is noticed,
        // not just in the one that was ticked.
        const QByteArray before(reinterpret_cast<const char *>(&d().IMrs), sizeof d().IMrs);
        ScriptedResponder r;
        r.answer(platform::mrOk);
        w.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
        EXPECT_EQ(r.texts(), QStringList{c.message}) << r.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&d().IMrs), sizeof d().IMrs), before);
        EXPECT_EQ(mrs.Ad2->cells(3, TFormMrs::SpecimenRow(0, 0)), QStringLiteral("1190.5"));
        EXPECT_FALSE(MrsSimFile::Exists(QStringLiteral("密粒度13"))) << "a refused run stores no settings";
    }
    MRsSimData().MrsSim = TISimData{};
}

} // namespace

// ---- chart-method settings ----------------------------------------------------------------------------------------

namespace {

class Sim2Store : public StepWindowTest {
protected:
    // Gives the mix what the defaults are worked out from: a voids criterion with two bounds, a
    // saturation criterion with an upper bound alone, and a theoretical density for the first
    // content.
    void SetUp() override
    {
        StepWindowTest::SetUp();
        d().KongoubutuName = QStringLiteral("密粒度13");
        d().KonGouKikaku.Kikakuti2[1] = QStringLiteral("3_5");
        d().KonGouKikaku.Kikakuti2[2] = QStringLiteral("_85");
        d().IMrs.IMrsData[0].IRironMitudo = QStringLiteral("2.500");
    }
};

TEST_F(Sim2Store, DefaultsFollowTheMixAndItsCriteria)
{
    TSIM2 s;
    s.GetData(QStringLiteral("どれでも"), d()); // no row: the defaults, named after the mix
    const TISimData2 &m = s.MrsSim2;
    EXPECT_EQ(m.ISimName2.str(), QStringLiteral("密粒度13"));
    // The default mass ranges rise by 5 from block to block: 1210_1220 for block 0, 1225_1235 for
    // block 3 and 1250_1260 for block 8. Blocks 9 to 12 share one range.
    EXPECT_EQ(m.IKuchu_R[0].str(), QStringLiteral("1210_1220"));
    EXPECT_EQ(m.IKuchu_R[8].str(), QStringLiteral("1250_1260"));
    for (int i = 9; i < 13; ++i)
        EXPECT_EQ(m.IKuchu_R[i].str(), QStringLiteral("1220_1230"));
    EXPECT_TRUE(m.ICheck[4]);
    EXPECT_FALSE(m.ICheck[5]);
    // The chart starts at the lower bound of the voids criterion 3_5, and the density follows from
    // it: 2.500 × (1 − 3 %) = 2.425. A criterion without a lower bound, such as _85, gives the
    // start value 10 instead.
    EXPECT_DOUBLE_EQ(m.IG_Kugeki[0], 3);
    EXPECT_DOUBLE_EQ(m.IG_Jitumitu[0], 2.5 * 0.97);
    EXPECT_DOUBLE_EQ(m.IG_Howado[0], 10); // no lower bound
    EXPECT_DOUBLE_EQ(m.IG_Fllow[0], 10);
    EXPECT_EQ(m.ICount.str(), QStringLiteral("3"));
}

TEST_F(Sim2Store, TableAndFileRoundTrip)
{
    TSIM2 s;
    s.SetDefaults(d());
    // These fields are moved away from their defaults, at the last index of the array where there
    // is one. A reader that dropped them or stopped one element early would then give a different
    // value.
    s.MrsSim2.INogisu = true;
    s.MrsSim2.IG_Anteido[10] = 9.87;
    s.MrsSim2.IExt[12] = 1.0 / 3;
    s.MrsSim2.IETCData[0] = QStringLiteral("10.16");
    s.MrsSim2.ISimName = QStringLiteral("内部");
    ASSERT_TRUE(s.PutData(QStringLiteral("A")));
    TSIM2 t;
    t.GetData(QStringLiteral("A"), d());
    EXPECT_EQ(std::memcmp(&t.MrsSim2, &s.MrsSim2, sizeof(TISimData2)), 0); // the blob is the record, byte for byte

    s.MrsSim2.ISimName2 = QStringLiteral("B");
    s.PutDataXML(QStringLiteral("B"));
    TSIM2 u;
    // Starts from the defaults, so a field that the file does not carry keeps a known value and is
    // not mistaken for one that was read.
    u.SetDefaults(d());
    ASSERT_TRUE(u.GetDataXML(QStringLiteral("B")));
    // Everything but ISimName and IETCData reaches the file.
    TISimData2 expected = s.MrsSim2;
    // The two fields that the file leaves out are taken from the record just read, so that
    // expected describes what a correct reading gives.
    expected.ISimName = u.MrsSim2.ISimName;
    std::memcpy(expected.IETCData, u.MrsSim2.IETCData, sizeof expected.IETCData);
    EXPECT_TRUE(u.MrsSim2.INogisu);
    // One third written with fifteen digits is 0.333333333333333, about 3e-16 away from the
    // double, so equality cannot be asked for here.
    EXPECT_NEAR(u.MrsSim2.IExt[12], 1.0 / 3, 1e-14); // fifteen significant digits
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(u.MrsSim2.IKuchu_R[i].str(), expected.IKuchu_R[i].str());
        EXPECT_EQ(testenv::fieldValue(u.MrsSim2.IG_Anteido[i]), testenv::fieldValue(expected.IG_Anteido[i]));
        EXPECT_EQ(u.MrsSim2.ICheck[i], expected.ICheck[i]);
    }
    // A was stored in the table and B as a file. The file list names B alone, so the two stores
    // are separate.
    EXPECT_EQ(TSIM2::MakeFileList(), QStringList{QStringLiteral("B")});
}

TEST_F(Sim2Store, FileListsAreReadByPositionAndBadFilesChangeNothing)
{
    // Writes a file by hand as UTF-8. The assertion inside ends just this lambda if the file
    // cannot be opened, not the test around it.
    const auto writeFile = [](const QString &name, const QString &body) {
        QFile f(TSIM2::FileName(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body.toUtf8());
    };
    QString list;
    // Fifteen elements with the same name whose values count from 0, so the value read equals the
    // position it was read from. Two more than the thirteen blocks show that a long list does not
    // run past the end of the array.
    for (int i = 0; i < 15; ++i)
        list += QStringLiteral("<X>%1</X>").arg(i);
    writeFile(QStringLiteral("C"),
              QStringLiteral("<マーシャル図表法SIM><データ名>C</データ名><SIMデータ>"
                             "<厚さ><a>1</a><a>2</a><a>3</a><a>4</a><a>5</a></厚さ>"
                             "<空中重量><N01>1200_1210</N01><N02>1200_1210</N02><N03/></空中重量>"
                             "<グラフ安定度>%1</グラフ安定度></SIMデータ></マーシャル図表法SIM>")
                  .arg(list));
    TSIM2 s;
    s.SetDefaults(d());
    ASSERT_TRUE(s.GetDataXML(QStringLiteral("C")));
    // The fifth element goes to index 4 whatever its name. Index 5 has no element and keeps the
    // default, while the empty third element of the masses clears its field below.
    EXPECT_EQ(s.MrsSim2.IAtuSa_R[4].str(), QStringLiteral("5"));
    EXPECT_EQ(s.MrsSim2.IAtuSa_R[5].str(), QStringLiteral("1.015"));
    EXPECT_EQ(s.MrsSim2.IKuchu_R[2].str(), QString());
    EXPECT_EQ(s.MrsSim2.IKuchu_R[3].str(), QStringLiteral("1225_1235"));
    EXPECT_DOUBLE_EQ(s.MrsSim2.IG_Anteido[12], 12); // the 14th and 15th are ignored
    EXPECT_FALSE(s.MrsSim2.INogisu);

    const TISimData2 before = s.MrsSim2;
    // D has a foreign root element, E a graph value that is no number, and the last name has no
    // file. In E the data name comes before the bad value, so a reader that filled the record
    // while still parsing would leave a trace in the byte comparison.
    writeFile(QStringLiteral("D"), QStringLiteral("<他のファイル/>"));
    writeFile(QStringLiteral("E"), QStringLiteral("<マーシャル図表法SIM><データ名>E</データ名><SIMデータ>"
                                                  "<グラフ安定度><N01>abc</N01></グラフ安定度></SIMデータ>"
                                                  "</マーシャル図表法SIM>"));
    EXPECT_FALSE(s.GetDataXML(QStringLiteral("D")));
    EXPECT_FALSE(s.GetDataXML(QStringLiteral("E")));
    EXPECT_FALSE(s.error().isEmpty());
    EXPECT_FALSE(s.GetDataXML(QStringLiteral("なし")));
    EXPECT_EQ(std::memcmp(&before, &s.MrsSim2, sizeof(TISimData2)), 0);
}

TEST_F(Sim2Store, TableMovesOnceAndAnEmptyTableWritesAnEmptyFlag)
{
    TSIM2 s;
    // Even with nothing to move the flag file is written, with a size of 0, so its existence and
    // not its contents marks the move as done.
    EXPECT_TRUE(MoveSim2TableToFiles(s, d()).isEmpty());
    QFile flag(GetMixDataFolder() + QStringLiteral("comfile2.txt"));
    ASSERT_TRUE(flag.exists());
    EXPECT_EQ(flag.size(), 0);
    // Removed so that the next call moves the table again; with the flag in place the row stored
    // below would never become a file.
    flag.remove();

    s.SetDefaults(d());
    s.PutData(QStringLiteral("A"));
    // Changed after storing, so the working copy differs from the row and a move that read the row
    // into it would be noticed.
    s.MrsSim2.IG_Anteido[0] = 7;
    EXPECT_EQ(MoveSim2TableToFiles(s, d()), QStringList{QStringLiteral("A")});
    EXPECT_DOUBLE_EQ(s.MrsSim2.IG_Anteido[0], 7); // the working copy is kept
    EXPECT_TRUE(TSIM2::FileExists(QStringLiteral("A")));
    EXPECT_TRUE(MoveSim2TableToFiles(s, d()).isEmpty());
}

} // namespace

// ---- chart-method generations and the reverse calculation ---------------------------------------------------------

#include "calc/marshall/MrsZuhyoSimGen.h"

namespace {

// Adds chart values to the generation fixture, the same for all thirteen blocks, and ticks block 0
// and block 11. The pair covers both ring factors: block 0 uses IRikikei[0], block 11 uses
// IRikikei[1].
class Sim2Generation : public MrsSimGeneration {
protected:
    void SetUp() override
    {
        MrsSimGeneration::SetUp();
        // Deliberately far from 0.0246, so that using the factor of the wrong group gives dial
        // readings that cannot match: a stability of 10 reads 4 here but about 407 with the other.
        d().IMrs.IRikikei[1] = QStringLiteral("2.5");
        s2.SetDefaults(d());
        for (int p = 0; p < 13; ++p) {
            s2.MrsSim2.IG_Jitumitu[p] = 2.35;
            s2.MrsSim2.IG_Anteido[p] = 10;
            s2.MrsSim2.IG_Fllow[p] = 30;
            s2.MrsSim2.IG_Kugeki[p] = 4;
            s2.MrsSim2.IAtuSa_R[p] = QStringLiteral("0.02");
        }
        gen.ticked[0] = gen.ticked[11] = true;
        gen.count = QStringLiteral("3");
        gen.collar = QStringLiteral("10.16");
    }
    TSIM2 s2;
    Sim2GenInput gen;
};

TEST_F(Sim2Generation, RunDrawsAroundTheChartValues)
{
    for (bool caliper : {false, true}) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << "caliper=" << caliper << " seed=" << seed);
            SetUp();
            gen.caliper = caliper;
            // An empty mass range asks the run to form one. It writes that range back into the
            // settings, which is where the test picks it up afterwards.
            s2.MrsSim2.IKuchu_R[0].clear(); // the automatic range, from the block's theoretical density
            d().IMrs.IMrsData[0].IRironMitudo = QStringLiteral("2.512");
            // A mass of 1 in all six rows lies far outside any range formed here, so an old value
            // cannot pass for a generated one. It also gives the rows beyond the count something
            // that has to be cleared.
            for (int j = 0; j < 6; ++j)
                d().IMrs.IMrsData[0].IKyoSitaiData[j][1] = QStringLiteral("1");
            platform::SetRandSeed(seed);
            const QStringList gaveUp = Sim2Run(d(), s2.MrsSim2, gen);
            EXPECT_TRUE(gaveUp.isEmpty());
            const QString autoRange = s2.MrsSim2.IKuchu_R[0].str();
            EXPECT_TRUE(autoRange.contains('_')) << autoRange.toStdString();
            for (int p : {0, 11}) {
                const auto &rows = d().IMrs.IMrsData[p].IKyoSitaiData;
                const double B = p == 11 ? 2.5 : 0.0246;
                double densitySum = 0;
                for (int j = 0; j < 3; ++j) {
                    const double rho = marshallSimN(rows[j][5]);
                    // The default scatter around the chart density 2.35 is 0.003. In the same way
                    // the stability may lie 0.5 around 10 and the flow 2 around 30.
                    EXPECT_GE(rho, 2.347);
                    EXPECT_LE(rho, 2.353);
                    densitySum += rho;
                    EXPECT_GE(marshallSimN(rows[j][7]), 9.5);
                    EXPECT_LE(marshallSimN(rows[j][7]), 10.5);
                    // For example, a stability of 9.87 in block 0 gives 9.87 / 0.0246 = 401.2, so
                    // the dial reads 401.
                    EXPECT_EQ(marshallSimN(rows[j][6]), RoundKeta(0, marshallSimN(rows[j][7]) / B));
                    EXPECT_FALSE(rows[j][6].str().contains('.'));
                    EXPECT_GE(marshallSimN(rows[j][8]), 28);
                    EXPECT_LE(marshallSimN(rows[j][8]), 32);
                    EXPECT_FALSE(rows[j][0].isEmpty());
                    // Just block 0 had its mass range formed by the run; block 11 uses the default
                    // range, which is not compared here.
                    if (p == 0) {
                        EXPECT_GE(marshallSimN(rows[j][1]), GetRangeMin(autoRange));
                        EXPECT_LE(marshallSimN(rows[j][1]), GetRangeMax(autoRange));
                    }
                }
                if (caliper) { // the last density pins the mean
                    EXPECT_NEAR(densitySum / 3, 2.35, 0.0005);
                }
                for (int j = 3; j < 6; ++j)
                    for (int i = 0; i <= 12; ++i)
                        EXPECT_TRUE(rows[j][i].isEmpty());
            }
            EXPECT_EQ(d().IMrs.IMrsData[1].IKyoSitaiData[0][1].str(), QStringLiteral("1190.4")); // unticked
        }
    }
}

TEST_F(Sim2Generation, FixedMeansMeetTheChartValuesOrSaySo)
{
    // The stability must fit twice (as drawn and from whole dial readings): 200 attempts usually, not always, do.
    int met = 0;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SetUp();
        platform::SetRandSeed(seed);
        const QStringList gaveUp = Sim2RunFixedMeans(d(), s2.MrsSim2, gen);
        // Density and flow must meet their chart values with every seed; the stability is the one
        // search that may give up.
        for (const QString &g : gaveUp)
            EXPECT_TRUE(g.endsWith(QStringLiteral(": 安定度"))) << g.toStdString();
        met += gaveUp.isEmpty();
        for (int p : {0, 11}) {
            const auto &rows = d().IMrs.IMrsData[p].IKyoSitaiData;
            const double B = p == 11 ? 2.5 : 0.0246;
            double rho = 0, stab = 0, fromDials = 0, flow = 0;
            for (int j = 0; j < 3; ++j) {
                rho += marshallSimN(rows[j][5]);
                stab += marshallSimN(rows[j][7]);
                // Repeats what a recomputation makes of the written dials. A stability of 9.87
                // reads 401, and 401 × 0.0246 = 9.8646 gives back 9.86, not 9.87. The drawn
                // stabilities can therefore average 10.00 while the ones from the dials do not,
                // which is why both means are compared.
                fromDials += RoundKeta(2, B * RoundKeta(0, marshallSimN(rows[j][7]) / B));
                flow += marshallSimN(rows[j][8]);
            }
            EXPECT_EQ(RoundKeta(3, rho / 3), 2.35);
            EXPECT_EQ(RoundKeta(0, flow / 3), 30);
            if (!gaveUp.contains(MrsSimBlockLabel(p) + QStringLiteral(": 安定度"))) {
                EXPECT_EQ(RoundKeta(2, stab / 3), 10);
                EXPECT_EQ(RoundKeta(2, fromDials / 3), 10); // what the Marshall window recomputes
            }
            for (int j = 3; j < 6; ++j)
                EXPECT_TRUE(rows[j][1].isEmpty());
        }
    }
    // Two of the six seeds must succeed in both blocks, so a search that reported a give-up each
    // time would not pass.
    EXPECT_GE(met, 2);
    // A chart density with more decimals than the readings is never met; a ring factor of 0 divides nothing.
    s2.MrsSim2.IG_Jitumitu[0] = 2.3501234;
    d().IMrs.IRikikei[0] = QStringLiteral("0");
    gen.ticked[11] = false;
    const QStringList gaveUp = Sim2RunFixedMeans(d(), s2.MrsSim2, gen);
    EXPECT_TRUE(gaveUp.contains(QStringLiteral("1: 実際密度")));
    EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[0][6].str(), QStringLiteral("0"));
}

TEST_F(Sim2Generation, ReverseCalculationWritesWholeDialsAndTheMeansFollow)
{
    // Chart rows: block 0 at 4.5 %, block 1 without a content.
    auto &row = d().IMrsZuhyo.IMrsZuhyoData[0];
    // The column numbers follow the chart table: 0 the asphalt content, 9 the density, 10 the
    // theoretical density, 11 the voids, 13 the saturation, 14 the stability and 15 the flow. The
    // figures agree with each other: 1 − 2.410 / 2.512 is 4.06 %, written 4.1.
    const std::pair<int, const char *> cells[] = {{0, "4.5"}, {9, "2.410"}, {10, "2.512"}, {11, "4.1"},
                                                  {13, "72.0"}, {14, "9.80"}, {15, "31"}};
    for (auto [c, v] : cells)
        row[c] = QString::fromLatin1(v);
    d().Plant.Rikikei = QStringLiteral("0.0246");
    TISimData ranges{};
    ranges.IFllow_R[0] = QStringLiteral("28_34");
    ranges.IAntei_R[0] = QStringLiteral("9_11");
    ranges.IKuchu_R[0] = QStringLiteral("1180_1200");
    ranges.IKyusui_R[0] = QStringLiteral("0.5_1.5");
    ranges.IAtusa_R[0] = QStringLiteral("1");
    // Blocks 0 and 1 are ticked and the other seven are false by initialisation. Block 1 has no
    // chart row, which gives the case of a ticked block without a content.
    const bool check[9] = {true, true};
    // The fixture holds dial readings but no stabilities, and the reverse calculation works from
    // the specimens already in the record, so they are computed first.
    MrsSiken(d(), adopted); // stabilities from the measured dial readings
    platform::SetRandSeed(9);
    MrsSimZuhyo(d(), check, ranges, QString());
    const TIMrsData &b = d().IMrs.IMrsData[0];
    EXPECT_EQ(b.IAsRyo.str(), QStringLiteral("4.5"));
    EXPECT_EQ(d().IMrs.IMrsData[1].IAsRyo.str(), QString()); // no chart content: the means are emptied
    EXPECT_EQ(d().IMrs.IMrsData[2].IKyoSitaiData[0][1].str(), QStringLiteral("1192.3")); // unticked: kept
    double flow = 0, stab = 0;
    for (int j = 0; j < 3; ++j) {
        const auto &v = b.IKyoSitaiData[j];
        EXPECT_FALSE(v[6].str().contains('.'));
        EXPECT_EQ(v[6].str(), QString::number(qRound(marshallSimN(v[7]) / 0.0246)));
        flow += marshallSimN(v[8]);
        stab += marshallSimN(v[7]);
        EXPECT_GE(marshallSimN(v[1]), 1180);
        EXPECT_LE(marshallSimN(v[1]), 1200);
    }
    // The written flows average the chart value within 1 and the stabilities within 0.01, although
    // the single specimens scatter.
    EXPECT_NEAR(flow / 3, 31, 1.0);
    EXPECT_NEAR(stab / 3, 9.80, 0.01);
    for (int j = 3; j < 6; ++j)
        EXPECT_TRUE(b.IKyoSitaiData[j][8].isEmpty()); // rows without a flow stay without

    // The Marshall computation recomputes the block from the written readings: its stability is the ring factor
    // times the whole dial readings.
    d().IMrs.IRikikei[0] = QStringLiteral("0.0246");
    MrsSiken(d(), adopted);
    double fromDials = 0;
    for (int j = 0; j < 3; ++j)
        fromDials += marshallSimN(d().IMrs.IMrsData[0].IKyoSitaiData[j][7]);
    // The stored mean has two decimals, so it may differ from the unrounded one by 0.005; the rest
    // of the tolerance absorbs binary rounding. The next check is wider, because whole dial
    // readings move the mean away from the chart's 9.80.
    EXPECT_NEAR(marshallSimN(d().IMrs.IMrsData[0].IAnteidoHeikin), fromDials / 3, 0.006);
    EXPECT_NEAR(marshallSimN(d().IMrs.IMrsData[0].IAnteidoHeikin), 9.80, 0.05);
}

} // namespace

// ---- common range of the simulated curves -------------------------------------------------------------------------

#include "calc/marshall/MrsZuhyo.h"

namespace {

TEST_F(MrsSimStore, SimulatedCurvesShareTheCommonRangeRule)
{
    // Each input is a criterion with the lowest and highest content at which its curve meets it.
    // keta is the setting that rounds the ends to the nearest 0.05, and box is the centre as
    // displayed, rounded to one decimal with the two-decimal value in brackets.
    struct Case {
        const char *label;
        bool keta;
        std::vector<TMrsRangeInput> ranges;
        const char *lower, *upper, *box;
    };
    // The common range runs from the highest lower end to the lowest upper end. In the first case
    // these are 5.0, from 4.8, 4.5 and 5.0, and 5.8, from 6.2, 5.8 and 6.5, with the centre 5.40.
    // In the second, 4.12 and 5.58 become 4.10 and 5.60, and the centre 4.85 shows as 4.9. In the
    // third neither "" nor "_" sets a bound, so their ranges do not count and all texts stay
    // empty.
    const Case cases[] = {
        {"density, voids and stability", false,
         {{"2.3_", 4.8, 6.2}, {"3_6", 4.5, 5.8}, {"", 0, 0}, {"4.9_", 5.0, 6.5}, {"", 0, 0}, {"", 0, 0}},
         "5.00", "5.80", "5.4(5.40)"},
        {"voids to the nearest 0.05", true,
         {{"", 0, 0}, {"3_6", 4.12, 5.58}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         "4.10", "5.60", "4.9(4.85)"},
        {"no criterion with a bound", false,
         {{"", 4.5, 5.5}, {"_", 4.5, 5.5}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}, {"", 0, 0}},
         "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Written for each case and before the call, since the rounding follows this stored
        // setting and not an argument.
        WriteSettingString(QStringLiteral("MrsKyotsuhaniketa"), c.keta ? QStringLiteral("true") : QStringLiteral("false"));
        const TMrsKyotsuHani k = MrsKyotsuHani(c.ranges);
        EXPECT_EQ(k.lowerText, QString::fromLatin1(c.lower));
        EXPECT_EQ(k.upperText, QString::fromLatin1(c.upper));
        EXPECT_EQ(k.centerBox, QString::fromLatin1(c.box));
    }
}

} // namespace

// ---- the reverse calculation's dialog ----------------------------------------------------------------------------

#include <QCheckBox>

#include "calc/marshall/TFormMrsZuhyoSim.h"

namespace {

TEST_F(Sim2Generation, ReverseCalculationDialogKeepsTheScatterAndRecalculatesTheTickedBlocks)
{
    auto &row = d().IMrsZuhyo.IMrsZuhyoData[0];
    const std::pair<int, const char *> cells[] = {{0, "4.5"}, {9, "2.410"}, {10, "2.512"}, {11, "4.1"},
                                                  {13, "72.0"}, {14, "9.80"}, {15, "31"}};
    for (auto [c, v] : cells)
        row[c] = QString::fromLatin1(v);
    d().Plant.Rikikei = QStringLiteral("0.0246");
    // The numeric settings the mix names give the scatter of flows and stabilities.
    d().IMrs.ISimName = QStringLiteral("範囲");
    TMRsSimData ranges;
    ranges.MrsSim.IFllow_R[0] = QStringLiteral("28_34");
    ranges.MrsSim.IAntei_R[0] = QStringLiteral("9_11");
    ranges.MrsSim.IKuchu_R[0] = QStringLiteral("1180_1200");
    // Stored under the very name that the mix carries in ISimName; the dialog is handed no ranges
    // directly, so this name is its way to them.
    ranges.PutData(QStringLiteral("範囲"));
    TFormMrs mrs;
    mrs.CopyToForm();
    // Must come before the dialog's calculation, which starts from the specimens' stabilities; the
    // fixture gives only the dial readings behind them.
    mrs.Siken(); // stabilities from the dial readings
    TFormMrsZuhyoSim dlg;
    dlg.FormMrs = &mrs;
    auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("Edit1"));

    WriteSettingString(QStringLiteral("Mrs_Jitumitubaratuki"), QStringLiteral("-0.005_0.005"));
    dlg.FormActivate();
    // The setting is kept as a range symmetrical about zero, and the box shows its upper half:
    // -0.005_0.005 appears as 0.005.
    EXPECT_EQ(edit->text(), QStringLiteral("0.005"));

    // Kept from before the run, to show that a block without a tick is left alone.
    const QString block2 = d().IMrs.IMrsData[2].IKyoSitaiData[0][1].str();
    dlg.findChild<QPushButton *>(QStringLiteral("BitBtn4"))->click();
    dlg.findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->setChecked(true);
    edit->setText(QStringLiteral("0"));
    dlg.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    // A scatter of 0 is not stored as such: the run falls back to 0.01 and writes that as the
    // range.
    EXPECT_EQ(ReadSettingString(QStringLiteral("Mrs_Jitumitubaratuki")), QStringLiteral("-0.01_0.01"));
    const TIMrsData &b = d().IMrs.IMrsData[0];
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(marshallSimN(b.IKyoSitaiData[j][6]), RoundKeta(0, marshallSimN(b.IKyoSitaiData[j][7]) / 0.0246)) << j;
        EXPECT_GE(marshallSimN(b.IKyoSitaiData[j][1]), 1180);
        EXPECT_LE(marshallSimN(b.IKyoSitaiData[j][1]), 1200);
    }
    EXPECT_EQ(d().IMrs.IMrsData[2].IKyoSitaiData[0][1].str(), block2); // not ticked
    // The grid shows what the record holds.
    EXPECT_EQ(mrs.Ad2->cells(3, TFormMrs::SpecimenRow(0, 0)), b.IKyoSitaiData[0][1].str());
}

} // namespace

namespace {

TEST_F(Sim2Generation, ReverseCalculationDialogScrollsTheMarshallGrid)
{
    TFormMrs mrs;
    mrs.CopyToForm();
    TFormMrsZuhyoSim dlg;
    dlg.FormMrs = &mrs;
    // The handler is called directly with the position of the arrows. It moves the grid of the
    // Marshall window, not one of its own, so FormMrs has to be set first.
    dlg.UpDown1Click(3);
    EXPECT_EQ(mrs.Ad2->topRow(), 10);
    dlg.UpDown1Click(0);
    EXPECT_EQ(mrs.Ad2->topRow(), mrs.Ad2->fixedRows()); // back at the top, below the title rows
}

} // namespace

namespace {

// With settings that hold no ranges at all there is nothing to scatter within, so each of the
// three specimens gets the chart's flow and stability unchanged, down to the text "9.80". The
// chart row has just the content, stability and flow; the remaining columns stay empty and must
// not get in the way.
TEST_F(Sim2Generation, ReverseCalculationWithEmptyRangesKeepsTheChartMeans)
{
    auto &row = d().IMrsZuhyo.IMrsZuhyoData[0];
    row[0] = QStringLiteral("4.5");
    row[14] = QStringLiteral("9.80");
    row[15] = QStringLiteral("31");
    MrsSiken(d(), adopted);
    const bool check[9] = {true};
    platform::SetRandSeed(1);
    MrsSimZuhyo(d(), check, TISimData{}, QString());
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[j][8].str(), QStringLiteral("31"));
        EXPECT_EQ(d().IMrs.IMrsData[0].IKyoSitaiData[j][7].str(), QStringLiteral("9.80"));
    }
}

} // namespace
