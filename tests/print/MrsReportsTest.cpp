#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "core/SettingsStore.h"
#include "print/frame/ReportBlocks.h"
#include "print/marshall/MrsHeadBand.h"
#include "print/marshall/MrsItiranBlock.h"
#include "print/marshall/MrsReportsRegistration.h"
#include "print/marshall/MrsSheets.h"
#include "print/marshall/PlntMrsSheet.h"
#include "record/TPrintHaigoritu.h"
#include "MixReportsFixture.h"

using namespace mixtest;

namespace {

const QString kFont = QStringLiteral("ＭＳ ゴシック");

// A mix with n asphalt contents of the Marshall test (4.0, 4.5 …), each with six specimens and its averages, and
// the two plant trial-mix tests.
std::unique_ptr<TIPData> marshallMix(int n)
{
    auto d = newMaterialMix();
    for (auto &as : d->ISinAsRyo.ISaiAsUti)
        as = QString();
    auto &M = d->IMrs;
    M.IKongoOndo = QStringLiteral("170_160");
    M.ISimekatameOndo = QStringLiteral("150_");
    M.ISikenOndo = QStringLiteral("60");
    M.IAsHijyu = QStringLiteral("1.03");
    M.IRikikei[0] = QStringLiteral("0.0245");
    M.IRikikei[1] = QStringLiteral("0.0250");
    for (int i = 0; i < 13; ++i) {
        auto &g = M.IMrsData[i];
        g.IAsRyo = QString::number(4.0 + 0.5 * i, 'f', 1);
        for (int s = 0; s < 6; ++s) {
            g.IKyoSitaiData[s][0] = QStringLiteral("6.3%1").arg(s);
            g.IKyoSitaiData[s][1] = QStringLiteral("12%1%2").arg(i).arg(s);
            g.IKyoSitaiData[s][5] = QStringLiteral("2.3%1").arg(s);
            g.IKyoSitaiData[s][6] = QStringLiteral("41%1").arg(s);
            g.IKyoSitaiData[s][7] = QStringLiteral("9.%1%2").arg(i).arg(s);
            g.IKyoSitaiData[s][8] = QStringLiteral("3%1").arg(s);
            g.IKyoSitaiData[s][13] = QStringLiteral("3.1%1").arg(s);
        }
        g.IJituMituHeikin = QStringLiteral("2.35%1").arg(i);
        g.IRironMitudo = QStringLiteral("2.46%1").arg(i);
        g.IKugekiritu = QStringLiteral("4.%1").arg(i);
        g.IAnteidoHeikin = QStringLiteral("9.%1").arg(i);
        g.IFllowHeikin = QStringLiteral("3%1").arg(i);
        g.ISByF = QStringLiteral("3.%1").arg(i);
    }
    for (int i = 0; i < n; ++i)
        d->ISinAsRyo.ISaiAsUti[i] = M.IMrsData[i].IAsRyo.str();
    return d;
}

// The vertical texts (the column names) in drawing order.
QStringList verticalTexts(const Doc &doc, int page = 0)
{
    QStringList out;
    for (const auto &op : doc.ops(page))
        if (op.kind == platform::PageOp::TextRect && op.layout == platform::TextLayout::JustifyVertical &&
            op.text != QStringLiteral("試験番号"))
            out << op.text;
    return out;
}

double lowestY(const Doc &doc, int page = 0)
{
    double y = 1e9;
    for (const auto &op : doc.ops(page))
        for (const auto &p : op.points)
            y = std::min(y, p.y() / 100);
    return y;
}

double highestY(const Doc &doc, int page = 0)
{
    double y = -1e9;
    for (const auto &op : doc.ops(page))
        for (const auto &p : op.points)
            y = std::max(y, p.y() / 100);
    return y;
}

} // namespace

// --- the result list ---------------------------------------------------------------------------------------------

struct ItiranPageCase {
    int contents;
    int mode;
    QStringList numbers; // the test numbers of the page
    const char *firstAsRyo; // the content of the first group ("" none)
    double notesTop;       // y of the notes under the table
};

