// The summary sheet over the designs a laboratory makes: every combination of the asphalt group (no, one or two
// modifiers, the recycling additive or none, none to three additive materials) with none to three pigments, one or
// two stone dusts, new or recycled, and every name at its field's length. Every material keeps a column of its own
// in the indoor mix table of both report sets, and the sheet passes the page check on the printed document, at the
// set asphalt content and on the preview control.
#include <gtest/gtest.h>

#include <set>

#include "DesignFixtures.h"
#include "SummaryTestSupport.h"
#include "core/SettingsStore.h"
#include "print/draw/CvDraw.h"
#include "print/preview/TPrevX.h"
#include "print/summary/SummaryMixDesign.h"
#include "print/summary/SummarySheet.h"
#include "support/FakePrinters.h"
#include "support/PageCheck.h"
#include "support/TestEnvironment.h"

using namespace print;
using testenv::u;

namespace {

struct Combination {
    int modifiers = 0;              // 0 to 2
    bool recyclingAdditive = false; // the recycling additive
    int additives = 0;              // additive materials, 0 to 3
    int pigments = 0;               // 0 to 3
    int dusts = 1;                  // stone dusts, 1 or 2
    bool recycled = true;           // two recycled aggregates, or new materials only
};

QString describe(const Combination &c)
{
    return QStringLiteral("%1 modifiers, %2recycling additive, %3 additives, %4 pigments, %5 stone dusts, %6")
        .arg(c.modifiers)
        .arg(c.recyclingAdditive ? QString() : QStringLiteral("no "))
        .arg(c.additives)
        .arg(c.pigments)
        .arg(c.dusts)
        .arg(c.recycled ? QStringLiteral("recycled") : QStringLiteral("new materials"));
}

// The recycled and the new-material design, made once: each case starts from a copy.
const TIPData &base(bool recycled)
{
    static const std::unique_ptr<TIPData> designs[2] = {mixtest::realisticNewMix(),
                                                        mixtest::realisticRecycledMix()};
    return *designs[recycled ? 1 : 0];
}

std::unique_ptr<TIPData> designWith(const Combination &c)
{
    auto d = std::make_unique<TIPData>(base(c.recycled));
    const char *modifiers[2][2] = {{"改質剤SBS", "SBS"}, {"改質剤PMB", "PMB"}};
    for (int m = 0; m < 2; ++m) {
        d->KaisituKikaku[m].kaisituName = m < c.modifiers ? u(modifiers[m][0]) : QString();
        d->KaisituKikaku[m].PrintName = m < c.modifiers ? u(modifiers[m][1]) : QString();
    }
    if (c.recyclingAdditive) {
        d->SaiseiTenkaKikaku.TenkaName = u("再生用添加剤R");
        d->SaiseiTenkaKikaku.PrintName = u("再生剤");
    } else {
        d->SaiseiTenkaKikaku.TenkaName.clear();
        d->SaiseiTenkaKikaku.PrintName.clear();
    }
    const char *additives[3][2] = {{"植物繊維F", "繊維"}, {"はく離防止剤K", "防止剤"}, {"中温化剤W", "中温化剤"}};
    for (int a = 0; a < 3; ++a) {
        d->TenkaZairyouKikaku[a].ZairyoName = a < c.additives ? u(additives[a][0]) : QString();
        d->TenkaZairyouKikaku[a].PrintName = a < c.additives ? u(additives[a][1]) : QString();
    }
    const char *pigments[3][2] = {{"顔料R（ベンガラ）", "赤顔料"}, {"顔料Y", "黄顔料"}, {"顔料G", "緑顔料"}};
    for (int p = 0; p < 3; ++p) {
        d->GanryoKikaku[p].GanryoName = p < c.pigments ? u(pigments[p][0]) : QString();
        d->GanryoKikaku[p].PrintName = p < c.pigments ? u(pigments[p][1]) : QString();
    }
    d->IsikoKikaku[1].ISikoName = c.dusts > 1 ? u("回収ダスト") : QString();
    d->IsikoKikaku[1].PrintName = c.dusts > 1 ? u("回収石粉") : QString();
    mixtest::fillIndoorMix(*d);
    return d;
}

// The rows of the indoor mix that are materials (the recycled asphalt's own row is none).
int materialRows(const TIPData &d)
{
    int n = 0;
    for (const auto &name : d.ISitunaihaigo.ZairyoName)
        n += !name.isEmpty() && name.str() != u("再アス量");
    return n;
}

// Every material in a column of its own under its heading; the headings side by side from the first column to the
// total; the headings where the layout puts them whenever each group's materials fit its span.
void expectOwnColumns(const TIPData &d, bool onControl, const QString &what)
{
    const MixDesignGrid grid = MixDesignGridOf(d, onControl);
    const std::string where = (what + (onControl ? u(" (control)") : u(" (document)"))).toStdString();
    ASSERT_EQ(grid.groups.size(), 6u) << where;
    int next = 0;
    for (const MixDesignGroup &g : grid.groups) {
        EXPECT_EQ(g.from, next) << where << " " << g.name.toStdString();
        EXPECT_LE(g.from, g.to) << where << " " << g.name.toStdString();
        next = g.to + 1;
    }
    EXPECT_EQ(next, grid.columns) << where;
    EXPECT_GE(grid.columns, 17) << where;
    EXPECT_EQ(int(grid.materials.size()), onControl ? int(grid.materials.size()) : materialRows(d)) << where;
    std::set<int> taken;
    for (const MixDesignColumn &c : grid.materials) {
        EXPECT_TRUE(taken.insert(c.column).second)
            << where << ": " << c.label.toStdString() << " shares column " << c.column;
        const int heading = c.group <= 5 ? 0 : c.group <= 7 ? 1 : c.group - 6;
        const MixDesignGroup &g = grid.groups[size_t(heading)];
        EXPECT_TRUE(c.column >= g.from && c.column <= g.to)
            << where << ": " << c.label.toStdString() << " in column " << c.column << " outside "
            << g.name.toStdString();
    }
    // Where every group fits, the layout's own spans.
    const char layout = MixDesignLayout(d);
    const int spans[3][5] = {{5, 2, 3, 4, 2}, {4, 4, 2, 4, 2}, {4, 3, 3, 4, 2}};
    const int *span = spans[layout - 'A'];
    int counts[5] = {};
    for (const MixDesignColumn &c : grid.materials)
        ++counts[c.group <= 5 ? 0 : c.group <= 7 ? 1 : c.group - 6];
    bool fit = true;
    for (int g = 0; g < 5; ++g)
        fit = fit && counts[g] <= span[g];
    if (fit) {
        EXPECT_EQ(grid.columns, 17) << where;
        for (int g = 0; g < 5; ++g)
            EXPECT_EQ(grid.groups[size_t(g)].to - grid.groups[size_t(g)].from + 1, span[g]) << where << " group " << g;
    }
}

} // namespace

