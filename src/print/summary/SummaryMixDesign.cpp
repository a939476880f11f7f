/*
 * Lays out and draws the indoor mix table and the gradation table below it. MixDesignGridOf
 * matches the names in the mix rows against the record's material lists, collects the hits in
 * group order, sizes the headings from their counts and only then hands out columns.
 * DrawMixDesignFrame and DrawMixDesignValues each build that grid again from the same record and
 * form, so rules and figures line up without anything being passed between them. Both write out
 * the vertical positions themselves, so a row moved in one must be moved in the other.
 */
#include "print/summary/SummaryMixDesign.h"

#include <array>

#include "calc/mix/TSetAsKotuHaigo.h"
#include "core/NumberText.h"
#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "platform/DelphiFormat.h"
#include "print/frame/RecordCounts.h"
#include "platform/print/TplPrev.h"
#include "print/summary/SummaryPage.h"
#include "record/TIPData.h"

namespace print {

namespace {

// The sieve grid: N columns from x 5.9.
float sieveWidth(const SummaryPage &P) { return 13.6f / float(P.SieveColumns()); }

bool asSettei(const SummaryPage &P) { return P.Form == SummaryForm::AsSettei; }

// The five material groups under their headings: the asphalt group (new asphalt, modifiers, recycling additive,
// old asphalt, additive materials), stone dust with the pigments, fine, coarse and recycled aggregates.
constexpr int kGroups = 5;
constexpr int kMaterialColumns = 16; // the seventeenth is the total

// Groups 1 to 5 give heading 0, 6 and 7 give 1, and 8, 9 and 10 give 2, 3 and 4. The result
// indexes the count, span and start arrays, so it has to stay below kGroups.
int headingOf(int group) { return group <= 5 ? 0 : group <= 7 ? 1 : group - 6; }

// The span of each heading in a layout, which makes the columns where the groups start.
std::array<int, kGroups> spansOf(char layout)
{
    // Each set adds up to the sixteen material columns, for example 5 + 2 + 3 + 4 + 2 for 'A'.
    // spansFor relies on this, since it returns the set without checking the sum when no group has
    // outgrown its span.
    switch (layout) {
    case 'A': return {5, 2, 3, 4, 2};
    case 'B': return {4, 4, 2, 4, 2};
    default: return {4, 3, 3, 4, 2};
    }
}

// The spans that give each group a column per material: a group with more materials than its span takes the free
// columns of the groups after it, nearest first, then of those before it; the asphalt group never gives up its
// span, the others keep one column for their heading. Materials beyond the sixteen columns widen the grid.
std::array<int, kGroups> spansFor(const std::array<int, kGroups> &counts, char layout)
{
    std::array<int, kGroups> span = spansOf(layout), least{};
    for (int g = 0; g < kGroups; ++g)
        least[g] = g == 0 ? span[g] : std::max(counts[g], 1);
    int grown = -1;
    for (int g = 0; g < kGroups; ++g)
        if (counts[g] > span[g]) {
            span[g] = counts[g];
            // Only the first group that grew is remembered. The donors are ranked by their
            // distance from it, even when a later group grew as well.
            grown = grown < 0 ? g : grown;
        }
    if (grown < 0)
        return span;
    // Starting at minus sixteen makes excess the number of columns over the limit. With layout 'C'
    // and counts 2, 1, 5, 2, 1 the third span grows from 3 to 5, the sum is 18 and excess is 2;
    // the fourth group needs only 2 of its 4 columns and gives up both, which leaves 4, 3, 5, 2,
    // 2.
    int excess = -kMaterialColumns;
    for (int w : span)
        excess += w;
    std::vector<int> donors;
    // A second grown group may turn up among the donors, but its span then equals its count, so
    // nothing is taken from it.
    for (int g = grown + 1; g < kGroups; ++g)
        donors.push_back(g);
    for (int g = grown - 1; g >= 0; --g)
        donors.push_back(g);
    for (int g : donors) {
        const int take = std::max(0, std::min(excess, span[g] - least[g]));
        span[g] -= take;
        excess -= take;
    }
    return span;
}

} // namespace

char MixDesignLayout(const TIPData &D)
{
    // Two named modifiers decide the layout before the pigments are counted, so a mix with both
    // gets 'A'.
    if (!D.KaisituKikaku[0].kaisituName.isEmpty() && !D.KaisituKikaku[1].kaisituName.isEmpty())
        return 'A';
    return CountGanryo(D) == 3 ? 'B' : 'C';
}

MixDesignGrid MixDesignGridOf(const TIPData &D, bool OnControl)
{
    // The materials by group, in the order the groups find them; their columns come once all are known.
    std::vector<MixDesignColumn> found;
    const auto &S = D.ISitunaihaigo;
    auto name = [&](int i) { return S.ZairyoName[i].str(); };
    // The rows the asphalt and aggregate groups look at: all of them, or on the control those before the first
    // empty name.
    int listed = 15;
    // With names in rows 0 to 5 and row 6 empty, listed becomes 6, and that change also ends the
    // loop. Names after the gap are not seen by the loops that run to listed.
    if (OnControl)
        for (int i = 0; i < 15 && listed == 15; ++i)
            if (name(i).isEmpty())
                listed = i;
    // The column is entered as 0 and is only a placeholder until the last loop of this function.
    // The order of the add calls becomes the drawing order, and DrawMixDesignValues needs groups 1
    // to 4 to come before the rest.
    auto add = [&](const QString &label, int mode, int row, int group, float inset = 0) {
        found.push_back({0, label, mode, inset, row, group});
    };
    for (int i = 0; i < listed; ++i)
        if (name(i) == QStringLiteral("新アス量"))
            add(QStringLiteral("新アス"), 1, i, 1);
    // Empty rows are skipped first because they would equal the empty name of an unused modifier
    // slot. If both slots hold the same name, the row still gets one column, labelled from the
    // second slot.
    for (int i = 0; i < listed; ++i) {
        const QString z = name(i);
        if (z.isEmpty())
            continue;
        QString label;
        bool match = false;
        for (int m = 0; m < 2; ++m)
            if (z == D.KaisituKikaku[m].kaisituName.str())
                label = D.KaisituKikaku[m].PrintName.str(), match = true;
        if (match)
            add(label, 0, i, 2);
    }
    for (int i = 0; i < listed; ++i)
        if (!name(i).isEmpty() && name(i) == D.SaiseiTenkaKikaku.TenkaName.str())
            add(D.SaiseiTenkaKikaku.PrintName.str(), 0, i, 3);
    for (int i = 0; i < listed; ++i)
        if (name(i) == QStringLiteral("旧アス量"))
            add(QStringLiteral("旧アス量"), 1, i, 4);
    for (int i = 0; i < 15; ++i) {
        const QString z = name(i);
        if (z.isEmpty())
            continue;
        QString label;
        bool match = false;
        for (const auto &t : D.TenkaZairyouKikaku)
            if (z == t.ZairyoName.str())
                label = t.PrintName.str(), match = true;
        if (match)
            add(label, 1, i, 5);
    }
    // The list is the outer loop here, so the stone dusts stand in the order of IsikoKikaku; the
    // pigments below have the rows outside and stand in the order of the mix. The test for an
    // empty entry name keeps unused entries from matching empty rows.
    for (const auto &s : D.IsikoKikaku)
        for (int i = 0; i < 15; ++i)
            if (!s.ISikoName.isEmpty() && name(i) == s.ISikoName.str())
                add(s.PrintName.str(), 0, i, 6);
    // The pigments follow the stone dusts under the same heading.
    for (int i = 0; i < 15; ++i)
        for (const auto &g : D.GanryoKikaku)
            if (!g.GanryoName.isEmpty() && name(i) == g.GanryoName.str())
                add(g.PrintName.str(), 0, i, 7);
    // Slots 0 to 2 of SinkotuKikaku go under the fine heading and slots 3 to 6 under the coarse
    // one, so the slot and not the name decides the heading. Within a heading the columns follow
    // the slot order.
    for (int slot = 0; slot < 3; ++slot)
        for (int i = 0; i < listed; ++i)
            if (!D.SinkotuKikaku[slot].SinkotuName.isEmpty() && name(i) == D.SinkotuKikaku[slot].SinkotuName.str())
                add(D.SinkotuKikaku[slot].PrintName.str(), 0, i, 8);
    for (int slot = 3; slot < 7; ++slot)
        for (int i = 0; i < listed; ++i)
            if (!D.SinkotuKikaku[slot].SinkotuName.isEmpty() && name(i) == D.SinkotuKikaku[slot].SinkotuName.str())
                add(D.SinkotuKikaku[slot].PrintName.str(), 0, i, 9);
    for (const auto &r : D.SaikotuKikaku)
        for (int i = 0; i < listed; ++i)
            if (!r.SaikotuName.isEmpty() && name(i) == r.SaikotuName.str())
                add(r.PrintName.str(), 0, i, 10, OnControl ? 0.0f : 0.05f);

    // Counted per heading, not per group: new asphalt, one modifier and old asphalt make 3 for the
    // first heading.
    std::array<int, kGroups> counts{};
    for (const MixDesignColumn &c : found)
        ++counts[size_t(headingOf(c.group))];
    const std::array<int, kGroups> span = spansFor(counts, MixDesignLayout(D));
    MixDesignGrid grid;
    static const char16_t *const names[kGroups] = {u"瀝青材", u"石粉", u"細骨材", u"粗骨材", u"再生骨材"};
    std::array<int, kGroups> start{};
    int column = 0;
    // The headings follow each other without gaps, and the last column of each is inclusive, hence
    // the minus one. Spans of 4, 3, 3, 4, 2 start at columns 0, 4, 7, 10 and 14, and the total
    // takes column 16 of 17.
    for (int g = 0; g < kGroups; ++g) {
        start[size_t(g)] = column;
        grid.groups.push_back({QString::fromUtf16(names[g]), column, column + span[size_t(g)] - 1});
        column += span[size_t(g)];
    }
    grid.groups.push_back({QStringLiteral("合計"), column, column});
    grid.columns = column + 1;
    // Holds the next unused column of each heading. spansFor leaves no span smaller than its
    // count, so this cannot run into the neighbouring heading.
    std::array<int, kGroups> next = start;
    for (MixDesignColumn &c : found) {
        c.column = next[size_t(headingOf(c.group))]++;
        grid.materials.push_back(c);
    }
    return grid;
}

std::vector<MixDesignColumn> MixDesignColumns(const TIPData &D, bool OnControl)
{
    return MixDesignGridOf(D, OnControl).materials;
}

void DrawMixDesignFrame(SummaryPage &P)
{
    const bool st = asSettei(P);
    const float d = st ? 0.368f : 0.0f; // rows below the blend move down one row on the set-AC sheet
    P.fontSize(9);
    P.text(QStringLiteral("【配合設計】"), 0, 2.5f, 17.284f, 19.5f, 17.652f);
    P.pen(1);
    // Rules that start at 2.5 also divide the label column; those from 4.4 leave the tall label
    // cells of the gradation part whole. Six hot-bin rows share 1.84 cm, about 0.307 cm each, and
    // the lower edge of the sixth comes from a box drawn further down.
    if (st) {
        for (int i = 0; i <= 3; ++i)
            P.line(2.5f, 18.388f + 0.368f * float(i), 19.5f, 18.388f + 0.368f * float(i));
        for (int i = 0; i <= 3; ++i)
            P.line(4.4f, 19.492f + 0.368f * float(i), 19.5f, 19.492f + 0.368f * float(i));
        for (int i = 0; i <= 5; ++i)
            P.line(4.4f, 20.964f + float(i) * (1.84f / 6), 19.5f, 20.964f + float(i) * (1.84f / 6));
    } else {
        for (int i = 0; i <= 6; ++i)
            P.line(4.4f, 18.02f + 0.368f * float(i), 19.5f, 18.02f + 0.368f * float(i));
        for (int i = 0; i <= 5; ++i)
            P.line(4.4f, 20.596f + float(i) * (1.84f / 6), 19.5f, 20.596f + float(i) * (1.84f / 6));
    }
    const MixDesignGrid grid = MixDesignGridOf(P.D, P.OnControl());
    // One rule more than there are columns, so that the last one closes the grid at 19.5. They end
    // under the whole-mix row because the columns below it are sieves.
    for (int c = 0; c <= grid.columns; ++c)
        P.line(grid.x(c), 18.02f, grid.x(c), st ? 19.492f : 19.124f);

    // Group header row.
    P.fontSize(9);
    for (const MixDesignGroup &g : grid.groups) {
        P.rect(grid.x(g.from), 17.652f, grid.x(g.to + 1), 18.02f);
        P.text(g.name, 1, grid.x(g.from), 17.652f, grid.x(g.to + 1), 18.02f);
    }

    P.pen(3);
    P.rect(2.5f, 17.652f, 19.5f, 22.804f);
    P.pen(2);
    P.rect(2.5f, 17.652f, 19.5f, 18.388f);
    P.line(4.4f, 17.652f, 4.4f, 22.804f);
    P.pen(1);
    P.text(QStringLiteral("室内配合表"), 1, 2.5f, 17.652f, 4.4f, 18.388f);
    if (st) {
        P.text(QStringLiteral("骨材配合(暫定)"), 1, 2.5f, 18.388f, 4.4f, 18.756f);
        P.text(QStringLiteral("骨材配合(決定)"), 1, 2.5f, 18.756f, 4.4f, 19.124f);
        P.text(QStringLiteral("全配合"), 1, 2.5f, 19.124f, 4.4f, 19.492f);
        P.rect(2.5f, 19.492f, 19.5f, 20.964f);
        P.text(QStringLiteral("合成粒度"), 1, 2.5f, 19.492f, 4.4f, 20.964f);
        P.text(QStringLiteral("ﾎｯﾄﾋﾞﾝ粒度"), 1, 2.5f, 20.964f, 4.4f, 22.804f);
    } else {
        P.line(2.5f, 18.756f, 4.4f, 18.756f);
        P.text(QStringLiteral("骨材配合"), 1, 2.5f, 18.388f, 4.4f, 18.756f);
        P.text(QStringLiteral("全配合"), 1, 2.5f, 18.756f, 4.4f, 19.124f);
        P.rect(2.5f, 19.124f, 19.5f, 20.596f);
        P.text(QStringLiteral("合成粒度"), 1, 2.5f, 19.124f, 4.4f, 20.596f);
        P.pen(3);
        P.rect(2.5f, 17.652f, 19.5f, 22.804f);
        P.pen(2);
        P.line(4.4f, 17.652f, 4.4f, 22.804f);
        P.pen(1);
        P.rect(2.5f, 20.596f, 19.5f, 22.436f);
        P.text(QStringLiteral("ﾎｯﾄﾋﾞﾝ粒度"), 1, 2.5f, 20.596f, 4.4f, 22.436f);
        P.rect(2.5f, 22.436f, 4.4f, 22.804f);
        P.text(QStringLiteral("抽出粒度"), 1, 2.5f, 22.436f, 4.4f, 22.804f);
        P.line(5.9f, 19.124f, 5.9f, 22.804f);
        P.rect(4.4f, 19.124f, 19.5f, 19.492f);
    }
    P.fontSize(8);
    P.text(QStringLiteral("フルイ目"), 1, 4.4f, 19.124f + d, 5.9f, 19.492f + d);
    P.text(QStringLiteral("粒度規格"), 1, 4.4f, 19.492f + d, 5.9f, 19.86f + d);
    P.text(QStringLiteral("室内配合"), 1, 4.4f, 19.86f + d, 5.9f, 20.228f + d);
    P.text(QStringLiteral("現場配合"), 1, 4.4f, 20.228f + d, 5.9f, 20.596f + d);

    // Sieve labels: "㎜" on a first label above 1 mm, "μm" on the first of 1 mm or less.
    const float v = sieveWidth(P);
    bool micro = false;
    // The sieve functions count from 1 and the positions in P.Sieves from 0, hence j + 1. Sizes of
    // 19, 2.36, 0.6 and 0.075 mm are headed "19.0㎜", "2.36", "600μm" and "75"; when the first
    // sieve is already 1 mm or less, no label gets "㎜".
    for (size_t k = 0; k < P.Sieves.size(); ++k) {
        const int j = P.Sieves[k];
        const bool small = GetFuruimeValue(j + 1) <= 1;
        QString label = SummarySieveLabel(j);
        if (k == 0 && !small)
            label += QStringLiteral("㎜");
        if (small && !micro) {
            label += QStringLiteral("μm");
            micro = true;
        }
        const float x = 5.9f + float(k) * v;
        P.text(label, 1, x, 19.124f + d, x + v, 19.492f + d);
        P.line(x, 19.124f + d, x, 22.804f);
    }
}

void DrawMixDesignValues(SummaryPage &P)
{
    const TIPData &D = P.D;
    const bool st = asSettei(P);
    // A blend at the set content that no mix can have (a record of an older program) prints none of its figures:
    // its decided ratios and its combined gradation stay blank.
    const bool decided = st && TSetAsKotuHaigo::StoredImpossible(D).isEmpty();
    const auto &S = D.ISitunaihaigo;
    const MixDesignGrid grid = MixDesignGridOf(D, P.OnControl());
    // Running sums of the ratio among the aggregates, the share in the whole mix and the decided
    // ratio. drawAsContent reads s2 by reference, so what it prints depends on when it is called.
    double s1 = 0, s2 = 0, s3 = 0;
    bool asDrawn = false;
    auto drawAsContent = [&] {
        const QString mask = RCheck(D) ? QStringLiteral("0.00") : QStringLiteral("0.0");
        // In the asphalt heading, from its third column to 0.1 cm before its end.
        const MixDesignGroup &asphalt = grid.groups.front();
        // The asphalt heading keeps at least four columns in every layout, so its third column
        // exists even when fewer asphalt materials are present.
        const float left = grid.x(asphalt.from + 2), right = grid.x(asphalt.to + 1) - 0.1f;
        P.fontSize(7);
        P.S.setFontStyle(platform::fsBold);
        P.text(QStringLiteral("As= ") + platform::FormatFloat(mask, s2) + QStringLiteral("%"), 2, left, 17.652f, right,
               18.02f);
        P.S.setFontStyle(0);
        asDrawn = true;
    };
    for (const MixDesignColumn &c : grid.materials) {
        // The materials come in group order, so at the first one past group 4 s2 holds just the
        // whole-mix shares of groups 1 to 4: 4.5 and 1.0 print as 5.5. Any later call would count
        // additive materials or aggregates too, and asDrawn keeps the cell from being drawn twice.
        if (c.group > 4 && !asDrawn)
            drawAsContent();
        const float x = grid.x(c.column), w = grid.width();
        P.fontSize(7);
        P.text(c.label, c.mode, x + c.inset, 18.05f, x + w - c.inset, 18.35f);
        P.fontSize(8);
        const QString a = S.Kotuzaihi[c.row].str(), z = S.Zenhaigo[c.row].str();
        P.number(a, x, 18.425f, x + w, 18.725f);
        P.number(z, x, st ? 19.124f : 18.8f, x + w, st ? 19.492f : 19.1f);
        s1 += StrToFloatOrZero(a);
        s2 += StrToFloatOrZero(z);
        if (st) {
            // In the decided row groups 1 and 2 repeat their provisional figure and groups 3 and 4
            // print nothing. From group 5 on the ratio comes from GetSetASHaigoRitu, and only
            // those ratios enter s3.
            if (c.group <= 2) {
                P.number(a, x, 18.725f, x + w, 19.093f);
            } else if (c.group >= 5 && decided) {
                const QString ratio = GetSetASHaigoRitu(D, S.ZairyoName[c.row].str());
                P.number(ratio, x, 18.725f, x + w, 19.124f);
                s3 += StrToFloatOrZero(ratio);
            }
        }
    }
    // A mix with no material past group 4 has not reached the call inside the loop, so its asphalt
    // cell is drawn here.
    if (!asDrawn)
        drawAsContent();
    const float tx = grid.x(grid.groups.back().from);
    // The control draws the whole table in 8 point.
    const double small = P.OnControl() ? 8 : 7.5;
    P.fontSize(P.OnControl() ? 8 : 7.3);
    // A sum of zero leaves its total cell blank instead of printing 0.0. s3 also stays zero when
    // decided is false, so that total goes blank together with its ratios.
    if (s1 > 0)
        P.number(platform::FormatFloat(QStringLiteral("0.0"), s1), tx, 18.425f, 19.5f, 18.725f);
    if (s2 > 0)
        P.number(platform::FormatFloat(QStringLiteral("0.0"), s2), tx, st ? 19.124f : 18.8f, 19.5f,
                 st ? 19.492f : 19.1f);
    if (st && s3 > 0)
        P.number(platform::FormatFloat(QStringLiteral("0.0"), s3), tx, 18.725f, 19.5f, 19.124f);

    // 規格, indoor and plant rows.
    const float v = sieveWidth(P);
    GoseiSums A{};
    // The control shows the stored indoor gradation; the printed document sums it when density correction is off.
    const bool sums = !st && !P.OnControl() && D.IHijyuHosei.IHosei == 0;
    if (sums)
        SumGoseiRyudo(D, A);
    const bool dashCounts = ReadSettingString(QStringLiteral("value1")) == QLatin1String("true");
    // The 規格 is stored by sieve position j, but the gradations here, in the hot bins and in the
    // extraction row are read by shown column k. With sieves 0, 2 and 5 shown, the second column
    // pairs kikakuti[2] with Plant[1], so a change to the sieve list also changes which sieve a
    // stored figure stands under.
    for (size_t k = 0; k < P.Sieves.size() && k < 19; ++k) {
        const int j = P.Sieves[k];
        const float x1 = 5.9f + float(k) * v, x2 = x1 + v;
        P.fontSize(small);
        if (st)
            P.spec(D.MainRyudo.kikakuti[j].str(), x1, 19.86f, x2, 20.228f);
        else
            P.spec(D.MainRyudo.kikakuti[j].str(), x1, 19.55f, x2, 19.85f);
        // With sums in use, a column prints "-" unless the next entry of A is smaller: 100
        // followed by 100 gives "-", 100 followed by 95.3 gives "100.0". The last column therefore
        // reads one entry of A beyond the shown sieves.
        QString indoor;
        if (st)
            indoor = decided ? D.ISetASKotuhaigo.IGrid2[0][k].str() : QString();
        else if (sums)
            indoor = A[k + 1] >= A[k] ? QStringLiteral("-") : platform::FormatFloat(QStringLiteral("0.0"), A[k]);
        else
            indoor = D.IGoseiryudo.Situnai[k].str();
        P.number(indoor, x1, st ? 20.228f : 19.925f, x2, st ? 20.596f : 20.225f);
        QString plant = D.IGoseiryudo.Plant[k].str();
        const bool viaValue1 = platform::Trim(D.MainRyudo.kikakuti[j].str()) == QLatin1String("-") && dashCounts;
        // The stored text is tested, not the one just drawn, so neither a blanked blend nor a
        // freshly summed gradation affects whether the plant figure turns into "-".
        const QString indoorStored = st ? D.ISetASKotuhaigo.IGrid2[0][k].str() : D.IGoseiryudo.Situnai[k].str();
        if (!P.OnControl() && viaValue1 && D.IRyudoJyogai && indoorStored == QLatin1String("-"))
            plant = QStringLiteral("-");
        P.number(plant, x1, st ? 20.596f : 20.3f, x2, st ? 20.964f : 20.6f);
    }

    // Hot-bin rows.
    const float binTop = st ? 20.964f : 20.596f;
    const size_t N = P.Sieves.size();
    // Plant.BinName decides which row a bin stands in and IHotBinRyudo supplies its figures,
    // joined by equal names. An empty or unmatched name leaves its row blank without moving the
    // rows below it up.
    for (int r = 0; r < 6; ++r) {
        const float y1 = binTop + float(r) * (1.84f / 6), y2 = binTop + float(r + 1) * (1.84f / 6);
        const QString bin = D.Plant.BinName[0][r].str();
        if (bin.isEmpty())
            continue;
        for (int b = 0; b < 15; ++b) {
            if (D.IHotBinRyudo.BinName[b].str() != bin)
                continue;
            P.fontSize(small);
            P.text(D.IHotBinRyudo.BinName[b].str(), 1, 4.4f, y1, 5.9f, y2);
            for (size_t k = 0; k < N && k < 19; ++k)
                P.number(D.IHotBinRyudo.Ryudo[b][k].str(), 5.9f + float(k) * v, y1, 5.9f + float(k + 1) * v, y2);
        }
    }

    // On the set-AC sheet the hot bins run from 20.964 to 22.804, the bottom of the frame, so
    // there is no room for the row that follows.
    if (st)
        return;
    P.fontSize(8);
    P.text(QStringLiteral("AS= ") + D.IChuSyutuRyudo.AsRyo.str() + QStringLiteral(" %"), 1, 4.4f, 22.436f, 5.9f,
           22.804f);
    for (size_t k = 0; k < N && k < 19; ++k)
        P.number(D.IChuSyutuRyudo.Ryudo[k].str(), 5.9f + float(k) * v, 22.436f, 5.9f + float(k + 1) * v, 22.804f);
}

} // namespace print
