/*
 * Draws the result sheets of the three aggregate tests on a TplPrev page, as rules, labels and
 * texts at fixed positions in centimetres. The record's texts are printed as stored; the one sum
 * worked out here is the combined mass fraction in AnteiData. The unit volume and abrasion sheets
 * draw form and values in one call, while the soundness sheet is split into AnteiForm and
 * AnteiData, whose positions must agree. Pen and font belong to the page and carry over from one
 * helper to the next, so the order of calls decides the size of later text.
 */
#include "labtests/AddShikenSheets.h"

#include <cmath>

#include "core/NumberText.h"
#include "labtests/AddShikenKeisan.h"
#include "platform/DelphiFormat.h"
#include "platform/print/TplPrev.h"
#include "print/draw/PlDraw.h"

using namespace print;
using platform::TplPrev;

namespace {

// The numbers themselves go to PlTextCellFitR as its mode, so they cannot be renumbered here
// alone.
enum { Left = 0, Centre = 1, Right = 2, Spread = 3, Inset = 4 };

void text(TplPrev &PL, const QString &s, int mode, float x1, float y1, float x2, float y2)
{
    PlTextCellFitR(PL, s, mode, x1, y1, x2, y2, 0, 1);
}

void line(TplPrev &PL, float x1, float y1, float x2, float y2) { PlLineR(PL, x1, y1, x2, y2, 1); }
void dotted(TplPrev &PL, float x1, float y1, float x2, float y2) { PlPatternLine(PL, 0, x1, y1, x2, y2, 1); }

// Text at the size (from `from` down) that fits width cm, the size then put back to `from`.
void fitted(TplPrev &PL, const QString &s, int mode, float x1, float y1, float x2, float y2, double width,
            double from)
{
    // Set first so that the outcome does not depend on the size the caller had. What is put back
    // at the end is `from`, not that earlier size, so the two must agree where later text relies
    // on it.
    PL.SetFontSize(from);
    PL.SetFontSize(PlShrinkFont(PL, s, width));
    text(PL, s, mode, x1, y1, x2, y2);
    PL.SetFontSize(from);
}

// Every sheet function begins with this, so none depends on the font the page had before.
void setFont(TplPrev &PL, const QString &FontName, double points)
{
    PL.SetFontName(FontName);
    PL.SetFontSize(points);
    PL.SetFontStyle(platform::fsBold);
    PL.SetFontColor(0);
}

// The title, the page frame and the line under the title; pen width 3 afterwards. Shrink: the title's size is
// lowered until it fits 15 cm.
void frame(TplPrev &PL, const QString &title, bool shrink)
{
    // This size, or the shrunk one, is still set on return, so the caller has to choose another
    // before its next text: headerBox goes to 8 pt, and AnteiForm sets 7 pt itself.
    PL.SetFontSize(18);
    if (shrink)
        PL.SetFontSize(PlShrinkFont(PL, title, 15.0));
    text(PL, title, Centre, 0.4f, 0, 15.4f, 1.2f);
    PL.SetPenWidth(3);
    PL.SetPenStyle(platform::PenStyle::Solid);
    PlRectR(PL, 0, 0, 15.8f, 23.7f, 1);
    line(PL, 0, 1.2f, 15.8f, 1.2f);
}

// Without the project name the box loses its first row of 0.6 cm and starts at 2.5 instead of 1.9.
// Its bottom stays at 4.3, so nothing below has to move.
float boxTop(bool printKoujimei) { return printKoujimei ? 1.9f : 2.5f; }

// The header box with its rules and labels, at 8 pt.
void headerBox(TplPrev &PL, bool printKoujimei, bool diagonal)
{
    PlRectR(PL, 0.4f, boxTop(printKoujimei), 15.4f, 4.3f, 1);
    PL.SetFontSize(8);
    for (int k = 1; k <= 4; ++k)
        line(PL, 0.4f, 1.9f + 0.6f * float(k), 15.4f, 1.9f + 0.6f * float(k));
    // An empty label is skipped in the loop instead of being taken out of the array, so the sample
    // name and the origin keep their rows either way.
    const QString left[3] = {printKoujimei ? QStringLiteral("工事名") : QString(), QStringLiteral("試料名"),
                             QStringLiteral("産地")};
    for (int k = 0; k < 3; ++k)
        if (!left[k].isEmpty())
            fitted(PL, left[k], Inset, 0.4f, 1.9f + 0.6f * float(k), 2.7f, 2.5f + 0.6f * float(k), 2.3, 8);
    fitted(PL, QStringLiteral("試験年月日"), Spread, 8.0f, 3.1f, 9.8f, 3.7f, 2.1, 8);
    fitted(PL, QStringLiteral("試験者氏名"), Spread, 8.0f, 3.7f, 9.8f, 4.3f, 2.1, 8);
    // The label column ends at 3.7 because the fourth row has no field on its left side; the date
    // and the tester take the right side of rows three and four.
    line(PL, 2.7f, boxTop(printKoujimei), 2.7f, 3.7f);
    line(PL, 7.9f, 3.1f, 7.9f, 4.3f);
    line(PL, 9.9f, 3.1f, 9.9f, 4.3f);
    // Strikes through that unused left half of the fourth row.
    if (diagonal)
        line(PL, 0.4f, 4.3f, 7.9f, 3.7f);
}

// The values of the header box, at 8 pt.
void headerValues(TplPrev &PL, const TAddShikenHead &h, bool withDate)
{
    PL.SetFontSize(8);
    text(PL, h.Koujimei, Left, 3.1f, 1.9f, 15.4f, 2.5f);
    text(PL, h.Siryoumei, Left, 3.1f, 2.5f, 15.4f, 3.1f);
    // The place of origin shares its row with the test date: it ends at the rule before "試験年月日", and a long
    // one is squeezed into that room.
    text(PL, h.Santi, Left, 3.1f, 3.1f, 7.8f, 3.7f);
    // The date counts in days, so the bound is one millisecond (a day has 86,400,000): a Sikenbi
    // of 0 prints nothing. The absolute value lets dates before day zero, which are negative,
    // still print.
    if (withDate && std::abs(h.Sikenbi) >= 1.0 / 86400000.0)
        text(PL, platform::FormatDateTime(QStringLiteral("yyyy年mm月dd日"), h.Sikenbi), Left, 10.3f, 3.1f, 15.4f,
             3.7f);
    text(PL, h.Sikensyamei, Left, 10.3f, 3.7f, 15.4f, 4.3f);
}

// Those of the three remarks that are not empty, the n-th at top + 0.4 n.
void remarks(TplPrev &PL, const platform::ShortStr<255> *const bikou[3], float top)
{
    int n = 0;
    for (int i = 0; i < 3; ++i)
        if (!bikou[i]->isEmpty()) {
            // n counts the printed remarks, not the array places, so a blank one leaves no gap:
            // with the first and third filled and top 19.15, they stand at 19.15 and 19.55.
            text(PL, *bikou[i], Left, 2.0f, top + 0.4f * float(n), 15.2f, top + 0.4f + 0.4f * float(n));
            ++n;
        }
}

} // namespace

