#include <QLatin1String>

#include "calc/leab/LeabMarshall.h"
#include "calc/leab/LeabPrinting.h"
#include "core/SettingsStore.h"
#include "print/draw/CmSurface.h"
#include "print/leab/LeabPages.h"
#include "record/TIPData.h"

// The property confirmation sheet of the second LEAB method: table 1 of the Marshall properties, one block of five
// specimens and their averages per compaction temperature, under fifteen numbered columns whose headings carry the
// formulas. Every value is the stored text of the second method's record; nothing is computed here.
namespace print::leab {

namespace {

constexpr float Left = 1.0f;
constexpr float Right = 20.0f;
constexpr float W = 19.0f / 16.0f;          // the width of a column
constexpr float TableTop = 7.5f;            // the first block's top
constexpr float BlockHeight = 3.4f;         // five specimens, an empty row and the averages
constexpr float Q = BlockHeight / 7.0f;     // the height of a row of a block
constexpr float TableBottom = TableTop + 5 * BlockHeight;

// The left edge of column n (0 the labels, 1 to 15 the numbered columns).
float colX(int n) { return Left + float(n) * W; }

struct Heading {
    const char *number, *name, *unit, *formula;
};

const Heading Headings[15] = {
    {"①", "アスファルト量", "％", ""},  {"②", "供試体平均厚", "cm", ""}, {"③", "空中重量", "g", ""},
    {"④", "水中重量", "g", ""},         {"⑤", "表乾重量", "g", ""},       {"⑥", "容積", "cm3", "⑤-④"},
    {"⑦", "実際", "g/cm3", "③/⑥"},     {"⑧", "理論", "g/cm3", ""},       {"⑨", "アス容積率", "％", "①×⑦/Ａ"},
    {"⑩", "空隙率", "％", "注-1"},      {"⑪", "骨材間隙率", "％", "⑨+⑩"}, {"⑫", "飽和度", "％", "⑨/⑪×100"},
    {"⑬", "力計の読み", "", ""},        {"⑭", "安定度", "kN", "B×⑬"},     {"⑮", "フロー値", "1/100cm", ""},
};

// Columns ⑦ ⑧ and ⑬ ⑭ stand under a group caption.
bool underGroup(int n) { return n == 7 || n == 8 || n == 13 || n == 14; }

void cell(CmSurface &S, const QString &text, int n, float y1, float y2)
{
    S.textCellFit(text, 1, colX(n), y1, colX(n + 1), y2, 0);
}

void drawHeadings(CmSurface &S)
{
    S.setFontSize(10);
    for (int n = 1; n <= 15; ++n) {
        const float x = colX(n);
        if (n == 8 || n == 14) { // the group captions stay whole
            S.line(x, 2.5f, x, 3.2f);
            S.line(x, 4.0f, x, TableBottom);
        } else
            S.line(x, 2.5f, x, TableBottom);
    }
    for (int n = 1; n <= 15; ++n) {
        const Heading &h = Headings[n - 1];
        cell(S, QString::fromUtf8(h.number), n, 2.5f, 3.2f);
        S.textCellFit(QString::fromUtf8(h.name), 1, colX(n), underGroup(n) ? 4.15f : 3.4f, colX(n + 1), 6.5f, 1);
        cell(S, QString::fromUtf8(h.unit), n, 6.5f, 7.0f);
        S.textCellFit(QString::fromUtf8(h.formula), 1, colX(n) + 0.15f, 7.0f, colX(n + 1) - 0.15f, 7.5f, 0);
    }
    const auto group = [&S](const QString &caption, int first) {
        S.textCellFit(caption, 1, colX(first), 3.2f, colX(first + 2), 4.0f, 0);
        S.line(colX(first), 4.0f, colX(first + 2), 4.0f);
    };
    group(QStringLiteral("密 度"), 7);
    group(QStringLiteral("安定度"), 13);
    S.line(Left, TableTop, Right, TableTop);
}

// Block b (0 to 4): the specimens of one compaction temperature, their averages and the labels.
void drawBlock(CmSurface &S, const TIMrsLEAB2 &m, int b)
{
    const TIMrsDataLEAB &g = m.IMrsDataTsujyou[b];
    const float top = TableTop + float(b) * BlockHeight;
    const auto rowY = [top](int j) { return top + float(j) * Q; };

    S.setPen(PenWeight::Rule);
    S.line(Left, rowY(7), Right, rowY(7));
    // The rows of the specimens are parted by dashed rules from column ②; the rule above the averages is solid
    // and runs through the labels.
    S.setPen(PenWeight::Thin);
    for (int j = 1; j <= 5; ++j) {
        S.setPenStyle(platform::PenStyle::Dash);
        S.line(colX(2), rowY(j), Right, rowY(j));
    }
    S.setPenStyle(platform::PenStyle::Solid);
    S.line(Left, rowY(6), Right, rowY(6));

    S.setFontSize(9);
    for (int s = 0; s < 5; ++s) {
        const auto &k = g.IKyoSitaiData[s];
        for (int i = 0; i < 6; ++i) // thickness, air mass, mass in water, surface-dry mass, volume, bulk density
            cell(S, k[i].str(), 2 + i, rowY(s), rowY(s + 1));
        cell(S, k[6].str(), 13, rowY(s), rowY(s + 1)); // load-ring reading
        cell(S, k[7].str(), 14, rowY(s), rowY(s + 1)); // stability
        cell(S, k[8].str(), 15, rowY(s), rowY(s + 1)); // flow
    }
    const std::pair<int, QString> averages[] = {
        {7, g.IJituMituHeikin.str()}, {8, m.IRironMax.str()},     {9, g.IAsYosekiRitu.str()},
        {10, g.IKugekiritu.str()},    {11, g.IKotuKangeki.str()}, {12, g.IHowado.str()},
        {14, g.IAnteidoHeikin.str()}, {15, g.IFllowHeikin.str()},
    };
    for (const auto &[n, text] : averages)
        cell(S, text, n, rowY(6), rowY(7));

    cell(S, m.IAsRyo.str(), 1, rowY(1), rowY(6));
    S.textCellFit(QStringLiteral("標準"), 1, colX(0), rowY(2), colX(1), rowY(4), 1);
    S.textCellFit(QStringLiteral("(") + g.IOndo.str() + QStringLiteral("℃)"), 1, colX(0), rowY(4), colX(1), rowY(5),
                  0);
}

} // namespace

void PrintMrsLeab2(CmSurface &PL, TLeabPageContext &Ctx)
{
    const TIMrsLEAB2 &m = Ctx.Data.IMrsLEAB2;
    PL.setFont(Ctx.Fontmei, 10);
    PL.setPenStyle(platform::PenStyle::Solid);
    PL.setPen(PenWeight::Frame);
    PL.frameRect(Left, 0.8f, Right, 27.5f);

    PL.setFontSize(11);
    PL.textCellFit(QStringLiteral("性状確認試験（マーシャル試験）結果"), 0, 1.2f, 1.0f, 19.0f, 1.5f, 0);
    PL.textCellFit(QStringLiteral("表－1 ") + LeabTradeName() +
                       QStringLiteral("マーシャル性状値"),
                   1, 1.0f, 2.0f, 19.0f, 2.5f, 0);
    PL.setPen(PenWeight::Rule);
    for (float y : {2.5f, 3.2f, 7.0f})
        PL.line(Left, y, Right, y);

    drawHeadings(PL);
    for (int b = 0; b < 5; ++b)
        drawBlock(PL, m, b);

    PL.setFontSize(11);
    PL.textCellFit(QStringLiteral("備考"), 0, 2.0f, 24.5f, 3.5f, 25.0f, 0);
    PL.textCellFit(QStringLiteral("注-1　：　(1-⑦/⑧)×100"), 0, 3.5f, 25.0f, 15.0f, 25.5f, 0);
    PL.textCellFit(QStringLiteral("アスファルト密度（Ａ）　＝　") + m.IAsMitsudo.str(), 0, 3.5f, 25.5f, 15.0f, 26.0f,
                   0);
    PL.textCellFit(QStringLiteral("力計の係数（Ｂ）　＝　") + GetKeisu(Ctx.Data.KongoubutuName.str()), 0, 3.5f, 26.0f,
                   15.0f, 26.5f, 0);
}

} // namespace print::leab
