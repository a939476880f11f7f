/*
 * Carries a test-sheet print run from the settings dialog to paper or preview, by two parallel
 * routes. RunTestSheetDocument draws on a TplPrev it creates itself, while RunTestSheetTwin draws
 * on the TPrevX control inside a preview window that lives for the run. In both, the document is
 * begun, the caller's Draw fills it and it is ended before the mode decides between printing and
 * preview. The twin route also sets state outside the window: the current printer and the page
 * origin in CmOriginX and CmOriginY.
 */
#include "labtests/TestSheetRun.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "labtests/TestSheetPage.h"
#include "platform/Dialogs.h"
#include "platform/print/Printers.h"
#include "platform/print/TplPrev.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/TPrevX.h"
#include "print/preview/TUpDown.h"
#include "print/preview/TfInjisentaku.h"
#include "print/preview/TfPrevgamen.h"
#include "print/preview/Tfprinterset.h"

int ChooseTestSheetRecords(QWidget *Owner)
{
    print::TfInjisentaku choice(Owner);
    return choice.showModal() == platform::mrOk ? choice.ItemIndex() : -1;
}

void RunTestSheetPrintSettings(print::Tfprinterset &Settings, const std::function<void(int mode)> &Run)
{
    for (;;) {
        // The same dialog object is shown again after a preview, so what the user set in it is
        // still there for the next round.
        const int result = Settings.showModal();
        if (result == platform::mrOk) {
            Run(1);
            return;
        }
        if (result != platform::mrYes)
            return;
        Run(0);
    }
}

void BeginTestSheetDocument(platform::TplPrev &PL, platform::TPrinterOrientation Orientation, const QString &Title,
                            const QString &Font)
{
    PL.SetPaperNumber(9);
    PL.SetOrientation(Orientation);
    PL.SetMargins(0, 0);
    PL.SetTitle(Title);
    PL.BeginDoc();
    PL.SetFontName(Font);
}

void EndTestSheetDocument(platform::TplPrev &PL, int mode)
{
    PL.EndDoc();
    if (mode == 1) {
        // The page count is read after EndDoc, when the drawn pages are complete.
        PL.SetPrintRange(1, PL.PageCount());
        PL.Print();
    } else {
        PL.Preview();
    }
}

void PrepareTestSheetTwin(print::TfPrevgamen &Window, print::Tfprinterset &Settings, int Orientation,
                          const QString &Title)
{
    // Runs before the printer is chosen below, so RunTestSheetTwin repeats it afterwards; without
    // that second call the measures would come from the printer that was current before.
    print::CvInitFromPrinter();
    if (!Settings.ComboBox1->currentText().isEmpty())
        platform::Printers::setCurrentName(Settings.ComboBox1->currentText());
    print::TPrevX &prev = *Window.PrevX1;
    prev.SetPrinterMode(9, Orientation);
    prev.SetTitle(Title);
    // currentIndex is -1 while nothing is chosen; max turns that into 0, the first entry.
    Window.PrnIndex = std::max(0, Settings.ComboBox1->currentIndex());
    Window.FontIndex = std::max(0, Settings.ComboBox2->currentIndex());
    Window.FontName = Settings.ComboBox2->itemText(Window.FontIndex);
    const QPointF origin = TestSheetOrigin(Settings);
    print::CmOriginX = float(origin.x());
    print::CmOriginY = float(origin.y());
    prev.SetZoomScale(60);
}

void FinishTestSheetTwin(print::TfPrevgamen &Window, int mode)
{
    print::TPrevX &prev = *Window.PrevX1;
    Window.Edit1->setText(QString::number(prev.PageCount()));
    Window.UpDown1->SetMax(prev.PageCount());
    if (mode == 1) {
        prev.SetFromPage(1);
        prev.SetToPage(prev.PageCount());
        prev.Print();
    } else {
        Window.showModal();
    }
}

void RunTestSheetDocument(int mode, platform::TPrinterOrientation Orientation, const QString &Title, const QString &Font,
                          const std::function<void(platform::TplPrev &PL)> &Draw)
{
    platform::TplPrev PL;
    BeginTestSheetDocument(PL, Orientation, Title, Font);
    print::CvInitFromPrinter();
    Draw(PL);
    EndTestSheetDocument(PL, mode);
}

void RunTestSheetTwin(QWidget *Owner, print::Tfprinterset &Settings, int Orientation, const QString &Title, int mode,
                      const std::function<void(print::TPrevX &PrevX, const QString &FontName)> &Draw)
{
    print::TfPrevgamen window(Owner);
    PrepareTestSheetTwin(window, Settings, Orientation, Title);
    print::CvInitFromPrinter();
    window.PrevX1->BeginDoc();
    Draw(*window.PrevX1, window.FontName);
    window.PrevX1->EndDoc();
    FinishTestSheetTwin(window, mode);
}

void SetTestSheetRooms(print::Tfprinterset &Settings, std::initializer_list<TestSheetUse> Sheets)
{
    TestSheetRooms rooms;
    for (const auto &[extent, how] : Sheets) {
        const TestSheetRooms sheet = TestSheetRoomsOf(extent, how);
        // The common room is folded sheet by sheet, landscape and portrait apart, starting from
        // the defaults of TestSheetRooms.
        rooms.landscape = print::CommonRoom(rooms.landscape, sheet.landscape);
        rooms.portrait = print::CommonRoom(rooms.portrait, sheet.portrait);
    }
    Settings.SetShiftRooms(rooms.landscape, rooms.portrait);
}

print::Tfprinterset &KeptPrinterSet(std::unique_ptr<print::Tfprinterset> &Kept,
                                    std::initializer_list<TestSheetUse> Sheets)
{
    // Sheets counts only while Kept is empty: a later call with other sheets returns the kept
    // dialog with its first rooms. Kept owns the dialog, so the returned reference must not
    // outlive it.
    if (!Kept) {
        Kept = std::make_unique<print::Tfprinterset>();
        SetTestSheetRooms(*Kept, Sheets);
    }
    return *Kept;
}
