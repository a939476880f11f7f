#pragma once
#include <QString>

#include "labtests/TItiranData.h"
#include "labtests/TestSheetPage.h"

struct TMOVData;

namespace print {
class CmSurface;
class Tfprinterset;
} // namespace print

// The aggregate test list sheet "アスファルト混合物の骨材試験一覧表": one landscape A4 page with the material, its
// origin, supplier and tester, a gradation chart, the passing percentage of each sieve (with its 粒度規格
// when asked), the densities, water absorption, soundness and abrasion values (with their 規格 values when asked),
// the shape and clay-lump results, the remarks and the creation month. It judges nothing: 規格 values stand beside the
// values.
//
// ItiranPrintForm draws the frame and headings, ItiranPrintData the values of a list record, on the surface S of an
// A4 landscape preview document; callers begin the document, call both for the same page and end it. Neither
// starts a page, ends the document or changes the record. Both replace the centimetre origin so that the sheet's
// point (x, y) lies (x + (mx + 20) / 10, y + (my + 20) / 10) cm from the page origin, and set the font FontName at
// 10 pt, black.
//
// The 規格 display mode KikakuHyouji: "0" two-row sieve table, no property 規格 values; "1" two rows, property 規格 values;
// "2" three rows (the 粒度規格 row), no property 規格 values; "3" three rows and property 規格 values; any other text
// (the register's empty one) three rows without the line under the 規格 row, and no property 規格 values.

// The shift of the sheet on paper: the portrait "右へ" and "下へ" boxes of "印刷設定", in whole millimetres.
struct TItiranShift {
    int mx = 0;
    int my = 0;
};

// The shift in the boxes Edit5 and Edit6 of the print settings window; a box without a whole number counts 0.
TItiranShift ItiranShiftOf(const print::Tfprinterset &settings);

// Where the drawings of the sheet reach, in sheet cm (the page origin at 0, which the shift -20 mm each way gives),
// on A4 landscape: the frame, 24.7 × 15.8 cm on the register's and the window's sheet, 16.4 cm high on the
// combined one (ItiranGPrintForm), whatever the record holds.
inline constexpr TestSheetExtent kItiranExtent{0, 0, 24.7, 15.8, true};
inline constexpr TestSheetExtent kItiranCombinedExtent{0, 0, 24.7, 16.4, true};

void ItiranPrintForm(print::CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift);
void ItiranPrintData(print::CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift);

// The list window's own form of the sheet. Its record is laid out by gradation row: the sieves with a band in
// SKikaku (by sieve position) are the listed sieves, and Furui, Kikaku and SHeikin hold their values in that order.
// Beside the record it shows the project name of the window and follows a few settings, all taken in here.
struct TItiranWindowSheet {
    QString Koujimei;           // the window's project name
    bool PrintKoujimei = false; // "hinkan_printkoujimei" "True": the "工事名" line above the header
    QString SeirekiHyouki;      // creation date: "0" era year, "1" Western year, anything else both
    bool FullDate = false;      // "ItiranHyouNengapi" "True": the creation date with its day
    bool RedSpecs = false;      // "SaikotsuItiranKikakuFont" "True": property 規格 values in red on the document

    // The settings as they are now, with the project name Koujimei.
    static TItiranWindowSheet FromSettings(const QString &Koujimei);
};

// The window's sheet, differing from the register's: a lower title, thin rules inside the frame, boxed "記事",
// "規格" and "性状", the project name line, the creation date after SeirekiHyouki / ItiranHyouNengapi, the chart
// drawn from the bands and plotted averages, and every passing value under its own listed sieve (a sieve without
// a value leaves its cell empty). On the preview document both set the shifted origin as the register's do; on
// the page-recording control the caller's origin holds, the rules take the control's weights, the chart starts
// at y 5.0 (two-row sieve table) or 5.5 and the property 規格 values are always red.
void ItiranWindowPrintForm(print::CmSurface &S, const QString &FontName, const TItiranData &D,
                           const TItiranWindowSheet &W, TItiranShift Shift);
void ItiranWindowPrintData(print::CmSurface &S, const QString &FontName, const TItiranData &D,
                           const TItiranWindowSheet &W, TItiranShift Shift);

// The combined-density form of the window's sheet (a crusher-run aggregate whose density combines a coarse and a
// fine part; GousekCheck "True"), drawn on the preview document: the sheet 0.6 cm taller, the chart shorter, the
// remarks box at the bottom left, three property boxes (coarse part, fine part, the combination with the record's
// properties) and the combination written out as formulas from the combined record M. LargestSieve labels the
// coarse part's range (ItiranLargestSieve). Every remark line stays inside its box: more than four lines are set
// closer, in a smaller font where needed. Empty values leave their rows empty; a formula is printed even without
// its values.
void ItiranGPrintForm(print::CmSurface &S, const QString &FontName, const TItiranData &D,
                      const TItiranWindowSheet &W, TItiranShift Shift);
void ItiranGPrintData(print::CmSurface &S, const QString &FontName, const TItiranData &D,
                      const TItiranWindowSheet &W, TItiranShift Shift, const TMOVData &M,
                      const QString &LargestSieve);

// The label of the largest sieve of a 粒度規格's bands (by sieve position, 19 entries): the first of
// sieves 1 to 18 with a band ("31.5" for position 5), "106.0" when none has one.
QString ItiranLargestSieve(const QStringList &Bands);