class ItiranPages : public ::testing::TestWithParam<ItiranPageCase> {};

TEST_P(ItiranPages, GroupsNumbersAndTheTableEnd)
{
    const auto &c = GetParam();
    auto d = marshallMix(c.contents);
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kFont, c.mode);
    EXPECT_TRUE(doc.has(QStringLiteral("マーシャル安定度試験結果一覧表")));
    const QStringList all = doc.allTexts();
    const QStringList numbers = {"１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
    QStringList shown;
    for (const QString &n : numbers)
        if (all.contains(n))
            shown << n;
    EXPECT_EQ(shown, c.numbers);
    EXPECT_EQ(doc.cell(4.0, 13.0, 5.04, 15.8), QString::fromLatin1(c.firstAsRyo));
    EXPECT_EQ(doc.cell(4.5, c.notesTop, 11.0, c.notesTop + 0.5), QStringLiteral("注－１    （１－⑦／⑧）×１００"));
    // Nothing is drawn above the page head, whatever the count.
    EXPECT_GE(lowestY(doc), 2.0);
    EXPECT_LE(highestY(doc), 13 + 2.8 * 5 + 0.5 + 1e-6);
    // The head values come with the first group only.
    EXPECT_EQ(doc.has(QStringLiteral("試験温度")), !c.numbers.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItiranPages,
    ::testing::Values(ItiranPageCase{3, 0, {"１", "２", "３"}, "4.0", 21.4},
                      ItiranPageCase{8, 0, {"１", "２", "３", "４", "５"}, "4.0", 27.0},
                      ItiranPageCase{8, 1, {"６", "７", "８"}, "6.5", 21.4},
                      ItiranPageCase{9, 1, {"６", "７", "８", "９"}, "6.5", 24.2},
                      // A continuation page with nothing left closes under its heads.
                      ItiranPageCase{5, 1, {}, "", 13.0},
                      ItiranPageCase{3, 1, {}, "", 13.0}));

TEST(ItiranValues, SpecimensAndAveragesStandInTheirCells)
{
    WriteSettingString(QStringLiteral("MrsRikikeiNotPrintFlg"), QStringLiteral("False"));
    auto d = marshallMix(2);
    d->IMrs.IMrsData[1].IKyoSitaiData[2][1] = QStringLiteral("   ");
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kFont, 0);
    const print::MrsColumns c = print::MrsColumns::Standard(false);
    auto col = [&](int k, double y1, double y2) { return doc.cell(c.X(k - 1), y1, c.X(k), y2); };
    EXPECT_EQ(col(3, 13.0, 13.4), QStringLiteral("1200"));
    EXPECT_EQ(col(7, 15.0, 15.4), QStringLiteral("2.35"));
    EXPECT_EQ(col(7, 15.4, 15.8), QStringLiteral("2.350"));
    EXPECT_EQ(col(8, 15.4, 15.8), QStringLiteral("2.460"));
    EXPECT_EQ(col(13, 13.0, 13.4), QStringLiteral("410"));
    EXPECT_EQ(col(14, 15.4, 15.8), QStringLiteral("9.0"));
    EXPECT_EQ(col(3, 16.6, 17.0), QString()); // blanks only
    EXPECT_FALSE(doc.has(QStringLiteral("3.10"))); // no S/F column
    WriteSettingString(QStringLiteral("MrsRikikeiNotPrintFlg"), QString());
    Doc without;
    print::PrintMrsItiran2(without.S, *d, kFont, 0);
    EXPECT_EQ(without.cell(c.X(12), 13.0, c.X(13), 13.4), QString());
    EXPECT_TRUE(without.has(QStringLiteral("力計の読み")));
}

struct OndoCase {
    const char *stored;
    const char *printed;
};

class OndoTexts : public ::testing::TestWithParam<OndoCase> {};

