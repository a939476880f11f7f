/*
 * Draws the sheet as one fixed grid in page cm, a head row from y 2.0 to 3.0 and 13 rows below it
 * down to 18.0. The rules go down first, then the column heads, the simulation's name above the
 * grid, and last the cells, whose values are copied from the record as text without any
 * calculation. Heads and cells take their x limits from one list of columns, which keeps them in
 * line with the inner rules.
 */
#include "print/marshall/MrsSimSheet.h"

#include "print/draw/CellText.h"
#include "print/draw/PlDraw.h"

namespace print {

void PrintMrsSim(platform::TplPrev &PL, const TISimData &sim)
{
    constexpr float top = 3.0f;
    // Thirteen rows share the 15 cm under the head row, about 1.154 cm each, so the last one ends
    // at 3.0 + 15.0 = 18.0, the bottom of the outline.
    constexpr float rowHeight = 15.0f / 13.0f;
    const float columns[] = {2.0f, 3.5f, 4.5f, 6.0f, 9.0f, 11.5f, 14.0f, 16.5f, 19.0f};

    PlRect(PL, 2.0f, top, 19.0f, 18.0f);
    for (int k = 1; k <= 13; ++k)
        PlLine(PL, 2.0f, top + k * rowHeight, 19.0f, top + k * rowHeight);
    PlLine(PL, 2.0f, 2.0f, 19.0f, 2.0f);
    PlLine(PL, 2.0f, 2.0f, 2.0f, 3.0f);
    PlLine(PL, 19.0f, 2.0f, 19.0f, 3.0f);
    // Only the seven inner edges are ruled here; the outer ones at 2.0 and 19.0 come from the
    // outline and the two short head lines.
    for (int c = 1; c < 8; ++c)
        PlLine(PL, columns[c], 2.0f, columns[c], 18.0f);

    PL.SetFontSize(12);
    PlTextCellFit(PL, QStringLiteral("試験番号"), 1, columns[0], 2.0f, columns[1], 3.0f, 0);
    PlTextCellFit(PL, QStringLiteral("ｱｽ量"), 1, columns[1], 2.0f, columns[2], 3.0f, 0);
    PL.SetFontSize(11);
    // The two-line titles break at the cell text's line separator, each line in half of the cell: a line feed
    // inside the text would not break it, and the whole title would be squeezed onto one line.
    auto twoLines = [](const char *first, const char *second) {
        return QString::fromUtf8(first) + cellLineSeparator() + QString::fromUtf8(second);
    };
    PlTextCell(PL, twoLines("供試体", "厚さ係数"), 1, columns[2], 2.0f, columns[3], 3.0f, 0);
    PlTextCellFit(PL, QStringLiteral("空中重量範囲"), 1, columns[3], 2.0f, columns[4], 3.0f, 0);
    PlTextCell(PL, twoLines("空中重量と", "表乾質量の差"), 1, columns[4], 2.0f, columns[5], 3.0f, 0);
    PlTextCell(PL, twoLines("空隙率の", "範囲"), 1, columns[5], 2.0f, columns[6], 3.0f, 0);
    PlTextCell(PL, twoLines("安定度の", "範囲"), 1, columns[6], 2.0f, columns[7], 3.0f, 0);
    PlTextCell(PL, twoLines("フロー値の", "範囲"), 1, columns[7], 2.0f, columns[8], 3.0f, 0);

    PL.SetFontSize(14);
    PlTextCell(PL, sim.ISimName2.str(), 0, 2.0f, 1.0f, 19.0f, 2.0f, 0);

    const QString labels[13] = {
        QStringLiteral("1"),        QStringLiteral("2"),        QStringLiteral("3"),          QStringLiteral("4"),
        QStringLiteral("5"),        QStringLiteral("6"),        QStringLiteral("7"),          QStringLiteral("8"),
        QStringLiteral("9"),        QStringLiteral("標準試験"), QStringLiteral("水浸試験"),   QStringLiteral("ﾌﾟﾗﾝﾄ標準"),
        QStringLiteral("ﾌﾟﾗﾝﾄ水浸"),
    };
    // Row k takes its label and its seven values from index k, so the labels must stay in the
    // order of the record's blocks: k = 9 prints "標準試験" with element 9 of each array.
    for (int k = 0; k < 13; ++k) {
        const float y1 = top + k * rowHeight;
        const float y2 = top + (k + 1) * rowHeight;
        const QString cells[8] = {labels[k],           sim.ISaiAsRyo[k].str(), sim.IAtusa_R[k].str(),
                                  sim.IKuchu_R[k].str(), sim.IKyusui_R[k].str(), sim.IKugeki_R[k].str(),
                                  sim.IAntei_R[k].str(), sim.IFllow_R[k].str()};
        for (int c = 0; c < 8; ++c)
            PlTextCellFit(PL, cells[c], 1, columns[c], y1, columns[c + 1], y2, 0);
    }
}

} // namespace print