TEST(SummaryDesigns, EveryMaterialOfEveryAsphaltGroupCombinationHasAColumnOfItsOwn)
{
    for (const bool recycled : {true, false})
        for (int dusts = 1; dusts <= 2; ++dusts)
            for (int modifiers = 0; modifiers <= 2; ++modifiers)
                for (const bool additive : {false, true})
                    for (int additives = 0; additives <= 3; ++additives)
                        for (int pigments = 0; pigments <= 3; ++pigments) {
                            const Combination c{modifiers, additive, additives, pigments, dusts, recycled};
                            const auto d = designWith(c);
                            for (const bool onControl : {false, true})
                                expectOwnColumns(*d, onControl, describe(c));
                        }
}

// The columns a mix of the report sets' worked examples takes: the asphalt group grows into the free columns of the
// stone-dust heading, the largest design moves every later heading along, and a stone dust with pigments under the
// layout of two modifiers follows on.
TEST(SummaryDesigns, AGroupWiderThanItsHeadingTakesTheNextFreeColumns)
{
    struct Case {
        Combination c;
        std::vector<std::pair<const char *, int>> columns; // a label and its column
        std::vector<std::pair<int, int>> spans;           // each heading's first and last column
    } cases[] = {
        // A recycled mix with one modifier, the recycling additive and one additive material: 繊維 takes column 4,
        // and the stone dust moves to column 5.
        {{1, true, 1, 0, 1, true},
         {{"新アス", 0}, {"SBS", 1}, {"再生剤", 2}, {"旧アス量", 3}, {"繊維", 4}, {"石粉", 5}},
         {{0, 4}, {5, 6}, {7, 9}, {10, 13}, {14, 15}, {16, 16}}},
        // Two modifiers, the recycling additive and three additive materials: eight columns of asphalt.
        {{2, true, 3, 0, 1, true},
         {{"中温化剤", 7}, {"石粉", 8}},
         {{0, 7}, {8, 8}, {9, 10}, {11, 13}, {14, 15}, {16, 16}}},
        // Two modifiers, a stone dust and a pigment: the pigment follows the stone dust.
        {{2, false, 0, 1, 1, false}, {{"石粉", 5}, {"赤顔料", 6}}, {{0, 4}, {5, 6}, {7, 9}, {10, 13}, {14, 15}, {16, 16}}},
    };
    for (const Case &t : cases) {
        const auto d = designWith(t.c);
        for (const bool onControl : {false, true}) {
            const MixDesignGrid grid = MixDesignGridOf(*d, onControl);
            const std::string where = describe(t.c).toStdString() + (onControl ? " (control)" : " (document)");
            for (const auto &[label, column] : t.columns) {
                const auto it = std::find_if(grid.materials.begin(), grid.materials.end(),
                                             [&](const MixDesignColumn &m) { return m.label == u(label); });
                ASSERT_NE(it, grid.materials.end()) << where << " " << label;
                EXPECT_EQ(it->column, column) << where << " " << label;
            }
            ASSERT_EQ(grid.groups.size(), t.spans.size()) << where;
            for (size_t g = 0; g < t.spans.size(); ++g) {
                EXPECT_EQ(grid.groups[g].from, t.spans[g].first) << where << " " << grid.groups[g].name.toStdString();
                EXPECT_EQ(grid.groups[g].to, t.spans[g].second) << where << " " << grid.groups[g].name.toStdString();
            }
        }
    }
}

