// The pages of the first LEAB method read from their recorded drawing: the Marshall stability test sheets of the
// normal and the LEAB mixture, and the mix test results page with its temperature range and chart data.
#include <gtest/gtest.h>
#include <memory>

#include "../calc/LeabFixture.h"
#include "LeabPrintFixture.h"
#include "RecordingSurface.h"
#include "core/SettingsStore.h"
#include "graph/LeabGraphModel.h"
#include "print/leab/LeabPages.h"
#include "print/leab/LeabResultsPage.h"
#include "support/TestEnvironment.h"

using printtest::RecordingSurface;
using printtest::SurfaceOp;

namespace {

class LeabSheetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSettingString(QStringLiteral("HaigoDataPath09"), testenv::makeFolder(QStringLiteral("data")));
        WriteSettingString(QStringLiteral("LNameSet"), QStringLiteral("Tulvo"));
        WriteSettingString(QStringLiteral("SeirekiHyouki"), QStringLiteral("1"));
        WriteSettingString(QStringLiteral("HaigouLEABShikensya"), QStringLiteral("山田"));
        leabprint::FillLeabTest(*d);
    }
    // The sheet of Mode (0 normal, 1 LEAB mixture), or the results page for Mode -1.
    std::unique_ptr<RecordingSurface> draw(int Mode)
    {
        auto S = std::make_unique<RecordingSurface>(print::CmSurface::Target::PreviewDocument);
        print::leab::TLeabPageContext ctx{*d, QStringLiteral("ＭＳ ゴシック"), {}, false};
        if (Mode < 0)
            print::leab::PrintMrs(*S, ctx);
        else
            print::leab::PrintMrsTsujyo(*S, ctx, Mode);
        return S;
    }
    TIMrsLEAB &m() { return d->IMrsLEAB; }

    std::unique_ptr<TIPData> d = std::make_unique<TIPData>();
};

constexpr float kW = 17.0f / 15, kR = 29.0f / 60;
float col(int c) { return 2.5f + float(c - 1) * kW; } // left edge of table column c (1 to 15)
float row(int k) { return 11.5f + float(k) * kR; }     // top of table row k (0 to 29)

TEST_F(LeabSheetsTest, StabilitySheetTitlesAndMixtureOfEachMixture)
{
    d->PrintMei1 = QStringLiteral("再生密粒度アスコン");
    d->PrintMei2 = QStringLiteral("(13)");
    struct Case {
        int Mode;
        const char *title, *kind;
    };
    for (const Case &c : {Case{0, "マーシャル安定度試験【通常アスファルト混合物】", "再生密粒度アスコン(13)"},
                          Case{1, "マーシャル安定度試験【Tulvo】", "再生密粒度アスコン(13) Tulvo"}}) {
        const auto S = draw(c.Mode);
        const SurfaceOp *title = S->text(QString::fromUtf8(c.title));
        ASSERT_TRUE(title) << c.Mode;
        EXPECT_EQ(title->size, 11);
        EXPECT_FLOAT_EQ(title->y1, 3);
        EXPECT_EQ(S->textsIn(4.5f, 5.4f, 10, 5.8f), QStringList({QString::fromUtf8(c.kind)}));
        EXPECT_EQ(S->textsIn(4.5f, 4.8f, 10, 5.2f), QStringList({"Tulvo配合設計"}));
        EXPECT_EQ(S->textsIn(13, 5.4f, 19.5f, 5.8f), QStringList({"山田"}));
        // The frame and the table's bottom rule end at 26.
        EXPECT_EQ(S->at(SurfaceOp::Rect, 2.5f, 3).at(0)->pen, print::PenWeight::Frame);
        // Every text is squeezed into its cell when too long, never cut.
        for (const auto &op : S->ops)
            EXPECT_TRUE(op.kind != SurfaceOp::Text || op.fit) << op.text.toStdString();
    }
}