// --- unit volume ------------------------------------------------------------------------------------------------------

void TanniYousekiSheet(TplPrev &PL, const QString &FontName, const TTanniyouseki &D, bool PrintKoujimei,
                       bool LabState)
{
    // Sign, label and unit of ③ to ⑭, in the order of AdInputValues: entry i labels
    // AdInputValues[i], so a row moved in one has to move in the other.
    static const QString kRows[12][3] = {
        {QStringLiteral("③"), QStringLiteral("容　　　器　　　の　　　容　　　積"), QStringLiteral("(L)")},
        {QStringLiteral("④"), QStringLiteral("容　　　器　　　の　　　質　　　量"), QStringLiteral("(kg)")},
        {QStringLiteral("⑤"), QStringLiteral("(　試　料　+　容　器　)　の　質　量"), QStringLiteral("(kg)")},
        {QStringLiteral("⑥"), QStringLiteral("試　 料　 質　 量 　⑤　 -　 ④"), QStringLiteral("(kg)")},
        {QStringLiteral("⑦"), QStringLiteral("含水率測定のための乾燥前の試料の質量"), QStringLiteral("(g)")},
        {QStringLiteral("⑧"), QStringLiteral("⑦ の 乾 燥 後 の 試 料 の 質 量"), QStringLiteral("(g)")},
        {QStringLiteral("⑨"), QStringLiteral("単位容積質量 ⑥/③ または ⑥/③ × ⑧/⑦"), QStringLiteral("(kg/L)")},
        {QStringLiteral("⑩"), QStringLiteral("平　　　　　　　均　　　　　　　値"), QStringLiteral("(kg/L)")},
        {QStringLiteral("⑪"), QStringLiteral("平　 均 　値 　か 　ら 　の 　差"), QStringLiteral("(kg/L)")},
        {QStringLiteral("⑫"), QStringLiteral("実　　積　　率　　⑨ × 100 / ①"), QStringLiteral("(％)")},
        {QStringLiteral("⑬"), QStringLiteral("平　　　　　　　均　　　　　　　値"), QStringLiteral("(％)")},
        {QStringLiteral("⑭"), QStringLiteral("平 　均 　値 　か 　ら 　の 　差"), QString()},
    };
    setFont(PL, FontName, 10);
    frame(PL, D.KotuzaiKubun == 0 ? QStringLiteral("粗骨材の単位容積質量及び実積率試験")
                                  : QStringLiteral("細骨材の単位容積質量及び実積率試験"),
          false);
    PlRectR(PL, 0.4f, 5.8f, 15.4f, 7.3f, 1);
    line(PL, 0.4f, 7.3f, 15.4f, 7.3f);
    // Has to come before the texts below, since it brings the size down from the title's 18 pt to
    // 8.
    headerBox(PL, PrintKoujimei, true);

    // Density block, sample block and table head.
    text(PL, QStringLiteral("①骨材の絶乾密度"), Left, 1.65f, 4.8f, 3.9f, 5.4f);
    line(PL, 1.65f, 5.3f, 6.65f, 5.3f);
    text(PL, QStringLiteral("②骨材の吸水率"), Left, 9.15f, 4.8f, 11.1f, 5.4f);
    line(PL, 9.15f, 5.3f, 14.15f, 5.3f);
    line(PL, 3.4f, 5.8f, 3.4f, 7.3f);
    line(PL, 0.4f, 6.55f, 15.4f, 6.55f);
    for (float x : {6.4f, 10.4f, 13.1f})
        line(PL, x, 5.8f, x, 6.55f);
    text(PL, QStringLiteral("試料の状態"), Spread, 1.0f, 5.8f, 2.8f, 6.55f);
    text(PL, QStringLiteral("記事"), Spread, 1.0f, 6.55f, 2.8f, 7.3f);
    text(PL, QStringLiteral("含水率測定"), Spread, 10.6f, 5.8f, 12.9f, 6.55f);
    text(PL, QStringLiteral("1"), Centre, 6.6f, 7.3f, 10.7f, 8.05f);
    text(PL, QStringLiteral("2"), Centre, 10.9f, 7.3f, 15.2f, 8.05f);
    text(PL, QStringLiteral("測定番号"), Spread, 1.4f, 7.3f, 5.2f, 8.05f);

    // Table rows, rules and columns.
    for (int e = 0; e <= 12; ++e) {
        // The top edge of row e: row 0 is the head at 7.3, rows 1 to 12 take kRows[e - 1]. Row 12
        // begins at 16.3 and ends at 17.05, where the closing rule is drawn after the loop.
        const float y = 7.3f + 0.75f * float(e);
        // The dotted rules part the rows ③ to ⑨ (8.8 to 12.55); those around the head and from ⑩
        // on are solid.
        if (e >= 2 && e <= 7)
            dotted(PL, 0.4f, y, 15.4f, y);
        else
            line(PL, 0.4f, y, 15.4f, y);
        if (e == 0)
            continue;
        PL.SetFontSize(8);
        text(PL, kRows[e - 1][0], Left, 0.5f, y, 0.8f, y + 0.75f);
        fitted(PL, kRows[e - 1][1], Left, 0.9f, y, 5.3f, y + 0.75f, 4.8, 8);
        text(PL, kRows[e - 1][2], Centre, 5.4f, y, 6.3f, y + 0.75f);
    }
    line(PL, 0.4f, 17.05f, 15.4f, 17.05f);
    for (float x : {0.4f, 6.4f, 15.4f})
        line(PL, x, 7.3f, x, 17.05f);
    // The border between the two measurements is interrupted where one value serves both: it runs
    // down to 13.3 through ⑨, leaves out ⑩ and ⑪, and returns only for ⑫, from 14.8 to 15.55.
    line(PL, 10.9f, 7.3f, 10.9f, 13.3f);
    line(PL, 10.9f, 14.8f, 10.9f, 15.55f);

    PL.SetFontSize(8);
    text(PL, QStringLiteral("注(1) 絶乾状態の試料を用いる場合又は試料の含水率が1.0%以下の見込みの場合は、含水率の測定は省略してよい。"),
         Left, 0.6f, 17.15f, 15.2f, 17.55f);
    text(PL, QStringLiteral("　(2) 試験は２回行い、その精度は、平均値からの差が0.01kg/L以下でなければならない。"), Left, 0.6f,
         17.65f, 15.2f, 18.05f);
    text(PL, QStringLiteral("備　考："), Left, 0.6f, 19.15f, 1.8f, 19.55f);

    // Values.
    headerValues(PL, D, true);
    text(PL, D.ZekkanMitudo, Left, 4.9f, 4.8f, 6.55f, 5.4f);
    text(PL, D.Kyusuiritu, Left, 12.1f, 4.8f, 14.05f, 5.4f);
    // The laboratory conditions share the 記事 row with the notes: each named with its unit on the upper half,
    // the notes on the lower one, so that neither stands on the other and no number is left unexplained.
    bool conditionsShown = false;
    if (LabState) {
        struct Condition {
            const platform::ShortStr<8> *value;
            const char *label;
            const char *unit;
        };
        const Condition conditions[] = {{&D.Situon, "室温", "℃"},
                                        {&D.Situdo, "湿度", "％"},
                                        {&D.Suion, "水温", "℃"},
                                        {&D.KansouOndo, "乾燥温度", "℃"}};
        for (int i = 0; i < 4; ++i) {
            // Trimmed so that a value of blanks counts as not entered and prints no label with a
            // bare unit.
            const QString v = platform::Trim(conditions[i].value->str());
            if (v.isEmpty())
                continue;
            // Set only when something is printed: with LabState on but all four values empty, the
            // notes keep the full row height.
            conditionsShown = true;
            // The slot follows i, so a missing condition leaves its place blank and the others do
            // not shift: the water temperature (i = 2) stands at 9.6 to 12.2 even when it is
            // alone.
            text(PL,
                 QString::fromUtf8(conditions[i].label) + QStringLiteral(" ") + v +
                     QString::fromUtf8(conditions[i].unit),
                 Centre, 3.6f + 3.0f * float(i), 6.55f, 6.2f + 3.0f * float(i), 6.925f);
        }
    }
    text(PL, D.SiryouZyoutai, Centre, 3.6f, 5.8f, 6.2f, 6.55f);
    text(PL, D.SiryouTumekata, Left, 6.6f, 5.8f, 10.2f, 6.55f);
    text(PL, D.GansuirituSokutei, Centre, 13.3f, 5.8f, 15.2f, 6.55f);
    text(PL, D.Kiji, Left, 3.6f, conditionsShown ? 6.925f : 6.55f, 15.2f, 7.3f);
    for (int i = 0; i < 12; ++i) {
        // Level with the labels: i = 7 gives 13.3, the top of ⑩. The averages and differences are
        // taken from the grid texts, not from the record's separate fields such as
        // YousekiHeikinti.
        const float y = 8.05f + 0.75f * float(i);
        const bool single = i == 7 || i == 8 || i == 10 || i == 11; // ⑩ ⑪ ⑬ ⑭: one cell across both columns
        if (i != 7 && i != 8)
            text(PL, D.AdInputValues[i][0], Centre, 6.6f, y, 10.7f, y + 0.75f);
        // The computation writes these rows in the second measurement's column only, hence index 1
        // for the shared value.
        if (single)
            text(PL, D.AdInputValues[i][1], Centre, 6.6f, y, 15.2f, y + 0.75f);
        else
            text(PL, D.AdInputValues[i][1], Centre, 10.9f, y, 15.2f, y + 0.75f);
    }
    const platform::ShortStr<255> *const bikou[3] = {&D.Bikou1, &D.Bikou2, &D.Bikou3};
    remarks(PL, bikou, 19.15f);
}

