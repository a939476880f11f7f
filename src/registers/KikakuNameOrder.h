#pragma once
#include <QStringList>

// The display order of 規格 names: names that begin with a bracketed integer ("[0]標準",
// "[2]密粒度アスコン(20)", "[10]…") come first in increasing number (2 before 10), the others after them in
// their former order.

// The bracket number of a name: the text after its first "[" (the whole name when it has none) up to the first
// "]" of that rest, read as an integer; false when that is not an integer.
bool KikakuBracketNumber(const QString &name, int &number);

// Reorders names: for each position in turn, every later entry with a smaller bracket number than the entry
// there is moved to that position; entries without one are never moved.
void SortKikakuList(QStringList &names);