TEST_F(LeabSheetsTest, ReportDateFollowsTheCalendarSetting)
{
    struct Case {
        const char *seireki, *date, *shown;
    };
    const Case cases[] = {{"0", "2026/12/01", "令和8年12月1日"},
                          {"1", "2026/12/01", "2026年12月1日"},
                          {"2", "2026/12/01", "2026年(令和8年)12月1日"},
                          {"3", "2026/12/01", nullptr},
                          {"", "2026/12/01", nullptr},
                          {"1", "", nullptr},
                          // A stored date that is no date leaves the cell empty and the sheet prints.
                          {"1", "2026/13/45", nullptr}};
    for (const Case &c : cases) {
        WriteSettingString(QStringLiteral("SeirekiHyouki"), QLatin1String(c.seireki));
        m().IShikenbi = QString::fromUtf8(c.date);
        const auto S = draw(0);
        const QStringList expected = c.shown ? QStringList{QString::fromUtf8(c.shown)} : QStringList{};
        EXPECT_EQ(S->textsIn(13, 4.8f, 19.5f, 5.2f), expected) << c.seireki << " " << c.date;
        EXPECT_TRUE(S->text(QStringLiteral("平 均"))) << c.date;
    }
}

TEST_F(LeabSheetsTest, TestConditionsFollowThePlantDensitySetting)
{
    leabfixture::WriteMix(d->KongoubutuName);
    constexpr float h = 2.0f / 3;
    struct Case {
        const char *make;
        float top;
        QStringList labels;
        bool condition;
    };
    const Case cases[] = {
        {"True", 6.3f, {"ｱｽﾌｧﾙﾄ種類", "ﾌﾟﾗﾝﾄ実際密度", "力計の係数", "突固め回数"}, false},
        {"False", 6.0f, {"ｱｽﾌｧﾙﾄ種類", "ｱｽﾌｧﾙﾄ密度(A)", "ｱｽﾌｧﾙﾄ量", "突固め回数", "力計の係数", "試 験 条 件"}, true},
        {"", 6.0f, {"ｱｽﾌｧﾙﾄ種類", "ｱｽﾌｧﾙﾄ密度(A)", "ｱｽﾌｧﾙﾄ量", "突固め回数", "力計の係数"}, false},
        {"yes", 6.0f, {"ｱｽﾌｧﾙﾄ種類", "ｱｽﾌｧﾙﾄ密度(A)", "ｱｽﾌｧﾙﾄ量", "突固め回数", "力計の係数"}, false},
    };
    for (const Case &c : cases) {
        WriteSettingString(QStringLiteral("LeabPlantMitudoMake"), QLatin1String(c.make));
        const auto S = draw(0);
        QStringList labels;
        for (const auto &op : S->ops)
            if (op.kind == SurfaceOp::Text && op.y1 >= 5.99f && op.y2 <= 8.01f && (op.x1 == 2.5f || op.x1 == 9.3f)) {
                labels << op.text;
                // A label ends before the underline of its value begins (4.9, 11.9).
                EXPECT_LT(op.x2, op.x1 < 5 ? 4.9f : 11.9f) << op.text.toStdString();
            }
        EXPECT_EQ(labels, c.labels) << c.make;
        const SurfaceOp *asName = S->text(QStringLiteral("ストアス60-80"));
        ASSERT_TRUE(asName) << c.make;
        EXPECT_FLOAT_EQ(asName->y1, c.top);
        // "水浸" struck out by the font, no ruling through the third row's text.
        const SurfaceOp *standard = S->text(QStringLiteral("標準"));
        const SurfaceOp *immersion = S->text(QStringLiteral("水浸"));
        EXPECT_EQ(standard != nullptr, c.condition) << c.make;
        EXPECT_EQ(immersion != nullptr, c.condition) << c.make;
        if (standard && immersion) {
            EXPECT_FALSE(standard->struck);
            EXPECT_TRUE(immersion->struck);
            EXPECT_FLOAT_EQ(immersion->y1, 6 + 2 * h);
        }
        for (const SurfaceOp *l : S->at(SurfaceOp::Line, 13.9f, 6 + 2.5f * h))
            ADD_FAILURE() << "a ruling through the test condition at x " << l->x1;
    }
    WriteSettingString(QStringLiteral("LeabPlantMitudoMake"), QStringLiteral("True"));
    EXPECT_TRUE(draw(0)->text(QStringLiteral("2.400g/cm3")));
    WriteSettingString(QStringLiteral("LeabPlantMitudoMake"), QStringLiteral("False"));
    EXPECT_TRUE(draw(0)->text(QStringLiteral("1.030g/cm3")));
    EXPECT_TRUE(draw(0)->text(QStringLiteral("5.2％")));

    // Without the mix file the asphalt type stays empty.
    d->KongoubutuName = QStringLiteral("ない混合物");
    EXPECT_FALSE(draw(0)->text(QStringLiteral("ストアス60-80")));
}

