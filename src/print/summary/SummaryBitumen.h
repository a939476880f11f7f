#pragma once

// The block 【使用瀝青材】 of the summary sheet: the 規格 (and, when filled, the 規格 after
// mixing) and the measured properties of the new asphalt and after mixing, one column per property.
struct TIPData;

namespace print {

struct SummaryPage;

// The column layout: 0 no recycled aggregate and no Fraass value (14 columns), 1 with a Fraass value (15),
// 2 recycled without Fraass (15, the last the extracted asphalt), 3 recycled with Fraass (16).
struct BitumenColumns {
    int variant = 0;
    int count = 14;
    float width = 1.07f;
};
BitumenColumns BitumenColumnsOf(const TIPData &D);

void DrawBitumenBlock(SummaryPage &P);

} // namespace print
