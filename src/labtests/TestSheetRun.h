#pragma once
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "labtests/TestSheetPage.h"

#include "platform/print/TplPrev.h"

class QWidget;
namespace print {
class TPrevX;
class TfPrevgamen;
class Tfprinterset;
} // namespace print

// The steps the print runs of the aggregate test windows share. A run makes its output, draws its sheets and
// prints or previews them: mode 1 prints every page, mode 0 previews (maximised and modal).

// "印字選択" over Owner: the tests to print (0 the shown test, 1 the shown sample's tests by day, 2 every test of
// the shown project); -1 when it is cancelled.
int ChooseTestSheetRecords(QWidget *Owner);

// Shows "印刷設定" until it is closed: "プレビュー" runs Run(0) and shows the dialog again, "印 刷" runs Run(1) and
// ends, anything else ends.
void RunTestSheetPrintSettings(print::Tfprinterset &Settings, const std::function<void(int mode)> &Run);

// Begins the A4 document of a run in the orientation, with unit 0 at the paper's corner (the sheets place
// themselves through the page origin), the title and the document font.
void BeginTestSheetDocument(platform::TplPrev &PL, platform::TPrinterOrientation Orientation, const QString &Title,
                            const QString &Font);
// Ends the document and prints all its pages (mode 1) or previews it (mode 0).
void EndTestSheetDocument(platform::TplPrev &PL, int mode);

// The preview window of a twin run (the page-recording control): the printer of Settings' ComboBox1, A4 in the
// orientation, the title, the font of ComboBox2 (the first when none is chosen) and both list indices kept in
// the window, the page origin of TestSheetOrigin, zoom 60 %.
void PrepareTestSheetTwin(print::TfPrevgamen &Window, print::Tfprinterset &Settings, int Orientation,
                          const QString &Title);
// Shows the page count in the window, then prints the control's pages (mode 1) or shows the window modally.
void FinishTestSheetTwin(print::TfPrevgamen &Window, int mode);

// A whole document run: the document begun (BeginTestSheetDocument), the drawing measures taken from the printer,
// Draw on it, the document ended (EndTestSheetDocument).
void RunTestSheetDocument(int mode, platform::TPrinterOrientation Orientation, const QString &Title, const QString &Font,
                          const std::function<void(platform::TplPrev &PL)> &Draw);
// A whole twin run over Owner: the preview window prepared (PrepareTestSheetTwin), the drawing measures taken from
// the printer, Draw between the control's BeginDoc and EndDoc with the window's font, then FinishTestSheetTwin.
void RunTestSheetTwin(QWidget *Owner, print::Tfprinterset &Settings, int Orientation, const QString &Title, int mode,
                      const std::function<void(print::TPrevX &PrevX, const QString &FontName)> &Draw);

// Makes the boxes of Settings take only the shifts at which every sheet of Sheets, placed as the caller's print
// runs place it, stays on the paper (TestSheetRoomsOf): a shift beyond is refused, and a stored one is shown and
// printed at the room's edge.
using TestSheetUse = std::pair<TestSheetExtent, TestSheetPlacement>;
void SetTestSheetRooms(print::Tfprinterset &Settings, std::initializer_list<TestSheetUse> Sheets);
// "印刷設定" of a window: made at its first use with the rooms of Sheets (SetTestSheetRooms) and kept in Kept, so
// that its boxes stay between prints.
print::Tfprinterset &KeptPrinterSet(std::unique_ptr<print::Tfprinterset> &Kept,
                                    std::initializer_list<TestSheetUse> Sheets);