// --- abrasion ---------------------------------------------------------------------------------------------------------

void SuriheriSheet(TplPrev &PL, const QString &FontName, const TSuriheri &D, bool PrintKoujimei)
{
    // Sieve bounds of the ten size groups, paired by index with each other and with the rows of
    // AdInputValues. Group 2, for example, is retained on 5 and passes 13. The "-" stands where
    // the smallest group has no lower sieve.
    static const char *const kRetained[] = {"-", "2.5", "5", "13", "15", "20", "25", "40", "50", "60"};
    static const char *const kPassing[] = {"2.5", "5", "13", "15", "20", "25", "40", "50", "60", "80"};
    setFont(PL, FontName, 10);
    frame(PL, QStringLiteral("ロサンゼルス試験機による粗骨材のすりへり試験"), false);
    PlRectR(PL, 0.4f, 6.6f, 15.4f, 8.1f, 1);
    headerBox(PL, PrintKoujimei, true);

    // Test conditions.
    struct Condition {
        const char *label;
        // The label's cell, then the left and right ends of the value, which shares the label's
        // height, and those of the underline. The same entries place the values further down.
        float lx1, ly1, lx2, ly2, vx1, vx2, ux1, ux2;
    };
    const Condition conditions[] = {{"粒度区分", 0.6f, 4.7f, 1.8f, 5.3f, 2.8f, 4.7f, 0.6f, 5.0f},
                                    {"玉の数(個)", 5.6f, 4.7f, 7.0f, 5.3f, 8.0f, 9.7f, 5.6f, 10.0f},
                                    {"鋼球質量", 0.6f, 5.5f, 3.0f, 6.1f, 2.8f, 4.7f, 0.6f, 5.0f},
                                    {"回転数(回)", 5.6f, 5.5f, 8.0f, 6.1f, 8.0f, 9.7f, 5.6f, 10.0f}};
    for (const Condition &c : conditions) {
        text(PL, QString::fromUtf8(c.label), Left, c.lx1, c.ly1, c.lx2, c.ly2);
        line(PL, c.ux1, c.ly2 - 0.1f, c.ux2, c.ly2 - 0.1f);
    }
    line(PL, 3.4f, 6.6f, 3.4f, 8.1f);
    text(PL, QStringLiteral("記事"), Spread, 1.0f, 6.6f, 2.8f, 8.1f);

    // The sieve table.
    line(PL, 0.4f, 8.1f, 0.4f, 20.1f);
    // This border stops at 17.1 because the total's label spans both sieve columns; the one at 9.4
    // stops at 19.35, above ④.
    line(PL, 3.4f, 8.85f, 3.4f, 17.1f);
    line(PL, 6.4f, 8.85f, 6.4f, 20.1f);
    line(PL, 9.4f, 8.1f, 9.4f, 19.35f);
    line(PL, 15.4f, 8.1f, 15.4f, 20.1f);
    line(PL, 0.4f, 8.85f, 9.4f, 8.85f);
    line(PL, 0.4f, 9.6f, 15.4f, 9.6f);
    for (int i = 1; i <= 9; ++i)
        dotted(PL, 0.4f, 9.6f + 0.75f * float(i), 15.4f, 9.6f + 0.75f * float(i));
    for (float y : {17.1f, 17.85f, 19.35f, 20.1f})
        line(PL, 0.4f, y, 15.4f, y);
    dotted(PL, 0.4f, 18.6f, 15.4f, 18.6f);
    text(PL, QStringLiteral("ふ　　る　　い　　分　　け　　試　　験"), Centre, 0.6f, 8.1f, 9.2f, 8.85f);
    text(PL, QStringLiteral("とどまるふるい(mm)"), Centre, 0.6f, 8.85f, 3.2f, 9.6f);
    text(PL, QStringLiteral("通るふるい(mm)"), Centre, 3.6f, 8.85f, 6.2f, 9.6f);
    text(PL, QStringLiteral("各群の質量分率(％)"), Centre, 6.4f, 8.85f, 9.4f, 9.6f);
    text(PL, QStringLiteral("試 験 前 の 試 料 の 質 量 ( g )"), Centre, 9.6f, 8.1f, 15.2f, 9.6f);
    for (int k = 0; k < 10; ++k) {
        const float y0 = 9.6f + 0.75f * float(k), y1 = y0 + 0.75f;
        text(PL, QString::fromLatin1(kRetained[k]), Centre, 0.6f, y0, 3.2f, y1);
        text(PL, QString::fromLatin1(kPassing[k]), Centre, 3.6f, y0, 6.2f, y1);
    }
    // Ten group rows of 0.75 put the total at 17.1 as row index 10; ②, ③ and ④ follow as 11 to 13.
    const float y10 = 9.6f + 7.5f;
    text(PL, QStringLiteral("合　　　計"), Centre, 0.9f, y10, 6.2f, y10 + 0.75f);
    text(PL, QStringLiteral("①"), Left, 9.8f, y10, 10.1f, y10 + 0.75f);
    const QString signs[3] = {QStringLiteral("②"), QStringLiteral("③"), QStringLiteral("④")};
    const QString texts[3] = {QStringLiteral("試験後、1.7mmふるいにとどまった試料の乾燥質量"),
                              QStringLiteral("す り へ り 損 失 質 量  ①  -  ②"),
                              QStringLiteral("す り へ り 減 量 　③ / ① × 100")};
    const QString units[3] = {QStringLiteral("(g)"), QStringLiteral("(g)"), QStringLiteral("(％)")};
    for (int i = 0; i < 3; ++i) {
        const float y0 = 9.6f + 0.75f * float(11 + i), y1 = y0 + 0.75f;
        text(PL, signs[i], Left, 0.5f, y0, 0.8f, y1);
        text(PL, texts[i], Left, 0.9f, y0, 5.8f, y1);
        text(PL, units[i], Centre, 5.9f, y0, 6.3f, y1);
    }
    text(PL, QStringLiteral("備　考："), Left, 0.6f, 20.2f, 1.8f, 20.6f);

    // Values.
    headerValues(PL, D, true);
    // In the order of conditions, since the loop pairs the two by index; a swap in only one would
    // print a value beside another's label.
    const QString values[] = {D.RyudoKubun, D.KoukyuCount, D.Koukyusituryou, D.Kaitensuu};
    for (int i = 0; i < 4; ++i) {
        const Condition &c = conditions[i];
        text(PL, values[i], Left, c.vx1, c.ly1, c.vx2, c.ly2);
    }
    text(PL, D.Kiji, Left, 3.6f, 6.6f, 15.2f, 8.1f);
    for (int k = 0; k < 14; ++k) {
        const float y0 = 9.6f + 0.75f * float(k), y1 = y0 + 0.75f;
        // The fraction column ends with the total at k = 10; for ② to ④ only the mass column is
        // printed.
        if (k <= 10)
            text(PL, D.AdInputValues[k][0], Right, 6.6f, y0, 9.2f, y1);
        text(PL, D.AdInputValues[k][1], Centre, 10.5f, y0, 14.5f, y1);
    }
    const platform::ShortStr<255> *const bikou[3] = {&D.Bikou1, &D.Bikou2, &D.Bikou3};
    remarks(PL, bikou, 20.2f);
}