namespace {

enum class SheetForm { Document, AsSettei, Control };

// The sheet of d in form on a page of its own; its findings.
QStringList findingsOfSheet(const TIPData &d, SheetForm form)
{
    if (form == SheetForm::Control) {
        FakePrinters printers;
        TPrevX prev;
        CmOriginX = 0;
        CmOriginY = 0;
        CvInitFromPrinter();
        prev.BeginDoc();
        PrintTallomereForm2(prev, d, u("ＭＳ ゴシック"));
        prev.EndDoc();
        return testenv::checkPages(prev.Document());
    }
    summarytest::Sheet s;
    if (form == SheetForm::AsSettei)
        PrintTallomereForm2AsSettei(s.pl, d, u("ＭＳ ゴシック"));
    else
        PrintTallomereForm2(s.pl, d, u("ＭＳ ゴシック"));
    return testenv::checkPages(s.pl.Document());
}

const char *formName(SheetForm f) { return f == SheetForm::Document ? "document" : f == SheetForm::AsSettei ? "set AC" : "control"; }

} // namespace

// Each pair of the asphalt group's choices and the pigments meets in one case, and each case is drawn in one of the
// three forms in turn.
TEST(SummaryDesigns, TheSheetOfEachAsphaltGroupCombinationReadsRight)
{
    int n = 0;
    for (int additives = 0; additives <= 3; ++additives)
        for (int pigments = 0; pigments <= 3; ++pigments) {
            const Combination c{(additives + pigments) % 3, (additives + 2 * pigments) % 4 < 2, additives, pigments,
                                1 + pigments % 2, (additives + pigments) % 2 == 0};
            const SheetForm form = SheetForm(n++ % 3);
            const auto d = designWith(c);
            const QStringList findings = findingsOfSheet(*d, form);
            EXPECT_TRUE(findings.isEmpty()) << describe(c).toStdString() << " (" << formName(form) << ")\n"
                                            << findings.join(QLatin1Char('\n')).toStdString();
        }
}

// The most materials a new-material mix lists (seven aggregates, two stone dusts, three pigments): more than the
// sixteen columns hold at the layout's spans, so the grid takes narrower columns; each keeps its own, on all three
// forms.
TEST(SummaryDesigns, TheMostMaterialsNarrowTheGridAndEachKeepsItsColumn)
{
    auto d = designWith({0, false, 0, 3, 2, false});
    const char *more[5][2] = {{"粗砂", "粗砂"}, {"細砂", "細砂"}, {"7号砕石", "7号"}, {"5号砕石", "5号"}, {"4号砕石", "4号"}};
    const int aggregateSlots[5] = {2, 3, 4, 5, 6};
    for (int i = 0; i < 5; ++i) {
        auto &k = d->SinkotuKikaku[aggregateSlots[i]];
        k = d->SinkotuKikaku[0];
        k.SinkotuName = u(more[i][0]);
        k.PrintName = u(more[i][1]);
        k.kubun = aggregateSlots[i] < 3 ? 1 : 0;
    }
    mixtest::fillIndoorMix(*d);
    const MixDesignGrid grid = MixDesignGridOf(*d);
    EXPECT_GT(grid.columns, 17);
    expectOwnColumns(*d, false, QStringLiteral("the most materials"));
    expectOwnColumns(*d, true, QStringLiteral("the most materials"));
    for (const SheetForm form : {SheetForm::Document, SheetForm::AsSettei, SheetForm::Control}) {
        const QStringList findings = findingsOfSheet(*d, form);
        EXPECT_TRUE(findings.isEmpty()) << formName(form) << "\n" << findings.join(QLatin1Char('\n')).toStdString();
    }
}

