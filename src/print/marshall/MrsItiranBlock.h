#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// "マーシャル安定度試験結果一覧表": one whole page at fixed page positions, on a page the caller has begun and
// framed. Mode 0 shows the first five asphalt contents of the Marshall test ("１".."５"), any other Mode the sixth
// to ninth ("６".."９"). The page head (mixture, temperatures, blows, test temperature, asphalt density A and
// load-ring factor B), the numbered column heads, seven rows per content (six specimens and the averages) and the
// notes. Every value is printed as the Marshall computation stored it in the record.
void PrintMrsItiran2(CmSurface &S, const TIPData &D, const QString &fontmei, int Mode);

// The older form of the same list on the preview control: five specimens per content in blocks of 2.4 cm, the
// standard columns only (the caliper headings when the volume was taken by caliper) and the notes in three lines
// from 0.4 cm under the table.
void PrintMrsItiran(CmSurface &S, const TIPData &D, const QString &fontmei, int Mode);

// A temperature range text as the list prints it: "_170" → "170以下", "150_" → "150以上", "170_160" →
// "160～170"; a text without "_" unchanged.
QString MrsOndoText(const QString &s);

// The asphalt density as the Marshall sheets print it: "0.000" of the stored number; empty when nothing is stored
// and "-" when the stored text is no number.
QString MrsAsHijyuText(const QString &s);

} // namespace print
