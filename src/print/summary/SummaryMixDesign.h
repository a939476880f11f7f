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
// A heading of the group row over the material columns: its name and its first and last grid column.
struct MixDesignGroup {
    QString name;
    int from = 0, to = 0;
};
// The material grid of the indoor mix table: its columns from x 4.4 to 19.5 (the last one the total), the headings
// 瀝青材, 石粉, 細骨材, 粗骨材, 再生骨材 and 合計 over them, and the material columns in drawing order.
//
// Every material has a column of its own under its group's heading. The headings stand where the layout ('A', 'B',
// 'C') puts them as long as each group's materials fit its span; a group with more materials widens into the
// columns its neighbours leave free (those after it first, then those before it), so no material is ever drawn in
// another's column; the asphalt group keeps at least its span, which its "As=" cell needs. Only when the materials
// outnumber the sixteen columns does the grid take more, narrower columns.
struct MixDesignGrid {
    int columns = 17;
    std::vector<MixDesignGroup> groups;
    std::vector<MixDesignColumn> materials;
    float width() const { return 15.1f / float(columns); }
    float x(int column) const { return 4.4f + float(column) * width(); }
};
// OnControl gives the grid of the sheet on the preview control: there the indoor mix ends at its first empty name
// for the asphalt and aggregate groups (additive materials, stone dusts and pigments are still looked for in every
// row) and the recycled aggregates' labels use the whole column.
MixDesignGrid MixDesignGridOf(const TIPData &D, bool OnControl = false);
// The material columns of MixDesignGridOf, in drawing order.
std::vector<MixDesignColumn> MixDesignColumns(const TIPData &D, bool OnControl = false);

void DrawMixDesignFrame(SummaryPage &P);
void DrawMixDesignValues(SummaryPage &P);

} // namespace print
