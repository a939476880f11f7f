#pragma once
#include <QString>

#include "labtests/TItiranData.h"

namespace print {
class CmSurface;
class Tfprinterset;
} // namespace print

// The aggregate test list sheet "アスファルト混合物の骨材試験一覧表": one landscape A4 page with the material, its
// origin, supplier and tester, a gradation chart, the passing percentage of each sieve (with its gradation spec
// when asked), the densities, water absorption, soundness and abrasion values (with their specs when asked),
// the shape and clay-lump results, the remarks and the creation month. It judges nothing: specs stand beside the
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

void ItiranPrintForm(print::CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift);
void ItiranPrintData(print::CmSurface &S, const QString &FontName, const TItiranData &D, TItiranShift Shift);