TEST_F(LeabSheetsTest, SpecimenTableNumbersTheFilledRowsAndShowsTheAverages)
{
    TIMrsDataLEAB &g0 = m().IMrsDataTsujyou[0];
    g0.IKyoSitaiData[1][1] = QString(); // the second specimen of the first group has no air mass
    g0.IKyoSitaiData[3][1] = QStringLiteral("1199.0");
    const auto S = draw(0);
    const auto numberAt = [&](int k) {
        const QStringList t = S->textsIn(col(1), row(k), col(2), row(k + 1));
        return t.isEmpty() ? QString() : t.front();
    };
    EXPECT_EQ(QStringList({numberAt(0), numberAt(1), numberAt(2), numberAt(3), numberAt(4), numberAt(6)}),
              QStringList({"1", "", "2", "3", "", "4"}));
    // The temperature spans the group's five specimen rows.
    const SurfaceOp *t = S->at(SurfaceOp::Text, col(2), row(6)).at(0);
    EXPECT_EQ(t->text, QStringLiteral("150"));
    EXPECT_FLOAT_EQ(t->y2, row(11));
    // A specimen row: air mass, in water, surface-dry, volume, density, ring reading, stability, flow.
    const auto &sp = m().IMrsDataTsujyou[1].IKyoSitaiData[0];
    EXPECT_EQ(S->textsIn(col(3), row(6), col(16), row(7)),
              QStringList({sp[1].str(), sp[2].str(), sp[3].str(), sp[4].str(), sp[5].str(), sp[6].str(),
                           sp[7].str(), sp[8].str()}));
    // The average row of the second group.
    const TIMrsDataLEAB &g1 = m().IMrsDataTsujyou[1];
    EXPECT_EQ(S->textsIn(col(3), row(11), col(16), row(12)),
              QStringList({g1.IJituMituHeikin.str(), "2.500", g1.IAsYosekiRitu.str(), g1.IKugekiritu.str(),
                           g1.IKotuKangeki.str(), g1.IHowado.str(), g1.IAnteidoHeikin.str(), g1.IFllowHeikin.str()}));
    EXPECT_EQ(S->texts(QStringLiteral("平 均")).size(), 5u);
    // Headings stand vertically, their units below.
    const SurfaceOp *heading = S->text(QStringLiteral("骨材間空隙率"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->vertical, 1);
    EXPECT_TRUE(S->text(QStringLiteral("(1/100cm)")));
}

TEST_F(LeabSheetsTest, TheoreticalDensityFollowsTheResultsOfTheSheetsOwnMixture)
{
    // Normal results at groups 0 and 2 only, LEAB results at groups 1 and 4 only.
    for (int g = 0; g < 5; ++g) {
        m().IMrsKekkaTsujyoOndo[g] = g == 0 || g == 2 ? QStringLiteral("150") : QString();
        m().IMrsKekkaLeabOndo[g] = g == 1 || g == 4 ? QStringLiteral("120") : QString();
    }
    struct Case {
        int Mode;
        std::array<bool, 5> shown;
    };
    for (const Case &c : {Case{0, {true, false, true, false, false}}, Case{1, {false, true, false, false, true}}}) {
        const auto S = draw(c.Mode);
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(S->textsIn(col(8), row(6 * g + 5), col(9), row(6 * g + 6)).contains(QStringLiteral("2.500")),
                      c.shown[size_t(g)])
                << c.Mode << " group " << g;
    }
}

TEST_F(LeabSheetsTest, EmptyGroupsLeaveTheirRowsEmpty)
{
    m().IMrsDataINLeab[2] = TIMrsDataLEAB{};
    const auto S = draw(1);
    EXPECT_TRUE(S->textsIn(col(1), row(12), col(16), row(17)).isEmpty());
    // Numbers run on over the empty group: 6 before it, 7 after it.
    EXPECT_EQ(S->textsIn(col(1), row(8), col(2), row(9)), QStringList({"6"}));
    EXPECT_EQ(S->textsIn(col(1), row(18), col(2), row(19)), QStringList({"7"}));
}

TEST(LeabOndoRange, LowestToHighestLeabTemperature)
{
    struct Case {
        std::array<const char *, 5> leab, normal;
        const char *range;
    };
    const Case cases[] = {
        {{"150", "", "130", "", "110"}, {"", "", "", "", ""}, "110～150℃"},
        {{"", "", "", "", ""}, {"160", "150", "", "", ""}, "-"}, // the normal temperatures do not count
        {{"", "120.5", "", "", ""}, {"", "", "", "", ""}, "120.5～120.5℃"},
        {{"100", "abc", "", "", ""}, {"", "", "", "", ""}, "0～100℃"}, // a text that is no number reads 0
    };
    for (const Case &c : cases) {
        TIMrsLEAB m{};
        for (int i = 0; i < 5; ++i) {
            m.IMrsKekkaLeabOndo[i] = QString::fromUtf8(c.leab[size_t(i)]);
            m.IMrsKekkaTsujyoOndo[i] = QString::fromUtf8(c.normal[size_t(i)]);
        }
        EXPECT_EQ(print::leab::LeabOndoRange(m), QString::fromUtf8(c.range));
    }
}

TEST(LeabResultsGraph, ChartDataFromTheResults)
{
    struct Case {
        const char *firstTenatsu, *criterion;
        int setteiryoX;
        const char *lower, *upper;
    };
    const Case cases[] = {{"110_130", "97.5_102.5", 110, "97.5", "102.5"},
                          {"110.5_130", "96_", 0, "96", ""},
                          {"", "96", 0, "", "96"},
                          {"_130", "-", 0, "", "-"}};
    for (const Case &c : cases) {
        TIMrsLEAB m{};
        m.IFirstTenatsuOndo = QLatin1String(c.firstTenatsu);
        m.IMrsKekkaSyosai[1] = QLatin1String(c.criterion);
        m.IMrsKekkaLeabOndo[0] = QStringLiteral("140");
        m.IMrsKekkaLeabShimekatamedo[0] = QStringLiteral("99.5");
        m.IMrsKekkaTsujyoOndo[4] = QStringLiteral("120");
        m.IMrsKekkaTsujyoShimekatamedo[4] = QStringLiteral("96.4");
        graph::LeabGraphModel g;
        print::leab::LeabResultsGraphData(g, m);
        EXPECT_EQ(g.SetteiryoX, c.setteiryoX) << c.firstTenatsu;
        EXPECT_EQ(g.KData[0].Y, QLatin1String(c.lower)) << c.criterion;
        EXPECT_EQ(g.KData[1].Y, QLatin1String(c.upper)) << c.criterion;
        EXPECT_TRUE(g.KData[2].Y.isEmpty());
        EXPECT_TRUE(g.AtsuCheck);
        // Series 1 the LEAB mixture, series 2 the normal mixture.
        EXPECT_EQ(g.FormData[0].X, QStringLiteral("140"));
        EXPECT_EQ(g.FormData[0].Y, QStringLiteral("99.5"));
        EXPECT_EQ(g.FormData2[4].X, QStringLiteral("120"));
        EXPECT_EQ(g.FormData2[4].Y, QStringLiteral("96.4"));
    }
}

// A mix without LEAB results states no conclusion: the paragraph says the results are absent, whatever criterion
// the record holds; with the results, the conclusion stands as before.
TEST_F(LeabSheetsTest, ResultsPageStatesNoConclusionWithoutResults)
{
    const auto paragraph = [this] {
        const auto S = draw(-1);
        QStringList lines = S->textsIn(2, 3, 19, 5.5f);
        lines.removeFirst(); // the heading
        for (QString &l : lines)
            if (l.startsWith(QStringLiteral("　 ")))
                l = l.mid(2);
        return lines.join(QString());
    };
    const QString absent = QStringLiteral("　　配合試験結果を表－１、図－２に示す。Tulvoについては、締固め度の試験結果がない"
                                          "ため、締固め度の目標値を満足するかは確認されていない。");
    for (const char *criterion : {"96_", ""}) {
        m().IMrsKekkaSyosai[1] = QString::fromLatin1(criterion);
        for (auto &degree : m().IMrsKekkaLeabShimekatamedo)
            degree.clear();
        EXPECT_EQ(paragraph(), absent) << criterion;
    }
    // A mix that never had a LEAB test.
    *d = TIPData{};
    EXPECT_EQ(paragraph(), absent);
}

// The first method's sentence says the target holds over the whole tested range: one degree outside the criterion
// (open ends included) leaves it unsaid, and says why.
TEST_F(LeabSheetsTest, ResultsPageStatesNoMetTargetWhenADegreeLiesOutsideIt)
{
    const struct {
        const char *criterion;
        const char *degrees[5];
        bool met;
    } cases[] = {
        {"96_", {"97.0", "", "96.0", "", "99.5"}, true},
        {"96_", {"97.0", "", "95.9", "", "99.5"}, false},
        {"_101", {"97.0", "", "101.2", "", "99.5"}, false},
        {"97.5_102.5", {"98.0", "", "102.5", "", "97.5"}, true},
        {"97.5_102.5", {"98.0", "", "103.0", "", "97.5"}, false},
    };
    for (const auto &c : cases) {
        m() = TIMrsLEAB{};
        for (int i = 0; i < 5; ++i) {
            m().IMrsKekkaLeabOndo[i] = QString::fromUtf8(std::array{"150", "", "130", "", "110"}[size_t(i)]);
            m().IMrsKekkaLeabShimekatamedo[i] = QString::fromLatin1(c.degrees[i]);
        }
        m().IMrsKekkaSyosai[1] = QString::fromLatin1(c.criterion);
        const auto S = draw(-1);
        // The paragraph's lines, each further one without its indent.
        QStringList lines = S->textsIn(2, 3, 19, 5.5f);
        for (int i = 1; i < lines.size(); ++i)
            if (lines[i].startsWith(QStringLiteral("　 ")))
                lines[i] = lines[i].mid(2);
        const QString paragraph = lines.join(QString());
        EXPECT_EQ(paragraph.contains(QStringLiteral("を満足することが確認できた。")), c.met) << c.criterion;
        EXPECT_EQ(paragraph.contains(QStringLiteral("締固め度が目標値の範囲にない試験結果があるため、")), !c.met)
            << c.criterion;
    }
}

TEST_F(LeabSheetsTest, ResultsPageTextAndTables)
{
    for (int i = 0; i < 5; ++i)
        m().IMrsKekkaLeabOndo[i] = QString::fromUtf8(std::array{"150", "", "130", "", "110"}[size_t(i)]);
    m().IMrsKekkaSyosai[1] = QStringLiteral("96_");
    const auto S = draw(-1);
    // The heading, then one paragraph (its lines as the font's widths break them, each further line indented).
    QStringList lines = S->textsIn(2, 3, 19, 5.5f);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.takeFirst(), QStringLiteral("３.配合試験（マーシャル試験）結果"));
    for (int i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("　 "))) << lines[i].toStdString();
        lines[i] = lines[i].mid(2);
    }
    EXPECT_EQ(lines.join(QString()), QStringLiteral("　　配合試験結果を表－１、図－２に示す。Tulvoについては、締固め温度"
                                                    "110～150℃の範囲で締固め度の目標値96以上％を満足することが確認できた。"));
    EXPECT_TRUE(S->text(QStringLiteral("表－１　Tulvoの配合試験結果")));

    // Third result of each mixture: temperature centred, the other values right-aligned 0.2 cm from the rule.
    const auto cell = [&](float x, float y) { return S->at(SurfaceOp::Text, x, y); };
    ASSERT_EQ(cell(7, 7.8f).size(), 1u);
    EXPECT_EQ(cell(7, 7.8f)[0]->text, m().IMrsKekkaTsujyoOndo[2].str());
    EXPECT_EQ(cell(7, 7.8f)[0]->mode, 1);
    ASSERT_EQ(cell(11.25f, 9.8f).size(), 1u);
    EXPECT_EQ(cell(11.25f, 9.8f)[0]->text, m().IMrsKekkaLeabAnteido[2].str());
    EXPECT_EQ(cell(11.25f, 9.8f)[0]->mode, 2);
    EXPECT_FLOAT_EQ(cell(11.25f, 9.8f)[0]->x2, 13.175f);
    EXPECT_EQ(S->textsIn(7, 11, 15.5f, 12), QStringList({"110～150", "96以上", "4.90以上", "20～40"}));

    // Legend markers just before the chart's series names, the names right-aligned at the chart's right.
    const SurfaceOp *normal = nullptr; // the legend's, not the table's heading
    for (const SurfaceOp *t : S->texts(QStringLiteral("通常混合物")))
        if (t->y1 == 12.4f)
            normal = t;
    const SurfaceOp *leabName = S->text(QStringLiteral("施工性改善(Tulvo)"));
    ASSERT_TRUE(normal && leabName);
    EXPECT_EQ(normal->mode, 0);
    EXPECT_NEAR(leabName->x1 + S->textWidth(leabName->text), 15.2f, 0.001f);
    EXPECT_EQ(S->at(SurfaceOp::Circle, normal->x1 - 0.35f, 12.45f).size(), 1u);
    EXPECT_EQ(S->at(SurfaceOp::Circle, leabName->x1 - 0.35f, 12.45f).size(), 1u);

    // Chapter 4 and table 2.
    EXPECT_EQ(S->textsIn(2, 21.5f, 19, 22.3f),
              QStringList({"　　以上の試験結果をもとに、「密粒度アスコン(13)【施工性改善型アスファルト混",
                           "　 合物】（Tulvo）」の温度管理範囲は表－２のようになる。"}));
    EXPECT_EQ(S->textsIn(10.7f, 24.5f, 14.2f, 26.5f), QStringList({"150～170℃", "110～130℃", "（100℃以上）"}));
    for (const auto &op : S->ops)
        EXPECT_TRUE(op.kind != SurfaceOp::Text || op.fit) << op.text.toStdString();
}

TEST_F(LeabSheetsTest, ResultsPageWithoutResults)
{
    m() = TIMrsLEAB{};
    m().IMakeOndo = QStringLiteral("-");
    m().IFirstTenatsuOndo = QStringLiteral("120");
    const auto S = draw(-1);
    // No result, so no conclusion: the paragraph says they are absent (its whole text:
    // ResultsPageStatesNoConclusionWithoutResults).
    const QStringList first = S->textsIn(2, 3.5f, 19, 4);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].startsWith(QStringLiteral("　　配合試験結果を表－１、図－２に示す。Tulvoについては、締固め度の試験結果が")))
        << first[0].toStdString();
    EXPECT_TRUE(S->textsIn(7, 7, 15.5f, 12).isEmpty());
    // A one-character range prints an empty cell, a range without "_" prints as it stands; a reference value not
    // entered leaves its cell empty, without an empty bracket.
    EXPECT_EQ(S->textsIn(10.7f, 24.5f, 14.2f, 26.5f), QStringList({"120"}));
}

} // namespace