TEST_P(OndoTexts, MixingTemperatureRow)
{
    auto d = marshallMix(1);
    d->IMrs.IKongoOndo = QString::fromLatin1(GetParam().stored);
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kFont, 0);
    EXPECT_EQ(doc.cell(5.2, 4, 9.2, 5), QString::fromUtf8(GetParam().printed));
    EXPECT_EQ(doc.has(QStringLiteral("混合温度")), *GetParam().stored != 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OndoTexts,
                         ::testing::Values(OndoCase{"_170", "170以下"}, OndoCase{"150_", "150以上"},
                                           OndoCase{"170_160", "160～170"}, OndoCase{"162.5_150", "150～162.5"},
                                           OndoCase{"160", "160"}, OndoCase{"", ""}));

TEST(ItiranHead, IndirectTensileTemperaturesReplaceTheMarshallOnes)
{
    auto d = marshallMix(1);
    d->AtsuKeisu = QStringLiteral("1.2");
    d->AtsuKongoOndo = QStringLiteral("_170");
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kFont, 0);
    EXPECT_EQ(doc.cell(5.2, 4, 9.2, 5), QStringLiteral("170以下"));
    EXPECT_FALSE(doc.has(QStringLiteral("締固温度"))); // AtsuShimeOndo is empty
}

struct AsHijyuCase {
    const char *stored;
    const char *printed;
};

class AsHijyuTexts : public ::testing::TestWithParam<AsHijyuCase> {};

TEST_P(AsHijyuTexts, AsphaltDensityNeverMadeUp)
{
    EXPECT_EQ(print::MrsAsHijyuText(QString::fromLatin1(GetParam().stored)), QString::fromLatin1(GetParam().printed));
}

INSTANTIATE_TEST_SUITE_P(Cases, AsHijyuTexts,
                         ::testing::Values(AsHijyuCase{"1.03", "1.030"}, AsHijyuCase{" 1.0355", "1.036"},
                                           AsHijyuCase{"", ""}, AsHijyuCase{"abc", "-"}));

// --- the column heads --------------------------------------------------------------------------------------------

struct HeadCase {
    const char *name;
    const char *saiyoMitudo; // nullptr: absent
    bool nogisu, recycled, sByF, fivePrev;
    std::vector<std::pair<int, const char *>> names; // column, name
    QStringList present;
    QStringList absent;
};

class ItiranHeads : public ::testing::TestWithParam<HeadCase> {};

TEST_P(ItiranHeads, NamesUnitsAndFormulas)
{
    const auto &c = GetParam();
    if (c.saiyoMitudo)
        WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString::fromLatin1(c.saiyoMitudo));
    auto d = marshallMix(1);
    d->IMrs.INogisu = c.nogisu;
    d->ISByFPrev = c.sByF;
    d->ISMANogisuFivePrev = c.fivePrev;
    if (c.recycled)
        d->SaikotuKikaku[0].SaikotuName = QStringLiteral("再生骨材");
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kFont, 0);
    const QStringList names = verticalTexts(doc);
    for (const auto &[k, name] : c.names) {
        ASSERT_LT(k, names.size() + 1);
        EXPECT_EQ(names[k - 1], QString::fromUtf8(name)) << c.name << " column " << k;
    }
    for (const QString &s : c.present)
        EXPECT_TRUE(doc.has(s)) << c.name << ": " << s.toStdString();
    for (const QString &s : c.absent)
        EXPECT_FALSE(doc.has(s)) << c.name << ": " << s.toStdString();
    WriteSettingString(QStringLiteral("PMA_SaiyoMitudo"), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItiranHeads,
    ::testing::Values(
        HeadCase{"oven-dry", "true", false, false, false, false, {{1, "アスファルト量"}, {5, "絶乾質量"}}, {"⑤－④", "⑮"},
                 {"⑯", "ノギス法"}},
        HeadCase{"True is not true", "True", false, false, false, false, {{5, "表乾質量"}}, {}, {}},
        HeadCase{"absent", nullptr, false, false, false, false, {{4, "水中質量"}, {5, "表乾質量"}}, {}, {}},
        HeadCase{"caliper method", "true", true, false, false, true,
                 {{4, "供試体直径"}, {5, "供試体断面積"}}, {"②×⑤", "xπ", "④"}, {"ノギス法", "⑤－④"}},
        HeadCase{"recycled", nullptr, false, true, false, false, {{1, "再生アス量"}}, {"Ａ＝再生アス密度"}, {}},
        HeadCase{"S/F", nullptr, false, false, true, false, {{16, "Ｓ／Ｆ"}}, {"⑯", "⑭／⑮", "kN", "ﾌﾛｰ値", "3.10", "3.0"},
                 {}},
        HeadCase{"caliper layout", nullptr, false, false, true, true,
                 {{16, "供試体直径"}, {17, "供試体断面積"}, {18, "供試体容積"}, {19, "実際密度"}},
                 {"ノギス法", "⑲", "②×⑰", "⑯", "100"}, {"Ｓ／Ｆ"}}));