// --- soundness --------------------------------------------------------------------------------------------------------

namespace {

// The table's 15 cm are nine units of 5/3: one for each of the first five columns, three for ④
// with its formula, one for the weighted loss. The last border is therefore 0.4 + 8 × 5/3 =
// 13.7333.
constexpr float kThird = 5.0f / 3.0f;
float soundCol(int k) { return 0.4f + float(k) * kThird; } // k = 1..5; the last border is 13.7333

} // namespace

void AnteiForm(TplPrev &PL, const QString &FontName, bool PrintKoujimei)
{
    setFont(PL, FontName, 10);
    frame(PL, QStringLiteral("硫酸ナトリウムによる骨材の安定性試験"), true);
    PlRectR(PL, 0.4f, 5.0f, 15.4f, 8.0f, 1);
    line(PL, 0.4f, 6.5f, 15.4f, 6.5f);
    PlRectR(PL, 0.4f, 6.5f, 15.4f, 17.0f, 1);
    PlRectR(PL, 0.4f, 17.0f, 15.4f, 19.5f, 1);
    PL.SetFontSize(7);
    text(PL, QStringLiteral("注(1)　全質量の5％に満たない群のものについては、実際に試験を行った最も近い群の損失質量分率を採用する。"),
         Left, 0.8f, 19.7f, 15.4f, 20.1f);
    text(PL, QStringLiteral("　ただし、最も近い群が二つある場合は、二つの平均値とする。"), Left, 0.8f, 20.1f, 15.4f, 20.5f);
    text(PL, QStringLiteral("備　考："), Left, 0.8f, 20.9f, 15.4f, 21.3f);
    text(PL, QStringLiteral("記　　　　事"), Centre, 0.4f, 5.5f, 2.7f, 6.0f);
    line(PL, 2.7f, 5.0f, 2.7f, 6.5f);

    // Sieve table rules, section titles and column borders.
    for (int i = 3; i <= 20; ++i) {
        // The solid rules frame titles and totals: 8.0 and 8.5 the fine title, 11.5 and 12.0 the
        // fine total, 12.0 and 12.5 the coarse title, 16.0 and 16.5 the coarse total. The groups
        // between them are parted by dotted ones.
        const float y = 6.5f + 0.5f * float(i);
        if (i == 3 || i == 4 || i == 10 || i == 11 || i == 12 || i == 19 || i == 20)
            line(PL, 0.4f, y, 15.4f, y);
        else
            dotted(PL, 0.4f, y, 15.4f, y);
    }
    text(PL, QStringLiteral("　　　細骨材の安定性試験　　　"), Inset, 0.4f, 8.0f, 15.4f, 8.5f);
    text(PL, QStringLiteral("　　　粗骨材の安定性試験　　　"), Inset, 0.4f, 12.0f, 15.4f, 12.5f);
    const float borders[] = {soundCol(1), soundCol(2), soundCol(3), soundCol(4), soundCol(5), 13.7333f};
    for (float x : borders) {
        // x is a copy of the array element, so the exact comparison holds. The border between the
        // sieve columns stops above each total row, where 合 and 計 are read across both.
        const bool first = x == borders[0];
        line(PL, x, 6.5f, x, 8.0f);
        line(PL, x, 8.5f, x, first ? 11.5f : 12.0f);
        line(PL, x, 12.5f, x, first ? 16.0f : 16.5f);
    }
    // Up to three lines per head, at 6.5, 7.0 and 7.5. The column of ④ leaves the first two empty
    // because its title is drawn after the loop as one text over the height of both.
    const QString heads[7][3] = {
        {QStringLiteral("通るふるい"), QString(), QStringLiteral("(mm)")},
        {QStringLiteral("とどまるふ"), QStringLiteral("るい"), QStringLiteral("(mm)")},
        {QStringLiteral("①各群の質"), QStringLiteral("量分率"), QStringLiteral("(％)")},
        {QStringLiteral("②試験前の"), QStringLiteral("各群の質量"), QStringLiteral("(g)")},
        {QStringLiteral("③試験後の"), QStringLiteral("各群の質量"), QStringLiteral("(g)")},
        {QString(), QString(), QStringLiteral("(1-③/②)×100　(％)")},
        {QStringLiteral("骨材の損失"), QStringLiteral("質量分率"), QStringLiteral("①×④/100 (％)")}};
    const float headX[7][2] = {{0.4f, soundCol(1)},        {soundCol(1), soundCol(2)}, {soundCol(2), soundCol(3)},
                               {soundCol(3), soundCol(4)}, {soundCol(4), soundCol(5)}, {soundCol(5), 13.7333f},
                               {13.8333f, 15.3f}};
    for (int c = 0; c < 7; ++c)
        for (int l = 0; l < 3; ++l)
            if (!heads[c][l].isEmpty())
                text(PL, heads[c][l], Centre, headX[c][0], 6.5f + 0.5f * float(l), headX[c][1],
                     7.0f + 0.5f * float(l));
    text(PL, QStringLiteral("④各群の損失質量分率"), Centre, soundCol(5), 6.5f, 13.7333f, 7.5f);
    // The passing sieve comes first here, the reverse of the columns on the abrasion sheet. The
    // groups follow the rows of AdInputValues, 0 to 5 fine and 7 to 13 coarse.
    static const char *const kFine[][2] = {{"0.3", "-"},     {"0.6", "0.3"},  {"1.18", "0.6"},
                                           {"2.36", "1.18"}, {"4.75", "2.36"}, {"9.5", "4.75"}};
    static const char *const kCoarse[][2] = {{"4.75", "2.36"}, {"9.5", "4.75"},  {"13.2", "9.5"},  {"19.0", "13.2"},
                                             {"31.5", "19.0"}, {"37.5", "31.5"}, {"53.0", "37.5"}};
    // The count is passed because the pointer does not carry the array's length. It also places
    // the total row right after the last group: 8.5 + 0.5 × 6 = 11.5 for the fine part, 12.5 + 0.5
    // × 7 = 16.0 for the coarse.
    auto sizes = [&PL](const char *const (*rows)[2], int count, float top) {
        for (int k = 0; k < count; ++k) {
            const float y = top + 0.5f * float(k);
            text(PL, QString::fromLatin1(rows[k][0]), Centre, 0.4f, y, soundCol(1), y + 0.5f);
            text(PL, QString::fromLatin1(rows[k][1]), Centre, soundCol(1), y, soundCol(2), y + 0.5f);
        }
        const float y = top + 0.5f * float(count);
        text(PL, QStringLiteral("合"), Centre, 0.4f, y, soundCol(1), y + 0.5f);
        text(PL, QStringLiteral("計"), Centre, soundCol(1), y, soundCol(2), y + 0.5f);
    };
    sizes(kFine, 6, 8.5f);
    sizes(kCoarse, 7, 12.5f);

    // Rock table.
    text(PL, QStringLiteral("　　　岩石の安定性試験　　　"), Inset, 0.4f, 17.0f, 15.4f, 17.625f);
    line(PL, 0.4f, 17.625f, 15.4f, 17.625f);
    const QString rock[3][2] = {{QStringLiteral(" ①試験前の試料の質量"), QStringLiteral("(g)")},
                                {QStringLiteral(" ②試験後3片以上くだけた粒の質量"), QStringLiteral("(g)")},
                                {QStringLiteral(" ③損失質量分率　　(1-((①-②)/①))×100"), QStringLiteral("(％)")}};
    for (int k = 0; k < 3; ++k) {
        // AnteiData places the rock values with the same start and step, so a changed row height
        // has to be changed there too.
        const float y = 17.625f + 0.625f * float(k);
        text(PL, rock[k][0], Left, 0.4f, y, 6.5f, y + 0.625f);
        text(PL, rock[k][1], Right, 0.4f, y, 6.5f, y + 0.625f);
    }
    dotted(PL, 0.4f, 18.25f, 8.5f, 18.25f);
    dotted(PL, 0.4f, 18.875f, 8.5f, 18.875f);
    for (float x : {6.5f, 8.5f, 9.0f})
        line(PL, x, 17.625f, x, 19.5f);
    line(PL, 10.0f, 18.25f, 10.0f, 19.5f);
    line(PL, 12.7f, 17.625f, 12.7f, 18.25f);
    text(PL, QStringLiteral(" 3片以上にくだけた粒の数"), Centre, 9.0f, 17.625f, 12.7f, 18.25f);
    dotted(PL, 9.0f, 18.25f, 15.4f, 18.25f);
    text(PL, QStringLiteral("破壊\\\\状況"), Centre, 9.0f, 18.25f, 10.0f, 19.5f);

    // Comes after the tables because it switches to 8 pt, while their texts rely on the 7 pt set
    // above, and before the pen goes down to 1, so that its rules are as heavy as the others.
    headerBox(PL, PrintKoujimei, false);
    PL.SetPenWidth(1);
    PL.SetFontSize(8);
}

