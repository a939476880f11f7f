#pragma once
#include <vector>

#include <QString>

struct TIPData;

// The block 【配合設計】 of the summary sheet: one column per material of the indoor mix with its ratio among the
// aggregates and in the whole mix, the asphalt content, and the gradation table (規格, indoor and plant
// combined gradation, hot bins, extraction). On the sheet at the set asphalt content the blend has a provisional and
// a decided row and the extraction row is left out.
namespace print {

struct SummaryPage;

// The header layout of the material groups: 'A' both modifiers named, 'B' three pigments, 'C' otherwise.
char MixDesignLayout(const TIPData &D);

// One material column of the indoor mix: its grid column, label, alignment, inset, the indoor-mix row it shows and
// its group (1 new asphalt … 10 recycled aggregates).
struct MixDesignColumn {
    int column = 0;
    QString label;
    int mode = 1;
    float inset = 0;
    int row = 0;
    int group = 0;
};
// The material columns in drawing order. Groups that run past the room their header leaves are placed by their
// starting columns as laid down (columns beyond 16 are dropped, so nothing is drawn right of the frame).
// OnControl gives the columns of the sheet on the preview control: there the indoor mix ends at its first empty
// name for the asphalt and aggregate groups (additive materials, stone dusts and pigments are still looked for in
// every row), the pigments follow the stone dusts from the stone-dust group's first column, and the recycled
// aggregates' labels use the whole column.
std::vector<MixDesignColumn> MixDesignColumns(const TIPData &D, bool OnControl = false);

void DrawMixDesignFrame(SummaryPage &P);
void DrawMixDesignValues(SummaryPage &P);

} // namespace print