TEST(ItiranHeads, ContinuationPageTakesTheCaliperFlagOfTheWindow)
{
    auto d = marshallMix(8);
    d->ISMANogisuFivePrev = true;
    Doc doc;
    print::PrintMrsItiran2(doc.S, *d, kFont, 0);
    print::PrintMrsItiran2(doc.S, *d, kFont, 1);
    doc.pl.NewPage();
    EXPECT_TRUE(doc.has(QStringLiteral("ノギス法")));
    d->IMrs.IKyoSitaiPrint = false;
    Doc second;
    print::PrintMrsItiran2(second.S, *d, kFont, 1);
    EXPECT_FALSE(second.has(QStringLiteral("ノギス法")));
}

// --- the plant trial-mix sheet -----------------------------------------------------------------------------------

struct PlantCase {
    const char *name;
    bool standard, immersion; // which plant tests have a theoretical density
    QStringList labels;
    double notesTop;
};

class PlantBands : public ::testing::TestWithParam<PlantCase> {};

TEST_P(PlantBands, BandsLabelsAndNotesStayInTheFrame)
{
    const auto &c = GetParam();
    auto d = marshallMix(3);
    if (!c.standard)
        d->IMrs.IMrsData[11].IRironMitudo = QString();
    if (!c.immersion)
        d->IMrs.IMrsData[12].IRironMitudo = QString();
    Doc doc;
    print::PrintPlntMrs2(doc.S, *d, kFont, kFont);
    EXPECT_TRUE(doc.has(QStringLiteral("プラント試験練りにおける")));
    QStringList labels;
    for (int t = 0; t < int(c.labels.size()); ++t)
        labels << doc.cell(2.5, 13 + 2.8 * t, 4.0, 15.8 + 2.8 * t);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(doc.has(QStringLiteral("標準")) + doc.has(QStringLiteral("水浸")), int(c.labels.size()));
    EXPECT_EQ(doc.cell(2.6, c.notesTop, 3.8, c.notesTop + 0.8), QStringLiteral("備考"));
    EXPECT_LE(highestY(doc), c.notesTop + 2.4 + 1e-6);
    const print::MrsColumns cols = print::MrsColumns::Standard(false);
    // The averages of the test the label names.
    if (c.labels.size() == 1 && c.labels[0] == QStringLiteral("水浸"))
        EXPECT_EQ(doc.cell(cols.X(6), 15.4, cols.X(7), 15.8), QStringLiteral("2.3512"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlantBands,
                         ::testing::Values(PlantCase{"both", true, true, {"標準", "水浸"}, 19.0},
                                           PlantCase{"immersion only", false, true, {"水浸"}, 16.2},
                                           PlantCase{"standard only", true, false, {"標準"}, 16.2},
                                           PlantCase{"neither", false, false, {"標準", "水浸"}, 19.0}));

TEST(PlantSheet, HeadValuesAndAMissingAverageDensity)
{
    auto d = marshallMix(3);
    d->IMrs.IMrsData[12].IJituMituHeikin = QString();
    Doc doc;
    print::PrintPlntMrs2(doc.S, *d, kFont, kFont);
    const print::MrsColumns cols = print::MrsColumns::Standard(false);
    EXPECT_EQ(doc.cell(14.5, 6, 16.5, 7), QStringLiteral("0.0250")); // the plant load-ring factor
    EXPECT_EQ(doc.cell(6.5, 6, 8.5, 7), QStringLiteral("1.030"));
    EXPECT_EQ(doc.cell(cols.X(0), 13, cols.X(1), 15.8), QStringLiteral("9.5"));
    EXPECT_EQ(doc.cell(cols.X(0), 15.8, cols.X(1), 18.6), QString());     // no average density: no content
    EXPECT_EQ(doc.cell(cols.X(7), 18.2, cols.X(8), 18.6), QString());     // … nor theoretical density
    EXPECT_EQ(doc.cell(cols.X(9), 18.2, cols.X(10), 18.6), QStringLiteral("4.12"));
    // ⑫ is a plain fraction on this sheet.
    EXPECT_FALSE(doc.has(QStringLiteral("×100")));
    EXPECT_FALSE(doc.has(QStringLiteral("ノギス法")));
}

TEST(PlantSheet, CaliperLayoutInItsOwnFont)
{
    auto d = marshallMix(3);
    d->IMrs.IKyoSitaiPrint = true;
    d->IMrs.IMrsData[11].IKyoSitaiData[0][9] = QStringLiteral("10.1");
    Doc doc;
    print::PrintPlntMrs2(doc.S, *d, kFont, QStringLiteral("ＭＳ 明朝"));
    EXPECT_TRUE(doc.has(QStringLiteral("ノギス法")));
    EXPECT_TRUE(doc.has(QStringLiteral("10.1")));
    EXPECT_EQ(doc.S.fontName(), QStringLiteral("ＭＳ 明朝"));
}

// --- registration and the whole pages ----------------------------------------------------------------------------

class MrsReportsPages : public ::testing::Test {
protected:
    void TearDown() override
    {
        print::ClearReportRoutines();
        print::MrsReportBlocks() = {};
    }
};

TEST_F(MrsReportsPages, RegisteredBlocksDrawTheFixturePagesAndWritePdf)
{
    print::RegisterMrsReports();
    ASSERT_TRUE(print::HasReportRoutine(print::ReportRoutine::MrsItiran2));
    ASSERT_TRUE(print::MrsReportBlocks().PrintMrsItiran2);
    ASSERT_TRUE(print::MrsReportBlocks().PrintPlntMrs2);
    auto d = marshallMix(8);
    PrintHaigoritu().PData = *d;
    platform::TplPrev PL;
    PL.BeginDoc();
    print::CmOriginX = 2.5;
    print::CmOriginY = 2.0;
    print::DocumentSurface S(PL);
    const print::PrintContext ctx{*d, kFont, 1.0};
    print::ReportCall call;
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::MrsItiran2, S, ctx, call));
    PL.NewPage();
    call.Mode = 1;
    EXPECT_TRUE(print::CallReportRoutine(print::ReportRoutine::MrsItiran2, S, ctx, call));
    PL.NewPage();
    PL.SetFontName(kFont);
    print::MrsReportBlocks().PrintPlntMrs2(PL, 1, 1, 3.0, 3.0, kFont);
    PL.EndDoc();
    ASSERT_EQ(PL.PageCount(), 3);
    QStringList texts;
    for (const auto &op : PL.Document().pages[2].ops)
        texts << op.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("標準")));
    QTemporaryDir tmp;
    QString dir = qEnvironmentVariable("KOBRANT_MRSREPORTS_PDF_DIR");
    if (dir.isEmpty())
        dir = tmp.path();
    const QString file = QDir(dir).filePath(QStringLiteral("marshall.pdf"));
    ASSERT_TRUE(PL.SaveToPdf(file));
    EXPECT_GT(QFileInfo(file).size(), 10000);
}
