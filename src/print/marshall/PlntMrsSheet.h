#pragma once
#include <QString>

#include "print/draw/CmSurface.h"

struct TIPData;

namespace print {

// The Marshall test sheet of the plant trial mix ("プラント試験練りにおける" / "マーシャル安定度試験"), a whole
// page at page positions on a page the caller has begun and framed: the head with the mix, the asphalt density A
// and the plant load-ring factor B, the numbered column heads, one band of six specimens and the averages per
// plant test (IMrsData 11 "標準", 12 "水浸") and the notes. The caliper layout (IKyoSitaiPrint) is drawn in font
// fomeiCaliper, the standard one in fontmei. Values are printed as the Marshall test stored them.
//
// Bands: the plant tests whose theoretical density is filled in; two empty bands when neither is. With one test
// the sheet has one band, labelled and filled with that test, so it stays inside its one-band frame.
// On the preview control the dial readings follow the print window's box for the standard and plant Marshall
// tests ("True" hides them), the standard layout rules the row above the averages from x 2.5 and the heads are the
// control's.
void PrintPlntMrs2(CmSurface &S, const TIPData &D, const QString &fontmei, const QString &fomeiCaliper);

// The older sheet of the same test: the standard layout whatever the caliper option, five specimens a band
// (bands of 2.4 cm), in fontmei. The report set on the preview control places this one.
void PrintPlntMrs(CmSurface &S, const TIPData &D, const QString &fontmei);

} // namespace print
