#pragma once
#include <QString>

#include "labtests/TMitudoKyusui.h"
#include "labtests/TestSheetPage.h"

namespace print {
class CmSurface;
}

// The printed sheet of a density and water-absorption test "骨材の密度及び吸水率試験" (A4 portrait, frame
// 15.8 × 23.7 cm), laid out once on a print::CmSurface (the preview document or a page of the page-recording
// control); the density-test window's print runs and TMitudoKyusuiShiken's page loops call them.
//
// MitudoKyusuiForm draws everything that does not depend on the values: frame, title, header labels, the
// measurement table of the aggregate kind Kotuzai with its row names, units and printed formulas, the notes box.
// MitudoKyusuiData writes one record into it. Both leave the font at 10 pt and the thin pen selected.
//
// Layouts: kind "0" coarse aggregate (17 rows), "1" fine aggregate by the first method (17 rows), any other kind the
// second method (18 rows, the table down to y 19.8). The control knows only two: any kind but "0" takes the first
// fine layout there. Settings read: hinkan_printkoujimei (project row), MitudoKyusui_Hijyukyusui (the coarse sheet
// titled as a specific-gravity test), SeirekiHyouki (date form).
enum class MitudoSheetLayout { Coarse, Fine1, Fine2 };
MitudoSheetLayout MitudoKyusuiLayout(const QString &Kotuzai, bool Document);
// Where the sheet's drawings reach (sheet cm, A4 portrait): its 15.8 × 23.7 cm frame, in every layout and with
// the longest entries.
inline constexpr TestSheetExtent kMitudoKyusuiExtent{0, 0, 15.8, 23.7};

void MitudoKyusuiForm(print::CmSurface &S, const QString &FontName, const QString &Kotuzai);
// The values as the record stores them, except that the preview document writes the masses cut (not rounded) to
// one decimal (MitudoMassText); the notes lines that fit the notes box (five on the document, seven on the
// control), each kept inside the box.
void MitudoKyusuiData(print::CmSurface &S, const QString &FontName, const TMitudoKyusui &D);

// The title of the sheet's kind: "粗骨材の比重及び吸水率試験" for coarse aggregate when MitudoKyusui_Hijyukyusui is
// "True", else "粗骨材の密度及び吸水率試験"; the fine sheets always "細骨材の密度及び吸水率試験".
QString MitudoKyusuiTitle(MitudoSheetLayout Layout);
// Whether value i of SikenData[m][i] holds a mass in the record of kind Kotuzai (by the document's layout of
// the kind: coarse ① to ⑤, ⑧, ⑩; first method ① to ⑤, ⑨, ⑪; second method ① to ⑤, ⑨, ⑩).
bool MitudoMassRow(const QString &Kotuzai, int i);
// A mass as the document prints it: the number cut towards zero to one decimal, "0.0" for a text that is no
// number ("123.45" → "123.4", "-3.27" → "-3.2").
QString MitudoMassText(const QString &Value);
// The title of a print run: "骨材の比重及び吸水率試験" when MitudoKyusui_Hijyukyusui is "True", else
// "骨材の密度及び吸水率試験".
QString MitudoKyusuiRunTitle();
// The font of the density sheets: the setting hin_prnfont2, "ＭＳ　ゴシック" when it is empty.
QString MitudoSheetFontName();
