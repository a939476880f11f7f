#pragma once
#include <QString>
#include <QStringList>

#include "platform/print/TplPrev.h"
#include "print/draw/CmSurface.h"

struct TIPData;

// The summary sheet "アスファルト混合物配合設定総括表" of one mix design: an A4 page drawn onto the page the caller
// has begun on the surface S (the printed document PL, or a page of the preview control), in the font Fontmei (RG
// is the print window's scale, handed on unused). The sheet at the set asphalt content is the same page with the
// mix design block laid out for the blend decided after the F/A readjustment. A record that fills more than the
// page (a final site mix of more than twelve entries, every kind of other material) goes on over a second page,
// which these routines start on S themselves; the drivers draw page by page (PrintSummarySheetPage) to frame and
// number each.
namespace print {

class TPrevX;

enum class SummaryForm;

// The pages the summary sheet of D takes: 1, or 2 when the final site mix has entries beyond the first page's
// twelve columns or when more kinds of other materials are present than the first page has boxes for.
int SummarySheetPages(const TIPData &D);
// Page Part (0 the first) of the sheet in the form given, on the page begun on S.
void PrintSummarySheetPage(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG, SummaryForm form,
                           int Part);

void PrintTallomereForm2(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG = 1.0);
void PrintTallomereForm2AsSettei(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG = 1.0);
void PrintTallomereForm2(platform::TplPrev &PL, const TIPData &D, const QString &Fontmei, double RG = 1.0);
void PrintTallomereForm2AsSettei(platform::TplPrev &PL, const TIPData &D, const QString &Fontmei, double RG = 1.0);
// The same page as the report build on the preview control draws it (SummaryForm::PreviewControl): on S, or on the
// page PrevX is recording.
void PrintTallomereForm2OnControl(CmSurface &S, const TIPData &D, const QString &Fontmei, double RG = 1.0);
void PrintTallomereForm2(TPrevX &PrevX, const TIPData &D, const QString &Fontmei, double RG = 1.0);

// The date line of the header for the creation date text Sakuseibi ("yyyy/mm/dd"), by the settings SeirekiHyouki
// (0 era, 1 Western, 2 both) and BrevantoHidukeSet (0 fiscal year, 2 nothing, anything else the full date);
// "" when the settings select nothing or the text is not a date (a bad date never stops the sheet).
QString SummaryDateText(const QString &Sakuseibi);
// The date line of the sheet on the preview control, where SeirekiHyouki "2" writes both calendars and any other
// value the era, and BrevantoHidukeSet "0" the fiscal year, "2" nothing and anything else the full date: the fiscal
// year of the era the date falls in with full-width figures ("令和２年度"), "2020年(令和2年度)", "令和2年4月1日" or
// "2020年(令和2年)4月1日". "" when the text is not a date.
QString SummaryDateTextOnControl(const QString &Sakuseibi);
// The text beside "再生骨材配合率": the whole part of the blend ratios of both recycled aggregates, "％", and the
// compaction count in brackets when one is recorded ("24％(75回)").
QString SummarySaikotuRatioText(const TIPData &D);
// The kinds of other materials drawn into the four boxes under the bitumen block, slot 0 to 3: the kinds that have
// a material in the order 改質剤, 再生用添加剤, 石粉, 顔料, 添加材料, then the kinds without one to fill the four
// boxes. The page has four boxes: when all five kinds are present the fifth goes into a box on the sheet's second
// page.
QStringList SummarySonotaKinds(const TIPData &D);
// The kinds that have a material, in that order.
QStringList SummarySonotaPresentKinds(const TIPData &D);

} // namespace print
