#pragma once
#include <QString>
#include <QStringList>

#include "print/draw/CmSurface.h"

// Running text on the printed sheets: a paragraph keeps one size from its first line to its last, so that a long
// name falling into one of its lines never sets that line smaller or squeezes it in mid-sentence.
namespace print {

// The lines TEXT breaks into where a line of width cm (at the surface's font) is full, each further line beginning
// with indent. A line never begins with closing punctuation (、。）」】 …) nor ends with an opening bracket, and a
// run of letters and digits ("Tulvo", "102.5") stays whole unless it is wider than a line.
QStringList BreakParagraph(CmSurface &S, const QString &text, const QString &indent, double width);

// The width a line may take in a cell x1..x2 so that it is set at its size, clear of the cell's edges.
double ParagraphMeasure(float x1, float x2);

// Sets a paragraph, given as its lines, left-aligned in the measure x1..x2: line i in the cell from y + i·pitch,
// height high, at the font size in force. Lines that each fit are set as given. When one does not, the paragraph's
// text (the lines joined, each further line's leading indent left out) is broken anew where its lines are full,
// further lines beginning with indent, at the largest size from the one in force down to minPoints (in half points)
// at which it takes at most maxLines lines; at minPoints it stops after maxLines lines, the last one ending with
// "…" where the text is cut, so that it never runs onto what follows it. The font size in force is kept. Returns
// the number of lines set.
int DrawParagraph(CmSurface &S, const QStringList &lines, const QString &indent, float x1, float x2, float y,
                  float height, float pitch, int maxLines, double minPoints);

// The size, from the one in force down to minPoints, at which every one of lines fits the width (cm); minPoints when
// one is wider even there. Lines set one under the other at this size share it.
double CommonLineSize(CmSurface &S, const QStringList &lines, double width, double minPoints);

} // namespace print
