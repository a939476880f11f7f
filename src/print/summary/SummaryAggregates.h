#pragma once

// The blocks 【新 骨 材】 and 【再生骨材】 of the summary sheet: the aggregates of the mix with their properties,
// their 規格 rows and the percent passing at every shown sieve. Each block draws its frame and labels,
// then (after the labels of all blocks) its values.
namespace print {

struct SummaryPage;

// The number of property columns of the new-aggregate block: 10 with clay lumps, soft stones and flat particles
// (setting HaigouNendoNansekiPrint "True"), else 7. The sheet on the preview control always has 7.
int SinkotuPropertyColumns();
int SinkotuPropertyColumns(const SummaryPage &P);

void DrawSinkotuFrame(SummaryPage &P);
void DrawSinkotuValues(SummaryPage &P);
void DrawSaikotuFrame(SummaryPage &P);
void DrawSaikotuValues(SummaryPage &P);

} // namespace print
