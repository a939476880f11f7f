#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TAtsuback;

namespace print {

// The sheet "添加量決め 圧裂試験" of an indirect tensile test, one page from the sheet origin (1.5, 1.9) cm: the
// frame, rules and fixed texts for 4 or 5 conditions, then the header texts and the measurements of each condition
// with its averages, numbers in their masks (an empty measurement stays blank; the condition always reads, "0.0%"
// when empty).
void AtsuPrintForm(CmSurface &S, const TAtsuback &A, const QString &FontName);
void AtsuPrintData(CmSurface &S, const TAtsuback &A);

// The sheet of the back data named Name, read from its file; a missing, refused or unreadable file prints the
// empty four-condition form.
void PrintAtsuSheet(CmSurface &S, const QString &Name, const QString &FontName);

} // namespace print
