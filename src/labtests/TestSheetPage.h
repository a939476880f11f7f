#pragma once
#include <QPointF>
#include <QString>
#include <functional>

#include "platform/DateTime.h"
#include "print/draw/CmSurface.h"
#include "print/preview/ShiftRoom.h"

namespace platform {
class Query;
}
namespace print {
class TPrevX;
class Tfprinterset;
} // namespace print

// Where the aggregate test sheets lie on their page. The sheets themselves are laid out once on a print::CmSurface
// in sheet centimetres: print::DocumentSurface for the preview document of the print runs, TestSheetControlSurface
// for the page the control TPrevX records (the twin runs).

// The surface of the page PrevX is recording, with the control counting in millimetres as the test sheets expect.
print::PrevXSurface TestSheetControlSurface(print::TPrevX &PrevX);

// The page origin (cm) of the test sheets on the control for the print settings: "オフセット印刷" moves the sheet by
// the landscape "右へ" / "下へ" millimetres (Edit1, Edit2), "余白印刷" centres the 15.8 × 23.7 cm sheet in the room
// that the portrait margins (Edit5, Edit6; below 1 none) leave on A4. Boxes without a whole number count 0.
QPointF TestSheetOrigin(const print::Tfprinterset &Settings);

// The page origin of a preview-document sheet that lies (mx + 20) mm from the paper's left and (my + 20) mm from
// its top edge (mx, my: the portrait "右へ" / "下へ" boxes of "印刷設定").
void SetShiftedSheetOrigin(int mx, int my);

// Where a test sheet's drawings reach, in sheet centimetres (the page origin at 0), and the paper it lies on (A4
// portrait or landscape): the most the sheet draws, whatever its record holds.
struct TestSheetExtent {
    double left, top, right, bottom;
    bool landscape = false;
};

// How the boxes of "印刷設定" put a sheet on its page.
enum class TestSheetPlacement {
    Shifted,         // SetShiftedSheetOrigin of the portrait boxes
    TestSheet,       // TestSheetOrigin: the portrait margins (余白印刷) or the landscape shifts (オフセット印刷)
    ItiranLandscape, // ItiranLandscapeOrigin of the landscape boxes, in either print position
};

// The shifts (mm) the landscape boxes (Edit1, Edit2) and the portrait boxes (Edit5, Edit6) may hold while the
// sheet, placed so, stays on its paper, within the boxes' ±100 mm: the least and the largest box value at which
// every drawing lies on the paper. A box the placement does not read keeps the whole range.
struct TestSheetRooms {
    print::ShiftRoom landscape, portrait;
};
TestSheetRooms TestSheetRoomsOf(const TestSheetExtent &Sheet, TestSheetPlacement How);

// The test date as the sheets print it: empty for a date ≤ 0; SeirekiHyouki "0" era year ("令和6年4月1日"), "1"
// Western year ("2024年4月1日"), anything else both ("2024年(令和6年)4月1日").
QString TestSheetDate(platform::TDateTime Day, const QString &SeirekiHyouki);

// One sheet per row of QRY (opened here): Sheet draws the row's sheet, each after the first on a new page of S; a
// selection without rows gives the one sheet Blank draws.
void DrawTestSheetPerRow(platform::Query &QRY, print::CmSurface &S, const std::function<void()> &Blank,
                         const std::function<void(const platform::Query &)> &Sheet);

// The font of the test sheets: the setting hin_prnfont2, Default when it is empty.
QString TestSheetFontName(const QString &Default);