// Every name the sheet prints at its field's length in every row that prints one: all seven new aggregates (three
// fine, four coarse), both recycled aggregates, both modifiers and stone dusts, the recycling additive, three
// pigments and three additive materials, origin and supplier included.
TEST(SummaryDesigns, NamesAtTheirLimitStayInTheirCells)
{
    auto d = designWith({2, true, 3, 3, 2, true});
    const char *more[5][2] = {{"細砂", "細砂"}, {"粗砂", "粗砂"}, {"7号砕石", "7号"}, {"5号砕石", "5号"}, {"4号砕石", "4号"}};
    const int aggregateSlots[5] = {1, 2, 4, 5, 6};
    d->SinkotuKikaku[3] = d->SinkotuKikaku[0]; // 6号砕石 to the coarse aggregateSlots
    d->SinkotuKikaku[3].kubun = 0;
    d->SinkotuKikaku[0].SinkotuName = u("スクリーニングス");
    d->SinkotuKikaku[0].kubun = 1;
    for (int i = 0; i < 5; ++i) {
        auto &k = d->SinkotuKikaku[aggregateSlots[i]];
        k = d->SinkotuKikaku[0];
        k.SinkotuName = u(more[i][0]);
        k.PrintName = u(more[i][1]);
        k.kubun = aggregateSlots[i] < 3 ? 1 : 0;
    }
    for (auto &k : d->SinkotuKikaku) {
        k.Santi = mixtest::atFieldLength(u("産地"), 32);
        k.Nonyusya = mixtest::atFieldLength(u("納入者"), 32);
    }
    for (auto &k : d->SaikotuKikaku) {
        k.Santi = mixtest::atFieldLength(u("産地"), 32);
        k.Nonyusya = mixtest::atFieldLength(u("納入者"), 32);
    }
    mixtest::namesAtFieldLength(*d);
    mixtest::fillIndoorMix(*d);
    for (const SheetForm form : {SheetForm::Document, SheetForm::AsSettei, SheetForm::Control}) {
        const QStringList findings = findingsOfSheet(*d, form);
        EXPECT_TRUE(findings.isEmpty()) << formName(form) << "\n" << findings.join(QLatin1Char('\n')).toStdString();
    }
    // Origin and supplier, 32 bytes each, print whole in their cells (in two lines where one does not hold them) on
    // every form, the preview control's among them: the mix record's aggregate blocks are what the sheet prints them
    // from.
    const QString wholes[2] = {mixtest::atFieldLength(u("産地"), 32), mixtest::atFieldLength(u("納入者"), 32)};
    const auto expectWhole = [&](const platform::PageDocument &doc, SheetForm form) {
        QString joined;
        for (const auto &page : doc.pages)
            for (const auto &op : page.ops) {
                joined += op.text;
                const QString shown = QString(op.text).remove(QChar(0x2026));
                for (const QString &whole : wholes)
                    EXPECT_FALSE(op.text.contains(QChar(0x2026)) && !shown.isEmpty() && whole.contains(shown))
                        << formName(form) << " cut short: " << op.text.toStdString();
            }
        // Seven new and two recycled aggregates.
        for (const QString &whole : wholes)
            EXPECT_EQ(joined.count(whole), 9) << formName(form) << " " << whole.toStdString();
    };
    for (const SheetForm form : {SheetForm::Document, SheetForm::AsSettei}) {
        summarytest::Sheet s;
        if (form == SheetForm::AsSettei)
            PrintTallomereForm2AsSettei(s.pl, *d, u("ＭＳ ゴシック"));
        else
            PrintTallomereForm2(s.pl, *d, u("ＭＳ ゴシック"));
        expectWhole(s.pl.Document(), form);
    }
    {
        FakePrinters printers;
        TPrevX prev;
        CmOriginX = 0;
        CmOriginY = 0;
        CvInitFromPrinter();
        prev.BeginDoc();
        PrintTallomereForm2(prev, *d, u("ＭＳ ゴシック"));
        prev.EndDoc();
        expectWhole(prev.Document(), SheetForm::Control);
    }
}