void AnteiData(TplPrev &PL, const QString &FontName, const TAnteisei &D)
{
    setFont(PL, FontName, 8);
    PL.SetPenWidth(3);
    PL.SetPenStyle(platform::PenStyle::Solid);
    // The test date is printed only for a record that has a project code.
    headerValues(PL, D, !D.KoujiID.isEmpty());
    text(PL, D.Kiji, Left, 3.1f, 5.5f, 15.2f, 6.0f);
    const float colX[5][2] = {{soundCol(2), soundCol(3)}, {soundCol(3), soundCol(4)}, {soundCol(4), soundCol(5)},
                              {soundCol(5), 13.7333f},    {13.7333f, 15.4f}};
    for (int c = 0; c < 5; ++c)
        for (int r = 0; r < 15; ++r) {
            // From r = 7 on the rows lie one step lower, to pass over the coarse title: the fine
            // total (r = 6) is at 11.5, the first coarse group at 12.5 and the coarse total (r =
            // 14) at 16.0.
            const float y = 8.5f + 0.5f * float(r <= 6 ? r : r + 1);
            // This record is indexed by column first, unlike the other two, which put the row
            // first.
            QString value = D.AdInputValues[c][r];
            // With both fraction totals filled, the coarse total row shows their sum instead of
            // its own: 40.0 and 60.0 print as 100.0. If either is empty, the coarse total is
            // printed as stored.
            if (r == 14 && c == 0 && !D.AdInputValues[0][6].isEmpty() && !D.AdInputValues[0][14].isEmpty())
                value = KeisanText(StrToFloatOrZero(D.AdInputValues[0][6]) + StrToFloatOrZero(D.AdInputValues[0][14]),
                                   1);
            // The loss follows the same condition but takes the stored sum instead of adding
            // again, so SonsituGoukei has to be up to date in the record before printing.
            if (r == 14 && c == 4 && !D.AdInputValues[4][6].isEmpty() && !D.AdInputValues[4][14].isEmpty())
                value = D.SonsituGoukei;
            text(PL, value, Centre, colX[c][0], y, colX[c][1], y + 0.5f);
        }
    for (int k = 0; k < 3; ++k)
        text(PL, D.AdInputValues1[k], Centre, 6.7f, 17.625f + 0.625f * float(k), 8.3f, 18.25f + 0.625f * float(k));
    text(PL, D.MikakeizyouCount, Centre, 12.9f, 17.625f, 15.2f, 18.25f);
    text(PL, D.HakaiZyoukyou, Left, 10.2f, 18.25f, 15.2f, 19.5f);
    const platform::ShortStr<255> *const bikou[3] = {&D.Bikou1, &D.Bikou2, &D.Bikou3};
    remarks(PL, bikou, 20.9f);
}
