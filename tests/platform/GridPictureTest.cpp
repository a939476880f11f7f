/*
 * Draws a sample grid off a widget grab and judges the pixels instead of the stored cell data.
 * Both tests start from the same nine-column, eight-row sieve table, show it and grab it as an
 * image. One looks for text in the merged corner title and the other compares that title before
 * and after scrolling. Each also saves its picture as a PNG.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPixmap>

#include "platform/Fonts.h"
#include "platform/Grid.h"
#include "support/TestEnvironment.h"

using platform::Grid;

namespace {

// The sieve grid of the aggregate tests: two title rows with merged, two-line titles, right-aligned numbers,
// a silver total row and an aqua 規格 column.
void buildSieveGrid(Grid &g)
{
    g.setFont(platform::makeFont(QStringLiteral("ＭＳ ゴシック"), 10));
    g.setFixedFontBold(true);
    g.setColCount(9);
    g.setRowCount(8);
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setColWidths(0, 80);
    for (int c = 1; c < 9; ++c)
        g.setColWidths(c, 64);
    g.setRowHeights(0, 24);
    g.setRowHeights(1, 24);
    g.setCells(0, 0, QStringLiteral("フルイの\r寸法(mm)"));
    // The arguments are column, row, columns spanned and rows spanned: this title covers both
    // title rows, while the one at (1, 0) covers columns 1 to 3 of the top row.
    g.mergeCells(0, 0, 1, 2);
    g.setCells(1, 0, QStringLiteral("No.1"));
    g.mergeCells(1, 0, 3, 1);
    g.setCells(4, 0, QStringLiteral("No.2"));
    g.mergeCells(4, 0, 3, 1);
    g.setCells(7, 0, QStringLiteral("平均値\r（％）"));
    g.mergeCells(7, 0, 1, 2);
    g.setCells(8, 0, QStringLiteral("粒度規格\r（％）"));
    g.mergeCells(8, 0, 1, 2);
    const QStringList sub = {QStringLiteral("残留(g)"), QStringLiteral("加積(g)"), QStringLiteral("百分率(%)")};
    // One pass fills both groups: i = 2 writes the third subtitle to columns 3 and 6.
    for (int i = 0; i < 3; ++i) {
        g.setCells(1 + i, 1, sub[i]);
        g.setCells(4 + i, 1, sub[i]);
    }
    const QStringList labels = {QStringLiteral("2.36"), QStringLiteral("600μ"), QStringLiteral("75μ"),
                                QStringLiteral("受皿"), QStringLiteral("計"), QStringLiteral("粗粒率")};
    const QStringList retained = {QStringLiteral("0.0"), QStringLiteral("120.5"), QStringLiteral("300.0"),
                                  QStringLiteral("79.5"), QStringLiteral("500.0"), QStringLiteral("4.74")};
    // The lists run in parallel below the two title rows, so index 4, the total, lands on row 6,
    // the row coloured silver below.
    for (int i = 0; i < labels.size(); ++i) {
        g.setCells(0, 2 + i, labels[i]);
        g.setAlignments(0, 2 + i, Qt::AlignCenter);
        g.setCells(1, 2 + i, retained[i]);
    }
    for (int c = 0; c < 9; ++c) {
        g.setAlignments(c, 0, Qt::AlignCenter);
        g.setAlignments(c, 1, Qt::AlignCenter);
    }
    for (int c = 1; c <= 6; ++c)
        g.setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    g.setColors(1, 6, QColor(0xC0, 0xC0, 0xC0));
    g.setColors(4, 6, QColor(0xC0, 0xC0, 0xC0));
    for (int r = 2; r < 6; ++r)
        g.setColors(8, r, QColor(0, 255, 255));
    g.setCells(8, 2, QStringLiteral("95～100"));
    g.addCheckBox(7, 2, true);
    g.resize(g.columnWidth(0) + 8 * 64 + 4, 8 * 24 + 4);
}

// Dark pixels (text) inside a rectangle of the picture.
int darkPixels(const QImage &shot, const QRect &r)
{
    // Clipping to the image keeps pixel() in range, and a rectangle wholly outside counts 0. The
    // limit of 96 leaves out the fills: silver has grey 192 and aqua 167.
    int dark = 0;
    for (int y = qMax(0, r.top()); y <= qMin(shot.height() - 1, r.bottom()); ++y)
        for (int x = qMax(0, r.left()); x <= qMin(shot.width() - 1, r.right()); ++x)
            dark += qGray(shot.pixel(x, y)) < 96;
    return dark;
}

// The fallback applies only when the variable is unset. The directory must exist, as saving an
// image does not create it.
QString shotDir() { return qEnvironmentVariable("KOBRANT_SHOT_DIR", testenv::root()); }

} // namespace

TEST(GridPicture, JapaneseTitlesDrawInTheIpaFont)
{
    Grid g;
    buildSieveGrid(g);
    // QFontInfo reports the font actually matched, not the one requested, so this needs IPAGothic
    // to be installed.
    EXPECT_EQ(QFontInfo(g.font()).family(), QStringLiteral("IPAGothic"));
    g.show();
    const QImage shot = g.grab().toImage();
    ASSERT_FALSE(shot.isNull());

    // Text was drawn in the merged title: the cell holds dark pixels on its button-face background.
    const QRect title = g.cellRect(0, 0).translated(g.viewport()->pos());
    EXPECT_GT(darkPixels(shot, title), 20);
    // Two rows of 24 make 48, which leaves 2 pixels of slack; an unmerged title of 24 fails.
    EXPECT_GE(title.height(), 46) << "the title spans both title rows";

    // KOBRANT_SHOT_DIR keeps the picture for a look.
    EXPECT_TRUE(shot.save(shotDir() + QStringLiteral("/grid.png")));
}

TEST(GridPicture, TitlesStayInPlaceInAScrolledGrid)
{
    Grid g;
    buildSieveGrid(g);
    g.setRowCount(40);
    g.setColCount(30);
    for (int r = 8; r < 40; ++r)
        g.setCells(0, r, QStringLiteral("行%1").arg(r));
    for (int c = 9; c < 30; ++c)
        g.setCells(c, 1, QStringLiteral("列%1").arg(c));
    g.show();
    // Picture and rectangle are both taken before scrolling, because cellRect moves with the
    // scrolled content.
    const QImage before = g.grab().toImage();
    const QRect title = g.cellRect(0, 0).translated(g.viewport()->pos());
    g.setTopRow(20);
    g.setLeftCol(12);
    EXPECT_EQ(g.topRow(), 20);
    EXPECT_EQ(g.leftCol(), 12);
    // The titles take 24 + 24 = 48 pixels, so y = 49 falls inside the first row below them.
    EXPECT_EQ(g.rowAt(g.rowHeights(0) + g.rowHeights(1) + 1), 20)
        << "row 20 lies just below the titles";
    const QImage shot = g.grab().toImage();
    EXPECT_EQ(shot.copy(title), before.copy(title)) << "the corner title looks as before scrolling";
    EXPECT_TRUE(shot.save(shotDir() + QStringLiteral("/grid-scrolled.png")));
}
