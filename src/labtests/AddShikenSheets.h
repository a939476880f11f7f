#pragma once
#include <QString>

#include "labtests/AddShikenRecords.h"
#include "labtests/TestSheetPage.h"

namespace platform {
class TplPrev;
}

// The A4 portrait sheets of the three additional aggregate tests, each a 15.8 × 23.7 cm frame drawn on the open
// page of the preview document in centimetres from the page origin (CmOriginX / CmOriginY, which the caller sets),
// bold black text in FontName, rules of pen width 3. They draw the record they are given, as it is; none starts or
// ends a page.
//
// PrintKoujimei is the setting hinkan_printkoujimei being "True": the header box then starts at 1.9 cm with the
// label "工事名"; otherwise at 2.5 cm, and the project name stands above it without a label. A test date of 0 is
// not printed; dates print "yyyy年mm月dd日".

// Where each sheet's drawings reach (sheet cm, A4 portrait): the frame holds them all.
inline constexpr TestSheetExtent kAddShikenSheetExtent{0, 0, 15.8, 23.7};

// "粗骨材の単位容積質量及び実積率試験" (Kind 0) or "細骨材の…" (any other Kind); LabState prints the four laboratory
// conditions in the 記事 row.
void TanniYousekiSheet(platform::TplPrev &PL, const QString &FontName, const TTanniyouseki &D, bool PrintKoujimei,
                       bool LabState);
// "ロサンゼルス試験機による粗骨材のすりへり試験".
void SuriheriSheet(platform::TplPrev &PL, const QString &FontName, const TSuriheri &D, bool PrintKoujimei);
// "硫酸ナトリウムによる骨材の安定性試験" in two passes: AnteiForm the frame, fixed texts and rules, AnteiData the values
// of D into it (the date only for a record with a project code). The coarse total row shows the fine and coarse
// fractions added, and SonsituGoukei, when both grids have their totals.
void AnteiForm(platform::TplPrev &PL, const QString &FontName, bool PrintKoujimei);
void AnteiData(platform::TplPrev &PL, const QString &FontName, const TAnteisei &D);
