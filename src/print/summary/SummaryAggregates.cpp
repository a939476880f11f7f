/*
 * Draws the two aggregate tables of the summary sheet, the new aggregates between y 10.95 and
 * 15.158 and the recycled ones between 15.276 and 17.284. Each table has a frame routine for
 * rules, heads and units and a values routine for the texts of the record. The two share no stored
 * layout: both work out the columns from the same width function, so they match as long as page,
 * sieves and print settings are the same for both calls. Property columns come first, then one
 * column per sieve, all equally wide between x 4.4 and 19.5.
 */
#include "print/summary/SummaryAggregates.h"

#include <algorithm>

#include "core/SettingsStore.h"
#include "core/Sieves.h"
#include "core/TextHelpers.h"
#include "print/frame/RecordCounts.h"
#include "print/summary/SummaryMaterialFiles.h"
#include "print/summary/SummaryPage.h"
#include "record/TIPData.h"

namespace print {

namespace {

// The setting is read anew at each call, and a text other than exactly "True", an absent value
// included, counts as off.
bool isTrue(const char *name) { return ReadSettingString(QString::fromLatin1(name)) == QLatin1String("True"); }
bool nendoNanseki() { return isTrue("HaigouNendoNansekiPrint"); }
// The extra columns bring the smaller type with them, even when the second setting is off.
bool smallPrint() { return nendoNanseki() || isTrue("HaigouKeijyouPrint"); }
// The print options of the aggregate table (the extra columns and the smaller type) are the printed document's.
bool nendoNanseki(const SummaryPage &P) { return !P.OnControl() && nendoNanseki(); }
bool smallPrint(const SummaryPage &P) { return !P.OnControl() && smallPrint(); }

// The print name of an aggregate row stands in the row-label column (x 2.5 to 4.4), clear of its rules.
constexpr float kNameLeft = 2.55f, kNameRight = 4.35f;

// The sieve heads of a gradation table: size labels from column `first`, a line at each column's left edge from
// lineTop to bottom, "mm" under the first shown sieve and "μm" under the first of 1 mm or less.
void drawSieveHeads(SummaryPage &P, int first, float s, float labelY1, float labelY2, float unitY1, float unitY2,
                    float lineTop, float bottom)
{
    // Remembers that "μm" has been written, so that it appears once, under the first small sieve
    // met in P.Sieves.
    bool micro = false;
    for (size_t k = 0; k < P.Sieves.size(); ++k) {
        const int i = P.Sieves[k];
        const float x = 4.4f + float(first + int(k)) * s;
        // Two lines do not fit the head at this size: the size stands in the band above its unit's, not over it.
        P.text(SummarySieveLabel(i), 1, x, labelY1, x + s, std::min(labelY2, unitY1));
        P.line(x, lineTop, x, bottom);
        // P.Sieves holds positions counted from 0, while this lookup is asked for the position
        // plus 1. A sieve of exactly 1 mm counts as small; when the first sieve shown is already
        // small, "mm" is left out.
        const bool small = GetFuruimeValue(i + 1) <= 1;
        if (k == 0 && !small)
            P.text(QStringLiteral("mm"), 1, x, unitY1, x + s, unitY2);
        if (small && !micro) {
            P.text(QStringLiteral("μm"), 1, x, unitY1, x + s, unitY2);
            micro = true;
        }
    }
}

struct SinkotuColumn {
    const char16_t *head;
    const char16_t *unit;
};

// The order is tied to DrawSinkotuValues, which fills columns 0 and 1 by hand and column j from
// values[j - 2]. The last three entries are used when the table has ten property columns, so a new
// column has to be added in both places and in the column count.
const SinkotuColumn kSinkotuColumns[10] = {
    {u"産地", u""},          {u"納入者", u""},      {u"見掛\\\\密度", u""}, {u"表乾\\\\密度", u""},
    {u"吸水率", u"％"},      {u"安定性", u"％"},    {u"ロス\\\\減量", u"％"}, {u"粘土\\\\塊量", u"％"},
    {u"軟石量", u"％"},      {u"細長\\\\扁平", u"％"},
};

float sinkotuWidth(const SummaryPage &P) { return 15.1f / float(P.SieveColumns() + SinkotuPropertyColumns(P)); }

// Slots from 3 on lie one row lower, to leave room for the coarse specification row at 13.318 to
// 13.686. Slot 2 starts at 12.95 and ends at 13.318; slot 3 starts at 13.686; slot 6 ends at
// 15.158, the bottom of the frame.
float sinkotuRowY(int slot) { return slot < 3 ? 12.214f + 0.368f * float(slot) : 12.582f + 0.368f * float(slot); }

} // namespace

// Looks at the settings alone, without a page; the overload with a page gives 7 on the control
// whatever the settings say.
int SinkotuPropertyColumns() { return nendoNanseki() ? 10 : 7; }
int SinkotuPropertyColumns(const SummaryPage &P) { return nendoNanseki(P) ? 10 : 7; }

void DrawSinkotuFrame(SummaryPage &P)
{
    P.fontSize(9);
    P.text(QStringLiteral("【新 骨 材】"), 0, 2.5f, 11.0f, 19.5f, 11.3f);
    P.pen(3);
    // The label column starts at 11.35 and the rest at 10.95, which leaves a notch at the upper
    // left where the title stands.
    P.line(2.5f, 11.35f, 4.4f, 11.35f);
    P.line(2.5f, 11.35f, 2.5f, 15.158f);
    P.line(4.4f, 10.95f, 19.5f, 10.95f);
    P.line(19.5f, 10.95f, 19.5f, 15.158f);
    P.line(2.5f, 15.158f, 19.5f, 15.158f);
    P.line(4.4f, 10.95f, 4.4f, 11.35f);
    P.pen(2);
    P.line(4.4f, 10.95f, 4.4f, 15.158f);
    P.pen(1);

    const int props = SinkotuPropertyColumns(P);
    const float s = sinkotuWidth(P);
    // Swaps the head of column 3 and nothing else; DrawSinkotuValues fills that column from the
    // same field in both cases.
    const bool zekkan = ReadSettingString(QStringLiteral("PMA_Saiyomitudo")) == QLatin1String("true");
    for (int j = 0; j < props; ++j) {
        const float x = 4.4f + float(j) * s;
        P.fontSize(j <= 5 ? 9 : 8);
        QString head = QString::fromUtf16(kSinkotuColumns[j].head);
        if (j == 3 && zekkan)
            head = QStringLiteral("絶乾\\\\密度");
        // Columns 2 and 3 have no unit, so the box of their heads may reach past 11.55 into the
        // unit's band.
        P.text(head, 1, x, 10.95f, x + s, j == 2 || j == 3 ? 11.75f : 11.55f);
        P.text(QString::fromUtf16(kSinkotuColumns[j].unit), 1, x, 11.55f, x + s, 11.846f);
        P.line(x, 10.95f, x, 15.158f);
    }
    P.fontSize(8);
    const float xs = 4.4f + float(props) * s;
    P.rect(xs, 10.95f, 19.5f, 11.32f);
    P.text(QStringLiteral("粒度"), 1, xs, 10.95f, 19.5f, 11.32f);
    // The size labels end at 11.6 and not at the 11.68 passed here, because drawSieveHeads stops
    // them where the unit band begins.
    drawSieveHeads(P, props, s, 11.32f, 11.68f, 11.6f, 11.846f, 11.32f, 15.158f);

    P.pen(1);
    // Seven thin rules from 12.582 to 14.79. Those at 13.318 and 13.686 are the edges of the
    // coarse specification row and are drawn over with pen 2 below, so the thin ones have to come
    // first.
    for (int m = 0; m <= 6; ++m)
        P.line(2.5f, 12.582f + 0.368f * float(m), 19.5f, 12.582f + 0.368f * float(m));
    P.S.setPenStyle(platform::PenStyle::Solid);
    P.pen(2);
    P.fontSize(8);
    P.rect(2.5f, 11.846f, 19.5f, 12.214f);
    P.text(QStringLiteral("細骨材規格"), 1, 2.5f, 11.846f, 4.4f, 12.214f);
    P.rect(2.5f, 13.318f, 19.5f, 13.686f);
    P.text(QStringLiteral("粗骨材規格"), 1, 2.5f, 13.318f, 4.4f, 13.686f);
    P.pen(1);
    P.fontSize(9);
}

void DrawSinkotuValues(SummaryPage &P)
{
    const TIPData &D = P.D;
    const int props = SinkotuPropertyColumns(P);
    const float s = sinkotuWidth(P);
    // Left edge of column j, by the same formula as in the frame; x(j + 1) is its right edge.
    auto x = [s](int j) { return 4.4f + float(j) * s; };
    const bool small = smallPrint(P);

    P.S.setFontColor(kSummaryBlack);
    P.fontSize(8);
    // The sieve columns carry no limits in either specification row, so each gets a dash.
    for (size_t k = 0; k < P.Sieves.size(); ++k) {
        const int c = props + int(k);
        P.text(QStringLiteral("-"), 1, x(c), 11.846f, x(c + 1), 12.214f);
        P.text(QStringLiteral("-"), 1, x(c), 13.318f, x(c + 1), 13.686f);
    }

    // 規格 rows: fine (y 11.95 to 12.15) and coarse (13.35 to 13.65).
    const float specY[2][2] = {{11.95f, 12.15f}, {13.35f, 13.65f}};
    // Under this name columns 0 to 6 of both specification rows stay blank.
    const bool standard = D.KonGouKikaku.KikakuName.str() == QStringLiteral("[0]標準");
    const auto &k1 = D.KonGouKikaku.Kikakuti1;
    const auto &k3 = D.KonGouKikaku.KIkakuti3;
    for (int g = 0; g < 2; ++g) {
        const float y1 = specY[g][0], y2 = specY[g][1];
                if (!standard) {
            P.fontSize(8);
            P.text(QStringLiteral("-"), 1, x(0), y1, x(1), y2);
            P.text(QStringLiteral("-"), 1, x(1), y1, x(2), y2);
            // Columns 2 to 6 take these entries of Kikakuti1; column 4, for example, takes entry
            // 3. Entry 2 has no column, and entry 6 goes to column 9 further down.
            const int idx[5] = {0, 1, 3, 4, 5};
            P.fontSize(small ? 4.5 : 6);
            for (int j = 2; j <= 6; ++j)
                P.spec(k1[g][idx[j - 2]].str(), x(j), y1, x(j + 1), y2);
        }
        // The normal form fills the three extra columns under the standard specification too;
        // other forms do so just for a specification of another name.
        const bool extra = nendoNanseki(P) && (P.Form == SummaryForm::Normal || !standard);
        if (extra) {
            const QString ranges[3] = {k3[g][0].str(), k3[g][1].str(), k1[g][6].str()};
            const char16_t *defaults[2][3] = {{u"1.0以下", u"-", u"-"}, {u"0.25以下", u"5以下", u"10以下"}};
            P.fontSize(4.5);
            for (int j = 0; j < 3; ++j) {
                SpecCell c = SpecCellOf(ranges[j]);
                // A dash is replaced by the default for this row and column, and the colour is
                // worked out again because it belongs to the text. A default may itself be a dash,
                // as in the last two columns of the fine row.
                if (c.text == QLatin1String("-")) {
                    c.text = QString::fromUtf16(defaults[g][j]);
                    c.color = SpecColorOf(c.text);
                }
                P.colored(c.text, c.color, 1, x(7 + j), y1, x(8 + j), y2);
            }
        }
    }

    // Aggregate rows.
    for (int n = 0; n < 7; ++n) {
        const auto &a = D.SinkotuKikaku[n];
        // Slots 0 to 2 are the rows under the fine specification and need kubun 1 as well as a
        // name. The row position comes from n and not from a count of drawn rows, so a skipped
        // slot leaves its row empty.
        if (a.SinkotuName.isEmpty() || (n < 3 && a.kubun != 1))
            continue;
        const auto &t = D.SinkotuData[n];
        const float y1 = sinkotuRowY(n), y2 = y1 + 0.368f;
        // On the control origin and supplier stand as stored, and every test value comes from the record.
        const bool control = P.OnControl();
        P.fontSize(control ? 8 : small ? 5 : 7.5);
        P.lines(control ? a.Santi.str() : BreakPrintMei(a.Santi.str()), 0, x(0), y1, x(1), y2);
        P.fontSize(control ? 8 : small ? 5 : 7.5);
        P.lines(control ? a.Nonyusya.str() : BreakPrintMei(a.Nonyusya.str()), 0, x(1), y1, x(2), y2);
        P.fontSize(8);
        P.name(a.PrintName.str(), kNameLeft, y1, kNameRight, y2);
        const QString name = a.SinkotuName.str();
        // values[0] belongs to column 2, and Sikenti[2] has no column, like entry 2 of the limits.
        // For the printed document the last five texts are looked up by name and date. On the
        // control the last three are empty and never drawn, as its table stops at column 6.
        const QString values[8] = {t.Sikenti[0].str(), t.Sikenti[1].str(), t.Sikenti[3].str(),
                                   control ? t.Sikenti[4].str() : GetAnteido(name, t.Hiduke),
                                   control ? t.Sikenti[5].str() : GetLosGen(name, t.Hiduke),
                                   control ? QString() : GetNendokai(name, t.Hiduke),
                                   control ? QString() : GetNanseki(name, t.Hiduke),
                                   control ? QString() : GetHenpei(name, t.Hiduke)};
        for (int j = 2; j < props; ++j) {
            P.fontSize(j >= 7 ? 6.5 : (small ? 6.5 : 8));
            P.text(values[j - 2], 1, x(j), y1, x(j + 1), y2);
            P.fontSize(10);
        }
        for (size_t k = 0; k < P.Sieves.size(); ++k) {
            const int c = props + int(k);
            P.fontSize(8);
            P.number(t.Ryudo[P.Sieves[k]].str(), x(c), y1, x(c + 1), y2);
            P.fontSize(10);
        }
    }
}

namespace {

// This table has six property columns in every case, so its sieve columns are not in line with
// those above: with 13 sieve columns each is 15.1 / 19, about 0.795 cm wide.
float saikotuWidth(const SummaryPage &P) { return 15.1f / float(P.SieveColumns() + 6); }

} // namespace

void DrawSaikotuFrame(SummaryPage &P)
{
    const TIPData &D = P.D;
    P.fontSize(9);
    P.text(QStringLiteral("【再生骨材】"), 0, 2.5f, 15.308f, 19.5f, 15.676f);
    P.pen(3);
    P.line(2.5f, 17.284f, 19.5f, 17.284f);
    P.line(19.5f, 15.276f, 19.5f, 17.284f);
    P.line(4.4f, 15.276f, 19.5f, 15.276f);
    P.line(2.5f, 15.676f, 2.5f, 17.284f);
    P.line(2.5f, 15.676f, 4.4f, 15.676f);
    P.line(4.4f, 15.276f, 4.4f, 15.676f);
    P.pen(2);
    P.line(4.4f, 15.276f, 4.4f, 17.284f);
    P.pen(1);

    const float s = saikotuWidth(P);
    // The control's sheet always heads column 3 with the old asphalt's penetration.
    const bool atsu = !P.OnControl() && !D.AtsuKeisu.isEmpty();
    const QString heads[6] = {QStringLiteral("産地"), QStringLiteral("納入者"), QStringLiteral("旧ｱｽ\\\\含有"),
                              atsu ? QStringLiteral("圧裂\\\\係数") : QStringLiteral("旧ｱｽ\\\\針入"),
                              QStringLiteral("最大\\\\密度"), QStringLiteral("洗い\\\\損失")};
    const QString units[6] = {QString(), QString(), QStringLiteral("％"),
                              atsu ? QStringLiteral("MPa/mm") : QStringLiteral("1/10mm"), QString(),
                              QStringLiteral("％")};
    for (int j = 0; j < 6; ++j) {
        const float x = 4.4f + float(j) * s;
        P.fontSize(9);
        P.text(heads[j], 1, x, 15.3f, x + s, 15.9f);
        P.text(units[j], 1, x, 15.9f, x + s, 16.18f);
        P.line(x, 15.276f, x, 17.284f);
    }
    P.fontSize(8);
    const float xs = 4.4f + 6 * s;
    P.rect(xs, 15.276f, 19.5f, 15.644f);
    P.text(QStringLiteral("粒度"), 1, xs, 15.276f, 19.5f, 15.644f);
    drawSieveHeads(P, 6, s, 15.644f, 16.0f, 15.85f, 16.18f, 15.644f, 17.284f);

    P.pen(2);
    // The specification row ends at 16.548, and two rows of 0.368 fill the rest: 16.548 to 16.916
    // and 16.916 to 17.284.
    P.rect(2.5f, 16.18f, 19.5f, 16.548f);
    P.pen(1);
    P.text(QStringLiteral("規格"), 1, 2.5f, 16.18f, 4.4f, 16.548f);
    // The rule between the two recycled aggregates is a little heavier on the control.
    if (P.OnControl())
        P.S.setPen(PenWeight::Light);
    P.line(2.5f, 16.916f, 19.5f, 16.916f);
    P.pen(1);
}

void DrawSaikotuValues(SummaryPage &P)
{
    const TIPData &D = P.D;
    const float s = saikotuWidth(P);
    auto x = [s](int j) { return 4.4f + float(j) * s; };
    // The specification row is filled before the test for recycled material below, so it is
    // printed even when the table is struck out.
    for (int j = 0; j < 6; ++j) {
        P.fontSize(6);
        P.spec(D.SaikotuKikaku2.Kikakuti[j].str(), x(j), 16.18f, x(j + 1), 16.548f);
        P.fontSize(8);
    }
    P.fontSize(6);
    for (size_t k = 0; k < P.Sieves.size(); ++k)
        P.text(QStringLiteral("-"), 1, x(6 + int(k)), 16.18f, x(7 + int(k)), 16.548f);

    // Without recycled material a diagonal from the lower left to the upper right corner strikes
    // the table out and no aggregate row is drawn. The pen is set back to 1 before the return, so
    // that the heavier one does not carry over into later drawing.
    if (!RCheck(D)) {
        P.pen(D.IHinsituSeinouSikenCheck ? 2 : 1);
        P.line(2.5f, 17.284f, 19.5f, 15.276f);
        P.pen(1);
        return;
    }
    for (int n = 0; n < 2; ++n) {
        const auto &a = D.SaikotuKikaku[n];
        // An unnamed aggregate leaves its row blank; the second one does not move up.
        if (a.SaikotuName.isEmpty())
            continue;
        const auto &t = D.SaikotuData[n];
        const float y1 = 16.548f + 0.368f * float(n), y2 = y1 + 0.368f;
        P.fontSize(8);
        P.name(a.PrintName.str(), kNameLeft, y1, kNameRight, y2);
        P.lines(a.Santi.str(), 0, x(0), y1, x(1), y2);
        P.lines(a.Nonyusya.str(), 0, x(1), y1, x(2), y2);
        // Columns 2 to 5 take Sikenti 0 to 3 without a gap, unlike the new aggregates, where entry
        // 2 is passed over.
        for (int j = 2; j < 6; ++j)
            P.text(KikakuRangeText(t.Sikenti[j - 2].str()), 1, x(j), y1, x(j + 1), y2);
        for (size_t k = 0; k < P.Sieves.size(); ++k) {
            P.fontSize(8);
            P.number(t.Ryudo[P.Sieves[k]].str(), x(6 + int(k)), y1, x(7 + int(k)), y2);
            P.fontSize(10);
        }
    }
}

} // namespace print
