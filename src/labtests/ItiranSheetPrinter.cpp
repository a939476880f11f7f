/*
 * Connects the list sheet's print interface to the real settings window and the drawing code. One
 * printer object keeps a single settings window for its lifetime, so what the user enters through
 * ShowPrintSettings is what the position getters and DrawSheet read later. DrawSheet copies the
 * given values into a fresh list record and passes it to the two drawing routines, form first and
 * data second.
 */
#include "labtests/ItiranSheetPrinter.h"

#include <QLineEdit>
#include <memory>

#include "labtests/ItiranPrint.h"
#include "labtests/TKotuzaiItiran.h"
#include "labtests/TestSheetRun.h"
#include "labtests/TfkotuzaiSikenItiranHyou.h"
#include "print/draw/CmSurface.h"
#include "print/draw/CvDraw.h"
#include "print/draw/PlDraw.h"
#include "print/preview/Tfprinterset.h"
#include "registers/windows/SinkotuItiranPrint.h"

namespace {

// Furui and Kikaku share one loop bounded by Furui, so both value lists must have the same length.
// Record fields not named here keep what the fresh record holds.
void fillRecord(TItiranData &d, const TItiranSheetValues &v)
{
    d.PrintName = v.PrintName;
    d.Sanchi = v.Sanchi;
    d.NouNyu = v.NouNyu;
    d.Sikensya = v.Sikensya;
    d.Syurui = v.Syurui;
    for (size_t i = 0; i < v.Furui.size(); ++i) {
        d.Furui[i] = v.Furui[i];
        d.Kikaku[i] = v.Kikaku[i];
    }
    for (size_t i = 0; i < v.Seijo.size(); ++i)
        d.Seijo[i] = v.Seijo[i];
}

class SheetPrinter : public TItiranSheetPrinter {
public:
    explicit SheetPrinter(QWidget *owner) : owner_(owner), settings_(std::make_unique<print::Tfprinterset>())
    {
        // The sheet is placed by the portrait boxes alone: ItiranPrintForm replaces the origin the landscape ones give.
        SetTestSheetRooms(*settings_, {{kItiranExtent, TestSheetPlacement::Shifted}});
    }

    int ShowPrintSettings() override { return settings_->showModal(); }
    int PrintPosition() const override { return settings_->PrintPosition(); }
    QString LandscapeRight() const override { return settings_->Edit1->text(); }
    QString LandscapeDown() const override { return settings_->Edit2->text(); }
    void SetPageOrigin(QPointF origin) override
    {
        // The origin is set after the initialisation, so the caller's values are the ones that
        // stand.
        print::CvInitFromPrinter();
        print::CmOriginX = float(origin.x());
        print::CmOriginY = float(origin.y());
    }
    void DrawSheet(const TItiranSheetValues &values, platform::TplPrev &PL, const QString &font) override
    {
        // The list window is made, never shown, only for its fresh record.
        TfkotuzaiSikenItiranHyou window(owner_);
        // d refers into the window's own record, so the window must live until both drawing calls
        // are done.
        TItiranData &d = window.Itiran().ItiData;
        fillRecord(d, values);
        // Read once per sheet, so that form and data move by the same shift.
        const TItiranShift shift = ItiranShiftOf(*settings_);
        print::DocumentSurface S(PL);
        ItiranPrintForm(S, font, d, shift);
        ItiranPrintData(S, font, d, shift);
    }

private:
    QWidget *owner_;
    std::unique_ptr<print::Tfprinterset> settings_;
};

} // namespace

void InstallItiranSheetPrinter()
{
    // Each call of the factory makes a new printer with its own settings window.
    SetItiranSheetPrinterFactory([](QWidget *owner) { return std::make_unique<SheetPrinter>(owner); });
}
