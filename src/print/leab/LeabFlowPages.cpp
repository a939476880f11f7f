#include <QStringList>
#include <iterator>

#include "calc/leab/LeabPrinting.h"
#include "core/SettingsStore.h"
#include "platform/print/PageTypes.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"
#include "print/draw/Paragraph.h"
#include "print/leab/LeabFlowText.h"
#include "print/leab/LeabPages.h"
#include "record/TIPData.h"

// The design flow pages that open both LEAB reports: the fixed page of the first method and the editable page of
// the second, whose texts the second LEAB window keeps in the record's overview fields.
namespace print::leab {

namespace {

constexpr int kBlack = 0;
constexpr int kRed = 255;

// Two strokes from the tip (X, Y) of an arrow pointing down.
void ArrowDown(CmSurface &PL, float X, float Y, float Size)
{
    PL.line(X, Y, X - Size / 2, Y - Size);
    PL.line(X, Y, X + Size / 2, Y - Size);
}

void Text(CmSurface &PL, const QString &s, int mode, double x1, double y1, double x2, double y2)
{
    PL.textCellFit(s, mode, float(x1), float(y1), float(x2), float(y2), 0);
}

void Size(CmSurface &PL, double points) { PL.setFontSize(points); }

void PageFrame(CmSurface &PL)
{
    PL.setPenStyle(platform::PenStyle::Solid);
    PL.setPen(PenWeight::Frame);
    PL.frameRect(1, 0.8f, 20, 27.5f);
}

// The fixed flow chart: a box of two lines joined to the next by an arrow, and the side notes level with boxes
// 1 to 4.
struct FixedBox {
    double top, bottom;
    double line1Bottom, line2Top;
    QString line1, line2;
};

} // namespace

void PrintNo1(CmSurface &PL, TLeabPageContext &Ctx)
{
    PL.setFont(Ctx.Fontmei, 10);
    PL.setPen(PenWeight::Frame);

    Size(PL, 13);
    PL.setFontStyle(platform::fsBold);
    Text(PL, QStringLiteral("施工性改善型アスファルト混合物の配合試験"), 3, 5.5, 3.5, 15, 4.5);
    PL.setFontStyle(0);

    Size(PL, 11);
    struct Line {
        QString text;
        double y1, y2;
    };
    const Line lines[] = {
        {QStringLiteral("１．施工性改善型アスファルト混合物の概要"), 5, 5.7},
        {QStringLiteral("　　施工性改善型アスファルト混合物（商品名：") + LeabTradeName() +
             QStringLiteral(")は、アスファルト混合物製造時に特殊"),
         5.5, 6.2},
        {QStringLiteral("　な機械によりアスファルトをフォームド化※1することで、通常のアスファルト混合物に比べて"), 6,
         6.7},
        {QStringLiteral("　作業性および締固め性を向上させたものである。"), 6.5, 7.2},
        {QStringLiteral("　※1：「舗装施工便覧」（日本道路協会）"), 8, 8.4},
        {QStringLiteral("２．配合設計方法"), 9.5, 10.2},
        {QStringLiteral("　　配合設計のフローを図－１に示す。まず、通常の配合試験により混合物の配合を決定する。そ"), 10,
         10.7},
        {QStringLiteral("　の後、決定配合についてフォームドアスファルトを使用して混合物を製造し、突き固め温度を変"), 10.5,
         11.2},
        {QStringLiteral("　化させてマーシャル試験を行う。マーシャル試験により締固め密度および物理性状の確認を行い、"), 11,
         11.7},
        {QStringLiteral("　所定の品質を保てる温度範囲を決定する。"), 11.5, 12.2},
    };
    // The overview's sentences with the trade name are one paragraph: a long name wraps it onto a fourth line
    // rather than setting one line smaller. The design method's sentences are one paragraph as well, so that a line
    // that fills the measure is never squeezed apart from the lines under it.
    for (int i : {0, 4, 5})
        Text(PL, lines[i].text, 0, 2, lines[i].y1, 19, lines[i].y2);
    DrawParagraph(PL, {lines[1].text, lines[2].text, lines[3].text}, QStringLiteral("　"), 2, 19, float(lines[1].y1),
                  float(lines[1].y2 - lines[1].y1), float(lines[2].y1 - lines[1].y1), 4, kParagraphMinPoints);
    DrawParagraph(PL, {lines[6].text, lines[7].text, lines[8].text, lines[9].text}, QStringLiteral("　"), 2, 19,
                  float(lines[6].y1), float(lines[6].y2 - lines[6].y1), float(lines[7].y1 - lines[6].y1), 4,
                  kParagraphMinPoints);

    const FixedBox boxes[] = {
        {13.2, 14.5, 13.9, 13.7, QStringLiteral("通常の加熱アスファルト混合物の配合設"),
         QStringLiteral("計を実施し、配合決定")},
        {15.8, 17.1, 16.5, 16.5, QStringLiteral("決定配合について、フォームドアスファ"),
         QStringLiteral("ルトを使用して混合物(") + LeabTradeName() + QStringLiteral(")を製造")},
        {18.4, 19.7, 19.1, 19.1, QStringLiteral("締固め温度を変化させてマーシャル安定"),
         QStringLiteral("度試験の供試体を作成")},
        {21, 22.3, 21.7, 21.7, QStringLiteral("締固め温度と締固め密度の関係を確認、"),
         LeabTradeName() + QStringLiteral("の締固め温度範囲を決定")},
        {23.6, 24.9, 24.3, 24.3, QStringLiteral("必要に応じて混合物性状の確認を行い、"),
         QStringLiteral("規格値を満足できれば配合決定")},
    };
    const QString tolerance = Ctx.Data.IMrsLEAB.IShimekatameMokuhyo.str();
    const QString notes[4][2] = {
        {QStringLiteral("・マーシャル安定度試験方法により配合試"), QStringLiteral("　験を実施する。")},
        {QStringLiteral("・フォームドアスファルトを使用して決定"), QStringLiteral("　配合で混合物を製造する。")},
        {QStringLiteral("・通常の締固め温度を上限に、温度を変化"), QStringLiteral("　させて(3～4温度)突き固めを行う。")},
        {QStringLiteral("・通常混合物の密度を基準とし、締固め度"),
         QStringLiteral("　が100±") + tolerance + QStringLiteral("％") + QStringLiteral("となる温度範囲を求める※2")},
    };
    for (int i = 0; i < 5; ++i) {
        const FixedBox &b = boxes[i];
        PL.frameRect(2.2f, float(b.top), 9.1f, float(b.bottom));
        // The two lines of a box at one size: the one at which both fit the box.
        const double boxPoints = PL.fontSize();
        PL.setFontSize(CommonLineSize(PL, {b.line1, b.line2}, ParagraphMeasure(2.4f, 8.9f), 5));
        Text(PL, b.line1, 0, 2.4, b.top, 8.9, b.line1Bottom);
        Text(PL, b.line2, 0, 2.4, b.line2Top, 8.9, b.bottom);
        PL.setFontSize(boxPoints);
        if (i < 4) {
            const double from = b.bottom + 0.1, to = boxes[i + 1].top - 0.1;
            PL.line(5.65f, float(from), 5.65f, float(to));
            ArrowDown(PL, 5.65f, float(to), 0.3f);
            Text(PL, notes[i][0], 0, 11, b.top, 18.5, b.line1Bottom);
            Text(PL, notes[i][1], 0, 11, b.line2Top, 18.5, b.bottom);
        }
    }

    Size(PL, 10);
    Text(PL, QStringLiteral("※2：「中温化アスファルト舗装の手引き」（日本道路建設業協会）"), 0, 2.2, 25, 18.5, 25.5);
    Size(PL, 11);
    Text(PL,
         QStringLiteral("図－１　施工性改善型アスファルト混合物（") + LeabTradeName() +
             QStringLiteral("）の配合設計フロー"),
         1, 2.2, 26.3, 18.5, 26.8);
}

namespace {

constexpr double kLine = 0.35; // the line pitch of the text blocks

// A text block of the editable page from y: its printed lines (LeabKeptLines), one a row of 0.35 cm, left-aligned,
// all at one size: 10 points, or the size at which its longest line fits (not below kParagraphMinPoints); a line
// longer even then goes on in the next row. Returns the y below its last line.
double DrawBlock(CmSurface &PL, const QStringList &lines, double y)
{
    Size(PL, 10);
    const double width = ParagraphMeasure(2.5f, 19);
    Size(PL, CommonLineSize(PL, lines, width, kParagraphMinPoints));
    QStringList rows;
    for (const QString &line : lines)
        rows << (PL.textWidth(line) > width ? BreakParagraph(PL, line, QString(), width) : QStringList{line});
    for (int i = 0; i < rows.size(); ++i)
        Text(PL, rows[i], 0, 2.5, y + kLine * i, 19, y + kLine * (i + 1));
    Size(PL, 10);
    return y + kLine * rows.size();
}

// The lines of one box or side note, centred one under the other in x1..x2 of the box from top, h high.
void DrawFlowLines(CmSurface &PL, const QStringList &lines, double x1, double x2, double top, double h)
{
    const int n = int(lines.size());
    if (n == 0)
        return;
    const TLeabFlowLines l = LeabFlowLineLayout(n, h);
    // The lines of a box at one size: the layout's, or the one at which the widest line fits.
    Size(PL, l.points);
    Size(PL, CommonLineSize(PL, lines, ParagraphMeasure(float(x1), float(x2)), 5));
    for (int j = 0; j < n; ++j)
        PL.textCell(lines[j], 1, float(x1), float(top + l.inset + j * l.lineHeight), float(x2),
                    float(top + l.inset + (j + 1) * l.lineHeight), 0);
    Size(PL, kFlowPoints);
}

} // namespace

void PrintNo1Leab2(CmSurface &PL, TLeabPageContext &Ctx)
{
    const TIMrsLEAB2 &m = Ctx.Data.IMrsLEAB2;
    PL.setFont(Ctx.Fontmei, 10);
    PageFrame(PL);

    Size(PL, 13);
    PL.setFontStyle(platform::fsBold);
    Text(PL, QStringLiteral("施工性改善型アスファルト混合物の配合試験"), 0, 2, 1, 15, 2);
    PL.setFontStyle(0);
    Size(PL, 11);
    Text(PL, QStringLiteral("１．施工性改善型アスファルト混合物の概要"), 0, 2, 2.5, 21, 3);

    double y = DrawBlock(PL, LeabKeptLines(m.IMrsGaiyo0, 7), 3.5) + 0.5;
    PL.setFontColor(kRed);
    Text(PL, m.IMrsGaiyo1.str(), 0, 2.5, y, 19, y + kLine);
    PL.setFontColor(kBlack);
    y += 0.85;
    Size(PL, 11);
    Text(PL, QStringLiteral("２．配合設計方法"), 0, 2, y, 19, y + kLine);
    y += 0.85;
    y = DrawBlock(PL, LeabKeptLines(m.IMrsGaiyo2, 7), y);

    const std::vector<int> flows = LeabShownFlows(m);
    std::vector<QStringList> boxTexts, notes;
    std::vector<int> counts;
    for (int i : flows) {
        boxTexts.push_back(GetFlowList(m, 3 + i));
        notes.push_back(GetFlowList(m, 8 + i));
        counts.push_back(int(std::max(boxTexts.back().size(), notes.back().size())));
    }
    // The bottom of the red note stays 0.2 cm inside the page frame; a chart continued on a further page starts
    // below that page's heading.
    const TLeabFlowPlacement place = LeabPlaceFlowChart(y + 1, 27.3, 2, counts);
    if (place.newPage) {
        PL.newPage();
        PageFrame(PL);
        Size(PL, 11);
        Text(PL, QStringLiteral("２．配合設計方法（続き）"), 0, 2, 1, 19, 1.5);
    }
    const double F = place.top, H = place.height;

    PL.setPen(PenWeight::Rule);
    PL.frameRect(2, float(F), 19, float(F + H));
    Size(PL, kFlowPoints);
    const int C = int(flows.size());
    const double h = C > 0 ? (H - 0.4) / C : 0;
    double top = F + 0.2;
    for (int i = 0; i < C; ++i) {
        PL.frameRect(2.3f, float(top), 10.8f, float(top + h - 1));
        if (i < C - 1) {
            ArrowDown(PL, 6.55f, float(top + h - 0.3), 0.2f);
            PL.line(6.55f, float(top + h - 0.3), 6.55f, float(top + h - 0.8));
        }
        DrawFlowLines(PL, boxTexts[size_t(i)], 2.5, 10.8, top, h);
        DrawFlowLines(PL, notes[size_t(i)], 10.8, 19, top, h);
        top += h;
    }

    y = F + H + 0.1;
    Size(PL, 11);
    Text(PL, m.IMrsGaiyo13.str(), 1, 2, y, 19, y + 0.4);
    y += 1;
    PL.setFontColor(kRed);
    Text(PL, m.IMrsGaiyo14.str(), 0, 2.5, y, 19, y + 0.4);
    PL.setFontColor(kBlack);
}

} // namespace print::leab
