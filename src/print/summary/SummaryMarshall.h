#pragma once
#include <vector>

struct TIPData;

// The blocks 【マーシャル試験性状値】, 【最終現場配合表】 and 【品質・性能試験】 of the summary sheet.
namespace print {

struct SummaryPage;

// The Marshall columns: the property index of each column (-1 the caliper density) and the column width.
struct MarshallColumns {
    std::vector<int> property;
    float width = 1.51f;
    int layout = 3; // 1 caliper density, 2 S/F, 3 plain
};
// The sheet on the preview control (OnControl) has the plain layout only.
MarshallColumns MarshallColumnsOf(const TIPData &D, bool OnControl = false);

void DrawMarshallFrame(SummaryPage &P);
void DrawMarshallValues(SummaryPage &P);
// The final site mix block has twelve material columns and the total column. A table with entries beyond its
// twelfth place goes on: part 0 (the first page's block, at its place when Top < 0) shows the first twelve and,
// in the total column, that the table goes on; part 1 (at Top on the sheet's second page) the rest with the totals
// of every column printed. A table of twelve or fewer is drawn whole by part 0.
bool SiteMixGoesOn(const TIPData &D);
// The height of the block from its heading to its foot (cm).
float SiteMixHeight();
void DrawSiteMixFrame(SummaryPage &P, int Part = 0, float Top = -1);
void DrawSiteMixValues(SummaryPage &P, int Part = 0, float Top = -1);
// Drawn only when the record selects the quality and performance tests; at most five columns fit the frame, so
// further selected tests are left out. The sheet on the preview control shows the five standard tests only (wheel
// tracking, ravelling, skid resistance, texture depth, Cantabro).
void DrawQualityTests(SummaryPage &P);

} // namespace print
