#pragma once
#include <QRectF>
#include <QString>
#include <QStringList>
#include <map>

#include "platform/print/PageDocument.h"

// The one check every printed page the tests produce passes, on the recorded operations of either surface (the
// preview document in 0.1 mm, the preview control in printer pixels):
//   - every character of a text has its glyph in the font it is drawn in (no other font stands in for it);
//   - no two texts overlap (the glyph boxes, from the recorded font and position, with the line's leading left
//     out; the same text drawn twice in the same place is one text; a blank inside a text shows nothing, so a
//     raised digit set into it overlaps nothing);
//   - no text leaves its cell (the rectangle of a text-in-rectangle, or the cell the centimetre routines recorded
//     for a text) nor the paper;
//   - no line or point of a chart's plot (its grid, curves, range and target lines and its points, recorded with
//     the plot) leaves that plot, and no line, frame, fill or picture leaves the paper;
//   - no two texts of one size touch, with no ruling between them to part them: side by side on one line nearer
//     each other than two fifths of their em (a chart's labels "26.5" and "37.5" would read as "26.537.5"), one
//     above the other nearer than a tenth of it (the two halves of a number set about its point are one text);
//   - nothing that begins inside the page's frame (its largest outlined rectangle, when it takes in two fifths of
//     the paper) reaches beyond the frame's stroke: no table runs past the foot of its page, no note is set on it;
//   - the lines of a paragraph (texts in cells of one wide measure, one under the other with no ruling between,
//     the upper running to the end of its measure) keep one size: none set smaller or squeezed in mid-sentence;
//   - no ruling passes through or touches the ink of a text: the glyphs' own outlines,
//     measured in the drawn font, against every axis-parallel line and rectangle edge with its pen's width (the
//     page frame among them), nor does the ruling of a table pass nearer than 0.06 mm the ink of a text in a cell;
//   - every text can be read: none set below the sheets' least size of 4.5 points, none with its glyphs squeezed
//     (by the font's width or height scale, or into a cell too narrow or too low for it) to less than two fifths of
//     their width or height;
//   - a ruling drawn in a pattern records the style it was drawn in, and its pieces are solid strokes with gaps;
//   - fills are opaque: a filled rectangle or polygon drawn with a coloured brush is not clear.
// Findings are one line each: "page 2: texts overlap: "19.0" (x1,y1)-(x2,y2) and "26.5" ...".
namespace testenv {

// Every finding on one page (pageNumber only names it in the findings).
QStringList checkPage(const platform::Page &page, int pageNumber = 1);
// The texts whose ink a ruling's stroke touches at all, the part of the check above that looks at rulings alone.
// One finding per text.
QStringList textsTouchingRulings(const platform::Page &page, int pageNumber = 1);
// The texts in cells whose ink a table's ruling passes nearer than a small least room (0.06 mm), not touching it:
// the part of the check that keeps a text clear of the rules and frames around it. One finding per text.
QStringList textsCloseToRulings(const platform::Page &page, int pageNumber = 1);
// Every finding on every page of the document.
QStringList checkPages(const platform::PageDocument &doc);

// The rulings of a page by style: a ruling is one line drawn with a patterned pen, or one run of collinear
// strokes cut from a pattern. The same sheet drawn on both surfaces gives the same counts.
std::map<platform::PenStyle, int> rulingStyles(const platform::Page &page);
// The same over all pages.
std::map<platform::PenStyle, int> rulingStyles(const platform::PageDocument &doc);

// The least room (mm) the ink of every drawing of every page leaves to each edge of the paper: its texts (notes,
// page numbers, version lines, measured by their glyphs' ink), lines, frames, fills and pictures, their strokes' half
// widths counted; addPaperGaps takes in another document's pages.
struct PaperGaps {
    double left = 1e9, top = 1e9, right = 1e9, bottom = 1e9;
};
PaperGaps paperGaps(const platform::PageDocument &doc);
void addPaperGaps(PaperGaps &gaps, const platform::PageDocument &doc);

// The box a text operation covers on its page (canvas units), without the line's leading.
QRectF textBox(const platform::PageOp &op);

} // namespace testenv

// Asserts that every page of doc passes the page check, naming the findings.
#define EXPECT_PAGES_READ_RIGHT(doc)                                                                             \
    do {                                                                                                         \
        const QStringList pageFindings_ = testenv::checkPages(doc);                                            \
        EXPECT_TRUE(pageFindings_.isEmpty()) << pageFindings_.join(QLatin1Char('\n')).toStdString();           \
    } while (0)
